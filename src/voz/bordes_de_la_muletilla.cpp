#include "voz/bordes_de_la_muletilla.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/texto.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {
namespace {

constexpr double sonido_minimo =
    0.03;  // s: a shorter sound is no word's, as noise leaves in a pause

/// Whether the sound `tramo`, among the voice `antes` before a filler's voice `voz`, is a sound
/// of the filler's that a noise near the voice has parted from it: over that noise the hiss of an
/// «s» sinks under the level and leaves a break as long as itself and the closure after it,
/// «Este» with its «Es» apart from its «te». The recogniser wrote no word on that sound, which
/// lies after where the word before was put to end, and the quiet before it, back to the voice
/// before, lasts longer than the break after it: it goes with the filler, not with that word. It
/// still sounds once the noise's bursts even out, heard with the filler's voice: a burst of the
/// noise in the pause before a filler is no syllable of it.
bool suelta_ante_ella(const std::vector<proyecto::Tramo>& antes,
                      std::vector<proyecto::Tramo>::const_reverse_iterator tramo,
                      const proyecto::Tramo& voz, const CorteDePalabras& corte,
                      const Silencios& toma, double hueco, double relieve_db) {
    if (!toma.ruido_cercano || !corte.antes || tramo->desde < corte.antes->hasta) return false;
    const auto previa = std::find_if(std::next(tramo), antes.rend(), [](const proyecto::Tramo& t) {
        return t.duracion() >= sonido_minimo;
    });
    const double callada_desde = previa == antes.rend() ? corte.antes->hasta : previa->hasta;
    if (tramo->desde - std::max(callada_desde, corte.antes->hasta) <= voz.desde - tramo->hasta)
        return false;
    constexpr double alcance = 1;  // s: the voice before it that the noise is weighed with
    return std::ranges::any_of(
        silencios::voz_sobre_su_ruido(toma, std::max(tramo->desde - alcance, 0.0), voz.hasta, hueco,
                                      relieve_db),
        [&](const proyecto::Tramo& propia) {
            return propia.desde < tramo->hasta && propia.hasta > tramo->desde;
        });
}

}  // namespace

bool de_la_palabra_de_antes(const proyecto::Tramo& voz, const Silencios& toma,
                            double mitad_de_antes, double cierre, double hueco, double relieve_db) {
    constexpr double borde = 0.005;  // the first window beside the voice
    const double desde = std::max(voz.desde - cierre, 0.0);
    return std::ranges::any_of(silencios::tramos_de_voz(toma, desde, voz.hasta, hueco, relieve_db),
                               [&](const proyecto::Tramo& tramo) {
                                   return tramo.hasta > desde && tramo.desde < voz.desde - borde &&
                                          tramo.duracion() >= sonido_minimo &&
                                          tramo.desde <= mitad_de_antes;
                               });
}

double inicio_de_su_voz(const proyecto::Tramo& voz, const Silencios& toma, double cierre,
                        double hueco, double relieve_db, bool sobre_el_ruido) {
    constexpr double alcance = 1;  // s: how far back the filler's own sounds are looked for
    double inicio = voz.desde;
    const double desde = std::max(voz.desde - alcance, 0.0);
    // Over the noise, the filler's own voice is heard with the sounds before it, so that they are
    // told from the quiet by its level as they are where the filler was found.
    const auto antes =
        sobre_el_ruido ? silencios::voz_sobre_su_ruido(toma, desde, voz.hasta, hueco, relieve_db)
                       : silencios::tramos_de_voz(toma, desde, voz.desde, hueco, relieve_db);
    for (auto tramo = antes.rbegin(); tramo != antes.rend(); ++tramo) {
        if (tramo->desde >= inicio || tramo->duracion() < sonido_minimo) continue;
        if (inicio - tramo->hasta > cierre) break;
        inicio = tramo->desde;
    }
    return inicio;
}

