/*
 * Small pieces that several views share: buttons with help, the switch between list and grid, the
 * dialog for opening a project, and the display of messages, empty views and Markdown. They keep
 * no state; choices go back through return values, a reference or the requests object. Only the
 * Markdown view reaches for the disk, to find its pictures.
 */
#include "app/comun/vistas.hpp"

#include "app/nucleo/peticiones.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/rutas.hpp"
#include "ui/markdown.hpp"

namespace tovel::app {
namespace {

/// The icon button of the list view, or of the grid view.
bool boton_de_vista(bool lista, bool elegido, std::string_view clave) {
    // The button has no text, just a key as its name, since the icon is painted over it
    // afterwards.
    const ui::Respuesta boton = ui::boton({"", clave}, {.aspecto = ui::Aspecto::Plano,
                                                        .elegido = elegido,
                                                        .pequeno = true,
                                                        .ancho = 26,
                                                        .alto = ui::alto_de_control()});
    const ui::Color color = elegido ? ui::paleta().texto : ui::paleta().texto_suave;
    const ui::Punto centro = boton.rect.centro();
    if (lista) {
        for (const float y : {-4.F, 0.F, 4.F})
            ui::pintar::linea(centro + ui::Punto{-6, y}, centro + ui::Punto{6, y}, color, 1.5F);
    } else {
        // Four squares of 5 points with a gap of 2 between them, spanning −6 to 6 around the
        // centre like the lines of the other icon.
        for (const ui::Punto esquina : {ui::Punto{-6, -6}, {1, -6}, {-6, 1}, {1, 1}})
            ui::pintar::relleno(ui::Rect::en(centro + esquina, {5, 5}), color, 1);
    }
    return boton.ayuda(ui::t(clave)).clic;
}

}  // namespace

ui::Respuesta boton_con_ayuda(std::string_view clave, const ui::OpcionesDeBoton& opciones) {
    const ui::Respuesta respuesta = ui::boton(ui::t(clave), opciones);
    // The help's key is the button's own plus "-ayuda", so that message must exist for each key
    // used here. It is looked up only while the pointer is over the button.
    return respuesta.encima ? respuesta.ayuda(ui::t(std::string(clave) + "-ayuda")) : respuesta;
}

ui::Respuesta boton_de_cerrar(std::string_view clave, bool activo) {
    return ui::boton({"✕", clave},
                     {.aspecto = ui::Aspecto::Plano, .activo = activo, .pequeno = true})
        .ayuda(ui::t(clave));
}

bool selector_de_vista(bool& como_lista, std::string_view clave_lista,
                       std::string_view clave_cuadricula) {
    // Both buttons are drawn from the value at the start, so a click on the first does not change
    // how the second looks in that frame. Clicking the view already chosen gives false.
    const bool antes = como_lista;
    ui::fila({.separacion = 2}, [&] {
        if (boton_de_vista(true, antes, clave_lista)) como_lista = true;
        if (boton_de_vista(false, !antes, clave_cuadricula)) como_lista = false;
    });
    return como_lista != antes;
}

void dialogo_abrir_proyecto(const Peticiones& peticiones, const Ruta& carpeta) {
    const auto elegido = ui::elegir_archivo(
        {.titulo = i18n::t("editor-dialogo-abrir"),
         .filtros = {{i18n::t("editor-filtro-proyecto"), {"tovel", "quendril", "json"}}},
         .carpeta = carpeta});
    // Cancelling the dialog asks for nothing.
    if (elegido) peticiones.abrir_proyecto(*elegido);
}

void ver_mensaje(const std::optional<Mensaje>& mensaje) {
    if (mensaje) ui::etiqueta(mensaje->texto, {.color = mensaje->error ? ui::rojo() : ui::gris()});
}

void ver_vacio(const ui::Rotulo& texto) {
    // The text starts 30% of the way down, but at most 160 points: 400 points of height give 120,
    // and 800 give 160.
    ui::espacio(std::min(ui::disponible().alto() * .3F, 160.F));
    ui::columna({.centrada = true}, [&] { ui::etiqueta(texto, ui::letra::suave()); });
}

void ver_markdown(std::string_view texto, const Ruta& carpeta, Miniaturas* miniaturas) {
    const auto imagen = [&](const std::string& direccion) -> std::shared_ptr<ui::Textura> {
        const Ruta ruta = carpeta / direccion;
        // No thumbnail store, or no stamp for the file, means no picture.
        const auto sello = miniaturas ? plataforma::sello(ruta) : std::nullopt;
        if (!sello) return nullptr;
        using enum escritorio::ClaseMiniatura;
        // The stamp goes into the request along with the path, so a file whose stamp changes makes
        // a different request. The extension alone decides whether it is drawn as SVG.
        return miniaturas->pedir(
            {ruta, plataforma::extension_minusculas(ruta) == "svg" ? Svg : Imagen, 512, *sello});
    };
    // The Markdown view gives a target only when there is a link to follow; it is opened relative
    // to the same folder as the pictures.
    if (const auto destino = ui::markdown(texto, imagen))
        escritorio::abrir_enlace(*destino, carpeta);
}

}  // namespace tovel::app
