#include "mcp/herramienta.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "mcp/herramientas/declarar.hpp"

namespace tovel::mcp {
namespace {

std::string con_guiones(std::string_view nombre) {
    return base::reemplazar(nombre, "_", "-");
}

}  // namespace

json::Valor Herramienta::describir() const {
    const std::string clave = "mcp-" + con_guiones(nombre);
    json::Objeto propiedades;
    json::Lista requeridos;
    for (const Argumento& argumento : argumentos) {
        json::Valor propiedad = argumento.tipo;
        propiedad.poner("description", argumento.descripcion.empty()
                                           ? i18n::t(clave + '-' + con_guiones(argumento.nombre))
                                           : i18n::t(argumento.descripcion));
        propiedades.emplace(argumento.nombre, std::move(propiedad));
        if (argumento.requerido) requeridos.emplace_back(argumento.nombre);
    }
    const json::Objeto esquema{
        {"type", "object"}, {"properties", propiedades}, {"required", requeridos}};
    return json::Objeto{
        {"name", nombre}, {"description", i18n::t(clave)}, {"inputSchema", esquema}};
}

Resultado<cli::Orden> Herramienta::decodificar(const json::Valor& objeto) const {
    const std::string texto = json::a_texto(objeto);
    json::Lector lector(texto);
    cli::Orden orden;
    if (!leer(lector, orden)) return fallo(lector.mensaje());
    return orden;
}

const std::vector<Herramienta>& herramientas() {
    static const auto catalogo = [] {
        std::vector<Herramienta> todas;
        for (const auto parte :
             {herramientas_de_linea, herramientas_de_clip, herramientas_de_proyecto,
              herramientas_de_trabajo, herramientas_de_voz}) {
            std::ranges::move(parte(), std::back_inserter(todas));
        }
        return todas;
    }();
    return catalogo;
}

}  // namespace tovel::mcp
