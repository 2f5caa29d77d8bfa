#pragma once

#include <span>
#include <string_view>

#include "medios/interno/candidatos.hpp"
#include "medios/interno/contenedor.hpp"
#include "medios/interno/convertir.hpp"

namespace tovel::medios {

/// Encodes pictures into a stream of a container.
class PistaVideo {
public:
    /// The first of the candidates that opens and encodes a trial picture.
    static ResultadoMedios<PistaVideo> elegir(const OpcionesCodificador& opciones,
                                              std::span<const Candidato> candidatos);

    ResultadoMedios<> unir_a(Contenedor& contenedor);
    ResultadoMedios<> escribir(Contenedor& contenedor, std::span<const uint8_t> rgba);
    /// The picture has the encoder's size and colours.
    ResultadoMedios<> escribir(Contenedor& contenedor, const Cuadro& cuadro);
    ResultadoMedios<> vaciar(Contenedor& contenedor);

    std::string_view nombre() const { return codificador_->codec->name; }

private:
    static ResultadoMedios<PistaVideo> abrir(const Candidato& candidato, const AVCodec& codec,
                                             const OpcionesCodificador& opciones);
    static ResultadoMedios<> ensayar(const Candidato& candidato, const AVCodec& codec,
                                     const OpcionesCodificador& opciones);

    ResultadoMedios<> crear_escalador();
    /// Into `cuadro_salida_`.
    ResultadoMedios<> convertir(std::span<const uint8_t> rgba);
    AVFrame* numerar(AVFrame& marco);

    Contexto codificador_;
    Disposicion disposicion_;
    Marco cuadro_salida_;
    Escalador escalador_;
    Conversor entre_yuv_;
    int64_t siguiente_pts_ = 0;
    int indice_ = 0;
};

}  // namespace tovel::medios
