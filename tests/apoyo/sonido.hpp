#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ruta.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::apoyo {

/// How a device takes or delivers its samples; the format in the server's words ("s16le").
struct Muestras {
    uint32_t frecuencia = 48000;
    uint16_t canales = 2;
    std::string formato = "float32le";
    std::string
        mapa;  ///< The order of the channels ("front-left,front-right"); none: the server's.
};

/// Records what an output plays, from the moment it is made, in the output's own format.
class Escucha {
public:
    /// All that has been heard so far, silence included, of an output of stereo floats.
    std::vector<float> oido() const;
    /// The same, as the output's bytes.
    std::string crudo() const;
    /// The newest frame alone, at no cost however long it has listened.
    std::array<float, 2> ultimo_cuadro() const;

private:
    friend class ServidorDeSonido;
    Escucha(Ruta archivo, Muestras muestras, plataforma::Proceso proceso)
        : archivo_(std::move(archivo)),
          muestras_(std::move(muestras)),
          proceso_(std::move(proceso)) {}

    Ruta archivo_;
    Muestras muestras_;
    plataforma::Proceso proceso_;
};

/// A private PulseAudio server, which this process and its children use while it lives. It starts
/// with one output, "Altavoz", and one microphone, "Micro". Its devices are stereo floats at 48 kHz
/// unless they are made otherwise, and change no sample. Behind each microphone is an output named
/// "Boca-<its name>"; a microphone with a `mapa` hears its left in its odd channels and its right
/// in its even ones.
/// Everything throws on failure.
class ServidorDeSonido {
public:
    ServidorDeSonido();
    ServidorDeSonido(const ServidorDeSonido&) = delete;
    ~ServidorDeSonido();

    /// Names are single words.
    void anadir_salida(const std::string& nombre, const Muestras& muestras = {});
    void anadir_microfono(const std::string& nombre, const Muestras& muestras = {});
    /// Changes the name that people read, not the one by which the server knows the microphone,
    /// as a device that is plugged in again under another name.
    void renombrar(const std::string& nombre, const std::string& para_leer);
    /// Makes an output the system's default.
    void predeterminar(const std::string& salida);
    /// Unplugs an output or a microphone.
    void quitar(const std::string& nombre);

    /// Freezes the server for that long, as a busy machine would; its sound then comes in a burst.
    void atascar(std::chrono::milliseconds cuanto);

    Escucha escuchar(const std::string& salida = "Altavoz");
    /// Plays interleaved stereo into a microphone, in real time, and returns at its end.
    void hablar(std::span<const float> muestras, const std::string& microfono = "Micro");

private:
    void cargar_microfono(const std::string& nombre, const std::string& para_leer,
                          const Muestras& muestras);

    Ruta carpeta_;
    std::optional<plataforma::Proceso> servidor_;
    std::map<std::string, std::string> modulos_;  // By the name of their device.
    std::map<std::string, Muestras> muestras_;
    int escuchas_ = 0;
};

}  // namespace tovel::apoyo
