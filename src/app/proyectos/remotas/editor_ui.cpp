/*
 * Draws the source dialog and passes on what was pressed in it. The fields write straight into the
 * open form, the buttons report one Accion, and ventana_fuente() carries it out once the whole
 * dialog is drawn. Whether the form has an id decides the title, the token's hint and the presence
 * of the remove button.
 */
#include "app/proyectos/remotas/vistas.hpp"
#include "app/proyectos/vistas.hpp"

namespace tovel::app::remotas {
namespace {

using proyectos::rotulo_de_campo;

enum class Accion { Ninguna, Guardar, Probar, Cerrar, Quitar };

void campos(EditorFuente::Formulario& datos) {
    ui::etiqueta(ui::t("fuentes-explicacion"), ui::letra::suave());
    rotulo_de_campo("fuentes-nombre");
    ui::campo_texto("nombre", datos.nombre, {.pista = i18n::t("fuentes-nombre-ejemplo")});
    rotulo_de_campo("fuentes-url");
    ui::campo_texto("url", datos.url, {.pista = "https://…"});
    rotulo_de_campo("fuentes-token");
    ui::campo_texto("token", datos.token,
                    {.pista = i18n::t(datos.id ? "fuentes-token-igual" : "fuentes-token-pega"),
                     .secreto = true});
    ui::etiqueta(ui::t("fuentes-token-ayuda"), ui::letra::nota());
    ui::espacio(4);
    // The notice is also called without a result, with nullopt. Green needs a result that is no
    // error.
    const auto& resultado = datos.resultado;
    proyectos::linea_de_aviso(
        resultado ? std::optional<ui::Rotulo>({resultado->texto, "resultado"}) : std::nullopt,
        {.color = resultado && !resultado->error ? ui::verde() : ui::rojo()});
}

Accion botones(const EditorFuente& editor) {
    const bool probando = editor.formulario->prueba.activo();
    Accion accion = Accion::Ninguna;
    const auto boton = [&](Accion suya, const char* clave, const ui::OpcionesDeBoton& opciones) {
        if (ui::boton(ui::t(clave), opciones)) accion = suya;
    };
    ui::extremos(
        [&] {
            // A source that is not in the list yet has nothing to remove.
            if (!editor.formulario->id) return;
            boton(Accion::Quitar, "fuentes-quitar",
                  {.activo = !editor.ocupado(), .letra = {.color = ui::rojo()}});
        },
        [&] {
            boton(Accion::Cerrar, "proyectos-cancelar", {});
            boton(Accion::Probar, "fuentes-probar", {.activo = !probando});
            boton(Accion::Guardar, "fuentes-guardar",
                  {.aspecto = ui::Aspecto::Principal, .activo = !editor.ocupado()});
            // Turns for a test as well as for a token being stored or deleted, though a test
            // leaves saving and removing enabled.
            if (probando || editor.ocupado()) ui::girando();
        });
    return accion;
}

}  // namespace

void ventana_fuente(EditorFuente& editor) {
    if (!editor.formulario) return;
    Accion accion = Accion::Ninguna;
    const auto titulo =
        ui::t(editor.formulario->id ? "fuentes-editar-titulo" : "fuentes-nueva-titulo");
    const bool sigue = ui::modal(titulo, 520, [&] {
        campos(*editor.formulario);
        ui::espacio(10);
        accion = botones(editor);
    });
    // Acting only now matters because closing, removing and saving can reset the form, which the
    // drawing code above holds by reference. A dialog that was dismissed counts as Cerrar,
    // whatever button was pressed.
    switch (sigue ? accion : Accion::Cerrar) {
        case Accion::Ninguna: return;
        case Accion::Guardar: return editor.guardar();
        case Accion::Probar: return editor.probar();
        case Accion::Cerrar: return editor.formulario.reset();
        case Accion::Quitar: return editor.quitar();
    }
}

}  // namespace tovel::app::remotas
