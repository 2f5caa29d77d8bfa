// usa: tema

#include "tema/tema.hpp"

#include <algorithm>
#include <cstdlib>

#include "tema/paleta.hpp"
#include "tema/teclas.hpp"

/// Any text can be read, and switching its colours keeps the rest of a theme.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel::tema;
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    const auto editado = con_colores_de(texto, Base::claro);
    const auto antes = Tema::desde_toml(texto);
    if (!antes) return 0;

    estilo_de(*antes);
    for (const auto& [accion, teclas] : antes->atajos)
        std::ranges::for_each(teclas, parsear_combinacion);
    if (!editado) return 0;
    const Tema despues = Tema::desde_toml(*editado).value();
    if (despues.atajos != antes->atajos || despues.tipografia != antes->tipografia) std::abort();
    return 0;
}
