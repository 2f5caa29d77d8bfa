/*
 * Draws small pieces for the current frame and reports a click through a return value or by
 * changing the argument. Nothing is kept here between calls, so the message shown and its lifetime
 * belong to the caller.
 */
#include "app/proyectos/vistas.hpp"

namespace tovel::app::proyectos {

void rotulo_de_campo(std::string_view clave) {
    ui::espacio(4);
    ui::etiqueta(ui::t(clave), ui::letra::suave());
}

void linea_de_aviso(const std::optional<ui::Rotulo>& texto, const ui::Letra& letra) {
    if (texto) {
        ui::etiqueta(*texto, letra);
    } else {
        // The height is measured on a sample with an accented capital and a descender, in the same
        // font the text would use.
        ui::reservar({1, ui::medir_texto("Ág", letra).y});
    }
}

bool franja(const ui::Rotulo& texto, ui::Color color, const ui::Rotulo& ayuda_de_cerrar) {
    bool cerrar = false;
    const ui::OpcionesDeTarjeta tinte{
        .margen = 6, .relleno = ui::atenuado(color, .1F), .borde = ui::atenuado(color, .4F)};
    ui::tarjeta("franja", tinte, [&] {
        ui::extremos(
            [&] {
                ui::espacio(6);
                ui::columna([&] { ui::etiqueta(texto, {.color = color}); });
            },
            [&] {
                cerrar = ui::boton({"✕", "cerrar_aviso"},
                                   {.aspecto = ui::Aspecto::Plano, .pequeno = true})
                             .ayuda(ayuda_de_cerrar)
                             .clic;
            });
    });
    return cerrar;
}

void aviso_error(std::optional<std::string>& mensaje) {
    // An empty `mensaje` short-circuits, so no band is drawn. The reset comes after the band has
    // used the text.
    if (mensaje && franja({*mensaje, "aviso_error"}, ui::rojo())) mensaje.reset();
}

void aviso_en_marcha(const ui::Rotulo& texto) {
    ui::fila([&] {
        ui::girando();
        ui::etiqueta(texto, {.color = ui::azul()});
    });
}

}  // namespace tovel::app::proyectos
