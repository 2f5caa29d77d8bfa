/*
 * Draws the Styles tab and what the page shows of styles outside it: the project's button and the
 * window of rules. Each frame reads the state in `estilos_`, and a click changes it for the lines
 * and frames that follow. `dibujar` chooses between the store, the list and the detail of the open
 * style. Its order matters, because listing again replaces the records that the list and the
 * detail refer to. Pictures are requested through `miniaturas_`, and a card without one shows its
 * palette.
 */
#include "app/comun/ficha_de_estilo_ui.hpp"
#include "app/comun/galeria_ui.hpp"
#include "app/comun/vistas.hpp"
#include "app/estilos/panel.hpp"
#include "app/tienda/tienda_ui.hpp"
#include "base/acortar.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app {
namespace {

using catalogo::Estilo;

// Takes the place of a cover: the first eight colours that can be read, in stripes of equal width.
// Unreadable entries are passed over and do not count towards the eight.
void pintar_franjas(const Estilo& estilo, const ui::Rect& rect) {
    constexpr size_t maximo = 8;
    std::vector<ui::Color> colores;
    for (const catalogo::ColorEstilo& entrada : estilo.paleta) {
        const auto color = ficha_de_estilo::color_de(entrada);
        if (color && colores.size() < maximo) colores.push_back(*color);
    }
    // At least one colour is needed, since `x_de` divides by their number.
    if (colores.empty()) colores.push_back(ui::paleta().fondo);
    // Neighbours share a rounded edge, so there is neither gap nor overlap: three colours over 0
    // to 100 have their edges at 0, 33, 67 and 100.
    const auto x_de = [&](size_t i) {
        return std::round(
            rect.lugar({static_cast<float>(i) / static_cast<float>(colores.size()), 0}).x);
    };
    for (size_t i = 0; i < colores.size(); ++i) {
        // Each stripe is the whole rounded rectangle cut to its own width, which rounds the outer
        // corners of the card and leaves the inner edges straight.
        ui::pintar::recortado({{x_de(i), rect.min.y}, {x_de(i + 1), rect.max.y}},
                              [&] { ui::pintar::relleno(rect, colores[i], galeria::redondeo); });
    }
}

}  // namespace

PanelEstilos::PanelEstilos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones,
                           Trabajos& trabajos, const escritorio::Config& config,
                           const CuentaTienda& cuenta, Miniaturas& miniaturas)
    : mensajes_(mensajes),
      peticiones_(peticiones),
      miniaturas_(miniaturas),
      estilos_(sesion, mensajes, peticiones, trabajos, config),
      tienda_(cuenta, trabajos, mensajes, peticiones) {
    // `estilos_` is declared before `tienda_`, so it is still alive for as long as the store can
    // call this. The reload makes the next `refrescar` find the new style, and `mostrar` leaves
    // the store to show it.
    tienda_.al_instalar.conectar([this](const std::string& id) {
        estilos_.recargar();
        estilos_.mostrar(id);
    });
}

void PanelEstilos::dibujar() {
    // A reference, so a click on a tab already decides what is drawn below it in this same frame.
    bool& en_tienda = estilos_.vista_tienda;
    ui::fila([&] {
        if (ui::pestana(ui::t("estilos-instalados"), !en_tienda)) en_tienda = false;
        if (ui::pestana(ui::t("estilos-tienda"), en_tienda).ayuda(ui::t("estilos-tienda-ayuda")))
            en_tienda = true;
    });
    // The store returns here, so the installed styles are not listed again from this function
    // while it is in view.
    if (en_tienda) return dibujar_tienda(tienda_, miniaturas_);

    acciones();
    ui::separador();
    // After the buttons, so that a click on reload is obeyed in this frame, and before the lookup,
    // whose pointer would not outlive a new listing.
    estilos_.refrescar();
    // Asks for a frame when the listing will have expired, so changes on disk show up without any
    // input.
    ui::repintar_en(Estilos::vigencia);
    const Estilo* abierto = estilos_.abierto ? estilos_.buscar(*estilos_.abierto) : nullptr;
    // An open id that is not listed shows the list but is kept, and its detail comes up as soon as
    // the style is there.
    if (!abierto) return lista();
    // This clears the stored id, not the local pointer into the listing, so the detail is still
    // drawn once more and the list follows in the next frame.
    if (ficha_de_estilo::volver()) estilos_.abierto.reset();
    // The id includes the style's, which gives each style a scroll area of its own.
    ui::desplazable("detalle_de_" + abierto->id, [&] { detalle_estilo(*abierto); });
}

