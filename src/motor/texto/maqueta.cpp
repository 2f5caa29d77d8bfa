/*
 * Pango lays a text out at one fixed font size, and the result is read back as line positions,
 * cluster boxes or pixels by multiplying with `por_unidad_`. `Maqueta::de` builds the layout,
 * places the baselines and then aligns the lines. `cajas` and `dibujar` both walk the runs of
 * those lines through `recorrer_tramos`, so the boxes and the drawing share the same x positions.
 * The lines are borrowed from the layout, which the object keeps alive through a shared pointer.
 */
#include "motor/texto/maqueta.hpp"

#include <cmath>
#include <cstring>

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "motor/texto/tipografias.hpp"

namespace tovel::motor {
namespace {

// `PANGO_SCALE` is 1024, so the font is 32768 units high. A style of size 64 then has 64 / 32768 =
// 1/512 scene pixels in a unit.
constexpr int tamano_de_maqueta = 32 * PANGO_SCALE;
constexpr float interlineado = 1.25f;
// Pango measures in 32-bit integers, which a much longer line would overflow.
constexpr size_t caracteres_maximos = 20'000;

// Returns a new reference that the caller must release; `Maqueta::de` hands it to a shared
// pointer.
PangoLayout* disponer(Tipografias& tipografias, std::string_view texto,
                      const EstiloTextoCapa& estilo, float por_unidad) {
    const base::Dueno<PangoFontDescription, pango_font_description_free> fuente(
        pango_font_description_new());
    pango_font_description_set_family(fuente.get(), tipografias.resolver(estilo.fuente).c_str());
    pango_font_description_set_weight(fuente.get(),
                                      estilo.negrita ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not affected by the resolution set for fonts, so the fixed size holds on
    // every machine.
    pango_font_description_set_absolute_size(fuente.get(), tamano_de_maqueta);

    PangoLayout* disposicion = pango_layout_new(tipografias.contexto());
    pango_layout_set_font_description(disposicion, fuente.get());
    // An unset optional compares as less than 0, so without a maximum width the text breaks only
    // at its own line breaks.
    if (estilo.ancho_max > 0) {
        pango_layout_set_wrap(disposicion, PANGO_WRAP_WORD_CHAR);
        // The limit goes from scene pixels to layout units: 640 pixels at size 64 become 640 * 512
        // = 327680 units. A tiny font can push this past an int, hence the saturation.
        pango_layout_set_width(disposicion, base::saturar<int>(*estilo.ancho_max / por_unidad));
        PangoAttrList* atributos = pango_attr_list_new();
        // Pango would otherwise draw a hyphen where it breaks inside a word, a glyph that is not
        // in the text.
        pango_attr_list_insert(atributos, pango_attr_insert_hyphens_new(false));
        pango_layout_set_attributes(disposicion, atributos);
        // The layout holds its own reference to the list.
        pango_attr_list_unref(atributos);
    }
    const std::string valido =
        base::sanear_utf8(base::primeros_caracteres(texto, caracteres_maximos));
    pango_layout_set_text(disposicion, valido.c_str(), -1);
    return disposicion;
}

// The logical rectangle, not the ink: its height comes from the font, and its y is relative to the
// baseline, so it is negative above it.
PangoRectangle extension_de(PangoLayoutLine* linea) {
    PangoRectangle extension;
    pango_layout_line_get_extents(linea, nullptr, &extension);
    return extension;
}

float parte_a_la_izquierda(Alineacion alineacion) {
    return alineacion == Alineacion::izquierda ? 0 : alineacion == Alineacion::centro ? 0.5f : 1;
}

// Calls `visitar(tramo, x)` for each run of the line from the left, with x in layout units.
template <class Visitar>
void recorrer_tramos(const PangoLayoutLine* linea, Visitar&& visitar) {
    int x = 0;
    for (const GSList* nodo = linea->runs; nodo; nodo = nodo->next) {
        auto* tramo = static_cast<PangoGlyphItem*>(nodo->data);
        visitar(*tramo, x);
        x += pango_glyph_string_get_width(tramo->glyphs);
    }
}

// For each glyph of a run, the byte of the text where its cluster starts. A combining mark belongs
// with the character before it, even when another font draws it.
std::vector<size_t> inicios_de(const PangoGlyphItem& tramo, const char* texto) {
    // `log_clusters` counts bytes from the start of the run's item, so the item's offset is added
    // to reach the whole text. With "e" at byte 0 and a combining accent at byte 1, both glyphs
    // report 0. A mark that opens the text has nothing before it and stays at 0.
    std::vector<size_t> inicios;
    for (const int byte : std::span(tramo.glyphs->log_clusters, tramo.glyphs->num_glyphs)) {
        const char* caracter = texto + tramo.item->offset + byte;
        while (caracter > texto && g_unichar_ismark(g_utf8_get_char(caracter))) {
            caracter = g_utf8_prev_char(caracter);
        }
        inicios.push_back(caracter - texto);
    }
    return inicios;
}

bool es_de_color(PangoFont* fuente) {
    FcBool de_color = FcFalse;
    FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(fuente)), FC_COLOR, 0, &de_color);
    return de_color;
}

// Outlines are filled as paths, which land between pixels; glyph images would snap to them.
void dibujar_tramo(cairo_t* cairo, const PangoGlyphItem& tramo) {
    PangoFont* fuente = tramo.item->analysis.font;
    if (!fuente) return;
    // Colour glyphs carry their own colours, which a filled path would lose.
    if (es_de_color(fuente)) return pango_cairo_show_glyph_string(cairo, fuente, tramo.glyphs);
    pango_cairo_glyph_string_path(cairo, fuente, tramo.glyphs);
    // Filling also clears the path and its current point, so `dibujar` has to move to the start of
    // every run.
    cairo_fill(cairo);
}

// Cairo keeps a pixel as one native word, alpha on top.
void a_bytes_rgba(std::span<uint8_t> pixeles) {
    // After the shifts, the narrowing to a byte keeps the low 8 bits: 0x80402010 becomes the bytes
    // 40, 20, 10, 80.
    for (size_t i = 0; i < pixeles.size(); i += 4) {
        uint32_t argb = 0;
        std::memcpy(&argb, &pixeles[i], sizeof argb);
        pixeles[i] = argb >> 16;
        pixeles[i + 1] = argb >> 8;
        pixeles[i + 2] = argb;
        pixeles[i + 3] = argb >> 24;
    }
}

}  // namespace

