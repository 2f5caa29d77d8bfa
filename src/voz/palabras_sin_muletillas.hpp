#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "voz/habla.hpp"

// The words of a transcript as the search for repetitions and its rules about lists read them.
namespace tovel::voz::limpieza {

/// Words that join what comes before them to what follows.
inline constexpr std::array<std::string_view, 5> unen{"and", "or", "than", "y", "o"};
/// Words that join the last item of a list to those before it.
inline constexpr std::array<std::string_view, 10> juntan{"and", "or", "nor", "y", "e",
                                                         "o",   "u",  "ni",  "&", "plus"};
/// Articles and possessives: what follows them names a thing.
inline constexpr std::array<std::string_view, 17> articulos{
    "the", "a",   "an", "my",  "your", "our", "their", "el", "la",
    "los", "las", "un", "una", "al",   "del", "su",    "sus"};
/// English prepositions that wait for what they lead to, but end a phrase where that was said
/// before them: «what it is made of».
inline constexpr std::array<std::string_view, 7> esperan{"to",   "of",   "for",  "with",
                                                         "from", "into", "about"};

/// The words that say something: a transcript's less those that the options take for a filler
/// wherever it comes and those with neither a letter nor a digit, so that an "eh" between two
/// takes hides no repetition. Positions count those words only. It refers to the words it is made
/// from, which must outlive it.
class PalabrasSinMuletillas {
public:
    explicit PalabrasSinMuletillas(const ContextoPalabras& palabras);

    size_t size() const { return indices_.size(); }
    const proyecto::Palabra& operator[](size_t c) const { return palabras_[indices_[c]]; }
    const std::string& forma(size_t c) const { return palabras_.forma(indices_[c]); }
    /// All the words, fillers too, and where among them the word at `c` is.
    const ContextoPalabras& todas() const { return palabras_; }
    size_t indice(size_t c) const { return indices_[c]; }

    bool acaba_en(size_t c, std::initializer_list<std::string_view> finales) const {
        return palabras_.acaba_en(indices_[c], finales);
    }
    bool interrumpida(size_t c) const { return palabras_.interrumpida(indices_[c]); }
    bool abre_frase(size_t c) const { return palabras_.abre_frase(indices_[c]); }
    bool cierra_frase(size_t c) const { return palabras_.cierra_frase(indices_[c]); }
    bool seguida_de_pausa(size_t c) const { return palabras_.seguida_de_pausa(indices_[c]); }
    bool sin_voz_propia(size_t c) const { return palabras_.sin_voz_propia(indices_[c]); }
    size_t voces_entre(size_t c, size_t d, double hueco) const {
        return palabras_.voces_entre(indices_[c], indices_[d], hueco);
    }
    size_t nucleos_entre(size_t c, size_t d) const {
        return palabras_.nucleos_entre(indices_[c], indices_[d]);
    }
    std::optional<proyecto::Tramo> voz_de(size_t c, size_t d, double hueco) const {
        return palabras_.voz_de(indices_[c], indices_[d], hueco);
    }
    /// Whether a word left out comes between the word at `c` and the next.
    bool muletilla_tras(size_t c) const { return indices_[c + 1] > indices_[c] + 1; }

    /// Of the words from `primera` up to `ultima`, with those left out among them.
    std::string texto(size_t primera, size_t ultima) const;
    /// Whether there is a word at `c`, and soon after the one before it.
    bool sigue_de_cerca(size_t c) const;
    /// Whether the speaker left off after the word at `c`: a mark or a pause after it, or a sound
    /// that says nothing.
    bool deja(size_t c) const;
    /// Whether a sentence ends among the words from `c` up to, but not including, the last before
    /// `hasta`: a take that ran on past its sentence's end was said whole, not given up.
    bool frase_entre(size_t c, size_t hasta) const;
    /// Whether a question ends among the words from `c` up to, but not including, `hasta`.
    bool pregunta_entre(size_t c, size_t hasta) const {
        for (size_t k = c; k < hasta; ++k)
            if (acaba_en(k, {"?"})) return true;
        return false;
    }
    /// How many of the `n` words from `c` on are said again from `s` on.
    size_t coinciden(size_t c, size_t s, size_t n) const;
    /// Whether the three words from `c` on are a step phrase, the same word on either side of
    /// another with no mark between them: «mile by mile», «punto a punto», the two heard alike or
    /// not quite. One saying, not a word said twice.
    bool paso_desde(size_t c) const;

private:
    bool con_clitico(size_t c, size_t s) const;

    const ContextoPalabras& palabras_;
    std::vector<size_t> indices_;
};

}  // namespace tovel::voz::limpieza
