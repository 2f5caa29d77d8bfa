#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/trabajos.hpp"
#include "app/nucleo/transporte.hpp"
#include "voz/analisis.hpp"
#include "voz/cortes.hpp"

namespace tovel::app {

/// "1,5 s".
std::string texto_segundos(double segundos);

/// What the bar of an analysis says while that stage of it runs (`voz::progreso_del_todo`).
std::string texto_de_etapa(std::string_view etapa);

/// The cuts proposed for one clip, as the person has judged them so far.
struct RevisionLimpieza {
    struct Entrada {
        voz::Propuesta propuesta;
        bool aceptada = true;
        std::optional<proyecto::Tramo> en_linea;  ///< None when the clip does not show it.
    };

    std::string clip;
    std::string medio;
    proyecto::Proyecto analizado;  ///< As it was analysed, to find the proposals after edits.
    std::vector<Entrada> entradas;
    std::optional<Ruta> transcripcion;  ///< To be linked to the medium with the cuts.
    std::optional<size_t> escuchando;   ///< The entry last heard or visited.
    /// Points from the list's foot to the window's, as last drawn: its window keeps to the
    /// picture's area, clear of the toolbar and the timeline that it is about.
    float debajo_de_la_lista = 0;

    /// Finds where the clip, or what was split off it since, now shows each proposal. Other clips
    /// of the same file do not count.
    void situar(const proyecto::Proyecto& proyecto);
    /// The track that the clip was on when it was analysed.
    std::string colocada_en() const;
    /// An entry, and the accepted ones that are on the timeline, as the apply takes them.
    voz::PropuestaEnLinea colocada(size_t entrada) const;
    std::vector<voz::PropuestaEnLinea> aceptadas() const;
    /// Whether the proposals belong on that clip: the one analysed or a piece split off it since,
    /// while it shows that medium.
    bool es_de(const proyecto::Pista& pista, const proyecto::Clip& otro) const;
    /// The accepted ones that are on the timeline, and the seconds that they cover.
    std::vector<proyecto::Tramo> cortes() const;
    double total() const;
};

/// Looks for silences, fillers and repeats in a clip, lets each cut be heard, and applies the
/// accepted ones. Leaving the project ends all of it.
class Limpieza {
public:
    Limpieza(Sesion& sesion, Trabajos& trabajos, Transporte& transporte, Mensajes& mensajes);

    /// Once a frame, after the transport's: follows edits, and jumps over the cut being heard.
    void avanzar();

    /// The selected clip if it has sound; else null.
    const proyecto::Clip* clip_elegible() const;
    /// What its button does: analyses the selected clip, unless that one is under review.
    void alternar();
    void analizar(const std::string& clip);
    bool analizando() const { return trabajo_.activo(); }
    Avance avance() const;

    RevisionLimpieza* revision() { return revision_ ? &*revision_ : nullptr; }
    const RevisionLimpieza* revision() const { return revision_ ? &*revision_ : nullptr; }
    void cerrar();

    // These need a review, and an entry that is on the timeline.
    void ir_a(size_t entrada);
    /// Plays up to the cut and on from its end, without changing anything.
    void escuchar(size_t entrada);
    /// Cuts every track as one undo step, and closes the review.
    void aplicar();

private:
    struct EscuchaCorte {
        proyecto::Tramo corte;
        bool saltado = false;
    };

    void recibir(RevisionLimpieza revision, const Resultado<voz::ResultadoLimpieza>& resultado);
    void vigilar_escucha();

    Sesion& sesion_;
    Trabajos& trabajos_;
    Transporte& transporte_;
    Mensajes& mensajes_;
    std::optional<RevisionLimpieza> revision_;
    uint64_t situada_ = 0;  ///< The project's revision that the review's places are of.
    std::optional<EscuchaCorte> escucha_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
