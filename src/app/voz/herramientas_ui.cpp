#include "app/voz/herramientas_ui.hpp"

#include "i18n/i18n.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

/// The narrowest that a progress bar in the row reads well.
constexpr float ancho_de_avance = 160;

void ver_avance(const Avance& avance, std::string_view nombre) {
    ui::barra_de_progreso(avance.fraccion, {avance.texto, nombre}).ayuda(avance.texto);
}

}  // namespace

void ver_control_de_voz(ProcesoDeVoz& proceso) {
    ui::hueco("control_de_voz", proceso.activo(), ancho_de_avance, [&] {
        if (proceso.activo()) {
            // The job names its step as other programs read it.
            Avance avance = proceso.avance();
            avance.texto = i18n::t("editor-voz-paso", {{"paso", avance.texto}});
            return ver_avance(avance, "avance_de_voz");
        }
        ui::desplegable("preset_de_voz", proceso.presets[proceso.preset].nombre, 130, [&] {
            for (size_t i = 0; i < proceso.presets.size(); ++i) {
                if (ui::opcion(proceso.presets[i].nombre, {.marcada = i == proceso.preset}))
                    proceso.preset = i;
            }
        });
        const proyecto::Clip* clip = proceso.clip_elegible();
        if (ui::boton(ui::t("editor-procesar-voz"), {.activo = clip != nullptr})
                .ayuda(ui::t(clip ? "editor-voz-ayuda" : "editor-voz-ayuda-sin-clip"))) {
            proceso.procesar(clip->id);
        }
    });
}

void ver_control_de_limpieza(Limpieza& limpieza, const ProcesoDeVoz& proceso) {
    ui::hueco("control_de_limpieza", limpieza.analizando(), ancho_de_avance, [&] {
        if (limpieza.analizando()) return ver_avance(limpieza.avance(), "avance_de_limpieza");
        const proyecto::Clip* clip = limpieza.clip_elegible();
        // Its analysis would read the sound that is about to be replaced.
        const bool reemplazado = clip && proceso.reemplaza(clip->id);
        const bool elegible = clip && !reemplazado;
        const bool abierta = limpieza.revision() != nullptr;
        const char* ayuda = reemplazado ? "editor-voz-reemplazando"
                            : elegible  ? "limpiar-ayuda"
                                        : "limpiar-ayuda-sin-clip";
        // As wide as its progress, so that the slot has no gap.
        if (ui::boton(ui::t("limpiar-boton"),
                      {.activo = elegible || abierta, .elegido = abierta, .ancho = ancho_de_avance})
                .ayuda(ui::t(ayuda))) {
            reemplazado ? limpieza.cerrar() : limpieza.alternar();
        }
    });
}

}  // namespace tovel::app