// Works in two passes, because a line can only be aligned once the widest one is known.
std::optional<Maqueta> Maqueta::de(Tipografias& tipografias, std::string_view texto,
                                   const EstiloTextoCapa& estilo) {
    Maqueta maqueta;
    const float por_unidad = maqueta.por_unidad_ = estilo.tamano / tamano_de_maqueta;
    maqueta.alto_de_linea_ = interlineado * estilo.tamano;
    maqueta.disposicion_.reset(disponer(tipografias, texto, estilo, por_unidad), g_object_unref);

    const GSList* nodo = pango_layout_get_lines_readonly(maqueta.disposicion_.get());
    for (; nodo; nodo = nodo->next) {
        auto* linea = static_cast<PangoLayoutLine*>(nodo->data);
        const PangoRectangle extension = extension_de(linea);
        // The font's ascent and descent are centred in the line.
        const float centro = (maqueta.lineas_.size() + 0.5f) * maqueta.alto_de_linea_;
        // At size 32 a unit is 1/1024 pixel and a line is 40 pixels high. With an ascent of 30
        // pixels and a descent of 10, the rectangle's middle is 10 above the baseline, so the
        // first baseline falls at 20 + 10 = 30.
        maqueta.lineas_.push_back(
            {linea, 0, centro - (extension.y + extension.height / 2.0f) * por_unidad});
        maqueta.tamano_.ancho = std::max(maqueta.tamano_.ancho, extension.width * por_unidad);
    }
    maqueta.tamano_.alto = maqueta.lineas_.size() * maqueta.alto_de_linea_;
    // An infinity or NaN in either side survives the sum, so one test covers both.
    if (maqueta.tamano_.ancho <= 0 ||
        !std::isfinite(maqueta.tamano_.ancho + maqueta.tamano_.alto)) {
        return std::nullopt;
    }
    // The slack is measured against the widest line, not `ancho_max`: a line of 200 in a block of
    // 300 starts at 50 when centred.
    for (Linea& linea : maqueta.lineas_) {
        const float sobra = maqueta.tamano_.ancho - extension_de(linea.linea).width * por_unidad;
        linea.x = sobra * parte_a_la_izquierda(estilo.alineacion);
    }
    return maqueta;
}

