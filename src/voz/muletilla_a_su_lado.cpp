#include "voz/muletilla_a_su_lado.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "voz/bordes_de_la_muletilla.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {
namespace {

// s: a shorter sound is no word's, as noise leaves in a pause
constexpr double mas_que_un_chasquido = 0.03;

/// Whether the next word, put on a run of voice that holds no more syllables than it has, may lie
/// on the voice after that run instead, where the recogniser gave it no time: «tipo. Eh... las de
/// carretera» with «las» on the «Eh» and only «de» on the voice of «las de». That voice is parted
/// from the run by a hesitating speaker's pause, and holds the word's syllables besides those of
/// the words put on it.
bool cabe_la_siguiente(const CorteDePalabras& corte, const Silencios& toma,
                       const proyecto::Tramo& voz, double pausa) {
    if (!corte.despues || voz.desde - corte.despues->hasta < pausa) return false;
    size_t silabas = corte.silabas_despues;
    for (const auto& [medio, suyas] : corte.tras_la_siguiente)
        if (medio >= voz.desde && medio < voz.hasta) silabas += suyas;
    return nucleos(toma, voz.desde, voz.hasta) >= silabas;
}

}  // namespace

size_t silabas_oidas(const Silencios& toma, const proyecto::Tramo& voz, std::string_view formas) {
    constexpr double vaiven_de_un_zumbido_db = 6;
    return zumbido(formas) ? nucleos(toma, voz.desde, voz.hasta, vaiven_de_un_zumbido_db)
                           : nucleos(toma, voz.desde, voz.hasta);
}

void con_su_sonido_oido_antes(CorteDePalabras& corte, const Silencios& toma) {
    constexpr double hueco = 0.04;     // a break in the voice, longer than within a syllable
    constexpr double relieve_db = 25;  // as an echo dies away between words
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double ventana = 0.005;  // s: the window the level is measured over
    const double antes = corte.inicio_de_la_de_antes;
    if (!std::isfinite(antes)) return;
    const std::string formas = formas_de(corte.propuesta.texto);
    if (!sostenida(formas)) return;
    const double fin_de_antes = 2 * corte.desde_minimo - antes, t0 = corte.propuesta.t0;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, antes - silaba, t0, hueco, relieve_db)) {
        if (!(tramo.desde <= antes + ventana && tramo.desde >= antes - silaba &&
              tramo.hasta >= std::max(t0, (t0 + corte.fin_palabras) / 2) &&
              tramo.hasta >= fin_de_antes))
            continue;
        if (silabas_oidas(toma, tramo, formas) <= silabas(formas)) corte.desde_minimo = tramo.desde;
        return;
    }
}

void con_su_sonido_oido_despues(CorteDePalabras& corte, const Silencios& toma) {
    constexpr double hueco = 0.04;     // a break in the voice, longer than within a syllable
    constexpr double relieve_db = 25;  // as an echo dies away between words
    constexpr double ventana = 0.005;  // s: the window the level is measured over
    constexpr double alcance = 1;      // s: how far the next voice is looked for
    if (!corte.despues) return;
    const std::string formas = formas_de(corte.propuesta.texto);
    if (!sostenida(formas)) return;
    const proyecto::Tramo siguiente = *corte.despues;
    const double t0 = corte.propuesta.t0, fin = corte.fin_palabras;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, t0, siguiente.hasta, hueco, relieve_db)) {
        if (tramo.hasta <= t0 || tramo.desde >= (t0 + fin) / 2) continue;
        const bool otra =
            !corte.tras_la_siguiente.empty() && corte.tras_la_siguiente.front().first < tramo.hasta;
        if (tramo.hasta < siguiente.hasta - ventana || otra ||
            silabas_oidas(toma, tramo, formas) > silabas(formas))
            return;
        corte.fin_palabras = std::max(fin, tramo.hasta);
        corte.propuesta.t1 = std::max(corte.propuesta.t1, tramo.hasta);
        // The words kept after the cut lie on the next voice, and it goes no further than that
        // voice, nor the middle of the next word.
        const double hasta = corte.tras_la_siguiente.empty()
                                 ? std::min(tramo.hasta + alcance, toma.duracion)
                                 : corte.tras_la_siguiente.front().first;
        corte.despues.reset();
        corte.hasta_maximo = hasta;
        for (const proyecto::Tramo& luego :
             silencios::tramos_de_voz(toma, tramo.hasta, hasta, hueco, relieve_db))
            if (luego.desde > tramo.hasta && luego.duracion() >= mas_que_un_chasquido) {
                corte.despues = luego;
                corte.hasta_maximo = luego.desde;
                break;
            }
        return;
    }
}

