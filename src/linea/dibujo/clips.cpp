// The rows, with their clips, groups and transitions.

#include <unordered_set>

#include "catalogo/catalogo.hpp"
#include "linea/dibujo/dibujo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Clip;
using proyecto::ContenidoMedio;
using proyecto::Ids;
using proyecto::Medio;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::TipoMedio;
using proyecto::TipoPista;

namespace {

constexpr float redondeo = 3;
/// Narrower clips are plain bars: there is no room for anything else.
constexpr float ancho_con_detalle = 6;
constexpr Color celeste{154, 208, 255, 255};

// Dims first and highlights after, so a selected clip still stands out on a muted or hidden track.
Color color_de_clip(const Pista& pista, bool resaltado) {
    Color color = color_de_pista(pista.tipo);
    if (pista.silenciada || pista.oculta) color = ui::mezcla(color, gris(52), .68F);
    return resaltado ? ui::mezcla(color, blanco, .2F) : color;
}

void contorno(const Rect& caja, bool elegido) {
    pintar::borde(caja, elegido ? blanco : sombra(120), redondeo, elegido ? 2 : 1);
}

/// How high a clip's waveform strip is; 0 when it has none.
float alto_de_tira(const Pista& pista, const Medio* medio, float alto) {
    // The 19 points left free at the top hold the clip's name.
    if (pista.es_audio()) return alto - 19;
    // Without a medium there is no strip, and `tiene_audio` rules one out only when it equals
    // false.
    const bool suena = medio && medio->tipo == TipoMedio::Video && medio->tiene_audio != false;
    // On a video track a clip 40 points high gets a strip of 12, and from 44 up it stays at 16.
    return pista.tipo == TipoPista::Video && suena ? std::min(alto - 28, 16.F) : 0;
}

// The empty list is static so that there is something to refer to when no trial edit is drawn.
const Ids& tocados_de(const Ensayo* ensayo) {
    static const Ids ninguno;
    return ensayo ? ensayo->tocados : ninguno;
}

// Paints the rows for one call of `filas`. It holds references and bare clip pointers into the
// project or the trial result, so it must not be kept past an edit. `pintar_fila` sets the current
// row and track, and the private methods work on those.
class PintorDeFilas {
public:
    // A trial without a result counts as none. Project and index are chosen by the same test,
    // because the clips that the index hands out must belong to the project in which tracks and
    // media are looked up.
    PintorDeFilas(Linea& linea, const Entorno& entorno)
        : entorno_(entorno),
          d_(linea.disposicion()),
          ensayo_(linea.ensayo() && linea.ensayo()->resultado ? linea.ensayo() : nullptr),
          proyecto_(ensayo_ ? *ensayo_->resultado : linea.proyecto()),
          indice_(ensayo_ ? ensayo_->indice : linea.indice()),
          transicion_elegida_(linea.documento().transicion_elegida),
          elegidos_(linea.elegidos.de(linea.documento().seleccion)),
          tocados_(linea.tocados.de(tocados_de(ensayo_))) {
        const EntradaLinea& entrada = linea.entrada();
        // Nothing lights up during a gesture or when the pointer is not over the rows.
        if (linea.en_gesto() || !entrada.pistas.encima || !entrada.puntero) return;
        if (const auto blanco = clip_bajo_puntero(proyecto_, d_, *entrada.puntero))
            grupo_senalado_ = blanco->clip->grupo;
        if (const auto bloque = transicion_bajo_puntero(proyecto_, d_, *entrada.puntero))
            transicion_senalada_ = bloque->clip;
    }

