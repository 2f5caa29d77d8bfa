#include <map>

#include <fontconfig/fontconfig.h>
#include <misc/freetype/imgui_freetype.h>

#include "plataforma/archivos.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui::interno {
namespace {

/// The toolkit sizes a font by its line height, which is this much larger than its points.
constexpr float linea_por_punto = 1.15F;

/// The installed font that best fits a fontconfig pattern.
Ruta archivo_de(const char* patron) {
    using Patron = base::Dueno<FcPattern, FcPatternDestroy>;
    const Patron pedido(FcNameParse(reinterpret_cast<const FcChar8*>(patron)));
    FcConfigSubstitute(nullptr, pedido.get(), FcMatchPattern);
    FcDefaultSubstitute(pedido.get());
    FcResult resultado{};
    const Patron hallado(FcFontMatch(nullptr, pedido.get(), &resultado));
    FcChar8* archivo = nullptr;
    if (!hallado || FcPatternGetString(hallado.get(), FC_FILE, 0, &archivo) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(archivo);
}

/// Null when the file is no font. Every face and window shares one copy of its bytes.
ImFont* anadir(const Ruta& archivo, bool fundir, float escala = 1) {
    static std::map<Ruta, std::string> leidos;
    const auto [leido, nuevo] = leidos.try_emplace(archivo);
    // The largest fonts of whole scripts weigh tens of megabytes; a file far past that is no
    // font, and the toolkit counts a font's bytes in an `int`.
    constexpr uint64_t mayor_fuente = 256ULL << 20;
    if (nuevo) leido->second = plataforma::leer_bytes(archivo, mayor_fuente).value_or("");
    constexpr size_t menor_fuente = 128;
    if (leido->second.size() < menor_fuente) return nullptr;

    ImFontConfig ajustes;
    ajustes.FontDataOwnedByAtlas = false;
    ajustes.MergeMode = fundir;
    ajustes.FontLoaderFlags = ImGuiFreeTypeLoaderFlags_LightHinting;
    return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(
        leido->second.data(), static_cast<int>(leido->second.size()), 16 * escala, &ajustes);
}

/// The theme's own file, ours, and then the fonts that only lend symbols.
ImFont* cara(const Ruta& propia, const char* patron) {
    ImFont* fuente = propia.empty() ? nullptr : anadir(propia, false);
    if (ImFont* nuestra = anadir(archivo_de(patron), fuente != nullptr); !fuente) fuente = nuestra;
    if (!fuente) return ImGui::GetIO().Fonts->AddFontDefault();
    anadir(archivo_de("DejaVu Sans"), true);
    anadir(archivo_de("Symbola"), true, 1.12F);
    fuente->AddRemapChar(U'＋', '+');
    return fuente;
}

}  // namespace

Fuentes cargar_fuentes() {
    const tema::Tipografia& tipografia = estado->tipografia;
    return {cara(tipografia.fuente, "Inter,sans-serif:regular"),
            cara(tipografia.fuente, "Inter,sans-serif:semibold"),
            cara(tipografia.fuente, "Inter,sans-serif:regular:italic"),
            cara(tipografia.monoespaciada, "DejaVu Sans Mono,monospace")};
}

std::pair<ImFont*, float> fuente_de(const Letra& letra) {
    const Fuentes& fuentes = superficie().fuentes;
    ImFont* fuente = letra.mono      ? fuentes.mono
                     : letra.negrita ? fuentes.negrita
                     : letra.cursiva ? fuentes.cursiva
                                     : fuentes.normal;
    const float puntos = letra.tamano > 0 ? letra.tamano : estilo().letra;
    return {fuente, std::clamp(std::round(puntos * linea_por_punto), 4.F, 400.F)};
}

}  // namespace tovel::ui::interno
