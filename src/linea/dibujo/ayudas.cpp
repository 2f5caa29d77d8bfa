// The tooltips of clips, transitions and markers.

#include "linea/dibujo/dibujo.hpp"
#include "linea/tiempo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Clip;
using proyecto::Marcador;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::Transicion;

namespace {

std::string segundos(double valor) {
    return i18n::decimal(valor, 2);
}

// Both ends of a clip and a marker's time pass through here, so they are written at the project's
// own frame rate.
std::string tiempo(const Proyecto& p, double t) {
    return formatear_tiempo(t, p.ajustes.fps.valor(), true);
}

void ayuda_de_transicion(const Transicion& transicion, const Entorno& entorno) {
    ui::etiqueta(nombre_de_transicion(entorno, transicion.tipo), ui::letra::fuerte());
    ui::etiqueta(ui::t("linea-transicion-duracion", {{"duracion", segundos(transicion.duracion)}}));
    ui::etiqueta(ui::t("linea-transicion-ayuda"), ui::letra::suave());
}

// Builds the tooltip from the top down. The name, the span and the volume are there for any clip,
// and the later lines appear when they have something to tell.
void ayuda_de_clip(const Proyecto& p, const Pista& pista, const Clip& clip) {
    ui::etiqueta(nombre_de_clip(p, clip), ui::letra::fuerte());
    ui::etiqueta(ui::t("linea-clip-tramo", {{"inicio", tiempo(p, clip.inicio)},
                                            {"fin", tiempo(p, clip.fin())},
                                            {"duracion", segundos(clip.duracion)}}));
    // The `+` in the format keeps the sign on gains too: 3 dB is formatted as "+3.0" before the
    // number is localised.
    ui::etiqueta(ui::t("linea-clip-volumen",
                       {{"db", i18n::localizar_numero(fmt::format("{:+.1f}", clip.volumen_db))}}));
    // One fade is enough to show the line, and the other one then reads as zero.
    if (clip.fade_in > 0 || clip.fade_out > 0)
        ui::etiqueta(ui::t("linea-clip-fundidos", {{"entrada", segundos(clip.fade_in)},
                                                   {"salida", segundos(clip.fade_out)}}));
    if (clip.silenciado) ui::etiqueta(ui::t("linea-clip-silenciado"));
    if (!clip.eq.plano() || clip.paneo != 0) ui::etiqueta(ui::t("linea-clip-eq-paneo"));
    if (pista.es_audio()) ui::etiqueta(ui::t("linea-clip-tiradores-fundido"), ui::letra::suave());
    if (const auto& transicion = clip.transicion)
        ui::etiqueta(
            ui::t("linea-clip-transicion",
                  {{"tipo", transicion->tipo}, {"duracion", segundos(transicion->duracion)}}));
    // The group is counted over the whole project, not just this track. A clip without a group
    // gives 0, and a group of one is not worth a line.
    if (const size_t n = clip.grupo ? p.clips_del_grupo(*clip.grupo).size() : 0; n >= 2)
        ui::etiqueta(ui::t("linea-clip-grupo", {{"grupo", *clip.grupo}, {"n", n}}));
}

void ayuda_de_marcador(const Proyecto& p, const Marcador& marcador) {
    ui::etiqueta(
        tiempo(p, marcador.t) + " · " +
        (marcador.nombre.empty() ? i18n::t("linea-marcador-sin-nombre") : marcador.nombre));
    if (!marcador.nota.empty()) ui::etiqueta(marcador.nota);
    ui::etiqueta(ui::t("linea-marcador-pista"), ui::letra::suave());
}

// The body goes through by reference, down to the marker or clip it describes, so it has to run
// before `ayudas` returns.
void mostrar(const ui::Respuesta& zona, ui::Cuerpo lineas) {
    zona.ayuda_con([&] { ui::columna({.separacion = 3}, lineas); });
}

}  // namespace

void ayudas(const Linea& linea, const Entorno& entorno) {
    const EntradaLinea& entrada = linea.entrada();
    // Past this line the pointer has a value, which the searches below dereference.
    if (!entrada.puntero || linea.en_gesto()) return;
    const Proyecto& p = linea.proyecto();
    const DisposicionLinea& d = linea.disposicion();
    // The order decides what wins. A transition's block lies over its clip, so it is tried first;
    // otherwise the clip would answer for both.
    if (const Marcador* marcador = marcador_bajo_puntero(p, d, *entrada.puntero)) {
        mostrar(entrada.regla, [&] { ayuda_de_marcador(p, *marcador); });
    } else if (const auto bloque = transicion_bajo_puntero(p, d, *entrada.puntero)) {
        mostrar(entrada.pistas, [&] { ayuda_de_transicion(*bloque->clip->transicion, entorno); });
    } else if (const auto blanco = clip_bajo_puntero(p, d, *entrada.puntero)) {
        mostrar(entrada.pistas, [&] { ayuda_de_clip(p, *blanco->pista, *blanco->clip); });
    }
}

}  // namespace tovel::linea::dibujo
