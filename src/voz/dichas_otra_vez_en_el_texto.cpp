#include "voz/dichas_otra_vez_en_el_texto.hpp"

#include "base/utiles.hpp"

namespace tovel::voz::limpieza {

std::optional<double> dichas_aparte(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                                    size_t n, size_t iguales) {
    const size_t k = s + iguales - 1;
    if (iguales == 0 || k + 1 >= palabras.size() || !palabras.seguida_de_pausa(k))
        return std::nullopt;
    const bool acaba = palabras.cierra_frase(k);
    // Some of the first's words said again start a new take, however the speaker broke after
    // them, unless a sentence of their own ends there, as a question asked back.
    if (iguales < n && !acaba) return std::nullopt;
    // Ended there, a whole sentence said again whole is a question asked again, whom the other
    // speaker answers after a turn's pause, longer than the one that parted the two tellings:
    // the answer that says it again went on after it sooner than it started.
    const auto hueco_tras = [&](size_t i) {
        return palabras.todas()[palabras.indice(i) + 1].t0 - palabras[i].t1;
    };
    const bool entera = iguales == n && palabras.abre_frase(c);
    if (acaba &&
        (!palabras.cierra_frase(c + n - 1) || (entera && !(hueco_tras(k) < hueco_tras(c + n - 1)))))
        return std::nullopt;
    return palabras[k].t1;
}

bool ultimas_palabras(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t n) {
    return s == c + n && s + n <= palabras.size() && !palabras.abre_frase(c) &&
           !palabras.cierra_frase(c + n - 1) && palabras.cierra_frase(s + n - 1) &&
           !(s + n < palabras.size() && palabras.forma(s + n) == palabras.forma(c));
}

bool de_dos_frases(const PalabrasSinMuletillas& palabras, size_t c, size_t n) {
    return !palabras.abre_frase(c) && palabras.frase_entre(c, c + n);
}

bool tres_veces(const PalabrasSinMuletillas& palabras, size_t s, size_t n) {
    const size_t y = s + n;
    return y + n < palabras.size() && base::contiene(juntan, palabras.forma(y)) &&
           palabras.coinciden(s, y + 1, n) == n;
}

}  // namespace tovel::voz::limpieza
