#pragma once

#include <memory>

#include "medios/interno/ffmpeg.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::medios {

/// A media file being written. It takes the target's place on `cerrar`, and vanishes otherwise.
class Contenedor {
public:
    static ResultadoMedios<Contenedor> crear(const Ruta& ruta, const char* formato);

    /// Gives the stream's index. All of them come before `escribir_cabecera`.
    ResultadoMedios<int> crear_pista(const AVCodecContext& codificador);
    ResultadoMedios<> escribir_cabecera();
    /// Encodes a frame, or with null ends the stream, and writes the packets that come out.
    ResultadoMedios<> codificar(AVCodecContext& codificador, int pista, const AVFrame* marco);
    ResultadoMedios<> cerrar();

private:
    static void liberar(AVFormatContext* salida);

    Contenedor(Ruta ruta, plataforma::EscrituraAtomica escritura, AVFormatContext* salida)
        : ruta_(std::move(ruta)), escritura_(std::move(escritura)), salida_(salida) {}

    /// What a muxing call returned; a failed write of the file names it.
    ResultadoMedios<> escrito(int codigo) const;

    Ruta ruta_;
    plataforma::EscrituraAtomica escritura_;
    base::Dueno<AVFormatContext, liberar> salida_;
    Paquete paquete_ = nuevo_paquete();
};

}  // namespace tovel::medios
