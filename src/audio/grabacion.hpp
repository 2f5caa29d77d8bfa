#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/calidad.hpp"
#include "audio/niveles.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::audio {

struct Microfono {
    /// The same from one run to the next, and after the device is unplugged or renamed.
    std::string id;
    std::string nombre;  ///< The id when the device has no name.
    /// The standard ones that it offers, and its own; ascending, without repeats.
    std::vector<uint32_t> frecuencias;
    std::vector<uint16_t> canales;  ///< Ascending, without repeats.
    bool predeterminado = false;    ///< The system's default input.

    bool operator==(const Microfono&) const = default;
};

/// Asks the sound server, which takes some milliseconds. Empty when there is none.
std::vector<Microfono> listar_microfonos();

struct DispositivoSonido;
/// The entry of one input, given the id of the system's default; none when it has no id.
std::optional<Microfono> describir_microfono(const DispositivoSonido& fuente,
                                             const std::optional<std::string>& predeterminada);

struct TomaGrabada {
    std::optional<MedidaCalidad> calidad;  ///< None under 2.5 s of voice.
    Ruta ruta;
    std::string dispositivo;
    std::optional<std::string> dispositivo_id;
    double duracion = 0;
    uint32_t frecuencia = 0;
    float pico_db = -200;
    uint16_t canales = 0;
    /// Why it ended before it was stopped: the first trouble with the microphone or the file.
    std::optional<std::string> corte;
};

struct OpcionesGrabacion {
    std::optional<std::string> microfono;  ///< An id; none for the system's default.
    std::optional<uint32_t> frecuencia;    ///< None: the device's own.
    std::optional<uint16_t> canales;
};

/// An open microphone and at most one take from it. The meters are live from the start. The take
/// is a float WAV, saved every two seconds, so that a crash costs no more than that. Dropping this
/// finishes the take and keeps its file. For one thread.
class Grabacion {
public:
    /// Nothing is created at `ruta` until `empezar`.
    static Resultado<Grabacion> abrir(Ruta ruta, const OpcionesGrabacion& opciones = {});
    Grabacion(Grabacion&&) noexcept;
    Grabacion& operator=(Grabacion&&) noexcept;
    ~Grabacion();

    /// Starts the take, or resumes it. It never replaces a file; after a failure it may be retried.
    Resultado<> empezar();
    /// The same, but a take that has not started goes to `ruta` instead, and lets others do no
    /// more than `permisos` allow.
    Resultado<> empezar_en(Ruta ruta, unsigned permisos = 0666);
    /// Pauses or resumes a take that has started.
    void fijar_captura(bool activa);
    /// These two close the microphone. `cancelar` also deletes the take. A take cut short by a
    /// failed write or a lost microphone keeps what came before, and says why in `corte`.
    Resultado<TomaGrabada> terminar();
    void cancelar();

    bool grabando() const;    ///< A take has started, paused or not.
    bool capturando() const;  ///< And sound is going into it.
    /// The first trouble with the microphone or the file. The take keeps what came before it.
    std::optional<std::string> error() const;
    /// Of the last 2.5 to 10 seconds of voice.
    std::optional<MedidaCalidad> calidad() const;

    Niveles niveles() const;  ///< Of the last 50 ms.
    bool saturo() const;      ///< The take has clipped at some point.
    /// The peak of each 10 ms, oldest first: the newest `cuantos`, and at most 4096.
    std::vector<float> picos_recientes(size_t cuantos) const;
    double segundos_capturados() const;
    /// What was dropped because the disk fell behind.
    double segundos_perdidos() const;

    const Ruta& ruta() const;
    const std::string& dispositivo() const;
    const std::string& dispositivo_id() const;
    uint32_t frecuencia() const;
    uint16_t canales() const;

private:
    struct Estado;
    explicit Grabacion(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::audio