void PanelEstilos::acciones() {
    // Read once, before the buttons: an import begun by a click here shows its progress from the
    // next frame on. Both import buttons are disabled while one runs.
    const bool importando = estilos_.importacion().activo();
    const auto importar = [&](const char* clave) {
        return ui::boton(ui::t(clave), {.activo = !importando, .pequeno = true})
            .ayuda(ui::t("estilos-importar-ayuda"))
            .clic;
    };
    ui::fila_envuelta({.alto = 1, .separacion = 4}, [&] {
        ui::Dialogo dialogo{.titulo = i18n::t("estilos-importar-titulo")};
        std::optional<Ruta> paquete;
        if (importar("estilos-importar")) {
            // Only the choice of a file is limited to ZIP archives; the folder dialog gets the
            // title alone.
            dialogo.filtros = {{i18n::t("estilos-filtro-zip"), {"zip"}}};
            paquete = ui::elegir_archivo(dialogo);
        }
        if (importar("estilos-importar-carpeta")) paquete = ui::elegir_carpeta(dialogo);
        if (paquete) estilos_.importar(*paquete);
        if (boton_con_ayuda("estilos-abrir-carpeta", {.pequeno = true})) estilos_.abrir_carpeta();
        if (boton_con_ayuda("estilos-recargar", {.pequeno = true})) estilos_.recargar();
    });
    if (!importando) return;
    ui::fila([&] {
        ui::girando();
        ui::etiqueta(ui::t("estilos-importando", {{"paso", estilos_.importacion().avance().texto}}),
                     ui::letra::nota());
    });
}

void PanelEstilos::lista() {
    ui::fila({.alto = 1, .separacion = 4}, [&] {
        // `filtro_lienzo_` is a view and can keep these values between frames because they are
        // literals. A style of another shape, such as "1:1", appears only under the first choice,
        // whose empty text lets everything through.
        for (const auto& [clave, lienzo] : {std::pair{"estilos-lienzo-todos", ""},
                                            {"estilos-lienzo-vertical", "9:16"},
                                            {"estilos-lienzo-horizontal", "16:9"}}) {
            if (galeria::filtro(ui::t(clave), filtro_lienzo_ == lienzo)) filtro_lienzo_ = lienzo;
        }
    });
    ui::etiqueta(ui::t("estilos-ayuda"), ui::letra::nota());
    const auto& [todos, problemas] = estilos_.lista();
    // Shown whatever the filter, since a style that could not be read has no canvas to filter by.
    for (const std::string& problema : problemas) {
        ui::etiqueta(ui::t("estilos-error-leer", {{"error", problema}}),
                     ui::letra::pequena().en(ui::paleta().aviso));
    }
    // Pointers into the listing, good for this frame only, as the next `refrescar` may replace it.
    std::vector<const Estilo*> mostrados;
    for (const Estilo& estilo : todos) {
        if (filtro_lienzo_.empty() || estilo.lienzo_es(filtro_lienzo_))
            mostrados.push_back(&estilo);
    }
    // An empty result has two messages: nothing is installed, or the filter hides what is.
    if (mostrados.empty())
        return ver_vacio(ui::t(todos.empty() ? "estilos-vacio" : "estilos-vacio-filtro"));
    ui::espacio(2);
    ui::desplazable("estilos", [&] {
        galeria::cuadricula(mostrados.size(), ficha_de_estilo::ancho_de_tarjeta,
                            [&](size_t i) { tarjeta(*mostrados[i]); });
    });
}

void PanelEstilos::tarjeta(const Estilo& estilo) {
    const bool en_uso = estilos_.del_proyecto() == estilo.id;
    const ui::Respuesta respuesta = galeria::tarjeta(
        {.id = "estilo:" + estilo.id,
         .nombre = estilo.nombre,
         .detalle = ficha_de_estilo::lienzo_y_etiquetas(estilo.lienzo, estilo.etiquetas),
         .elegida = en_uso},
        [&](const ui::Rect& rect) {
            portada(estilo, rect);
            // Painted after the cover, so that it lies on top.
            if (en_uso)
                galeria::pintar_insignia(rect, i18n::t("estilos-en-uso-corto"),
                                         ui::paleta().acento);
        });
    // Besides opening the detail, this plays its part in the source monitor if the style has a
    // demo. The list is finished first, and the detail replaces it in the next frame.
    if (respuesta.ayuda(estilo.descripcion)) estilos_.ver_estilo(estilo.id);
}