proyecto::Tramo con_sus_silabas_de_antes(proyecto::Tramo voz, const CorteDePalabras& corte,
                                         const Silencios& toma, size_t silabas, double cierre,
                                         double hueco, double relieve_db) {
    constexpr double alcance = 1;  // s: how far back the filler's own sounds are looked for
    const auto antes = silencios::tramos_de_voz(toma, std::max(voz.desde - alcance, 0.0), voz.desde,
                                                hueco, relieve_db);
    for (auto tramo = antes.rbegin();
         tramo != antes.rend() && nucleos(toma, voz.desde, voz.hasta) < silabas; ++tramo) {
        if (tramo->desde >= voz.desde || tramo->duracion() < sonido_minimo) continue;
        if (tramo->desde < corte.desde_minimo ||
            (voz.desde - tramo->hasta > cierre &&
             !suelta_ante_ella(antes, tramo, voz, corte, toma, hueco, relieve_db)))
            break;
        voz.desde = tramo->desde;
    }
    return voz;
}

std::string formas_de(std::string_view texto) {
    std::string formas;
    for (const std::string_view palabra : base::palabras(texto)) formas += normalizar(palabra);
    return formas;
}

void con_el_resto_de_su_voz(CorteDePalabras& corte, const Silencios& toma, double cierre) {
    constexpr double hueco = 0.04;     // a break in the voice, longer than within a syllable
    constexpr double relieve_db = 25;  // as an echo dies away between words
    constexpr double alcance = 1;      // s: how far the filler's own sounds are looked for
    const std::string formas = formas_de(corte.propuesta.texto);
    if (sostenida(formas)) return;
    const size_t silabas = limpieza::silabas(formas);
    const double t0 = corte.propuesta.t0,
                 siguiente = corte.despues ? corte.despues->desde : toma.duracion;
    const auto sonido = [](const proyecto::Tramo& tramo) {
        return tramo.duracion() >= sonido_minimo;
    };
    double fin = corte.fin_palabras;
    // The hiss of an «s» within the filler sounds on in the highs after the level has fallen, up
    // to the closure of the stop after it, «Este» with its «te» after those of its «s» and its
    // «t»: a break there lasts while the highs are quiet too. A filler with no hiss of its own
    // within it is parted from what follows by the level alone: the hiss after «Bueno» in
    // «Bueno es recordar» is the next word's.
    const size_t siseo = formas.find_first_of("sfjz");
    const bool con_siseo = siseo != std::string::npos && siseo + 1 < formas.size();
    const auto agudos = silencios::agudos_de(toma, t0, fin);
    const auto partida = [&](double desde, double hasta) {
        return hasta - desde > cierre &&
               (!con_siseo || !agudos ||
                silencios::calma_en_agudos(toma, desde, hasta, cierre, *agudos - relieve_db));
    };
    while (nucleos(toma, t0, fin) < silabas) {
        const auto tras = silencios::tramos_de_voz(toma, fin, std::min(fin + alcance, siguiente),
                                                   hueco, relieve_db);
        const auto resto = std::ranges::find_if(
            tras, [&](const proyecto::Tramo& tramo) { return tramo.hasta > fin && sonido(tramo); });
        if (resto == tras.end() || partida(fin, resto->desde) || resto->hasta >= siguiente) break;
        fin = resto->hasta;
    }
    if (fin <= corte.fin_palabras) return;
    corte.fin_palabras = fin;
    corte.propuesta.t1 = std::max(corte.propuesta.t1, fin);
    if (!corte.despues) return;
    // A cut brought to a pause goes no further than the next voice, nor the next word's middle.
    double hasta = (corte.despues->desde + corte.despues->hasta) / 2;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(toma, fin, hasta, hueco, relieve_db))
        if (tramo.desde > fin && sonido(tramo)) {
            hasta = tramo.desde;
            break;
        }
    corte.hasta_maximo = std::max(corte.hasta_maximo, hasta);
}

}  // namespace tovel::voz::limpieza
