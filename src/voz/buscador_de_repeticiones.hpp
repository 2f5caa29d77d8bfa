#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "voz/habla.hpp"
#include "voz/palabras_sin_muletillas.hpp"

namespace tovel::voz::limpieza {

/// An abandoned take: how many words it has, why it goes, and how many of its first words are
/// said again (of a cut word, none: it is the start of the next).
struct Descarte {
    size_t palabras;
    std::string motivo;
    size_t dichas_otra_vez = 0;
    size_t sueltas = 0;  ///< Of the words that go, those alone between the two takes.
    /// Of a take said again with a word changed, how many words the new take says them in.
    size_t en_la_segunda = 0;
    /// Of those, how many it puts in before the first word said again.
    size_t delante = 0;
    /// The take that goes was written as a question, and the one that stays was not.
    bool preguntada = false;
    /// The two takes, the same words whole or the second with a word added or left out, read as
    /// well as items of a list heard alike.
    bool como_elementos = false;
    /// Of last words said again at once and heard joined by a word, how many words the take
    /// that stays is heard in, that word first.
    size_t unida = 0;
};

/// Looks for repetitions among the words that say something, so that an "eh" hides none.
/// Positions count those words only.
class Buscador {
public:
    explicit Buscador(const ContextoPalabras& palabras)
        : palabras_(palabras), largo_max_(std::max<size_t>(palabras.opciones().largo_max, 1)) {}

    std::vector<CorteDePalabras> buscar() const;

private:
    // What the search tells of each repetition that it finds.
    CorteDePalabras::DosTomas tomas(size_t c, size_t s, size_t iguales, bool enteras,
                                    size_t en_la_segunda) const;
    static bool apretada(const proyecto::Tramo& tramo, size_t cuantas);
    double fin_de_lo_dicho_con(size_t c) const;
    size_t enlaces_antes(size_t c, size_t s, size_t libre) const;
    bool sigue_su_frase(size_t c) const;
    size_t con_otra_cosa(size_t c, const Descarte& descarte) const;

    // Words said twice in a row, and what shows them said so on purpose.
    std::optional<Descarte> repetida(size_t c) const;
    bool por_enfasis(size_t c) const;
    bool dos_frases_enteras(size_t c, size_t s, size_t n) const;
    bool apartadas_hasta_el_final(size_t c, size_t s, size_t n) const;
    bool frases_enteras(size_t c, size_t n, size_t s, size_t m) const;
    bool parten_despues(size_t c, size_t s, size_t n) const;
    std::optional<Descarte> unidas_por_un_enlace(size_t c) const;
    bool responde(size_t c, size_t s, size_t n) const;
    bool como_arranque_preguntado(size_t c, size_t s, size_t n) const;
    bool frase_dicha_otra_vez(size_t c, size_t s, size_t n) const;
    proyecto::Tramo frase_desde(size_t s) const;
    bool pregunta(size_t c) const;
    bool preguntada(size_t c, size_t s, size_t n) const;
    bool frase_propia(size_t c) const;
    bool suelta_entre_pausas(size_t c) const;

    // Starts given up for a new one that says some of their words again.
    bool lee_como_arranque(size_t c, size_t n) const;
    std::optional<Descarte> arranque_fallido(size_t c) const;
    bool sigue_otra(size_t s, size_t iguales) const;
    bool de_la_misma_forma(size_t c, size_t s, size_t n) const;
    std::optional<Descarte> arranque_de(size_t c, size_t n) const;
    bool con_palabras_puestas(size_t c, size_t n) const;
    bool asentida(size_t s, bool dichas) const;
    bool dejada_abierta(size_t c, size_t s) const;
    bool tropieza(size_t c, size_t s) const;
    bool retoma_tras_callar(size_t s) const;
    bool enmienda_tras_callar(size_t s) const;
    bool coma_dentro(size_t c, size_t s) const;
    bool condicion_sin_atributo(size_t c, size_t s) const;
    size_t frase_de_un_tiron(size_t c) const;

    // Takes said again with one word changed, added or left out.
    std::optional<Descarte> cambiada(size_t c) const;
    bool retomada(size_t c, size_t s, size_t m) const;
    bool un_cambio(size_t c, size_t n, size_t s, size_t m) const;

    // Words broken off and said whole at once.
    std::optional<Descarte> cortada(size_t c) const;

    PalabrasSinMuletillas palabras_;
    size_t largo_max_;
};

}  // namespace tovel::voz::limpieza
