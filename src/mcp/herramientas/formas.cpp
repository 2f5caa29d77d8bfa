#include "mcp/herramientas/formas.hpp"

namespace tovel::mcp {

bool CamposDePlantilla::leer(json::Lector& lector, std::vector<std::string>& campos) {
    if (lector.probar([&] { return leer_json(lector, campos); })) return true;

    json::Objeto valores;
    if (!lector.probar([&] { return leer_json(lector, valores); })) {
        return lector.fallar("data did not match any variant of untagged enum Campos");
    }
    for (const auto& [clave, valor] : valores) {
        campos.push_back(clave + '=' + (valor.texto() ? *valor.texto() : json::a_texto(valor)));
    }
    return true;
}

json::Valor CamposDePlantilla::esquema(const std::vector<std::string>&) {
    return json::Objeto{{"type", "object"},
                        {"additionalProperties", Natural::esquema(std::string())}};
}

}  // namespace tovel::mcp
