/*
 * Draws the gathering's two windows: the question while a plan waits, and the progress while files
 * are copied. Their buttons call `confirmar()` and `cancelar()`, which change the very state that
 * decides which window is drawn.
 */
#include "app/exportar/reunion.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

void resumen(const importar::PlanReunir& plan) {
    // The plan may hold copies that don't count as new. With 5 copies of which 3 are new, the
    // question says 3 and the next line mentions the other 2.
    const size_t nuevas = importar::contar_nuevas(plan.copias);
    ui::etiqueta(ui::t("editor-reunir-pregunta", {{"n", nuevas},
                                                  {"tam", escritorio::texto_tamano(plan.bytes)},
                                                  {"carpeta", importar::carpeta_reunidos}}));
    if (nuevas < plan.copias.size())
        ui::etiqueta(ui::t("editor-reunir-ya-estan", {{"n", plan.copias.size() - nuevas}}));
    // Pointers avoid copying the lists, and an empty list draws no warning. The files themselves
    // are named in the help of the warning.
    for (const auto& [clave, lista] : {std::pair{"editor-reunir-faltan", &plan.faltan},
                                       std::pair{"editor-reunir-ajenos", &plan.ajenos}}) {
        if (lista->empty()) continue;
        ui::etiqueta(ui::t(clave, {{"n", lista->size()}}), {.color = ui::ambar()}).ayuda_con([&] {
            for (const auto& falta : *lista) ui::etiqueta(falta.texto());
        });
    }
    ui::etiqueta(ui::t("editor-reunir-originales"), {.color = ui::gris()});
}

void lista_copias(const importar::PlanReunir& plan) {
    // The height limit makes a long list scroll instead of pushing the buttons down.
    ui::tarjeta("copias", {.margen = 8}, [&] {
        ui::desplazable("lista", {.alto_maximo = 160}, [&] {
            for (const auto& copia : plan.copias)
                ui::etiqueta(copia.origen.string() + " → " + copia.ruta, ui::letra::pequena());
        });
    });
}

}  // namespace

void Reunion::dibujar() {
    // The order matters: confirming in the first window empties `plan_` and sets `copiando_`, so
    // the progress window already appears in the same frame.
    if (plan_) ventana_pregunta();
    if (copiando_) ventana_progreso();
}

void Reunion::ventana_pregunta() {
    (void)ui::ventana(ui::t("editor-reunir-titulo"),
                      {.ancho = 460, .cerrable = false, .fija = true}, [&] {
                          // The summary and the list must come before the buttons, since either
                          // button empties the `plan_` that they read.
                          resumen(*plan_);
                          lista_copias(*plan_);
                          ui::espacio(6);
                          ui::fila([&] {
                              if (ui::boton(ui::t("editor-reunir-confirmar"),
                                            {.aspecto = ui::Aspecto::Principal}))
                                  confirmar();
                              if (ui::boton(ui::t("editor-cancelar"))) cancelar();
                          });
                      });
}

// Both windows have the same title, so this one carries an id of its own.
void Reunion::ventana_progreso() {
    // The values are copied out, so the drawing doesn't depend on `copiando_` staying set.
    const auto [hechos, total] = *copiando_;
    // A total of 0 gives 0 rather than a division by zero; 50 of 200 bytes gives 0.25.
    const double fraccion = total > 0 ? static_cast<double>(hechos) / total : 0;
    const ui::Rotulo texto = ui::t(
        "editor-reunir-copiando",
        {{"hechos", escritorio::texto_tamano(hechos)}, {"total", escritorio::texto_tamano(total)}});
    (void)ui::ventana({i18n::t("editor-reunir-titulo"), "reunir_progreso"},
                      {.ancho = 320, .cerrable = false, .fija = true}, [&] {
                          ui::barra_de_progreso(fraccion, texto);
                          if (ui::boton(ui::t("editor-cancelar"))) cancelar();
                      });
}

}  // namespace tovel::app
