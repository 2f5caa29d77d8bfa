#include "app/comun/vistas.hpp"
#include "app/editor/pagina.hpp"
#include "base/acortar.hpp"

namespace tovel::app {
namespace {

void abrir_y_nuevo(const Sesion& sesion, const Peticiones& peticiones) {
    if (ui::boton(ui::t("editor-abrir"))) dialogo_abrir_proyecto(peticiones, sesion.carpeta());
    if (ui::boton(ui::t("editor-nuevo"))) peticiones.nuevo_proyecto();
    if (boton_con_ayuda("editor-importar-motor", {.activo = !peticiones.importando_del_motor()}))
        peticiones.importar_del_motor();
}

void deshacer_y_rehacer(Sesion& sesion, const tema::Atajos& atajos) {
    const auto boton = [&](const std::string& clave, const std::optional<std::string>& paso,
                           tema::Accion accion) {
        const ui::Respuesta respuesta = ui::boton(ui::t(clave), {.activo = paso.has_value()});
        if (paso)
            respuesta.ayuda(
                ui::t(clave + "-ayuda", {{"que", *paso}, {"atajo", atajos.texto_primero(accion)}}));
        return respuesta.clic;
    };
    if (boton("editor-deshacer", sesion.historial().etiqueta_deshacer(), tema::Accion::deshacer))
        sesion.deshacer();
    if (boton("editor-rehacer", sesion.historial().etiqueta_rehacer(), tema::Accion::rehacer))
        sesion.rehacer();
}

void conmutador_de_ia(ModoIa& modo) {
    bool activo = modo.activo();
    const char* ayuda = activo ? "notas-modo-ia-ayuda-activo" : "notas-modo-ia-ayuda-inactivo";
    if (ui::conmutador(ui::t("notas-modo-ia"), activo).ayuda(ui::t(ayuda))) modo.poner(activo);
}

}  // namespace

void PaginaEditor::barra_superior() {
    const auto& mensaje = servicios_.mensajes.estado();
    ui::extremos(
        [&] {
            abrir_y_nuevo(servicios_.sesion, servicios_.peticiones);

            ui::separador();
            const Ruta& ruta = servicios_.sesion.ruta();
            ui::etiqueta(base::acortar(ruta.filename().string(), 32), ui::letra::fuerte())
                .ayuda(ruta.string());

            estilos_.boton_del_proyecto();

            ui::separador();
            deshacer_y_rehacer(servicios_.sesion, servicios_.tema.atajos());
            ui::separador();
            if (ui::conmutador(ui::t("editor-inspector"), vista_.inspector)
                    .ayuda(ui::t("editor-inspector-ayuda"))) {
                servicios_.sesion.confirmar_pendientes();
            }
            conmutador_de_ia(servicios_.modo_ia);

            ia_.botones();

            // The status line is never cut short: when it does not fit, it goes to the foot of
            // the window, where it moves nothing above it.
            mensaje_al_pie_ =
                mensaje && ui::medir_texto(mensaje->texto).x > ui::disponible().ancho();
            if (!mensaje_al_pie_) ver_mensaje(mensaje);
        },
        [&] { salida_.area_de_render(); });
}

void PaginaEditor::barra_de_transporte() {
    ui::fila_envuelta([&] {
        mandos_.dibujar();

        voz_.controles();

        salida_.menu_exportar();

        voz_.comparacion();
    });
}

}  // namespace tovel::app
