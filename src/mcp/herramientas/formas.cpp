#include "mcp/herramientas/formas.hpp"

namespace tovel::mcp {
namespace {

template <class T>
constexpr bool es_texto =
    std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

}  // namespace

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

bool leer_valor(json::Lector& lector, const cli::Argumento& argumento) {
    return std::visit(
        [&]<class T>(T* campo) {
            if constexpr (es_texto<T>) {
                if (argumento.forma_en_herramienta == cli::Forma::Tiempo)
                    return Tiempo::leer(lector, *campo);
                if (argumento.forma_en_herramienta == cli::Forma::TextoDeRuta) {
                    return TextoDeRuta::leer(lector, *campo);
                }
            }
            if constexpr (std::same_as<T, std::vector<std::string>>) {
                if (argumento.forma_en_herramienta == cli::Forma::CamposDePlantilla) {
                    return CamposDePlantilla::leer(lector, *campo);
                }
            }
            return Natural::leer(lector, *campo);
        },
        argumento.destino);
}

json::Valor esquema_de(const cli::Argumento& argumento) {
    return std::visit(
        [&]<class T>(T* campo) {
            if (argumento.forma_en_herramienta == cli::Forma::Tiempo)
                return Tiempo::esquema(*campo);
            if constexpr (std::same_as<T, std::vector<std::string>>) {
                if (argumento.forma_en_herramienta == cli::Forma::CamposDePlantilla) {
                    return CamposDePlantilla::esquema(*campo);
                }
            }
            return Natural::esquema(*campo);
        },
        argumento.destino);
}

}  // namespace tovel::mcp
