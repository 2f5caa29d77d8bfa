// The timeline's controls: the corner's, the razor and the split at the end of the ruler's row,
// and each track's header.

#include <algorithm>
#include <string>
#include <string_view>

#include "linea/dibujo/dibujo.hpp"
#include "linea/tiempo.hpp"

namespace tovel::linea::dibujo {

namespace edicion = proyecto::edicion;
using proyecto::Pista;
using proyecto::TipoPista;
using tema::Accion;

namespace {

// Whether a button has a background at rest, or gets one when the pointer is over it.
enum class Marco { Siempre, AlPasar };

/// The small text of the corner's and the ruler row's buttons.
constexpr float letra_de_boton = 11;
/// The letters of the headers' symbols.
constexpr float letra_de_simbolo = 13;

/// The toolkit's buttons follow the theme, and a light one could not be read here.
ui::Respuesta boton(const ui::Rotulo& rotulo, const Rect& rect, bool elegido = false,
                    Marco marco = Marco::Siempre, float tamano = letra_de_boton) {
    // The visible text is cut to the button's width, while the id still comes from the full label.
    // A narrower button or a longer translation therefore shortens what is read without changing
    // which button it is.
    const std::string rotulado = ui::texto_que_cabe(rotulo.texto, {tamano}, rect.ancho() - 2);
    const ui::Respuesta respuesta = ui::area_rotulada({rotulado, rotulo.id()}, rect, elegido);
    if (elegido) {
        pintar::relleno(rect, naranja.al(respuesta.encima ? .34F : .24F), 4);
    } else if (respuesta.encima || marco == Marco::Siempre) {
        // Held is lightest (76), then pointed at (62), then at rest (44). A button with `AlPasar`
        // gets here only under the pointer, so at rest it is bare text.
        pintar::relleno(rect, gris(respuesta.sujeto ? 76 : respuesta.encima ? 62 : 44), 4);
    }
    const Color tinta = elegido ? naranja
                                : gris(respuesta.encima          ? 245
                                       : marco == Marco::Siempre ? 215
                                                                 : 160);
    pintar::texto(rect.centro(), ancla::centro, rotulado, {tamano, tinta});
    return respuesta;
}

constexpr float separacion_de_mandos = 4;

// Text of 50 points gives a button of 66, and text of 20 gives 40, the minimum. `ancho_de_mandos`
// and `mandos` both measure with this, which keeps the reserved width equal to the drawn one.
float ancho_de_mando(std::string_view rotulo) {
    return std::max(ui::medir_texto(rotulo, {letra_de_boton}).x + 16, 40.F);
}

std::string nombre_de_tipo(TipoPista tipo) {
    // Indexed by the enum's underlying value, so the keys must stay in the order of `TipoPista`,
    // and a new kind of track needs its key here.
    constexpr const char* claves[] = {"linea-pista-video", "linea-pista-superposicion",
                                      "linea-pista-audio"};
    return i18n::t(claves[std::to_underlying(tipo)]);
}

void boton_de_pista_nueva(Linea& linea, const Rect& rect) {
    if (boton({"", "linea_pista_nueva"}, rect).ayuda(ui::t("linea-pista-nueva-ayuda")))
        ui::abrir_menu("linea_pista_nueva");
    // The label is empty, and the plus sign is drawn as two crossing strokes of 10 points.
    for (const Punto brazo : {Punto{5, 0}, Punto{0, 5}})
        pintar::linea(rect.centro() - brazo, rect.centro() + brazo, gris(215), 2);
    // This runs on each call, not just after the click. `abrir_menu` and this call find each other
    // by the id, so the two strings must match.
    ui::menu("linea_pista_nueva", [&] {
        for (const TipoPista tipo :
             {TipoPista::Video, TipoPista::Superposicion, TipoPista::Audio}) {
            if (ui::opcion(ui::t("linea-pista-nueva", {{"tipo", nombre_de_tipo(tipo)}})))
                linea.ediciones.anadir_pista(tipo);
        }
    });
}

// One row of the table below joins a switch with the track's flag, its symbol and its two texts,
// so that `cabecera` can treat them all in one loop.
struct Mando {
    Interruptor cual;
    bool Pista::*estado;
    std::optional<TipoPista> salvo;  ///< The kind of track that does not have it.
    const char* icono;
    // Key of the tooltip while the flag is off; `quitar` is the one while it is on. The key in use
    // also serves as the button's id.
    const char* poner;
    const char* quitar;
};

/// From the right.
constexpr Mando mandos[] = {{Interruptor::Bloqueada,
                             &Pista::bloqueada,
                             {},
                             "🔒",
                             "linea-bloquear-la-pista",
                             "linea-desbloquear-la-pista"},
                            {Interruptor::Oculta, &Pista::oculta, TipoPista::Audio, "👁",
                             "linea-ocultar-la-pista", "linea-mostrar-la-pista"},
                            {Interruptor::Silenciada, &Pista::silenciada, TipoPista::Superposicion,
                             "🔇", "linea-silenciar-la-pista", "linea-activar-el-sonido"}};

// Takes the id and looks the track up itself, because the header's own reference may be gone after
// an edit.
void menu_de_pista(Linea& linea, const std::string& id) {
    const Pista* pista = linea.proyecto().pista(id);
    // Worked out before any entry is shown. A track that is no longer found leaves the entry
    // disabled, as does one that has clips or is locked.
    const bool quitable = pista && pista->clips.empty() && !pista->bloqueada;
    const auto quitar = ui::opcion(ui::t("linea-pista-quitar"), {.activa = quitable});
    if (!quitable) quitar.ayuda(ui::t("linea-pista-quitar-no"));
    if (quitar) linea.ediciones.quitar_pista(id);

    const size_t vacias = edicion::pistas_vacias(linea.proyecto()).size();
    const auto limpiar =
        ui::opcion(ui::t("linea-pistas-vacias-quitar", {{"n", vacias}}), {.activa = vacias > 0});
    if (vacias > 0) limpiar.ayuda(ui::t("linea-pistas-vacias-ayuda"));
    if (limpiar) linea.ediciones.quitar_pistas_vacias();
}

void cabecera(Linea& linea, const FilaPista& fila, const Pista& pista) {
    const Rect rect = fila.cabecera.ampliado(0, -1);
    const ui::Respuesta fondo = ui::area("cabecera_" + fila.pista, fila.cabecera);
    pintar::relleno(rect, gris(34));
    pintar::relleno({rect.min, {rect.min.x + 3, rect.max.y}}, color_de_pista(pista.tipo));

    // A click is only noted in the loop and applied at the end, since the name and the kind are
    // still to be read from `pista`.
    std::optional<std::pair<Interruptor, bool>> cambio;
    float derecha = rect.max.x - 4;
    for (const Mando& mando : mandos) {
        // An empty `salvo` equals no kind, so the lock is on all tracks. Skipping before `derecha`
        // moves leaves no hole: a video track has three buttons side by side, the other kinds two.
        if (mando.salvo == pista.tipo) continue;
        const Rect sitio =
            Rect::anclado({derecha, rect.min.y + 5}, {24, 20}, ancla::arriba_derecha);
        derecha -= 27;
        // A button that does not fit whole in the headers' area is left out, neither painted nor
        // clickable. `derecha` has already moved, so the name keeps its width while the row
        // scrolls.
        if (sitio.cortado(linea.disposicion().cabeceras) != sitio) continue;
        const bool puesto = pista.*mando.estado;
        const char* clave = puesto ? mando.quitar : mando.poner;
        if (boton({mando.icono, clave}, sitio, puesto, Marco::AlPasar, letra_de_simbolo)
                .ayuda(ui::t(clave)))
            cambio = {mando.cual, !puesto};
    }
    const ui::Letra letra{13, gris(225)};
    const Punto origen = fila.cabecera.min + Punto{10, 7};
    // The name gets what the buttons leave. With a header from x 0 to 170, three buttons take
    // `derecha` from 166 to 85, and the name, which starts at 10, has 75 points. A track without a
    // name shows its id.
    pintar::texto(origen, ancla::arriba_izquierda,
                  ui::texto_que_cabe(pista.nombre.empty() ? pista.id : pista.nombre, letra,
                                     derecha - origen.x),
                  letra);
    pintar::texto(origen + Punto{0, 18}, ancla::arriba_izquierda, nombre_de_tipo(pista.tipo),
                  {11, gris(140)});

    // `pista` does not outlive an edit.
    if (cambio) linea.ediciones.poner_interruptor(fila.pista, cambio->first, cambio->second);
    // Comes after the switch is applied, and passes the row's id rather than `pista`.
    fondo.menu([&] { menu_de_pista(linea, fila.pista); });
}

}  // namespace

void esquina(Linea& linea, const Entorno& entorno) {
    const DisposicionLinea& d = linea.disposicion();
    const tema::Atajos& atajos = entorno.atajos;
    // Covers the corner and the whole column of headers below it, so `esquina` has to be drawn
    // before `cabeceras`.
    pintar::relleno({d.total.min, d.cabeceras.max}, gris(26));

    const Rect ajustar = Rect::en(d.total.min + Punto{4, 3}, {70, 20});
    if (boton(ui::t("linea-ajustar"), ajustar)
            .ayuda(ui::t("linea-ajustar-ayuda", {{"atajo", atajos.texto_de(Accion::ajustar)}})))
        linea.encuadre.ajustar();
    const Rect pista_nueva = Rect::en(d.total.min + Punto{78, 3}, {26, 20});
    boton_de_pista_nueva(linea, pista_nueva);

    // An hour's time is longer: it takes smaller letters rather than the buttons' room.
    const std::string tiempo =
        formatear_tiempo(linea.cursor(), linea.proyecto().ajustes.fps.valor(), true);
    ui::Letra letra{.tamano = 11, .color = gris(200), .mono = true};
    // The add-track button ends at 104 and the time is set against 170 from the right, so 62
    // points are left, with a gap of 4 after the button.
    const float sitio_del_tiempo = d.total.min.x + 166 - pista_nueva.max.x;
    // Goes down from 11 to 8 at the least; a time that is still too wide at 8 is painted as it is.
    while (letra.tamano > 8 && ui::medir_texto(tiempo, letra).x > sitio_del_tiempo)
        letra.tamano -= 1;
    pintar::texto(d.total.min + Punto{170, 13}, ancla::derecha, tiempo, letra);
}

// Must add up the same buttons and gaps that `mandos` lays out. Buttons of 50 and 60 points give 4
// + 54 + 64 = 122.
float ancho_de_mandos() {
    float ancho = separacion_de_mandos;
    for (const char* clave : {"linea-cuchilla", "linea-dividir"})
        ancho += ancho_de_mando(ui::t(clave).texto) + separacion_de_mandos;
    return ancho;
}

void mandos(Linea& linea, const Entorno& entorno) {
    const DisposicionLinea& d = linea.disposicion();
    const tema::Atajos& atajos = entorno.atajos;
    // Over the ruler's end, with the playhead's head and the flags that reach under it.
    pintar::relleno(d.mandos, gris(26));
    vertical(d.mandos.min.x, d.mandos.min.y, d.mandos.max.y, gris(50));

    const ui::Rotulo cuchilla = ui::t("linea-cuchilla");
    const Rect sitio = Rect::en(d.mandos.min + Punto{separacion_de_mandos, 2},
                                {ancho_de_mando(cuchilla.texto), d.mandos.alto() - 4});
    // The button is painted with the state from before the click; the toggled one shows at the
    // next drawing.
    if (boton(cuchilla, sitio, linea.cuchilla, Marco::AlPasar)
            .ayuda(
                ui::t("linea-cuchilla-ayuda", {{"tecla", atajos.texto_primero(Accion::cuchilla)}})))
        linea.cuchilla = !linea.cuchilla;
    const ui::Rotulo dividir = ui::t("linea-dividir");
    // Placed from the first button's right edge, so it follows the width of that label in any
    // language.
    const Rect otro = Rect::en({sitio.max.x + separacion_de_mandos, sitio.min.y},
                               {ancho_de_mando(dividir.texto), sitio.alto()});
    if (boton(dividir, otro)
            .ayuda(
                ui::t("linea-dividir-ayuda", {{"tecla", atajos.texto_primero(Accion::dividir)}})))
        linea.ediciones.dividir_en_cursor(linea.cursor());
}

void cabeceras(Linea& linea) {
    const DisposicionLinea& d = linea.disposicion();
    pintar::recortado(d.cabeceras, [&] {
        for (const FilaPista& fila : d.filas) {
            // Looked up anew for each row, because a click in an earlier header may have edited
            // the project and left older pointers invalid.
            const Pista* pista = linea.proyecto().pista(fila.pista);
            if (!pista || fila.cabecera.cortado(d.cabeceras).vacio()) continue;
            // The buttons have the same ids in each header; the track's id around them tells them
            // apart.
            ui::con_id(fila.pista, [&] { cabecera(linea, fila, *pista); });
        }
    });
}

}  // namespace tovel::linea::dibujo
