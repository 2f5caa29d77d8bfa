#include "agentes/diferencias.hpp"

#include <algorithm>
#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::agentes {
namespace {

using Lineas = std::span<const std::string_view>;

constexpr size_t pares_maximos = 4'000'000;
constexpr size_t contexto = 2;

void anadir(std::vector<Diferencia>& lista, Diferencia::Signo signo, Lineas lineas) {
    for (const std::string_view linea : lineas) lista.push_back({signo, std::string(linea)});
}

/// By their longest common subsequence.
void comparar(std::vector<Diferencia>& lista, Lineas viejas, Lineas nuevas) {
    const size_t n = viejas.size(), m = nuevas.size();
    if (n * m > pares_maximos) {
        anadir(lista, Diferencia::Quitada, viejas);
        return anadir(lista, Diferencia::Anadida, nuevas);
    }
    std::vector<uint32_t> tabla((n + 1) * (m + 1));
    const auto comunes = [&](size_t i, size_t j) -> uint32_t& { return tabla[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            comunes(i, j) = viejas[i] == nuevas[j] ? comunes(i + 1, j + 1) + 1
                                                   : std::max(comunes(i + 1, j), comunes(i, j + 1));
        }
    }
    for (size_t i = 0, j = 0; i < n || j < m;) {
        if (i < n && j < m && viejas[i] == nuevas[j]) {
            anadir(lista, Diferencia::Igual, viejas.subspan(i++, 1));
            ++j;
        } else if (j < m && (i == n || comunes(i, j + 1) >= comunes(i + 1, j))) {
            anadir(lista, Diferencia::Anadida, nuevas.subspan(j++, 1));
        } else {
            anadir(lista, Diferencia::Quitada, viejas.subspan(i++, 1));
        }
    }
}

std::vector<Diferencia> todas(Lineas viejas, Lineas nuevas) {
    const size_t cortas = std::min(viejas.size(), nuevas.size());
    size_t delante = 0, detras = 0;
    while (delante < cortas && viejas[delante] == nuevas[delante]) ++delante;
    while (delante + detras < cortas && viejas.last(detras + 1)[0] == nuevas.last(detras + 1)[0])
        ++detras;
    const auto centro = [&](Lineas lineas) {
        return lineas.subspan(delante, lineas.size() - delante - detras);
    };
    std::vector<Diferencia> lista;
    anadir(lista, Diferencia::Igual, viejas.first(delante));
    comparar(lista, centro(viejas), centro(nuevas));
    anadir(lista, Diferencia::Igual, viejas.last(detras));
    return lista;
}

}  // namespace

std::vector<Diferencia> diferencias(std::string_view antes, std::string_view despues) {
    const auto lista = todas(base::lineas(antes), base::lineas(despues));
    std::vector<Diferencia> visibles;
    for (size_t i = 0; i < lista.size(); ++i) {
        const size_t desde = base::restar<size_t>(i, contexto);
        const auto cerca =
            std::span(lista).subspan(desde, std::min(i + contexto + 1, lista.size()) - desde);
        if (std::ranges::any_of(cerca, [](auto& una) { return una.signo != Diferencia::Igual; }))
            visibles.push_back(lista[i]);
    }
    return visibles;
}

}  // namespace tovel::agentes
