/*
 * Draws the render settings window anew in each pass, straight from the copy that the window
 * edits. The fields write into the copy, the revision then tells where the output will land and
 * what stands in the way, and the buttons take their state from that verdict. The project itself
 * changes only through guardar, so leaving by Escape or by the cancel button drops the edits, and
 * the next opening fills the copy again.
 */
#include "app/comun/vistas.hpp"
#include "app/exportar/ajustes_render.hpp"
#include "base/texto.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::app {

using proyecto::AjustesRender;

void VentanaAjustesRender::dibujar() {
    if (!abierta_) return;
    const ui::OpcionesDeVentana opciones{
        .ancho = 480,
        .cerrable = false,
        .posicion = ui::entrada().pantalla.lugar(ui::ancla::arriba_derecha) + ui::Punto{-12, 88},
        .ancla = ui::ancla::arriba_derecha,
        .fija = true};
    (void)ui::ventana(ui::t("editor-render-ajustes-titulo"), opciones, [&] {
        // The fields come before revisar so that the path and the warning below already reflect
        // what was changed in this pass.
        ui::formulario([&] { campos(); });
        ui::espacio(6);
        const Revision& revision = revisar();
        ui::etiqueta(ui::t("editor-render-saldra", {{"ruta", revision.salida}}),
                     ui::letra::suave());
        // A problem hides the notice about an existing file. Only the problem blocks saving; an
        // existing file is a warning and leaves the buttons active.
        if (revision.problema) {
            ui::etiqueta(*revision.problema, {.color = ui::paleta().peligro});
        } else if (revision.existe) {
            ui::etiqueta(ui::t("editor-render-existe"), {.color = ui::paleta().aviso});
        }
        ui::espacio(6);
        botones(!revision.problema);
    });
    if (ui::tomar_tecla(ui::Tecla::Escape)) abierta_ = false;
}

void VentanaAjustesRender::campos() {
    ui::propiedad(ui::t("editor-render-formato"), [&] {
        ui::desplegable("render_formato", nombre_formato(copia_.formato), ui::todo, [&] {
            for (const std::string_view formato : AjustesRender::formatos) {
                // An audio-only project has no picture to render, so mp4 is not offered.
                if (formato == "mp4" && sesion_.proyecto().ajustes.solo_audio) continue;
                if (ui::opcion({nombre_formato(formato), formato},
                               {.marcada = formato == copia_.formato}))
                    copia_.formato = formato;
            }
        });
    });
    // Read after the format list, so the quality and hardware rows follow a new choice. Hiding
    // them does not reset their values: going from mp4 to wav and back keeps the quality.
    const bool video = copia_.formato == "mp4";
    if (video) {
        ui::propiedad(ui::t("editor-render-calidad"), [&] {
            for (const std::string_view calidad : AjustesRender::calidades) {
                if (ui::pestana({nombre_calidad(calidad), calidad}, calidad == copia_.calidad))
                    copia_.calidad = calidad;
            }
        });
    }
    ui::propiedad(ui::t("editor-render-carpeta"), [&] { fila_carpeta(); });
    ui::propiedad(ui::t("editor-render-nombre"), [&] {
        // The hint shows the name taken from the project's file; the field itself stays empty
        // until someone types.
        ui::campo_texto("render_nombre", copia_.nombre,
                        {.pista = proyecto::nombre_desde_archivo(sesion_.ruta())});
    });
    if (video) {
        ui::propiedad("", [&] {
            // The box asks the opposite of what is stored: ticked means that sin_hardware is
            // false.
            bool con_gpu = !copia_.sin_hardware;
            if (ui::casilla(ui::t("editor-render-gpu"), con_gpu)) copia_.sin_hardware = !con_gpu;
        });
    }
}

void VentanaAjustesRender::fila_carpeta() {
    ui::extremos(
        [&] {
            if (ui::campo_texto("render_carpeta", copia_.carpeta,
                                {.pista = i18n::t("editor-render-carpeta-proyecto")}))
                carpeta_elegida_ = true;
        },
        [&] {
            // An empty folder stands for the project's own, so going back to it is just a matter
            // of clearing the text, and the button shows only when there is text to clear.
            if (!copia_.carpeta.empty() && ui::boton({"↺", "render_carpeta_volver"})
                                               .ayuda(ui::t("editor-render-carpeta-volver")))
                copia_.carpeta.clear();
            if (!ui::boton(ui::t("editor-render-elegir-carpeta"))) return;
            const Ruta propia = sesion_.carpeta();
            // The dialog starts from the folder now in the field, taken relative to the project's.
            // Closing it without a choice changes nothing.
            const auto elegida =
                ui::elegir_carpeta({.titulo = i18n::t("editor-render-dialogo-carpeta"),
                                    .carpeta = propia / base::recortar(copia_.carpeta)});
            if (!elegida) return;
            carpeta_elegida_ = true;
            // The project's own folder is stored as empty text and any other through
            // ruta_relativa, the same form that the field and the dialog above start from.
            copia_.carpeta = proyecto::misma_ruta(*elegida, propia)
                                 ? ""
                                 : proyecto::ruta_relativa(*elegida, propia);
        });
}

void VentanaAjustesRender::botones(bool valido) {
    ui::extremos(
        [&] {
            // Rendering also needs some duration and no export under way, while a plain save needs
            // only valid settings.
            const bool renderizable = sesion_.proyecto().duracion() > 0 && !exportacion_.en_curso();
            if (ui::boton(ui::t("editor-render-guardar-y-renderizar"),
                          {.aspecto = ui::Aspecto::Principal, .activo = valido && renderizable}))
                guardar_y_renderizar();
            if (!renderizar_al_guardar_ &&
                ui::boton(ui::t("editor-render-guardar"), {.activo = valido}))
                guardar(copia_);
            if (ui::boton(ui::t("editor-cancelar"))) abierta_ = false;
        },
        [&] {
            // Offered only if the project has saved settings to forget; what is in the copy does
            // not matter.
            if (sesion_.proyecto().render &&
                boton_con_ayuda("editor-render-olvidar", {.aspecto = ui::Aspecto::Plano}))
                guardar(std::nullopt);
        });
}

}  // namespace tovel::app
