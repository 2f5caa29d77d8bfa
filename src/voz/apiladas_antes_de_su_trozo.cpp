#include <cmath>
#include <vector>

#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

constexpr double mejora = 0.5;  // what the pace's spread must come down to

/// How far from one pace two pieces of voice lie, with `antes` sounds on the first and `despues`
/// on the second: each piece's sounds weighed by how far its own pace lies from theirs together.
double desigualdad(const Tramo& primero, const Tramo& segundo, double antes, double despues) {
    const double ritmo = std::log((primero.largo() + segundo.largo()) / (antes + despues));
    const auto lejos = [&](const Tramo& trozo, double sonidos) {
        const double d = std::log(trozo.largo() / sonidos) - ritmo;
        return sonidos * d * d;
    };
    return lejos(primero, antes) + lejos(segundo, despues);
}

}  // namespace

void llevar_lo_apilado_a_su_trozo(std::span<proyecto::Palabra> palabras,
                                  std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                  const Nivel& nivel, std::span<const double> crudas) {
    const auto trozos = tramos_de_voz(nivel, hueco_entre_palabras);
    const auto sonidos_de = [&](size_t k) {
        return static_cast<double>(std::max<size_t>(sonidos(palabras[k].texto), 1));
    };
    // Words piled after the same words, said again straight on: where each telling lies is for
    // the passes over what is said again to tell.
    const auto dichas_otra_vez = [&](size_t desde, size_t hasta) {
        const size_t n = hasta - desde;
        if (desde < n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (limpieza::normalizar(palabras[desde - n + i].texto) !=
                limpieza::normalizar(palabras[desde + i].texto))
                return false;
        }
        return true;
    };
    for (size_t a = 0; a < palabras.size();) {
        size_t b = a + 1;
        while (b < palabras.size() && suyo[b] == suyo[a]) ++b;
        const size_t desde = a;
        a = b;
        if (suyo[desde] >= tramos.size()) continue;
        const Tramo& tramo = tramos[suyo[desde]];
        std::vector<Tramo> suyos;
        for (const Tramo& trozo : trozos) {
            if (trozo.hasta > tramo.desde && trozo.desde < tramo.hasta)
                suyos.push_back(
                    {std::max(trozo.desde, tramo.desde), std::min(trozo.hasta, tramo.hasta)});
        }
        for (size_t g = 1; g < suyos.size(); ++g) {
            const Tramo& antes = suyos[g - 1];
            const Tramo& trozo = suyos[g];
            // The first word on the piece, which leaves its start to no word, after a word that
            // ends before the gap.
            size_t k = desde;
            while (k < b && palabras[k].t1 <= trozo.desde) ++k;
            if (k == desde || k == b || palabras[k].t0 - trozo.desde < hueco_entre_palabras ||
                palabras[k - 1].t1 > antes.hasta + junto_al_hueco)
                continue;
            // The words of the piece before: those that the recogniser ended on this piece may
            // go onto it, but one word at least stays.
            size_t primera = desde;
            while (primera < k && palabras[primera].t1 <= antes.desde) ++primera;
            size_t apiladas = k;
            while (apiladas > primera + 1 && crudas[apiladas - 1] > trozo.desde) --apiladas;
            if (apiladas == k) continue;
            size_t fin = k;
            while (fin < b && palabras[fin].t0 < trozo.hasta) ++fin;
            double antes_sonidos = 0, despues_sonidos = 0;
            for (size_t j = primera; j < k; ++j) antes_sonidos += sonidos_de(j);
            for (size_t j = k; j < fin; ++j) despues_sonidos += sonidos_de(j);
            const double como_estan = desigualdad(antes, trozo, antes_sonidos, despues_sonidos);
            double mejor = como_estan;
            size_t movidas = k;  // the first word that goes onto the piece
            double a_la_izquierda = antes_sonidos, a_la_derecha = despues_sonidos;
            for (size_t j = k; j > apiladas; --j) {
                a_la_izquierda -= sonidos_de(j - 1);
                a_la_derecha += sonidos_de(j - 1);
                if (const double d = desigualdad(antes, trozo, a_la_izquierda, a_la_derecha);
                    d < mejor)
                    mejor = d, movidas = j - 1;
            }
            if (movidas == k || mejor > mejora * como_estan || dichas_otra_vez(movidas, k))
                continue;
            repartir_entre(palabras.subspan(movidas, k + 1 - movidas), trozo.desde,
                           std::max(palabras[k].t1, trozo.desde));
            palabras[movidas - 1].t1 = std::max(palabras[movidas - 1].t1, antes.hasta);
        }
    }
}

}  // namespace tovel::voz::en_tramos