std::optional<CorteDePalabras> en_la_voz_de_al_lado(const CorteDePalabras& corte,
                                                    const Silencios& toma, double cierre,
                                                    std::optional<double> por_silaba) {
    constexpr double hueco = 0.04;     // a break in the voice, longer than within a syllable
    constexpr double relieve_db = 25;  // as an echo dies away between words
    constexpr double alcance = 1;      // s: how far past the next word voice is looked for
    const std::string formas = formas_de(corte.propuesta.texto);
    // Noise near the voice breaks the words' own voice into runs, and the last syllable of the
    // word before, heard apart, would be taken for the filler.
    if (toma.ruido_cercano || !por_silaba || !corte.antes || !corte.despues || !sostenida(formas))
        return std::nullopt;
    const double t0 = corte.propuesta.t0, fin = corte.fin_palabras;
    const bool apretadas = fin - t0 < largo_minimo_de_muletilla(formas, por_silaba);
    const proyecto::Tramo antes = *corte.antes, despues = *corte.despues;
    const double mitad_de_antes = (antes.desde + antes.hasta) / 2;
    const auto tramos = silencios::tramos_de_voz(
        toma, antes.desde, std::min(despues.hasta + alcance, toma.duracion), hueco, relieve_db);
    std::vector<proyecto::Tramo> sonidos;
    for (const proyecto::Tramo& tramo : tramos)
        if (tramo.duracion() >= mas_que_un_chasquido) sonidos.push_back(tramo);
    auto de_antes = std::ranges::find_if(
        sonidos, [&](const proyecto::Tramo& tramo) { return tramo.hasta > mitad_de_antes; });
    // A speaker who hesitates stops before the sound for most of one of their syllables.
    constexpr double pausa_de_quien_duda = 0.75;  // of one of this speaker's syllables
    const double pausa = std::max(cierre, pausa_de_quien_duda * *por_silaba);
    // Words given their time on the end of the word before, after a break shorter than that
    // pause, lie on that word's voice: the sound is looked for after it.
    const auto bajo_las_palabras = [&](const proyecto::Tramo& tramo) {
        return tramo.desde < fin && tramo.hasta > t0;
    };
    while (!apretadas && de_antes != sonidos.end() && de_antes + 1 != sonidos.end() &&
           bajo_las_palabras(*(de_antes + 1)) && (de_antes + 1)->desde - de_antes->hasta <= pausa)
        ++de_antes;
    if (de_antes == sonidos.end() || de_antes + 1 == sonidos.end()) return std::nullopt;
    const proyecto::Tramo suya = *(de_antes + 1);
    if (suya.desde - de_antes->hasta <= pausa || suya.desde >= despues.hasta) return std::nullopt;
    const bool sin_palabra =
        suya.hasta <= despues.desde && (apretadas || suya.hasta <= t0 || suya.desde >= fin);
    const double mitad_de_despues = (despues.desde + despues.hasta) / 2;
    // Words squeezed, or put on the end of the word before, may have pulled the next word's start
    // onto the sound.
    const bool sin_la_siguiente = (apretadas || bajo_las_palabras(*de_antes)) &&
                                  suya.desde < mitad_de_despues && de_antes + 2 != sonidos.end() &&
                                  (nucleos(toma, suya.desde, suya.hasta) < corte.silabas_despues ||
                                   cabe_la_siguiente(corte, toma, *(de_antes + 2), pausa));
    if (!sin_palabra && !sin_la_siguiente) return std::nullopt;
    CorteDePalabras movido = corte;
    movido.propuesta.t0 = suya.desde;
    movido.propuesta.t1 = suya.hasta;
    movido.fin_palabras = suya.hasta;
    movido.desde_minimo = de_antes->hasta;
    movido.hasta_maximo = de_antes + 2 != sonidos.end() ? (de_antes + 2)->desde : toma.duracion;
    if (sin_la_siguiente) movido.despues = *(de_antes + 2);
    return movido;
}

}  // namespace tovel::voz::limpieza
