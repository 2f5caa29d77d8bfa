/*
 * Splits a text into words and the words into path parts, then drops one middle folder per round
 * and writes the whole text out again each time.
 */
#include "base/acortar.hpp"

#include <algorithm>

namespace tovel::base {
namespace {

/// A word with at least one folder between its first part and its name.
struct RutaEnTexto {
    size_t palabra;
    std::vector<std::string_view> partes;  ///< The first one is empty for an absolute path.
    size_t quitadas = 0;

    // The first part and the name stay, and for an absolute path the top folder too.
    // "/home/a/b/c.txt" has five parts, so 2 can go; "src/base/c.cpp" has three, so 1 can.
    size_t quitables() const { return partes.size() - 3 + (partes.front().empty() ? 0 : 1); }
    size_t primera_del_medio() const { return partes.front().empty() ? 2 : 1; }

    std::string texto() const {
        const size_t medio = primera_del_medio();
        std::string forma = unir(std::vector(partes.begin(), partes.begin() + medio), "/");
        if (quitadas > 0) forma += "/…";
        for (size_t i = medio + quitadas; i < partes.size(); ++i)
            forma += "/" + std::string(partes[i]);
        return forma;
    }
};

}  // namespace

std::vector<std::string> rutas_acortadas(std::string_view texto) {
    std::vector<std::string_view> palabras = partir(texto, ' ');
    std::vector<RutaEnTexto> rutas;
    for (size_t i = 0; i < palabras.size(); ++i) {
        RutaEnTexto ruta{i, partir(palabras[i], '/')};
        // The size is tested first because `quitables` subtracts from an unsigned size.
        if (ruta.partes.size() >= 3 && ruta.quitables() > 0) rutas.push_back(std::move(ruta));
    }
    std::vector<std::string> formas;
    for (;;) {
        // Longest means most folders still to drop; on a tie the leftmost path gives way. Once the
        // maximum is 0, no path has more to give.
        const auto mas_larga = std::ranges::max_element(
            rutas, {}, [](const RutaEnTexto& ruta) { return ruta.quitables() - ruta.quitadas; });
        if (mas_larga == rutas.end() || mas_larga->quitadas == mas_larga->quitables()) break;
        ++mas_larga->quitadas;
        std::vector<std::string> escritas(palabras.begin(), palabras.end());
        for (const RutaEnTexto& ruta : rutas) escritas[ruta.palabra] = ruta.texto();
        formas.push_back(unir(escritas, " "));
    }
    return formas;
}

}  // namespace tovel::base
