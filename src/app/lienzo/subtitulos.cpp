/*
 * Works out the phrases said on the timeline and finds the one that covers a given time. `al_dia`
 * reuses its result while the session's revision is the same and the result is recent; otherwise
 * it rebuilds it, fetching transcripts through `leer`. That keeps them by path until the project
 * changes.
 */
#include "app/lienzo/subtitulos.hpp"

#include <algorithm>

namespace tovel::app {

using voz::LineaSubtitulo;

SubtitulosEnLinea::SubtitulosEnLinea(Sesion& sesion) : sesion_(sesion) {
    sesion.al_cambiar_de_proyecto.conectar([this] { cache_transcripciones_.clear(); });
}

const voz::Subtitulos& SubtitulosEnLinea::al_dia() {
    if (revision_ == sesion_.revision() && base::segundos_desde(calculado_) < segundos_de_vigencia)
        return subtitulos_;
    revision_ = sesion_.revision();
    calculado_ = base::Reloj::now();
    subtitulos_ = sesion_.abierta()
                      ? voz::subtitulos_de(sesion_.proyecto(), sesion_.carpeta(), {},
                                           [this](const Ruta& ruta) { return leer(ruta); })
                      : voz::Subtitulos{};
    return subtitulos_;
}

const LineaSubtitulo* SubtitulosEnLinea::frase_en(double t) {
    const auto& frases = al_dia().frases;
    // `siguiente` is the first phrase that starts after `t`, so the candidate is the one before
    // it. With phrases 1–3 and 5–6, `t` = 2 gives the first and `t` = 3 gives null, as an end is
    // exclusive. This needs the phrases ordered by start.
    const auto siguiente = std::ranges::upper_bound(frases, t, {}, &LineaSubtitulo::desde);
    return siguiente != frases.begin() && t < siguiente[-1].hasta ? &siguiente[-1] : nullptr;
}

std::shared_ptr<const proyecto::Transcripcion> SubtitulosEnLinea::leer(const Ruta& ruta) {
    Leida& leida = cache_transcripciones_[ruta];
    const auto sello = plataforma::sello(ruta);
    // A null transcript is tried again on each rebuild, even under the same stamp.
    if (!leida.transcripcion || leida.sello != sello)
        leida = {sello, voz::leer_transcripcion(ruta)};
    return leida.transcripcion;
}

}  // namespace tovel::app
