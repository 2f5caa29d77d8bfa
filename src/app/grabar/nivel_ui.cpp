/*
 * Draws the input level: a bar for each shown channel, a decibel scale and a history of recent
 * peaks. Each call feeds the current levels to the `Medidor`, which keeps the held peaks, and then
 * lays the three parts out from top to bottom in one reserved rectangle.
 */
#include "app/grabar/panel_ui.hpp"
#include "base/numeros.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

constexpr float alto_de_barra = 10, entre_barras = 2, alto_de_escala = 12, alto_de_historial = 64;

void pintar_escala(const ui::Rect& rect) {
    constexpr float hueco = 6;
    const ui::Letra letra = ui::letra::suave().de(10);
    // From the right, leaving out a label that would run into the one after it.
    float libre_hasta = rect.max.x + hueco;
    for (const int db : {0, -3, -6, -12, -20, -40, -60}) {
        // The scale is linear in decibels: −60 falls at 0, −12 at 0.8 and 0 at 1. Labels are
        // centred on their mark, except the two at the ends, which are aligned inwards to stay
        // within the rectangle.
        const float x = 1 + static_cast<float>(db) / 60;
        const float ancla = db == -60 || db == 0 ? x : .5F;
        const std::string texto = db == 0 ? "0 dB" : fmt::format("−{}", -db);
        const float ancho = ui::medir_texto(texto, letra).x;
        const float izquierda = rect.lugar({x, 0}).x - ancla * ancho;
        // If the last label drawn starts at 100, this one must end at 94 or before. A label left
        // out doesn't move the limit.
        if (izquierda + ancho + hueco > libre_hasta) continue;
        ui::pintar::texto(rect.lugar({x, 0}), {ancla, 0}, texto, letra);
        libre_hasta = izquierda;
    }
}

/// A column for each recent peak, the newest at the right.
void pintar_historial(const ui::Rect& rect, const Grabadora& grabadora) {
    const tema::Paleta& paleta = ui::paleta();
    ui::pintar::relleno(rect, ui::estilo().oscuro ? paleta.fondo : paleta.panel_alto, 3);
    ui::pintar::linea(rect.lugar(ui::ancla::izquierda), rect.lugar(ui::ancla::derecha),
                      paleta.borde);
    if (!grabadora.grabacion()) return;

    const ui::Color color =
        ui::atenuado(paleta.pista_audio, grabadora.fase() == Grabadora::Fase::Grabando ? 1 : .5F);
    // Asks for one peak per unit of width, as each column is 1 wide.
    const auto picos = grabadora.grabacion()->picos_recientes(base::saturar<size_t>(rect.ancho()));
    // Fewer peaks than columns leave the gap at the left: 50 peaks in a width of 200 start at 150.
    ui::Punto centro{rect.max.x - static_cast<float>(picos.size()), rect.centro().y};
    for (const float pico : picos) {
        // Half the column's height. In 64 of height a peak of 0.5 gives 15 and anything from 1 up
        // gives 30; silence keeps 0.5, a thin line.
        const float mitad = std::max(std::min(pico, 1.F) * (rect.alto() / 2 - 2), .5F);
        ui::pintar::relleno({centro - ui::Punto{0, mitad}, centro + ui::Punto{1, mitad}},
                            pico >= Medidor::plena_escala ? paleta.peligro : color);
        ++centro.x;
    }
}

}  // namespace

void ver_nivel_de_entrada(const Grabadora& grabadora, Medidor& medidor) {
    const audio::Grabacion* grabacion = grabadora.grabacion();
    // Without a microphone the meter is still fed, with default levels, so it goes on being
    // updated.
    const audio::Niveles niveles = grabacion ? grabacion->niveles() : audio::Niveles{};
    medidor.medir(niveles.pico, niveles.rms, ui::entrada().tiempo);

    // Two bars at most, however many channels there are, and one when no microphone is open.
    const size_t barras = grabacion && grabacion->canales() > 1 ? 2 : 1;
    const float alto_de_barras = static_cast<float>(barras) * (alto_de_barra + entre_barras);
    // Two bars take 24, so the whole is 24 + 12 + 4 + 64 = 104 high; with one bar it is 92.
    const ui::Rect rect = ui::reservar(
        {ui::disponible().ancho(), alto_de_barras + alto_de_escala + 4 + alto_de_historial});
    ui::Punto esquina = rect.min;
    for (size_t canal = 0; canal < barras; ++canal) {
        pintar_nivel(ui::Rect::en(esquina, {rect.ancho(), alto_de_barra}), niveles.pico[canal],
                     niveles.rms[canal], medidor.retenido()[canal]);
        esquina.y += alto_de_barra + entre_barras;
    }
    pintar_escala(ui::Rect::en(esquina, {rect.ancho(), alto_de_escala}));
    // Placed from the bottom edge, which leaves the spare 4 between the scale and the history.
    pintar_historial({{rect.min.x, rect.max.y - alto_de_historial}, rect.max}, grabadora);
}

}  // namespace tovel::app
