#pragma once

#include <functional>
#include <optional>

#include "medios/interno/entrada.hpp"

namespace tovel::medios {

/// One stream of a file and its decoder: what the video and the audio reader have in common.
/// Times are seconds from the start of the file.
class Flujo {
public:
    /// Sees each packet just before the decoder, and drops it by returning false.
    using Filtro = std::function<bool(const AVPacket&)>;

    /// The best stream of that kind. Its decoder is set up through `contexto`, then opened.
    static ResultadoMedios<Flujo> abrir(const Ruta& ruta, AVMediaType tipo);
    ResultadoMedios<> abrir_decodificador(const AVCodec* codec);
    /// From the next seek or key packet on, decodes on `hilos` threads (0: as many as suit). The
    /// decoder first gives all that it holds, so no frame is lost; one that fails to open keeps
    /// the old one.
    void cambiar_hilos(int hilos) { hilos_pendientes_ = hilos; }
    /// The threads that the decoder in use was asked for (0: as many as suit).
    int hilos() const { return hilos_; }

    /// The next frame, or null at the end. Damaged frames are skipped, and a file that was cut
    /// short simply ends.
    ResultadoMedios<Marco> decodificar(const Filtro& filtro = {});

    /// Goes to a point from which to decode, normally at or before `t`. False changes nothing.
    bool buscar(double t);
    ResultadoMedios<> rebobinar();

    double segundos(int64_t marca) const { return marca * av_q2d(pista_->time_base) - inicio_; }
    int64_t marca(double t) const;

    AVStream& pista() const { return *pista_; }
    AVCodecContext& contexto() const { return *contexto_; }
    double duracion() const { return duracion_de(*entrada_); }
    bool terminado() const { return terminado_; }
    /// Fails when every packet so far has been damaged.
    ResultadoMedios<> comprobar_legible() const { return comprobar(dio_algo_ ? 0 : primer_dano_); }

private:
    Flujo(Entrada entrada, AVStream& pista);

    /// Gives the decoder one more packet, or the end; the result is its return code.
    int alimentar(const Filtro& filtro);
    int leer_paquete();
    bool es_fin_de_archivo(int codigo) const;
    int ir_a(int64_t marca, int modo);
    /// Opens a decoder on `hilos_pendientes_` threads in place of the current one; the result is
    /// whether it did.
    bool reabrir();
    /// Gives the key packet held back while the old decoder emptied to the new one.
    int seguir_tras_cambio();

    Entrada entrada_;
    AVStream* pista_;
    Contexto contexto_ = nuevo_contexto(nullptr);
    Paquete paquete_ = nuevo_paquete();
    double inicio_;
    std::optional<int64_t> primera_marca_;  // Of the stream's first packet, in decoding order.
    int error_de_lectura_ = 0;              // Reported once the decoder has given all it holds.
    int primer_dano_ = 0;
    bool dio_algo_ = false;
    bool vaciando_ = false;
    bool cambiando_ = false;  // Emptying the decoder before another takes over at `paquete_`.
    std::optional<int> hilos_pendientes_;
    const AVCodec* codec_ = nullptr;
    int hilos_ = 0;
    bool terminado_ = false;
};

}  // namespace tovel::medios
