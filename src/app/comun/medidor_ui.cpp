/*
 * Draws the level meter: two coloured bars, a readout and a clipping warning. Each frame first
 * feeds the new levels to the meter's memory, then draws from the held values it keeps. While
 * there is still something to fall or fade, it asks for another frame.
 */
#include "app/comun/medidor.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

constexpr float fondo_db = -60;

ui::Rotulo lectura(float pico_db, float rms_db) {
    return ui::t("onda-medidor",
                 {{"pico", texto_decibelios(pico_db)}, {"rms", texto_decibelios(rms_db)}});
}

}  // namespace

void pintar_nivel(const ui::Rect& barra, float pico, float rms, float retenido) {
    const tema::Paleta& paleta = ui::paleta();
    const auto lugar = [&](float db, float y) {
        // Maps −60 dB to the left end and 0 dB to the right; −12 dB lands at 0.8. Levels above 0
        // dB are held at the right end.
        return barra.lugar({1 - std::min(db, 0.F) / fondo_db, y});
    };
    const auto tramo = [&](float desde, float hasta, ui::Color color) {
        // A span ends at the peak or at its own limit, whichever is lower. A peak of −6 dB fills
        // the first span up to −12 and the second from there to −6.
        ui::pintar::relleno({lugar(desde, 0), lugar(std::min(a_decibelios(pico), hasta), 1)},
                            color);
    };
    const auto marca = [&](float nivel, ui::Color color, float grosor) {
        const float db = a_decibelios(nivel);
        if (db > fondo_db) ui::pintar::linea(lugar(db, 0), lugar(db, 1), color, grosor);
    };
    ui::pintar::relleno(barra, ui::estilo().oscuro ? paleta.fondo : paleta.panel_alto, 2);
    tramo(fondo_db, -12, paleta.exito);
    tramo(-12, -3, paleta.aviso);
    tramo(-3, 0, paleta.peligro);
    marca(rms, ui::atenuado(paleta.texto, .6F), 2);
    marca(retenido, retenido >= Medidor::plena_escala ? paleta.peligro : paleta.texto, 1.5F);
}

void ver_medidor(Medidor& medidor, const Medidor::Canales& pico, const Medidor::Canales& rms) {
    medidor.medir(pico, rms, ui::entrada().tiempo);
    const ui::Rect rect = ui::zona(ui::reservar({120, 16})).ayuda(ui::t("onda-medidor-ayuda")).rect;
    for (size_t canal = 0; canal < pico.size(); ++canal) {
        // The bars take points 1 to 7 and 9 to 15 of the 16 reserved.
        const ui::Punto esquina = rect.min + ui::Punto{0, 1 + 8 * static_cast<float>(canal)};
        pintar_nivel(ui::Rect::en(esquina, {rect.ancho(), 6}), pico[canal], rms[canal],
                     medidor.retenido()[canal]);
    }
    // As wide as the widest readout, so that the controls after it keep still.
    ui::fila(
        {.ancho = ui::medir_texto(lectura(-88.8F, -88.8F).texto, ui::letra::nota()).x + 6},
        [&] { ui::etiqueta(lectura(medidor.pico_db(), medidor.rms_db()), ui::letra::nota()); });
    if (medidor.satura()) {
        ui::etiqueta(ui::t("onda-satura"), {.color = ui::paleta().peligro})
            .ayuda(ui::t("onda-satura-ayuda"));
    }
    // Without new frames, a held peak would freeze on screen once the sound stops. Repainting ends
    // when the readout is down to −90 dB and the warning has expired.
    if (medidor.satura() || medidor.pico_db() > -90) ui::repintar_en(.05);
}

}  // namespace tovel::app
