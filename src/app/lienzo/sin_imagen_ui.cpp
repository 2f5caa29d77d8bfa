// What takes the picture's place in a project of sound alone, and where there is no engine.
#include "app/comun/vistas.hpp"
#include "app/lienzo/lienzo.hpp"
#include "base/texto.hpp"
#include "linea/medios.hpp"
#include "linea/tiempo.hpp"
#include "proyecto/consultas.hpp"

namespace tovel::app {
namespace {

std::string texto_de_duracion(const proyecto::Proyecto& proyecto) {
    return linea::formatear_tiempo(proyecto.duracion(), proyecto.ajustes.fps.valor(), false);
}

// The query takes a span, so the instant is stretched to one millisecond. Two clips sounding at
// once read as their names joined by a dot, and when nothing sounds the translated word for
// silence stands in.
std::string lo_que_suena(const proyecto::Proyecto& proyecto, double t) {
    std::vector<std::string> nombres;
    for (const auto& audible : proyecto.clips_audibles(t, t + 0.001))
        nombres.push_back(linea::nombre_de_clip(proyecto, *audible.clip));
    return nombres.empty() ? i18n::t("editor-audio-silencio") : base::unir(nombres, " · ");
}

// Counts the clips on every track that is not audio over the whole project, not just at the
// playhead, because none of them has a picture here.
size_t clips_ocultos(const proyecto::Proyecto& proyecto) {
    size_t cuantos = 0;
    for (const proyecto::Pista& pista : proyecto.pistas)
        cuantos += pista.es_audio() ? 0 : pista.clips.size();
    return cuantos;
}

void pintar_pie(const ui::Rect& rect, const std::string& texto, ui::Color color) {
    // Set 8 points in from the left and 8 up from the bottom, so the line clears the border in
    // both views that use it.
    ui::pintar::texto(rect.lugar(ui::ancla::abajo_izquierda) + ui::Punto{8, -8},
                      ui::ancla::abajo_izquierda, texto, {.tamano = 11, .color = color});
}

}  // namespace

// Stands in for the canvas when `dibujar` finds a project of sound alone. It keeps nothing between
// frames, and its button does not convert anything itself: it passes the request on through
// `peticiones_`.
void Lienzo::panel_de_audio(const ui::Rect& panel) const {
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    const double t = transporte_.cursor();
    const uint32_t frecuencia = proyecto.ajustes.frecuencia;
    ui::pintar::relleno(panel, ui::paleta().panel, ui::estilo().redondeo);
    ui::pintar::borde(panel, ui::paleta().borde, ui::estilo().redondeo);
    // Whole kilohertz are written without decimals and the rest with one: 48000 gives 48, while
    // 44100 leaves a remainder of 100 and gives 44.1.
    pintar_pie(panel,
               i18n::t("editor-audio-pie",
                       {{"khz", i18n::decimal(frecuencia / 1000.0, frecuencia % 1000 == 0 ? 0 : 1)},
                        {"duracion", texto_de_duracion(proyecto)}}),
               ui::paleta().texto_suave);

    // Starts 64 points above the middle, but never above the panel. In a panel 100 tall starting
    // at 0, 50 - 64 would be -14, so the column begins at 0 and its title stays in view.
    const ui::Rect centro{{panel.min.x + 8, std::max(panel.centro().y - 64, panel.min.y)},
                          panel.max - ui::Punto{8, 0}};
    ui::dentro_de(centro, [&] {
        ui::columna({.centrada = true}, [&] {
            ui::etiqueta(ui::t("editor-audio-titulo"), ui::letra::suave().de(13));
            ui::etiqueta(linea::formatear_tiempo(t, proyecto.ajustes.fps.valor(), true),
                         ui::letra::mono().de(30));
            ui::etiqueta_corta(lo_que_suena(proyecto, t), ui::letra::suave().de(15));
            ui::espacio(8);
            if (boton_con_ayuda("editor-convertir-video", {.ancho = 220, .alto = 28}))
                peticiones_.convertir_a_video();
            if (const size_t n = clips_ocultos(proyecto))
                ui::etiqueta(ui::t("editor-audio-ocultos", {{"n", n}}),
                             {.tamano = 12, .color = ui::ambar()});
        });
    });
}

// Called by `dibujar` once the viewer has reported that it could not draw. The text is placed on
// the canvas's rectangle and not on the panel, so it follows the zoom and the pan, and the
// caller's clipping keeps it inside.
void Lienzo::pintar_sin_motor() const {
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    const double t = transporte_.cursor();
    const double fps = proyecto.ajustes.fps.valor();
    // Asked of the project directly, so the clip at the playhead can be named although no picture
    // of it was composed.
    const auto capas = proyecto.capas_en_tiempo(t);
    const ui::Rect imagen = visor_.encuadre().rect();
    ui::pintar::texto(imagen.centro() + ui::Punto{0, -14}, ui::ancla::centro,
                      linea::formatear_tiempo(t, fps, true),
                      ui::letra::mono().de(26).en(ui::rgba(220, 220, 220)));
    // The last layer gives the name. The test for an empty list has to come first, since `back` on
    // one is undefined; a dash is written then.
    ui::pintar::texto(imagen.centro() + ui::Punto{0, 18}, ui::ancla::centro,
                      capas.empty() ? "—" : linea::nombre_de_clip(proyecto, *capas.back().clip),
                      {.tamano = 15, .color = ui::rgba(150, 150, 150)});
    // The rate asks for two decimals, so 30000/1001 reads as 29.97 and is not taken for 30.
    pintar_pie(imagen,
               fmt::format("{}×{} · {} fps · {}", proyecto.ajustes.ancho, proyecto.ajustes.alto,
                           i18n::decimal(fps, 2), texto_de_duracion(proyecto)),
               ui::rgba(110, 110, 110));
}

}  // namespace tovel::app