std::vector<CajaTexto> Maqueta::cajas() const {
    std::vector<CajaTexto> cajas;
    for (size_t n = 0; n < lineas_.size(); ++n) {
        recorrer_tramos(lineas_[n].linea, [&](const PangoGlyphItem& tramo, int x) {
            const auto inicios = inicios_de(tramo, pango_layout_get_text(disposicion_.get()));
            // The next larger start is where a cluster ends, and the run's end closes the last
            // one. Sorting makes this work for right-to-left runs too, whose glyphs come in
            // descending byte order.
            std::set<size_t> limites(inicios.begin(), inicios.end());
            limites.insert(tramo.item->offset + tramo.item->length);
            for (size_t i = 0; i < inicios.size(); ++i) {
                // Glyphs with the same start share a box, even across runs. For an "e" at byte 0
                // and a two-byte accent drawn by another font, the first run gives 0 to 1 and the
                // second extends it to 3.
                if (cajas.empty() || cajas.back().linea != n || cajas.back().inicio != inicios[i]) {
                    cajas.push_back({inicios[i], 0, n, lineas_[n].x + x * por_unidad_,
                                     n * alto_de_linea_, 0, alto_de_linea_});
                }
                cajas.back().fin = std::max(cajas.back().fin, *limites.upper_bound(inicios[i]));
                const int avance = tramo.glyphs->glyphs[i].geometry.width;
                cajas.back().ancho += avance * por_unidad_;
                // `x` is this run's own copy; `recorrer_tramos` advances its count separately.
                x += avance;
            }
        });
    }
    return cajas;
}

void Maqueta::dibujar(std::span<uint8_t> pixeles, uint32_t ancho, Punto origen, float escala,
                      const Rgba& color) const {
    const int fila = static_cast<int>(ancho) * 4;
    const base::Dueno<cairo_surface_t, cairo_surface_destroy> superficie(
        cairo_image_surface_create_for_data(pixeles.data(), CAIRO_FORMAT_ARGB32, ancho,
                                            pixeles.size() / fila, fila));
    const base::Dueno<cairo_t, cairo_destroy> cairo(cairo_create(superficie.get()));
    // The colour's alpha is left out here; `pintar_glifos` applies it later.
    cairo_set_source_rgb(cairo.get(), acotar_a_uno(color[0]), acotar_a_uno(color[1]),
                         acotar_a_uno(color[2]));
    // PangoCairo draws in units of `PANGO_SCALE`. At size 64 and scale 2 this is 2 / 512 * 1024 =
    // 4, which turns the 32-unit font into 128 pixels.
    const double aumento = double{escala} * por_unidad_ * PANGO_SCALE;
    for (const Linea& linea : lineas_) {
        cairo_identity_matrix(cairo.get());
        // A baseline on a pixel edge keeps horizontal strokes sharp.
        cairo_translate(cairo.get(), origen.x + linea.x * escala,
                        origen.y + std::round(linea.base * escala));
        cairo_scale(cairo.get(), aumento, aumento);
        recorrer_tramos(linea.linea, [&](const PangoGlyphItem& tramo, int x) {
            cairo_move_to(cairo.get(), pango_units_to_double(x), 0);
            dibujar_tramo(cairo.get(), tramo);
        });
    }
    // Cairo must finish its pending drawing before the memory is read directly.
    cairo_surface_flush(superficie.get());
    a_bytes_rgba(pixeles);
}

}  // namespace tovel::motor
