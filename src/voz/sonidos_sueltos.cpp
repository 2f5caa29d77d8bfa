#include "voz/sonidos_sueltos.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/numeros.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz {
namespace {

using proyecto::Tramo;

/// s: longer than the closure of a stop, so that the burst that ends a word after its closure is
/// never taken for a sound of its own.
constexpr double aislado = 0.15;
/// s: the closure of a stop said slowly.
constexpr double cierre_lento = 0.2;

/// The mean power, in dB, of the windows of a fine envelope that lie within `tramo`.
double potencia_db(std::span<const float> envolvente, Tramo tramo) {
    const en_tramos::Nivel nivel{envolvente, 0};
    const size_t desde = nivel.ventana_en(tramo.desde), hasta = nivel.ventana_en(tramo.hasta);
    double potencia = 0;
    for (size_t i = desde; i <= hasta; ++i) potencia += std::pow(10.0, envolvente[i] / 10);
    return 10 * std::log10(potencia / static_cast<double>(hasta - desde + 1));
}

/// A sound that holds near its loudest for less than a click lasts: the shortest syllable keeps
/// its vowel for tens of milliseconds, where a tap's level falls away as soon as it is struck.
bool muere_al_sonar(std::span<const float> envolvente, Tramo tramo) {
    constexpr double bajo_su_pico_db = 20;
    constexpr double golpe = 0.03;  // s: the longest a click holds
    const en_tramos::Nivel nivel{envolvente, 0};
    const auto sonido =
        envolvente.subspan(nivel.ventana_en(tramo.desde),
                           nivel.ventana_en(tramo.hasta) - nivel.ventana_en(tramo.desde) + 1);
    const float pico = std::ranges::max(sonido);
    const auto cerca =
        std::ranges::count_if(sonido, [&](float db) { return db > pico - bajo_su_pico_db; });
    return static_cast<double>(cerca) * en_tramos::salto < golpe;
}

/// The whole level by which a sound is weighed against its highs: under a rumble, in the voice's
/// range, where the rumble does not lift it.
std::span<const float> entero_de(const Silencios& toma) {
    const bool en_la_voz = toma.envolvente_de_la_voz.size() == toma.envolvente.size();
    return en_la_voz ? toma.envolvente_de_la_voz : toma.envolvente;
}

/// Breath is hiss with no voice in it: its highs stand near its whole level throughout, where
/// every word has a vowel whose power lies low, and it is soft beside the voice. A bright voice's
/// highs stand near its whole too, a soft word of a second speaker's as near as a breath's of a
/// dull one's («Thanks, Pat.»): a breath's lie nearer than the speaker's own voice's by far. A
/// word is told by its vowel, not by its whole: over all of a short one said softly («¿Y sus
/// hijos?», «Sí,»), the hiss of its consonants lifts the highs as near the whole as a breath's,
/// while for a vowel's length they still lie as far under it as the voice's do.
bool solo_soplo(const Silencios& toma, Tramo tramo, double voz_db) {
    constexpr double agudos_del_soplo_db = 12;     // the highs lie this near the whole, or nearer
    constexpr double mas_cerca_que_la_voz_db = 4;  // nearer the whole than the voice's, or more
    constexpr double bajo_la_voz_db = 15;
    constexpr double vocal = 0.03;  // s: shorter than the shortest vowel
    const double cerca_db =
        std::min(agudos_del_soplo_db, toma.agudos_de_la_voz_db - mas_cerca_que_la_voz_db);
    const auto entero = entero_de(toma);
    if (potencia_db(entero, tramo) >= voz_db - bajo_la_voz_db) return false;
    const en_tramos::Nivel nivel{entero, 0};
    const auto de_vocal = base::saturar<size_t>(std::lround(vocal / en_tramos::salto));
    for (size_t i = nivel.ventana_en(tramo.desde), hasta = nivel.ventana_en(tramo.hasta),
                seguidas = 0;
         i <= hasta; ++i) {
        seguidas = entero[i] - toma.envolvente_agudos[i] >= cerca_db ? seguidas + 1 : 0;
        if (seguidas >= de_vocal) return false;
    }
    return true;
}

}  // namespace

double silencios::agudos_bajo_la_voz(const Silencios& toma) {
    constexpr float fuerte_db = 10;  // under the loudest: the voice's vowels
    const auto entero = entero_de(toma);
    if (entero.empty() || toma.envolvente_agudos.size() != entero.size())
        return std::numeric_limits<double>::infinity();
    const double pico = silencios::percentil({entero.begin(), entero.end()}, 99);
    double potencia = 0, de_agudos = 0;
    for (size_t i = 0; i < entero.size(); ++i) {
        if (entero[i] < pico - fuerte_db) continue;
        potencia += std::pow(10.0, entero[i] / 10);
        de_agudos += std::pow(10.0, toma.envolvente_agudos[i] / 10);
    }
    if (!(de_agudos > 0)) return std::numeric_limits<double>::infinity();
    return 10 * std::log10(potencia / de_agudos);
}

bool silencios::de_ninguna_palabra(const Silencios& toma, const Tramo& tramo, double voz_db) {
    return muere_al_sonar(toma.envolvente, tramo) || solo_soplo(toma, tramo, voz_db);
}

std::vector<Tramo> silencios::sin_sonidos_sueltos(std::vector<Tramo> voz, const Silencios& toma,
                                                  double voz_db) {
    if (toma.envolvente.empty() || toma.envolvente_agudos.size() != toma.envolvente.size())
        return voz;
    std::vector<Tramo> quedan;
    for (size_t i = 0; i < voz.size(); ++i) {
        // An end of the take is quiet on that side.
        const double antes = i == 0 ? aislado : voz[i].desde - voz[i - 1].hasta;
        const double despues = i + 1 == voz.size() ? aislado : voz[i + 1].desde - voz[i].hasta;
        const bool suelto = antes >= aislado && despues >= aislado;
        // The hiss that ends a word after the closure of its last stop («pipes», «helps»), said
        // slowly, stands apart from the word's voice as a breath does, but close after it and no
        // longer than a syllable.
        const bool tras_su_cierre =
            i > 0 && antes < cierre_lento && voz[i].duracion() <= en_tramos::silaba;
        if (suelto && (muere_al_sonar(toma.envolvente, voz[i]) ||
                       (!tras_su_cierre && solo_soplo(toma, voz[i], voz_db))))
            continue;
        // A breath drawn before a phrase runs on nearly to its first word, yet lasts longer than a
        // syllable: the hiss of a consonant held before the closure of a stop («station»,
        // «spring») is one sound.
        const bool tomado_antes =
            antes >= aislado && i + 1 < voz.size() && voz[i].duracion() > en_tramos::silaba;
        if (tomado_antes && solo_soplo(toma, voz[i], voz_db)) continue;
        quedan.push_back(voz[i]);
    }
    return quedan;
}

}  // namespace tovel::voz
