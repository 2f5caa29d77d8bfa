/*
 * Draws the A/B switch in the transport row and the window with the two spectrograms, the original
 * above the processed take. While the window is open, contenido asks for the visible stretch,
 * shows the text of an error if there is one, and otherwise turns the spectra into textures and
 * draws them with frequency marks and the playhead. The textures are kept between frames and made
 * again only for another result or palette.
 */
#include "app/voz/espectrograma_ui.hpp"

#include "app/comun/vistas.hpp"

namespace tovel::app {
namespace {

// Hertz to mels, a scale on which equal steps sound about equally far apart. 1000 Hz gives about
// 1000.
float mel(float hercios) {
    return 2595 * std::log10(1 + hercios / 700);
}

void pintar_frecuencias(const ui::Rect& rect) {
    constexpr std::pair<float, const char*> marcas[] = {
        {500, "500 Hz"}, {1000, "1 kHz"}, {2000, "2 kHz"}, {4000, "4 kHz"}};
    for (const auto& [hercios, texto] : marcas) {
        // Measured from the top, so the highest frequency is at 0. With a maximum of 8000 Hz,
        // about 2840 mels, the 1 kHz mark falls at 1 - 1000 / 2840, some .65 of the way down.
        const float y = 1 - mel(hercios) / mel(ajustes_de_espectro.frecuencia_max);
        ui::pintar::linea(rect.lugar({0, y}), rect.lugar({1, y}),
                          ui::atenuado(ui::paleta().texto, .15F));
        const ui::Letra letra = ui::letra::suave().de(10);
        const ui::Rect sitio =
            ui::Rect::anclado(rect.lugar({0, y}) + ui::Punto{4, -1}, ui::medir_texto(texto, letra),
                              ui::ancla::abajo_izquierda);
        ui::pintar::relleno(sitio.ampliado(2, 0), ui::atenuado(ui::paleta().fondo, .8F), 2);
        ui::pintar::texto(sitio.min, ui::ancla::arriba_izquierda, texto, letra);
    }
}

void cabecera(const Espectrograma::Vista& vista) {
    // The extra microsecond lifts a time that rounding left just under a whole second, such as
    // 59.9999999, over it.
    const auto reloj = [](double segundos) { return base::texto_reloj(segundos + 1e-6); };
    ui::Rotulo texto = ui::t("onda-espectro-cabecera", {{"desde", reloj(vista.tramo.desde)},
                                                        {"hasta", reloj(vista.tramo.hasta)}});
    if (vista.acortado) texto.texto += " · " + i18n::t("onda-espectro-solo-5-min");
    ui::extremos([&] { ui::etiqueta(texto, ui::letra::suave()); },
                 [&] {
                     if (vista.calculando)
                         ui::etiqueta(ui::t("onda-calculando-espectro"), ui::letra::suave());
                 });
}

}  // namespace

void VistaComparacion::botones() {
    // As wide in both states, so that it stays under the pointer while it is flipped. Short
    // where the long one would not fit in the rest of the row.
    const auto ancho_de = [](const char* clave) {
        return ui::medir_texto(i18n::t(clave)).x + 2 * ui::estilo().relleno_boton.x + 4;
    };
    const float hueco = ui::estilo().separacion.x;
    const float espectrograma = ui::tamano_de_boton(ui::t("onda-espectrograma")).x;
    // The room that the long text needs: a separator 1 wide, the switch and the spectrogram
    // button, with a gap between neighbours. It is measured with the processed text in both
    // states, so flipping the switch cannot change the choice.
    const bool corto =
        ui::disponible().ancho() < 1 + 2 * hueco + ancho_de("onda-ab-procesada") + espectrograma;
    const char* ancha = corto ? "onda-ab-procesada-corta" : "onda-ab-procesada";
    const float ancho = ancho_de(ancha);
    if (!comparacion_.par()) {
        // Its room is kept from the start, so that neither the end of a voice job nor a click on
        // another clip makes the row wrap otherwise and moves the timeline under the pointer.
        ui::reservar({1, ui::alto_de_control() - 6});
        ui::reservar(ui::tamano_de_boton(ui::t(ancha), {.ancho = ancho}));
        ui::reservar(ui::tamano_de_boton(ui::t("onda-espectrograma")));
        return;
    }
    ui::separador();
    const bool original = comparacion_.suena_original();
    const char* clave = original ? "onda-ab-original" : "onda-ab-procesada";
    const char* corta = original ? "onda-ab-original-corta" : "onda-ab-procesada-corta";
    const ui::Rotulo rotulo{i18n::t(corto ? corta : clave), clave};
    if (ui::boton(rotulo, {.elegido = original, .ancho = ancho}).ayuda(ui::t("onda-ab-ayuda"))) {
        comparacion_.alternar();
    }
    ui::conmutador(ui::t("onda-espectrograma"), espectrograma_.abierto)
        .ayuda(ui::t("onda-espectrograma-ayuda"));
}

void VistaComparacion::ventana(const ui::Rect& centro, const proyecto::Tramo& visible) {
    if (!espectrograma_.abierto) return;
    // With no pair selected the window keeps the last one, so picking another clip does not empty
    // it.
    if (comparacion_.par()) espectrograma_.par = comparacion_.par();
    // In a short window it keeps clear of the A/B switch that it goes with.
    constexpr float arriba = 90;
    // The height follows the room under the top margin: a centre that ends at 500 gives 500 - 90 -
    // 8 = 402. Below 338 it stays at 240, above 538 at 440.
    const ui::OpcionesDeVentana opciones{
        .ancho = 720,
        .alto = std::clamp(centro.max.y - arriba - 8, 240.F, 440.F),
        .posicion = ui::entrada().pantalla.lugar(ui::ancla::arriba) + ui::Punto{0, arriba},
        .ancla = ui::ancla::arriba};
    espectrograma_.abierto =
        ui::ventana(ui::t("onda-espectrograma-titulo"), opciones, [&] { contenido(visible); });
}

void VistaComparacion::contenido(const proyecto::Tramo& visible) {
    // The width is asked for in pixels, not points: 700 points at 2 pixels each ask for 1400,
    // which keeps the picture sharp on dense screens.
    const auto vista = espectrograma_.consultar(
        visible, ui::disponible().ancho() * ui::entrada().pixeles_por_punto);
    if (!vista) return ver_vacio(vista.error());
    cabecera(*vista);
    if (!vista->calculo) return;
    if (const auto& espectros = vista->calculo->espectros; !espectros) {
        ui::etiqueta(ui::t("onda-espectro-error", {{"error", espectros.error()}}),
                     {.color = ui::paleta().peligro});
        return;
    }
    // From here on the result is known to hold both spectra, which preparar_texturas and grafico
    // dereference without asking.
    preparar_texturas(vista->calculo);
    // The two share what the window leaves them, up to their full height.
    const float rotulos = 2 * (ui::medir_texto("A").y + 2 * ui::estilo().separacion.y);
    // With 300 left and 60 taken by the titles, each graph gets 120.
    const float alto = std::clamp((ui::disponible().alto() - rotulos) / 2, 60.F, 140.F);
    for (size_t cual = 0; cual < texturas_.size(); ++cual) grafico(cual, *vista->clip, alto);
}

void VistaComparacion::preparar_texturas(
    const std::shared_ptr<const Espectrograma::Calculo>& calculo) {
    // Comparing pointers is enough: a result is not changed once made, and holding pintado_ keeps
    // its address from being reused by another.
    if (calculo == pintado_ && paleta_ == ui::paleta()) return;
    pintado_ = calculo;
    paleta_ = ui::paleta();
    const auto pixeles = pintar_espectros(*calculo->espectros, paleta_);
    for (size_t cual = 0; cual < texturas_.size(); ++cual) {
        const medios::Espectro& espectro = (*calculo->espectros)[cual];
        texturas_[cual] =
            ui::Textura::de_rgba(static_cast<uint32_t>(espectro.columnas),
                                 static_cast<uint32_t>(espectro.bandas), pixeles[cual]);
    }
}

void VistaComparacion::grafico(size_t cual, const proyecto::Clip& clip, float alto) {
    const bool es_original = cual == 0;
    const ui::Rotulo titulo = ui::t(es_original ? "onda-a-original" : "onda-b-procesada");
    // Both true or both false means that this graph is the one being heard.
    if (es_original == comparacion_.suena_original()) {
        ui::etiqueta(ui::t("onda-suena", {{"titulo", titulo.texto}}),
                     ui::letra::fuerte().en(paleta_.acento));
    } else {
        ui::etiqueta(titulo, ui::letra::fuerte());
    }
    const ui::Rect rect = ui::reservar({ui::disponible().ancho(), alto});
    ui::pintar::imagen(*texturas_[cual], rect);
    pintar_frecuencias(rect);

    const medios::Espectro& espectro = (*pintado_->espectros)[cual];
    const double cursor = transporte_.cursor();
    const auto t =
        cursor >= clip.inicio && cursor <= clip.fin() ? clip.tiempo_medio(cursor) : std::nullopt;
    // The spectrum may be the previous one while another is calculated, so the playhead is placed
    // by the spectrum's own stretch and left out when it falls outside. In one from 10 to 40 s,
    // second 25 lands at x = .5.
    if (t && *t >= espectro.inicio && *t < espectro.fin) {
        const auto x =
            static_cast<float>((*t - espectro.inicio) / (espectro.fin - espectro.inicio));
        ui::pintar::linea(rect.lugar({x, 0}), rect.lugar({x, 1}), paleta_.cursor, 1.5F);
    }
    ui::pintar::borde(rect, paleta_.borde);
}

}  // namespace tovel::app
