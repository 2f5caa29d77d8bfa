/*
 * Draws the connect-agent window in each frame from a PanelAgente and hands the clicks back to it.
 * Under the header one of two bodies appears. While panel.cambio is empty it is the list, with a
 * card for each agent and the section about the queue; once preparar has set it, it is the
 * confirmation, with the commands or the differences in the file. Applying and cancelling both
 * empty panel.cambio, which brings the list back.
 */
#include "app/ia/adjuntos/vistas.hpp"
#include "app/ia/agente/conexion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app::ia {
namespace {

using agentes::Agente;
using agentes::DeteccionAgente;
using agentes::EstadoConexion;

ui::Letra letra_de_codigo() {
    return ui::letra::mono().de(12);
}

void caja_oscura(std::string_view nombre, ui::Cuerpo cuerpo) {
    ui::tarjeta(nombre, {.margen = 6, .relleno = ui::paleta().fondo},
                [&] { ui::columna({.separacion = 0}, cuerpo); });
}

/// A text to select and copy from.
void caja_de_codigo(std::string_view nombre, std::string texto) {
    const float ancho = ui::disponible().ancho() - 48;
    // The height of the wrapped text over the height of one line gives the rows: 90 over 15 is 6.
    // It is rounded because a quotient of 5.999 would be cut to 5 by the cast alone. Both
    // measurements and the field must use the same font.
    const auto lineas = ui::medir_texto(texto, letra_de_codigo(), ancho).y /
                        ui::medir_texto("x", letra_de_codigo()).y;
    // The field takes a string that it could edit, hence the parameter by value, even though this
    // one is read-only.
    ui::campo_texto(nombre, texto,
                    {.lineas = static_cast<int>(std::lround(lineas)),
                     .solo_lectura = true,
                     .letra = letra_de_codigo()});
}

void boton_copiar(std::string_view texto) {
    if (ui::boton(ui::t("agente-copiar"))) ui::copiar_texto(texto);
}

void ver_estado(const DeteccionAgente& agente) {
    switch (agente.estado.tipo) {
        case EstadoConexion::Conectado:
            ui::etiqueta(ui::t("agente-estado-conectado"), {.color = ui::verde()});
            break;
        // Here `detalle` is the program that the agent is set up with now. For an unreadable
        // configuration it is the reason, which ver_agente prints under the name.
        case EstadoConexion::OtraRuta:
            ui::etiqueta_corta(
                ui::t("agente-estado-otra-ruta", {{"programa", agente.estado.detalle}}),
                {.color = ui::ambar()});
            break;
        case EstadoConexion::Ilegible:
            ui::etiqueta(ui::t("agente-estado-ilegible"), {.color = ui::rojo()});
            break;
        case EstadoConexion::SinConectar:
            // "Not installed" needs both to be missing; a configuration without a program still
            // counts as not connected.
            ui::etiqueta(ui::t(agente.programa || agente.hay_config ? "agente-estado-sin-conectar"
                                                                    : "agente-estado-no-instalado"),
                         ui::letra::suave());
    }
}

ui::Rotulo texto_de_programa(const DeteccionAgente& agente) {
    if (agente.programa) return ui::t("agente-programa", {{"ruta", *agente.programa}});
    return ui::t(agente.hay_config ? "agente-sin-programa-con-config" : "agente-sin-programa",
                 {{"programa", agentes::ficha_de(agente.agente).programa}});
}

void ver_agente(PanelAgente& panel, const DeteccionAgente& agente, const std::string& bloque) {
    // Claude is connected by commands and the others by a change to their configuration file. This
    // decides the instruction, the progress sign and the button that shows the file.
    const bool por_terminal = agente.agente == Agente::Claude;
    ui::fila([&] {
        ui::etiqueta(agentes::ficha_de(agente.agente).nombre, ui::letra::fuerte().de(15));
        ver_estado(agente);
    });
    ui::etiqueta(texto_de_programa(agente), ui::letra::nota());
    if (agente.estado.tipo == EstadoConexion::Ilegible)
        ui::etiqueta(fmt::format("{}: {}", agente.config, agente.estado.detalle),
                     {.color = ui::rojo()});
    ui::etiqueta(por_terminal ? ui::t("agente-en-la-terminal")
                              : ui::t("agente-en-archivo", {{"ruta", agente.config}}));
    caja_de_codigo("bloque", bloque);
    ui::fila([&] {
        boton_copiar(bloque);
        // A connection to another path is replaced by the same steps, so only the button's text
        // differs.
        const bool otra = agente.estado.tipo == EstadoConexion::OtraRuta;
        if (ui::boton(ui::t(otra ? "agente-actualizar" : "agente-conectar"),
                      {.activo = panel.se_puede_conectar(agente)})
                .ayuda(ui::t("agente-conectar-ayuda"))) {
            // Runs while lista is still looping over the agents. preparar touches only `cambio`
            // and `mensaje`, so `agente` stays valid; a call to detectar here would replace the
            // list under the loop. The confirmation appears in the next frame.
            panel.preparar(agente);
        }
        // Only Claude's card shows the progress, though the connect buttons of all the cards are
        // off meanwhile.
        if (por_terminal && panel.conectando()) {
            ui::girando();
            ui::etiqueta(ui::t("agente-conectando"), ui::letra::suave());
        }
        if (!por_terminal && agente.hay_archivo && ui::boton(ui::t("agente-mostrar-archivo")))
            escritorio::mostrar_en_carpeta(agente.config);
    });
}

void seccion_de_cola(const PanelAgente& panel) {
    ui::etiqueta(ui::t("agente-cola-titulo"), ui::letra::titulo());
    ui::etiqueta(ui::t("agente-cola-explicacion"));
    // When the command-line program was not found, its bare name is used, which a shell looks up
    // in its path.
    std::string vigilar = agentes::linea_de_orden(panel.deteccion.cli.value_or("tovel").string(),
                                                  {"cola", "vigilar"});
    ui::extremos(
        [&] {
            ui::campo_texto("vigilar", vigilar, {.solo_lectura = true, .letra = letra_de_codigo()});
        },
        [&] { boton_copiar(vigilar); });
    ui::etiqueta(ui::t("agente-cola-vigilar-ayuda"), ui::letra::nota());

    ui::etiqueta(ui::t("agente-agents-md"));
    if (const auto& guia = panel.guia) {
        // The request names the path of the guide, and the tooltip shows the very text that the
        // button copies.
        const std::string pedido = i18n::t("agente-pedido", {{"ruta", *guia}});
        ui::extremos([&] { ui::etiqueta_corta(guia->string(), letra_de_codigo()); },
                     [&] {
                         if (ui::boton(ui::t("agente-copiar-pedido")).ayuda(pedido))
                             ui::copiar_texto(pedido);
                         if (ui::boton(ui::t("agente-abrir"))) escritorio::abrir_archivo(*guia);
                     });
    } else {
        ui::etiqueta(ui::t("agente-agents-md-falta"), ui::letra::nota());
    }
    if (panel.hay_skill) ui::etiqueta(ui::t("agente-skill"), ui::letra::nota());
}

void lista(PanelAgente& panel) {
    // One index runs through three lists, so deteccion.agentes, fichas and bloques must agree in
    // order, and the last two must be at least as long as the first.
    for (size_t i = 0; i < panel.deteccion.agentes.size(); ++i) {
        // All the cards and their fields have the same names; the program's name as id tells them
        // apart.
        ui::con_id(agentes::fichas[i].programa, [&] {
            ui::tarjeta("agente", {},
                        [&] { ver_agente(panel, panel.deteccion.agentes[i], panel.bloques[i]); });
        });
    }
    ui::espacio(6);
    seccion_de_cola(panel);
}

void ver_ordenes(const agentes::CambioDeOrdenes& cambio) {
    ui::etiqueta(ui::t("agente-se-ejecuta", {{"programa", cambio.programa}}));
    std::vector<std::string> lineas;
    // Each entry holds only the arguments, so the program's usual name is put in front to make a
    // line that can be read and copied.
    for (const agentes::Argumentos& orden : cambio.ordenes)
        lineas.push_back(
            agentes::linea_de_orden(agentes::ficha_de(Agente::Claude).programa, orden));
    caja_de_codigo("ordenes", base::unir(lineas, "\n"));
    // More than one command means that an earlier entry is removed before the new one is added.
    if (lineas.size() > 1) ui::etiqueta(ui::t("agente-se-quita-el-anterior"), ui::letra::suave());
}

void ver_archivo(const agentes::CambioDeArchivo& cambio,
                 std::span<const agentes::Diferencia> diferencias) {
    using enum agentes::Diferencia::Signo;
    // No previous content means that the file will be created, and the text says so.
    ui::etiqueta(
        ui::t(cambio.previo ? "agente-se-cambia" : "agente-se-crea", {{"ruta", cambio.ruta}}));
    ui::desplazable("diferencias", {.alto_maximo = 320}, [&] {
        caja_oscura("lineas", [&] {
            for (const auto& [signo, linea] : diferencias) {
                const ui::Color color = signo == Anadida   ? ui::verde()
                                        : signo == Quitada ? ui::rojo()
                                                           : ui::paleta().texto_suave;
                // The sign's value is itself the character to print, so a new sign needs a
                // printable value.
                ui::etiqueta(fmt::format("{} {}", static_cast<char>(signo), linea),
                             letra_de_codigo().en(color));
            }
        });
    });
    ui::etiqueta(ui::t("agente-lo-demas-igual"), ui::letra::suave());
}

void confirmacion(PanelAgente& panel) {
    const PanelAgente::CambioPendiente& pendiente = *panel.cambio;
    ui::etiqueta(
        ui::t("agente-conectar-a", {{"agente", agentes::ficha_de(pendiente.agente).nombre}}),
        ui::letra::titulo());
    // There is no catch-all case, so a new kind of change does not compile until it has a view
    // here.
    std::visit(base::Casos{[](const agentes::CambioDeOrdenes& cambio) { ver_ordenes(cambio); },
                           [&](const agentes::CambioDeArchivo& cambio) {
                               ver_archivo(cambio, pendiente.diferencias);
                           }},
               pendiente.cambio);
    // The buttons come last because either of them empties panel.cambio, and `pendiente` refers
    // into it. Nothing may read `pendiente` after them.
    ui::fila([&] {
        if (ui::boton(ui::t("agente-aplicar"), {.aspecto = ui::Aspecto::Principal}))
            panel.aplicar();
        if (ui::boton(ui::t("agente-cancelar"))) panel.cambio.reset();
    });
}

void cabecera(PanelAgente& panel) {
    ui::etiqueta(ui::t("agente-explicacion"));
    ui::extremos(
        [&] {
            ui::etiqueta(ui::t("agente-servidor-mcp"), ui::letra::fuerte());
            // Without a server se_puede_conectar refuses every agent, so this warning also
            // explains the disabled buttons.
            if (const auto& servidor = panel.deteccion.servidor) {
                ui::etiqueta_corta(servidor->string(), letra_de_codigo());
            } else {
                ui::etiqueta_corta(ui::t("agente-sin-mcp"), {.color = ui::ambar()});
            }
        },
        [&] {
            // Detecting again replaces the agents and the blocks, which can be done here because
            // the header is drawn before lista starts its loop.
            if (boton_de_icono("⟳", ui::t("agente-volver-a-buscar"))) panel.detectar();
        });
    // The message stays until another one replaces it or the window is opened again.
    if (const auto& mensaje = panel.mensaje)
        ui::etiqueta(mensaje->texto, {.color = mensaje->error ? ui::rojo() : ui::verde()});
    ui::separador();
}

}  // namespace

void ventana_de_agente(PanelAgente& panel) {
    if (!panel.visible) return;
    // The window's answer decides whether it is drawn in the next frame, which is how closing it
    // takes effect.
    panel.visible = ui::ventana(ui::t("agente-titulo"), {.ancho = 680, .alto = 620}, [&] {
        cabecera(panel);
        if (panel.cambio) {
            ui::desplazable("confirmacion", [&] { confirmacion(panel); });
        } else {
            ui::desplazable("agentes", [&] { lista(panel); });
        }
    });
}

}  // namespace tovel::app::ia
