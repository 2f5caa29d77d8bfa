#pragma once

#include <functional>
#include <span>
#include <stop_token>

#include "audio/grabacion.hpp"
#include "audio/interno/captura.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::audio {

/// A WAV file of floats that grows. At any moment it plays up to its last `guardar`.
class ArchivoToma {
public:
    static constexpr uint32_t bytes_de_cabecera = 68;
    /// The format's sizes have 32 bits, and the largest values mean "unknown" to some readers.
    static constexpr uint32_t max_bytes_wav = 0xFFFF'0000;

    /// Creates its folder too. Fails if anything has that name. The file takes at most `permisos`.
    static Resultado<ArchivoToma> crear(const Ruta& ruta, FormatoFlujo formato,
                                        uint32_t max_bytes = max_bytes_wav,
                                        unsigned permisos = 0666);

    /// How many more samples fit, in whole frames.
    size_t cabida() const;
    plataforma::ResultadoArchivo<> anadir(std::span<const float> muestras);
    /// Brings the header's sizes up to date.
    plataforma::ResultadoArchivo<> guardar();
    /// Also waits for the disk.
    plataforma::ResultadoArchivo<> cerrar();

    const Ruta& ruta() const { return archivo_.ruta(); }
    double duracion() const;

private:
    ArchivoToma(plataforma::Archivo archivo, FormatoFlujo formato, uint32_t max_bytes)
        : archivo_(std::move(archivo)), formato_(formato), max_bytes_(max_bytes) {}

    uint32_t bytes_por_cuadro() const { return formato_.canales * sizeof(float); }
    std::string cabecera() const;

    plataforma::Archivo archivo_;
    FormatoFlujo formato_;
    uint32_t max_bytes_;
    uint32_t bytes_de_datos_ = 0;
};

/// The writer thread's work: moves the ring into the file until `parar` finds it empty or the file
/// is full, and calls `en_reposo` whenever it has caught up. It always tries to leave a valid file:
/// after a failed write, noted in `captura`, the take is what was written before it.
Resultado<TomaGrabada> escribir_toma(Captura& captura, ArchivoToma archivo, std::stop_token parar,
                                     const std::function<void()>& en_reposo);

}  // namespace tovel::audio
