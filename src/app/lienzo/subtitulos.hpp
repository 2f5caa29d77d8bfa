#pragma once

#include <map>
#include <optional>

#include "app/nucleo/sesion.hpp"
#include "plataforma/archivos.hpp"
#include "voz/subtitulos.hpp"

namespace tovel::app {

/// What is said on the open project's timeline, for the captions and the transcript panel.
class SubtitulosEnLinea {
public:
    /// Transcripts that appear or change on disk are noticed this often. Whoever shows the phrases
    /// asks for a frame by then.
    static constexpr double segundos_de_vigencia = 2;

    explicit SubtitulosEnLinea(Sesion& sesion);

    /// Cheap enough for every frame: it is worked out again only after an edit or when it is due,
    /// and a file that has not changed is not read again. Valid until the next call.
    const voz::Subtitulos& al_dia();
    /// The phrase being said; null between phrases.
    const voz::LineaSubtitulo* frase_en(double t);

private:
    struct Leida {
        std::optional<plataforma::Sello> sello;
        std::shared_ptr<const proyecto::Transcripcion> transcripcion;
    };

    std::shared_ptr<const proyecto::Transcripcion> leer(const Ruta& ruta);

    const Sesion& sesion_;
    voz::Subtitulos subtitulos_;
    std::optional<uint64_t> revision_;
    base::Instante calculado_;
    std::map<Ruta, Leida> cache_transcripciones_;
};

}  // namespace tovel::app
