/*
 * Shows the person the cuts proposed for a clip, as a window with a list to judge and as coloured
 * marks over the clip's picture. Both read the same `RevisionLimpieza`, so a box ticked in the
 * list also changes the mark. The window writes to it too: the accepted flags, and the height of
 * its own foot, which the next frame uses to size the list. Closing and applying wait until the
 * window has been drawn, because the drawing code holds references into the review that those
 * calls end.
 */
#include "app/comun/vistas.hpp"
#include "app/voz/herramientas_ui.hpp"
#include "base/json/json.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {
namespace {

using Entrada = RevisionLimpieza::Entrada;

// Serves the list's dot and the marks on the clip, so that the two match. There is no default
// case: a new type needs its own line here, since reaching `std::unreachable` is undefined
// behaviour.
ui::Color color_de(voz::TipoPropuesta tipo) {
    switch (tipo) {
        case voz::TipoPropuesta::Silencio: return ui::paleta().texto_suave;
        case voz::TipoPropuesta::Muletilla: return ui::paleta().aviso;
        case voz::TipoPropuesta::Repeticion: return ui::paleta().peligro;
    }
    std::unreachable();
}

// The type's JSON name goes to the message as its argument, so the translations depend on those
// names too.
std::string nombre_de(voz::TipoPropuesta tipo) {
    return i18n::t("limpiar-tipo", {{"tipo", json::nombre_de(tipo)}});
}

// The length comes from the proposal's own times and not from the timeline, so it can be told even
// when the clip no longer shows the cut: 12.0 to 13.5 gives 1.5 seconds.
std::string descripcion(const Entrada& entrada, double fps) {
    const voz::Propuesta& propuesta = entrada.propuesta;
    std::string texto = entrada.en_linea
                            ? linea::formatear_tiempo(entrada.en_linea->desde, fps, true)
                            : i18n::t("limpiar-fuera-de-la-linea");
    texto += "  " + texto_segundos(propuesta.t1 - propuesta.t0);
    return propuesta.texto.empty() ? texto : fmt::format("{}  «{}»", texto, propuesta.texto);
}

/// Below the window's content, inside its edge.
constexpr float margen_de_ventana = 12;

// Measured on a single digit and not on the reason itself, so that an empty reason takes the same
// height as any other. Both the row and the list's sizing use it.
float alto_del_motivo() {
    return ui::medir_texto("0", ui::letra::nota()).y;
}

// Needs a review and an index below the number of entries; neither is checked here.
void ver_entrada(Limpieza& limpieza, size_t indice, double fps) {
    RevisionLimpieza& revision = *limpieza.revision();
    Entrada& entrada = revision.entradas[indice];
    const voz::Propuesta& propuesta = entrada.propuesta;
    ui::columna({.separacion = 1}, [&] {
        float sangria = 0;
        // Going to a cut and hearing it need a place on the timeline, so the controls are disabled
        // without one. The reason is drawn outside this block and is not disabled with them.
        ui::habilitado(entrada.en_linea.has_value(), [&] {
            ui::fila([&] {
                const float izquierda =
                    ui::casilla({"", "aceptar_corte"}, entrada.aceptada).rect.min.x;
                if (ui::boton({"▶", "escuchar_corte"}).ayuda(ui::t("limpiar-escuchar-ayuda")))
                    limpieza.escuchar(indice);
                // The fixed width keeps the descriptions in line whatever the type's name. The
                // distance from the checkbox to this group becomes the indent of the reason below:
                // a group at 160 with the checkbox at 100 gives 60.
                sangria = ui::fila({.ancho = 96, .separacion = 5},
                                   [&] {
                                       ui::etiqueta("●", {.color = color_de(propuesta.tipo)});
                                       ui::etiqueta(nombre_de(propuesta.tipo));
                                   })
                              .min.x -
                          izquierda;
                if (ui::renglon({descripcion(entrada, fps), "ir_al_corte"},
                                revision.escuchando == indice)
                        .ayuda(propuesta.motivo))
                    limpieza.ir_a(indice);
            });
        });
        ui::fila({.alto = alto_del_motivo(), .separacion = 0}, [&] {
            ui::espacio(sangria);
            ui::etiqueta(propuesta.motivo, ui::letra::nota());
        });
    });
}

/// `hasta`: the lowest point that the window may reach.
void ver_lista(Limpieza& limpieza, double fps, float hasta) {
    RevisionLimpieza& revision = *limpieza.revision();
    const size_t cuantas = revision.entradas.size();
    if (cuantas == 0)
        return void(ui::etiqueta(ui::t("limpiar-nada-en-este-clip"), ui::letra::suave()));
    // The virtual list takes one height for all its rows, so this must cover what `ver_entrada`
    // draws: a line of controls, the reason, and some space. A change to the row's layout has to
    // be followed here.
    const float alto = ui::alto_de_control() + alto_del_motivo() + 10;
    constexpr float alto_maximo = 340;
    // Two rows at least, even where the window must then reach further.
    const float sitio = hasta - ui::disponible().min.y - revision.debajo_de_la_lista;
    // With rows of 50 points, room for 260.7 gives a list of 260, room for 60 gives 100, and room
    // for 600 gives 340. `std::clamp` needs its lower bound not to exceed the upper one, so a row
    // may be at most 170 points high.
    const float alto_de_lista = std::clamp(std::floor(sitio), 2 * alto, alto_maximo);
    ui::desplazable("propuestas", {.alto_maximo = alto_de_lista}, [&] {
        ui::lista_virtual(cuantas, alto,
                          [&](size_t indice) { ver_entrada(limpieza, indice, fps); });
    });
}

/// Why no proposal can be cut, when none is on the timeline.
std::optional<std::string> por_que_ninguna(const RevisionLimpieza& revision,
                                           const proyecto::Proyecto& proyecto) {
    const auto en_linea = [](const Entrada& entrada) { return entrada.en_linea.has_value(); };
    // An empty review gets no reason here, since the list then shows its own message.
    if (revision.entradas.empty() || std::ranges::any_of(revision.entradas, en_linea))
        return std::nullopt;
    const proyecto::Clip* clip = proyecto.clip(revision.clip);
    const proyecto::Pista* pista = proyecto.pista_de(revision.clip);
    // The order matters: `es_de` takes references, so a missing clip or track must be ruled out
    // first. What remains is a clip that still fits the review but shows none of the cuts.
    const char* motivo = !clip || !pista                  ? "borrado"
                         : !revision.es_de(*pista, *clip) ? "otro-archivo"
                                                          : "recortado";
    return i18n::t("limpiar-fuera-todas", {{"motivo", motivo}});
}

/// Whether the person asked for the cuts.
bool ver_revision(Limpieza& limpieza, const proyecto::Proyecto& proyecto, double fps, float hasta) {
    RevisionLimpieza& revision = *limpieza.revision();
    // Taken before the controls below are drawn, so what is ticked in this frame reaches the count
    // and the total in the next one.
    const size_t aceptadas = revision.cortes().size();
    const std::string total = texto_segundos(revision.total());
    ui::etiqueta(ui::t("limpiar-resumen", {{"clip", revision.clip},
                                           {"propuestas", revision.entradas.size()},
                                           {"aceptadas", aceptadas},
                                           {"total", total}}));
    ui::fila([&] {
        for (const bool aceptar : {true, false}) {
            if (!ui::boton(ui::t(aceptar ? "limpiar-aceptar-todas" : "limpiar-rechazar-todas"),
                           {.pequeno = true}))
                continue;
            // Marks the entries that are off the timeline as well. They stay out of `cortes`, but
            // keep this judgement if an edit brings them back.
            for (Entrada& entrada : revision.entradas) entrada.aceptada = aceptar;
        }
    });
    const auto ninguna = por_que_ninguna(revision, proyecto);
    if (ninguna) ui::etiqueta({*ninguna, "limpiar-fuera-todas"}, {.color = ui::paleta().aviso});
    ui::separador();
    ver_lista(limpieza, fps, hasta);
    const float pie_de_lista = ui::disponible().min.y;
    ui::separador();
    bool aplicar = false;
    ui::a_la_derecha([&] {
        aplicar = ui::boton(ui::t("limpiar-quitar", {{"n", aceptadas}, {"total", total}}),
                            {.aspecto = ui::Aspecto::Principal, .activo = aceptadas > 0})
                      .ayuda(ninguna.value_or(i18n::t("limpiar-quitar-ayuda")))
                      .clic;
    });
    // Kept for the next frame, as the foot is drawn after the list that must leave room for it. If
    // the list ends at 500 and the foot at 548, this is 48 + 12 = 60.
    revision.debajo_de_la_lista = ui::disponible().min.y - pie_de_lista + margen_de_ventana;
    return aplicar;
}

}  // namespace

