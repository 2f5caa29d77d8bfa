#include "voz/palabras_sin_muletillas.hpp"

#include <string_view>

#include "base/utiles.hpp"
#include "voz/clausulas_dichas_otra_vez.hpp"

namespace tovel::voz::limpieza {

PalabrasSinMuletillas::PalabrasSinMuletillas(const ContextoPalabras& palabras)
    : palabras_(palabras) {
    for (size_t i = 0; i < palabras.size(); ++i) {
        const Muletilla como_muletilla{palabras.forma(i), Lugar::Siempre};
        if (como_muletilla.texto.empty()) continue;
        if (!base::contiene(palabras.opciones().muletillas, como_muletilla)) indices_.push_back(i);
    }
}

std::string PalabrasSinMuletillas::texto(size_t primera, size_t ultima) const {
    return palabras_.texto_de(indices_[primera], indices_[ultima] + 1);
}

bool PalabrasSinMuletillas::sigue_de_cerca(size_t c) const {
    return c < indices_.size() && palabras_[indices_[c]].t0 - palabras_[indices_[c - 1]].t1 <=
                                      palabras_.opciones().hueco_max;
}

bool PalabrasSinMuletillas::deja(size_t c) const {
    return seguida_de_pausa(c) || cierra_frase(c) || (c + 1 < indices_.size() && muletilla_tras(c));
}

bool PalabrasSinMuletillas::frase_entre(size_t c, size_t hasta) const {
    for (size_t k = c; k + 1 < hasta; ++k)
        if (acaba_en(k, {".", "!", "?"})) return true;
    return false;
}

size_t PalabrasSinMuletillas::coinciden(size_t c, size_t s, size_t n) const {
    size_t i = 0;
    while (i < n && s + i < indices_.size() &&
           (forma(c + i) == forma(s + i) ||
            (i > 0 && i + 1 == n && deja(c + i) && con_clitico(c + i, s + i))))
        ++i;
    return i;
}

namespace {

/// Whether the normalised words may be one word heard twice over noise, as the two ends of a step
/// phrase: the same, a letter apart, or with the shorter's last sound heard otherwise in the
/// longer, «Waved by wave,», «Waved by way,». What they share must hold the vowel of a syllable:
/// «the» and «thing» share only their first sound, «The hardest thing is,».
bool mismo_paso(std::string_view una, std::string_view otra) {
    if (una == otra || clausulas::una_letra_de_mas_o_de_menos(una, otra)) return true;
    const std::string_view corta = una.size() < otra.size() ? una : otra;
    const std::string_view larga = una.size() < otra.size() ? otra : una;
    const std::string_view comun = corta.substr(0, corta.empty() ? 0 : corta.size() - 1);
    return comun.find_first_of("aeiouy") != std::string_view::npos && larga.starts_with(comun);
}

}  // namespace

bool PalabrasSinMuletillas::paso_desde(size_t c) const {
    return c + 2 < indices_.size() && mismo_paso(forma(c), forma(c + 2)) &&
           forma(c) != forma(c + 1) && !acaba_en(c, {",", ".", "!", "?", ";", ":", "…"}) &&
           !acaba_en(c + 1, {",", ".", "!", "?", ";", ":", "…"});
}

/// Whether the word at `s` is the one at `c` with an English clitic on it, which the recogniser
/// may make of the next word's first sound: «The boom, the boom swings…» heard as «The room, the
/// room's wind…». Only as the last word of a take that the speaker left, after its first: «that
/// that's» says two words.
bool PalabrasSinMuletillas::con_clitico(size_t c, size_t s) const {
    constexpr std::array<std::string_view, 2> apostrofos{"'", "’"};
    const std::string& dicha = palabras_[indices_[s]].texto;
    for (const std::string_view apostrofo : apostrofos) {
        const size_t donde = dicha.rfind(apostrofo);
        if (donde != std::string::npos && donde > 0 &&
            normalizar(std::string_view(dicha).substr(donde + apostrofo.size())) == "s" &&
            normalizar(std::string_view(dicha).substr(0, donde)) == forma(c))
            return true;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