    void pintar_fila(const FilaPista& fila, bool impar) {
        // Set before any helper runs, as they all read it. A row whose track is not in the project
        // being drawn is skipped.
        pista_ = proyecto_.pista(fila.pista);
        fila_ = &fila;
        if (!pista_ || fila.area.cortado(d_.pistas).vacio()) return;
        pintar::relleno(fila.area, gris(impar ? 32 : 28));
        pintar::relleno({{fila.area.min.x, fila.area.max.y - 1}, fila.area.max}, gris(40));

        // A transition's block can be wider than its clip.
        const auto rachas = indice_.rachas(
            pista_->id, {d_.tiempo_de_x(d_.borde() - 16), d_.tiempo_de_x(d_.pistas.max.x)});
        // Forgotten at each row; otherwise a bar at the same x in the row above would suppress
        // this row's first one.
        ultima_barra_ = {};
        for (const auto& racha : rachas) {
            const Rect caja = en_pantalla(d_.caja(fila, racha.inicio, racha.fin));
            if (racha.clips.size() > 1 && caja.ancho() >= ancho_con_detalle) {
                pintar_grupo(racha, caja);
            } else {
                // Also reached by a run of several clips too narrow for detail, which becomes one
                // bar in the state of its first clip.
                pintar_suelto(*racha.clips.front(), caja);
            }
        }
        // A second pass, so that no clip painted later covers a transition's block that reaches
        // over it.
        for (const auto& racha : rachas) {
            for (const Clip* clip : racha.clips) {
                if (clip->transicion && !pista_->es_audio()) pintar_transicion(*clip);
            }
        }
        // Last, to darken the clips and transitions along with the background.
        if (pista_->bloqueada) pintar::relleno(fila.area, sombra(70));
    }

private:
    /// On whole points, and cut a little outside the view, where floats are still precise.
    Rect en_pantalla(const Rect& caja) const {
        // With the view's left border at 170, a box from -5000.3 to 300.6 becomes 150 to 301. One
        // that lies wholly to the left comes out with its left edge past its right one, so callers
        // must cope with empty boxes.
        return {{std::round(std::max(caja.min.x, d_.borde() - 20)), caja.min.y},
                {std::round(std::min(caja.max.x, d_.pistas.max.x + 20)), caja.max.y}};
    }

    // Clips touched by the trial edit look selected too.
    bool elegido(const Clip& clip) const {
        return elegidos_.contains(clip.id) || tocados_.contains(clip.id);
    }

    void pintar_suelto(const Clip& clip, const Rect& caja) {
        const bool resaltado = elegido(clip);
        if (caja.ancho() < ancho_con_detalle) return pintar_barra(caja, resaltado);
        pintar::relleno(caja, color_de_clip(*pista_, resaltado), redondeo);
        pintar_sonido(clip, caja);
        pintar_nombre(clip, caja);
        pintar_tiradores(clip, caja);
        contorno(caja, resaltado);
    }

    /// Far out, many clips fall on the same points, and only the first is painted.
    void pintar_barra(const Rect& caja, bool resaltado) {
        const std::pair barra(caja.max.x, resaltado);
        // Stores the new bar and compares the one before it. The state is part of the comparison,
        // so a selected bar is still painted over an unselected one that ends at the same point.
        if (std::exchange(ultima_barra_, barra) == barra) return;
        const Color color = color_de_clip(*pista_, resaltado);
        pintar::relleno(caja, resaltado ? ui::mezcla(color, blanco, .5F) : color);
        // On a bar of 2 points or less the dark edge would take half of it or more.
        if (caja.ancho() > 2)
            pintar::relleno({caja.min, {caja.min.x + 1, caja.max.y}}, sombra(120));
    }