void ventana_de_limpieza(Limpieza& limpieza, const proyecto::Proyecto& proyecto,
                         const ui::Rect& centro) {
    const double fps = proyecto.ajustes.fps.valor();
    if (!limpieza.revision()) return;
    bool aplicar = false;
    constexpr float aparte = 12;
    const ui::OpcionesDeVentana opciones{
        .ancho = 460,
        .posicion = centro.lugar(ui::ancla::arriba) + ui::Punto{0, aparte},
        .ancla = ui::ancla::arriba};
    // A window that is closed wins over its button: the review ends here and nothing is cut, even
    // if `aplicar` was set in the same frame.
    if (!ui::ventana(ui::t("limpiar-titulo"), opciones, [&] {
            aplicar = ver_revision(limpieza, proyecto, fps, centro.max.y - aparte);
        }))
        return limpieza.cerrar();
    if (aplicar) limpieza.aplicar();
}

// `fuente` is the stretch of the file that `rect` shows, in the same seconds as the proposals'
// `t0` and `t1`.
void pintar_propuestas(const RevisionLimpieza& revision, const ui::Rect& rect,
                       const proyecto::Tramo& fuente) {
    // The duration is a divisor below. Written as a negation, the test turns away NaN as well as
    // zero and negative lengths.
    if (!(fuente.duracion() > 0)) return;
    // Gives the place across the rectangle, from 0 to 1. With a source of 10 to 20, a cut from 18
    // to 23 spans 0.8 to 1; one from 22 to 24 gets 1 at both ends, has no width and is skipped
    // below.
    const auto x_de = [&](double t) {
        return static_cast<float>(std::clamp((t - fuente.desde) / fuente.duracion(), 0.0, 1.0));
    };
    for (size_t i = 0; i < revision.entradas.size(); ++i) {
        const Entrada& entrada = revision.entradas[i];
        const ui::Rect marca{rect.lugar({x_de(entrada.propuesta.t0), 0}),
                             rect.lugar({x_de(entrada.propuesta.t1), 1})};
        if (marca.vacio()) continue;
        const ui::Color color = color_de(entrada.propuesta.tipo);
        // A refused cut keeps its outline without the fill, so it can still be found. The entry
        // last heard or visited gets the thicker border.
        if (entrada.aceptada) ui::pintar::relleno(marca, ui::atenuado(color, .45F), 2);
        ui::pintar::borde(marca, color, 2, revision.escuchando == i ? 2 : 1);
    }
}

}  // namespace tovel::app
