/*
 * Fontconfig's installed fonts, the built-in ones and those added at run time are joined in one
 * configuration, from which Pango gets its context. Added fonts wait in `pendientes_` until
 * `contexto` or `resolver` next calls `preparar_fuentes`, which registers them, lists the families
 * again and builds a new context. A missing context is the sign that this work is due.
 */
#include "motor/texto/tipografias.hpp"

#include <map>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "base/canal.hpp"
#include "base/hash.hpp"
#include "base/texto.hpp"
#include "motor/recursos_fuentes.hpp"
#include "plataforma/memoria.hpp"

namespace tovel::motor {
namespace {

// Fontconfig only takes files. Cairo remembers faces by path for the life of the process, so each
// distinct font gets one path that is never reused.
std::optional<Ruta> archivo_con(std::string_view datos) {
    // Static, so all font databases in the process share the paths. The key is a digest of the
    // bytes, so the same font added twice gets the same file.
    static base::Protegido<std::map<std::string, Ruta>> archivos;
    return archivos.con([&](auto& por_resumen) -> std::optional<Ruta> {
        const std::string resumen = base::sha256(datos);
        if (const Ruta* ruta = base::buscar(por_resumen, resumen)) return *ruta;
        const auto ruta = plataforma::archivo_en_memoria(datos);
        if (!ruta) return std::nullopt;
        return por_resumen[resumen] = *ruta;
    });
}

// If no file can be made for the bytes, the configuration stays as it was.
void anadir_archivo(FcConfig* configuracion, std::string_view datos) {
    if (const auto ruta = archivo_con(datos)) {
        FcConfigAppFontAddFile(configuracion, reinterpret_cast<const FcChar8*>(ruta->c_str()));
    }
}

std::set<std::string> familias_de(FcConfig* configuracion) {
    std::set<std::string> familias;
    for (const FcSetName cual : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* caras = FcConfigGetFonts(configuracion, cual);
        // Fontconfig may return no set at all, hence the check on `caras`.
        for (int i = 0; caras && i < caras->nfont; ++i) {
            FcChar8* nombre = nullptr;
            int n = 0;
            // A face can list several family names, for instance in different languages, and each
            // is stored in lower case for `resolver` to find.
            while (FcPatternGetString(caras->fonts[i], FC_FAMILY, n++, &nombre) == FcResultMatch) {
                familias.insert(base::minusculas_ascii(reinterpret_cast<const char*>(nombre)));
            }
        }
    }
    return familias;
}

// The caller owns the context. It keeps its own reference to the font map, so the local one can be
// released here.
PangoContext* crear_contexto(FcConfig* configuracion) {
    const base::Dueno<PangoFontMap, g_object_unref> mapa(
        pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mapa.get()), configuracion);
    PangoContext* contexto = pango_font_map_create_context(mapa.get());
    const base::Dueno<cairo_font_options_t, cairo_font_options_destroy> opciones(
        cairo_font_options_create());
    cairo_font_options_set_antialias(opciones.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opciones.get(), CAIRO_HINT_STYLE_NONE);
    // Hinted metrics and rounded positions would fit the advances to the pixels of the fixed
    // layout size, and the error would grow with the scale.
    cairo_font_options_set_hint_metrics(opciones.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(contexto, opciones.get());
    pango_context_set_round_glyph_positions(contexto, false);
    // A project must look the same whatever the language of the machine that renders it.
    pango_context_set_language(contexto, pango_language_from_string("en"));
    return contexto;
}

}  // namespace

void Tipografias::anadir(std::string_view datos) {
    // The bytes are copied, so the caller's buffer need not outlive the call.
    pendientes_.emplace_back(datos);
    contexto_.reset();  // Its font map has cached the matches.
}

// The pointer is borrowed, and `anadir` drops the reference behind it; ask again after adding a
// font.
PangoContext* Tipografias::contexto() {
    preparar_fuentes();
    return contexto_.get();
}

std::string Tipografias::resolver(std::string_view pedida) {
    preparar_fuentes();
    return std::string(familias_.contains(base::minusculas_ascii(pedida)) ? pedida : "sans-serif");
}

void Tipografias::preparar_fuentes() {
    if (contexto_) return;
    if (!configuracion_) {
        configuracion_.reset(FcInitLoadConfigAndFonts());
        // If the system's configuration cannot be loaded, an empty one still takes the built-in
        // and added fonts.
        if (!configuracion_) configuracion_.reset(FcConfigCreate());
        // The configuration outlives the contexts, so the built-in fonts are added just once.
        for (const base::Recurso& fuente : recursos_fuentes()) {
            anadir_archivo(configuracion_.get(), fuente.datos);
        }
    }
    // Taking the list leaves it empty, so a later rebuild does not add the same fonts again.
    for (const std::string& datos : std::exchange(pendientes_, {})) {
        anadir_archivo(configuracion_.get(), datos);
    }
    // Must follow the additions, or `resolver` would answer sans-serif for a family that was just
    // added.
    familias_ = familias_de(configuracion_.get());
    contexto_.reset(crear_contexto(configuracion_.get()));
}

}  // namespace tovel::motor