    void pintar_grupo(const Indice::Racha& racha, const Rect& marco) {
        // A group that is selected whole is painted as a single clip. Otherwise its selected
        // members are picked out one by one inside the frame.
        const bool entero =
            std::ranges::all_of(racha.clips, [&](auto* clip) { return elegido(*clip); });
        pintar::relleno(marco, color_de_clip(*pista_, entero), redondeo);
        for (const Clip* clip : racha.clips) {
            const Rect caja = en_pantalla(d_.caja(*fila_, *clip));
            const bool aparte = !entero && elegido(*clip);
            if (caja.ancho() < ancho_con_detalle) {
                // An unselected narrow member needs nothing, as the frame's colour is already
                // there. The test for empty drops members out of view.
                if (aparte && !caja.vacio()) pintar_barra(caja, true);
                continue;
            }
            if (aparte) pintar::relleno(caja, color_de_clip(*pista_, true));
            pintar_sonido(*clip, caja);
            // Starts 15 points down, so that the name can run across the whole group.
            if (clip != racha.clips.front())
                vertical(caja.min.x, caja.min.y + 15, caja.max.y, sombra(120));
            pintar_tiradores(*clip, caja);
            if (aparte) pintar::borde(caja, blanco, 0, 2);
        }
        const bool con_insignia = marco.ancho() > 22;
        // The whole group carries its first clip's name, cut 22 points short when the link symbol
        // needs the room.
        pintar_nombre(*racha.clips.front(),
                      {marco.min, marco.max - Punto{con_insignia ? 22.F : 0, 0}});
        contorno(marco, entero);
        // Compared by group and not by run, so the group's runs on other tracks light up as well.
        const bool senalado = racha.clips.front()->grupo == grupo_senalado_;
        if (senalado) pintar::borde(marco.ampliado(2), celeste, 4, 2);
        if (con_insignia) {
            pintar::texto({marco.max.x - (pista_->es_audio() ? 10 : 4), marco.min.y + 2},
                          ancla::arriba_derecha, "🔗",
                          {11, senalado ? celeste : Color{200, 200, 200, 200}});
        }
    }

    void pintar_nombre(const Clip& clip, const Rect& caja) const {
        // On audio tracks it keeps clear of the fade handle.
        const float x = std::max(caja.min.x + (pista_->es_audio() ? 6 : 0), d_.borde()) + 5;
        // `x` sticks to the view's left border while the clip's start is scrolled away. With the
        // border at 170, a video clip that starts at 100 has its name at 175, and needs to reach
        // 197 to show it.
        if (caja.max.x - x < 22) return;
        pintar::recortado(caja.ampliado(-2, 0), [&] {
            pintar::texto({x, caja.min.y + 2}, ancla::arriba_izquierda,
                          nombre_de_clip(proyecto_, clip), {12, blanco});
        });
    }

    void pintar_sonido(const Clip& clip, const Rect& caja) const {
        const Medio* medio = proyecto_.medio_de(clip);
        // The uncut box. The fades start at the clip's real ends, which `caja` loses when the clip
        // runs out of view.
        const Rect entera = d_.caja(*fila_, clip);
        const Rect tira{
            {caja.min.x + 1, caja.max.y - 2 - alto_de_tira(*pista_, medio, caja.alto())},
            caja.max - Punto{1, 2}};
        pintar::relleno(tira, sombra(50), 2);
        // The waveform is asked for just the part in view, however long the clip is.
        const Rect vista = tira.cortado({{d_.borde(), tira.min.y}, {d_.pistas.max.x, tira.max.y}});
        if (medio && entorno_.onda && !vista.vacio()) {
            const ContenidoMedio& fuente = *clip.contenido.medio();
            const auto en_medio = [&](float x) {
                // From a point on the screen to a time in the medium. With the clip at 10 s, speed
                // 2 and entry at 3 s, the point at 12 s gives (12 - 10) * 2 + 3 = 7 s.
                return (d_.tiempo_de_x(x) - clip.inicio) * fuente.velocidad + fuente.entrada;
            };
            entorno_.onda(
                {pista_, &clip, medio, vista, {en_medio(vista.min.x), en_medio(vista.max.x)}});
        }
        const auto rampa = [&](double segundos, float x, float sentido) {
            if (!(segundos > 0)) return;
            // A fade never goes past its clip: 2 s at 50 points a second is 100, but a clip 80
            // wide gets 80.
            const float ancho = std::min(static_cast<float>(segundos * d_.zoom), entera.ancho());
            const Punto pie{x, caja.max.y}, cima{x + sentido * ancho, caja.min.y};
            pintar::triangulo({x, caja.min.y}, cima, pie, sombra(110));
            pintar::linea(pie, cima, {170, 170, 170, 170});
        };
        rampa(clip.fade_in, entera.min.x, 1);
        rampa(clip.fade_out, entera.max.x, -1);
    }

