#include "cli/orden.hpp"

#include <algorithm>
#include <exception>
#include <ranges>

#include "base/texto.hpp"
#include "cli/manejadores.hpp"

namespace tovel::cli {
namespace {

// Only a file name can bring other bytes into a result.
bool es_unicode(const json::Valor& valor) {
    if (const auto* texto = valor.texto()) return base::es_utf8(*texto);
    if (const auto* objeto = valor.objeto()) {
        return std::ranges::all_of(std::views::values(*objeto), es_unicode);
    }
    return std::ranges::all_of(valor.elementos(), es_unicode);
}

Respuesta despachar(const Orden& orden) {
    try {
        return std::visit([](const auto& registro) { return manejar(registro); }, orden);
    } catch (const std::exception& excepcion) {
        return fallo(std::string(excepcion.what()));
    }
}

}  // namespace

Resultado<SalidaOrden> ejecutar(const Orden& orden) {
    auto salida = despachar(orden);
    // A project or a note from elsewhere may hold control codes; JSON escapes them by itself.
    if (!salida) return fallo(base::sanear_terminal(salida.error()));
    if (!es_unicode(salida->json)) return fallo("path contains invalid UTF-8 characters");
    salida->texto = base::sanear_terminal(salida->texto);
    return salida;
}

}  // namespace tovel::cli
