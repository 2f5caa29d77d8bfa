/*
 * Draws the timeline and the waveforms of its clips. `mostrar_linea` calls `onda_de_clip` for the
 * strips as it draws, and gives back what the person asked for, which `atender` then carries out.
 * Listeners of `sobre_onda` and `sobre_linea` draw over the result.
 */
#include "app/linea/onda_ui.hpp"
#include "app/linea/panel.hpp"
#include "catalogo/catalogo.hpp"
#include "linea/vista.hpp"
#include "plataforma/rutas.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

void ver_espera(const ui::Rect& rect, const Onda& onda) {
    // Strips this small have no room for the text, so they stay empty while the waveform is worked
    // out.
    if (rect.ancho() <= 120 || rect.alto() < 12) return;
    std::string texto = i18n::t("onda-calculando");
    // Only a calculation under way has a percentage: a progress of 0.42 adds "42 %".
    if (onda.estado == Onda::Estado::Calculando)
        texto += fmt::format(" {:.0f} %", 100 * onda.progreso);
    ui::pintar::recortado(rect, [&] {
        ui::pintar::texto(rect.lugar(ui::ancla::izquierda) + ui::Punto{5, 0}, ui::ancla::izquierda,
                          texto, {10, ui::Color{153, 153, 153, 153}});
    });
}

}  // namespace

void PanelLinea::dibujar() {
    // Working on the timeline brings its picture back from behind the source monitor.
    if (ui::entrada().primario.pulsado && ui::puntero_en(ui::disponible()))
        transporte_.volver_a_linea();
    const auto catalogo = catalogo::cargar_catalogo(sesion_.carpeta());
    atender(linea::mostrar_linea(*linea_, {.atajos = tema_.atajos(),
                                           .catalogo = catalogo.get(),
                                           .cursor = transporte_.cursor(),
                                           .reproduciendo = transporte_.reproduciendo(),
                                           .onda = [&](const auto& tira) { onda_de_clip(tira); }}));
    // Done after the timeline has been drawn, so that the layout is the current one and the
    // listeners' drawing lies on top.
    ui::pintar::recortado(disposicion().total, [&] { sobre_linea(disposicion()); });
}

void PanelLinea::onda_de_clip(const linea::PeticionOnda& tira) {
    if (tira.medio->suena()) {
        Ruta& archivo = archivos_[tira.medio->ruta];
        // The lookup above inserts an empty path the first time, which marks it as still to be
        // resolved. Later frames reuse the answer until `reiniciar` clears the map.
        if (archivo.empty()) archivo = plataforma::absoluta(sesion_.carpeta() / tira.medio->ruta);
        const Onda& onda = picos_.de(archivo, ui::entrada().tiempo);
        if (onda.picos) {
            // Only the track's volume is passed as a gain, −20 dB being 0.1; `dibujar_onda`
            // applies the clip's own, which would otherwise count twice.
            dibujar_onda(tira.rect, *onda.picos, tira.tramo,
                         {.clip = tira.clip,
                          .ganancia = std::pow(10.F, tira.pista->volumen_db / 20),
                          .marcados = onda.silencios});
        } else if (onda.estado != Onda::Estado::Fallida) {
            ver_espera(tira.rect, onda);
        }
    }
    // Sent for media without sound too, and while a waveform is pending or has failed.
    sobre_onda(tira);
}

}  // namespace tovel::app