    void pintar_tiradores(const Clip& clip, const Rect& caja) const {
        const Rect entera = d_.caja(*fila_, clip);
        // Measured on the uncut box, so the handles do not vanish when a long clip is mostly
        // scrolled out.
        if (!pista_->es_audio() || entera.ancho() < ancho_minimo_con_tiradores) return;
        for (const bool de_entrada : {true, false}) {
            const Rect tirador =
                en_pantalla(tirador_de_fundido(entera, clip, d_.zoom, de_entrada)).cortado(caja);
            pintar::relleno(tirador, {230, 230, 230, 230}, 2);
            pintar::borde(tirador, sombra(160), 2);
        }
    }

    void pintar_transicion(const Clip& clip) const {
        const Rect bloque = en_pantalla(bloque_de_transicion(d_.caja(*fila_, clip), clip, d_.zoom));
        if (bloque.cortado(d_.pistas).vacio()) return;
        constexpr Color ambar{245, 176, 65, 255};
        const bool elegida = transicion_elegida_ == clip.id;
        // Compared by address, which works because the constructor searched the same project that
        // is being drawn.
        const Color fondo =
            &clip == transicion_senalada_ ? Color{122, 92, 38, 255} : Color{90, 68, 28, 255};
        const Color tinta = elegida ? Color{42, 28, 5, 255} : ambar;

        pintar::relleno(bloque, elegida ? ambar : fondo, redondeo);
        pintar::linea(bloque.lugar(ancla::abajo_izquierda), bloque.lugar(ancla::arriba_derecha),
                      tinta.al(.5F));
        if (bloque.ancho() > 34) {
            pintar::recortado(bloque.ampliado(-5, 0), [&] {
                pintar::texto({std::max(bloque.min.x, d_.borde()) + 5, bloque.centro().y},
                              ancla::izquierda,
                              nombre_de_transicion(entorno_, clip.transicion->tipo), {11, tinta});
            });
        }
        pintar::relleno({{bloque.max.x - 4, bloque.min.y + 4}, bloque.max - Punto{2, 4}}, tinta, 1);
        pintar::borde(bloque, elegida ? blanco : ambar, redondeo, elegida ? 2 : 1);
    }

    // Members are initialised in the order in which they are declared here, so `ensayo_` must stay
    // above `proyecto_`, `indice_` and `tocados_`, whose initialisers read it.
    const Entorno& entorno_;
    const DisposicionLinea& d_;
    const Ensayo* ensayo_;  ///< When its result is drawn in the project's place.
    const Proyecto& proyecto_;
    const Indice& indice_;
    const std::optional<std::string>& transicion_elegida_;
    // Both sets hold views, so the ids behind them must outlive the painter.
    const std::unordered_set<std::string_view>& elegidos_;
    const std::unordered_set<std::string_view>& tocados_;
    std::optional<std::string> grupo_senalado_;
    const Clip* transicion_senalada_ = nullptr;

    const FilaPista* fila_ = nullptr;
    const Pista* pista_ = nullptr;
    std::pair<float, bool> ultima_barra_;  ///< Its right edge, and whether it was selected.
};

}  // namespace

std::string nombre_de_transicion(const Entorno& entorno, const std::string& tipo) {
    const auto* ficha = entorno.catalogo ? entorno.catalogo->buscar_transicion(tipo) : nullptr;
    return ficha ? ficha->nombre : tipo;
}

void filas(Linea& linea, const Entorno& entorno) {
    const DisposicionLinea& d = linea.disposicion();
    if (d.filas.empty())
        pintar::texto(d.pistas.centro(), ancla::centro, i18n::t("linea-sin-pistas"),
                      {14, gris(120)});
    // One painter for all rows, so what lies under the pointer is searched for once.
    PintorDeFilas pintor(linea, entorno);
    for (size_t i = 0; i < d.filas.size(); ++i) pintor.pintar_fila(d.filas[i], i % 2 == 1);
}

}  // namespace tovel::linea::dibujo