void PanelEstilos::portada(const Estilo& estilo, const ui::Rect& rect) {
    const ui::Imagen imagen = estilo.portada ? miniatura(*estilo.portada, 320) : ui::Imagen{};
    // Covers both a style without a cover and a cover that is not to be had yet, so the stripes
    // may give way to the picture some frames later.
    if (imagen.textura == 0) return pintar_franjas(estilo, rect);
    // The style's first colour goes behind the picture, or black if the palette is empty or that
    // colour cannot be read.
    const auto fondo =
        estilo.paleta.empty() ? std::nullopt : ficha_de_estilo::color_de(estilo.paleta.front());
    galeria::pintar_imagen(rect, imagen, fondo.value_or(ui::rgba(0, 0, 0)));
}

// The stamp comes from the listing, so a picture changed on disk is requested with its new stamp
// once the styles have been listed again.
ui::Imagen PanelEstilos::miniatura(const Ruta& ruta, uint32_t lado) {
    const auto textura =
        miniaturas_.pedir({.ruta = ruta, .lado = lado, .sello = estilos_.sello(ruta)});
    return textura ? *textura : ui::Imagen{};
}

void PanelEstilos::boton_del_proyecto() {
    const auto id = estilos_.del_proyecto();
    if (!id) return;
    // The top bar is drawn whether or not the tab is, so it cannot count on `dibujar` to have made
    // the listing.
    estilos_.refrescar();
    const Estilo* estilo = estilos_.buscar(*id);
    ui::separador();
    // A style that is not listed still gets its button, in the warning colour and with its id for
    // a name. Either text is shortened to 24.
    const ui::Respuesta boton =
        ui::boton(ui::t("editor-estilo-etiqueta",
                        {{"nombre", base::acortar(estilo ? estilo->nombre : *id, 24)}}),
                  {.aspecto = ui::Aspecto::Plano,
                   .pequeno = true,
                   .letra = {.color = estilo ? ui::paleta().texto_suave : ui::paleta().aviso}});
    boton.ayuda(estilo ? ui::t("editor-estilo-etiqueta-ayuda")
                       : ui::t("editor-estilo-no-encontrado", {{"id", *id}}));
    // The request comes back to `Estilos::mostrar` through the handler connected in its
    // constructor.
    if (boton) peticiones_.mostrar_estilo(*id);
}

void PanelEstilos::ventana_de_reglas(const ui::Rect& centro) {
    if (!estilos_.reglas) return;
    const VistaReglas& reglas = *estilos_.reglas;
    const auto contenido = [&] {
        ui::fila([&] {
            if (ui::boton(ui::t("estilos-reglas-abrir")).ayuda(reglas.ruta.string()))
                escritorio::abrir_archivo(reglas.ruta);
            if (boton_con_ayuda("estilos-reglas-copiar-ruta"))
                ui::copiar_texto(reglas.ruta.string());
        });
        ui::separador();
        ui::desplazable("reglas", [&] { ver_markdown(reglas.texto, reglas.ruta.parent_path()); });
    };
    // The editor's top bar stays in view, even on a low screen.
    constexpr float margen = 12;
    // The room runs across the screen from the lower edge of the top bar to the bottom. With the
    // bar ending at 48 on a screen 600 high it is 552, the window gets at most 528, and centred
    // there it spans 60 to 588, a margin of 12 at both ends.
    const ui::Rect debajo{{ui::entrada().pantalla.min.x, centro.min.y}, ui::entrada().pantalla.max};
    if (!ui::ventana(ui::t("estilos-reglas-titulo", {{"nombre", reglas.nombre}}),
                     {.ancho = 520,
                      .alto = 620,
                      .alto_maximo = debajo.alto() - 2 * margen,
                      .posicion = debajo.centro()},
                     contenido)) {
        // Only once `ventana` has returned, because `contenido` reads the rules through a
        // reference to this value.
        estilos_.reglas.reset();
    }
}

}  // namespace tovel::app
