/*
 * Draws the store from the state that Tienda holds and sends clicks back to it. dibujar_tienda()
 * first lets al_dia() move the jobs on, then picks one view: no address, loading, error, the open
 * offer or the list. Which offer is open lives in tienda.abierto, set by a card and cleared by the
 * back button, so the choice outlasts a reload of the catalogue.
 */
#include "app/tienda/tienda_ui.hpp"

#include "app/comun/ficha_de_estilo_ui.hpp"
#include "app/comun/galeria_ui.hpp"
#include "app/comun/vistas.hpp"

namespace tovel::app {
namespace {

using enum tienda::EstadoInstalado;
using Oferta = Tienda::Oferta;

// Gives an empty image while the cover isn't on this machine or its thumbnail isn't ready; callers
// must cope with that. The stamp goes with the path so that the request also identifies the file's
// state.
ui::Imagen portada_de(const Oferta& oferta, uint32_t lado, Miniaturas& miniaturas) {
    if (!oferta.portada) return {};
    const auto textura =
        miniaturas.pedir({.ruta = *oferta.portada, .lado = lado, .sello = oferta.sello});
    return textura ? *textura : ui::Imagen{};
}

void pintar_portada(const Oferta& oferta, const ui::Rect& rect, Miniaturas& miniaturas) {
    galeria::pintar_imagen(rect, portada_de(oferta, 320, miniaturas), ui::rgba(0, 0, 0));
    if (oferta.estilo.demo) {
        // The play mark sits 18 units in from the bottom right corner. With a radius of 12 that
        // leaves a gap of 6 to both edges.
        const ui::Punto centro = rect.max - ui::Punto{18, 18};
        ui::pintar::circulo(centro, 12, ui::rgba(0, 0, 0, 150));
        ui::pintar::triangulo(centro + ui::Punto{-4, -6}, centro + ui::Punto{6, 0},
                              centro + ui::Punto{-4, 6}, ui::rgba(255, 255, 255));
    }
    if (oferta.estado == AlDia)
        galeria::pintar_insignia(rect, i18n::t("tienda-instalado-corto"), ui::verde());
    if (oferta.estado == OtraRevision)
        galeria::pintar_insignia(rect, i18n::t("tienda-actualizable"), ui::ambar());
}

void lista(Tienda& tienda, const std::vector<Oferta>& ofertas, Miniaturas& miniaturas) {
    if (ui::boton(ui::t("tienda-recargar"), {.pequeno = true})) tienda.pedir_catalogo();
    if (!tienda.con_sesion()) ui::etiqueta(ui::t("tienda-sin-sesion"), ui::letra::nota());
    ui::etiqueta(ui::t("tienda-ayuda"), ui::letra::nota());
    ui::separador();
    if (ofertas.empty()) return ver_vacio(ui::t("tienda-vacia"));
    const auto tarjeta = [&](size_t i) {
        const tienda::EstiloNube& estilo = ofertas[i].estilo;
        // At most three tags fit the card. The min is required, as first() must not ask for more
        // than the span holds: five tags give three, two give two.
        const auto etiquetas =
            std::span(estilo.etiquetas).first(std::min<size_t>(estilo.etiquetas.size(), 3));
        const ui::Respuesta respuesta = galeria::tarjeta(
            {.id = "oferta:" + estilo.id,
             .nombre = estilo.nombre,
             .detalle = ficha_de_estilo::lienzo_y_etiquetas(estilo.lienzo, etiquetas)},
            [&](const ui::Rect& rect) { pintar_portada(ofertas[i], rect, miniaturas); });
        if (respuesta.ayuda(estilo.descripcion)) tienda.abierto = estilo.id;
    };
    ui::desplazable("ofertas", [&] {
        galeria::cuadricula(ofertas.size(), ficha_de_estilo::ancho_de_tarjeta, tarjeta);
    });
}

void boton_de_demo(Tienda& tienda, const tienda::EstiloNube& estilo) {
    // Read once, before the button can start a download, so spinner and button agree within the
    // frame.
    const bool bajando = tienda.bajando_demo(estilo);
    ui::a_la_derecha([&] {
        if (bajando) ui::girando();
        if (boton_con_ayuda("tienda-ver-demo", {.activo = !bajando, .ancho = ui::todo}))
            tienda.ver_demo(estilo);
    });
}

void linea_de_descarga(Tienda& tienda, const Oferta& oferta) {
    // Tested before the session, so progress stays in view even if the session ends during the
    // download.
    if (tienda.descargando(oferta.estilo.id)) {
        // The fraction is missing until the job reports one, and for a download of unknown length;
        // the bar then stands at 0.
        ui::barra_de_progreso(tienda.descarga().avance().fraccion.value_or(0),
                              ui::t("tienda-descargando"));
        // Progress comes from a job and not from user input, so the frame asks to be drawn again
        // in a tenth of a second.
        return ui::repintar_en(.1);
    }
    if (!tienda.con_sesion()) {
        ui::etiqueta(ui::t("tienda-sin-sesion"), ui::letra::suave());
        return;
    }
    const char* clave = oferta.estado == AlDia          ? "tienda-volver-a-bajar"
                        : oferta.estado == OtraRevision ? "tienda-actualizar"
                                                        : "tienda-descargar";
    // Disabled while any style is being installed, not just this one, since descargar() would
    // ignore the click.
    const ui::OpcionesDeBoton opciones{.aspecto = ui::Aspecto::Principal,
                                       .activo = !tienda.descarga().activo(),
                                       .ancho = ui::todo};
    if (ui::boton(ui::t(clave), opciones).ayuda(ui::t("tienda-descargar-ayuda")))
        tienda.descargar(oferta.estilo.id);
}

void detalle(Tienda& tienda, const Oferta& oferta, Miniaturas& miniaturas) {
    const tienda::EstiloNube& estilo = oferta.estilo;
    const std::string datos = ficha_de_estilo::con_puntos(
        {estilo.lienzo.value_or(""), ficha_de_estilo::de_autor(estilo.autor),
         i18n::t("tienda-revision", {{"revision", estilo.revision}}),
         i18n::decimal(static_cast<double>(estilo.tamano) / (1 << 20), 1) + " MB"});
    ficha_de_estilo::encabezado(estilo.nombre, datos, estilo.descripcion);
    if (estilo.demo) boton_de_demo(tienda, estilo);
    linea_de_descarga(tienda, oferta);
    ui::espacio(4);
    // Asks for a larger thumbnail than the cards do, 480 against 320. Nothing is drawn until there
    // is a texture.
    if (const ui::Imagen portada = portada_de(oferta, 480, miniaturas); portada.textura != 0) {
        // Scaling by width alone keeps the proportions: a 480 by 270 cover in a wide panel is
        // drawn at 360 by 202.5.
        const float ancho = std::min(ui::disponible().ancho(), 360.F);
        ui::imagen(portada, portada.tamano * (ancho / portada.tamano.x), galeria::redondeo);
    }
    ficha_de_estilo::etiquetas(estilo.etiquetas);
}

}  // namespace

void dibujar_tienda(Tienda& tienda, Miniaturas& miniaturas) {
    tienda.al_dia();
    if (!tienda.con_direccion()) return ver_vacio(ui::t("tienda-sin-nube"));
    // One second past the catalogue's lifetime, because al_dia() tests for strictly more than 300
    // seconds. Without it an idle window would not draw again to notice that the catalogue is old.
    ui::repintar_en(Tienda::vigencia + 1);
    const auto& ofertas = tienda.ofertas();
    if (!ofertas) {
        ui::fila([] {
            ui::girando();
            ui::etiqueta(ui::t("tienda-cargando"), ui::letra::suave());
        });
    } else if (!*ofertas) {
        ui::etiqueta(ui::t("tienda-error", {{"error", ofertas->error()}}),
                     {.color = ui::paleta().aviso});
        // An error also counts as an answer and stays in place of the list until a new request is
        // answered.
        if (ui::boton(ui::t("tienda-reintentar"))) tienda.pedir_catalogo();
    } else if (const Oferta* abierta = tienda.abierto ? tienda.buscar(*tienda.abierto) : nullptr) {
        // Clearing `abierto` doesn't touch `abierta`, which points into the list of offers, so the
        // detail can still be drawn in this frame.
        if (ficha_de_estilo::volver()) tienda.abierto.reset();
        ui::desplazable("oferta", [&] { detalle(tienda, *abierta, miniaturas); });
    } else {
        lista(tienda, **ofertas, miniaturas);
    }
}

}  // namespace tovel::app
