#include "voz/limpieza.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "voz/arranques_no_escritos.hpp"
#include "voz/arranques_por_su_voz.hpp"
#include "voz/bordes_del_corte.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/dejadas_en_el_aire.hpp"
#include "voz/fuera_de_la_primera.hpp"
#include "voz/habla.hpp"
#include "voz/la_de_en_medio.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/tomas_apartadas.hpp"
#include "voz/tomas_bajo_la_primera.hpp"
#include "voz/tomas_por_su_sonido.hpp"
#include "voz/tomas_sin_escribir.hpp"
#include "voz/ultimas_en_su_voz.hpp"

namespace tovel::voz {
namespace {

double largo_de(const Propuesta& propuesta) {
    return propuesta.t1 - propuesta.t0;
}

/// Reasons are always Spanish.
std::string numero(double valor, int decimales) {
    return base::reemplazar(base::reemplazar(base::texto_fijo(valor, decimales), ".", ","), "-",
                            "−");
}

/// Where the noise lies too near the voice for its pauses to be told from speech by their level,
/// the silence detection may find a pause where a soft word was said: over a noise as loud as
/// its quieter syllables, «¿Qué es el viento de poniente?» falls under the take's threshold
/// whole. The recogniser heard those words, and a word heard whole within a silence was said
/// there: the silence parts around it, leaving it the margin kept before a word that follows a
/// cut on either side, and what is left of the silence stays where it is a pause still. Where
/// the level tells pauses apart, a word put wholly in one is put wrongly, and parts nothing. A
/// miss is better than a cut word: a word put in a pause from the voice beside it leaves less
/// of that pause proposed, but no voice cut.
std::vector<proyecto::Tramo> sin_palabras_oidas(const Silencios& silencios,
                                                const proyecto::Transcripcion* transcripcion,
                                                const OpcionesLimpieza& opciones) {
    if (!transcripcion || !silencios.ruido_cercano) return silencios.en_calma;
    std::vector<proyecto::Tramo> quedan;
    for (const proyecto::Tramo& tramo : silencios.en_calma) {
        double desde = tramo.desde;
        for (const proyecto::Palabra& palabra : transcripcion->palabras) {
            if (palabra.t0 < tramo.desde || palabra.t1 > tramo.hasta || !(palabra.t1 > palabra.t0))
                continue;
            if (palabra.t0 - opciones.margen - desde >= opciones.pausa)
                quedan.push_back({desde, palabra.t0 - opciones.margen});
            desde = std::max(desde, palabra.t1 + opciones.margen);
        }
        if (desde == tramo.desde || tramo.hasta - desde >= opciones.pausa)
            quedan.push_back({desde, tramo.hasta});
    }
    return quedan;
}

std::vector<Propuesta> sugerencias(const Silencios& silencios,
                                   std::span<const proyecto::Tramo> tramos) {
    std::vector<Propuesta> propuestas;
    for (const proyecto::Tramo& tramo : tramos) {
        propuestas.push_back(
            {.motivo = fmt::format("Silencio de {} s (el ruido de fondo está en {} dB)",
                                   numero(tramo.duracion(), 1), numero(silencios.ruido_db, 0)),
             .t0 = tramo.desde,
             .t1 = tramo.hasta});
    }
    return propuestas;
}

/// How long this speaker takes over a syllable in the take, in seconds: the middle of the paces of
/// the stretches of voice between pauses, each by the syllables of the words heard in it. None
/// where too few stretches hold words enough to tell, or where the pace found is none a person
/// speaks at: the words heard are then too few or too wrong to go by.
std::optional<double> segundos_por_silaba(const limpieza::ContextoPalabras& palabras,
                                          const Silencios& toma) {
    constexpr double pausa = 0.25;         // parts one stretch of voice from the next
    constexpr size_t silabas_minimas = 4;  // in a stretch whose pace counts
    constexpr size_t tramos_minimos = 5;
    constexpr double mas_rapido = 0.08, mas_lento = 0.4;
    std::vector<double> ritmos;
    size_t i = 0;
    const auto tramos = toma.ruido_cercano
                            ? limpieza::voz_tras_el_ruido(toma, 0, toma.duracion, pausa)
                            : silencios::tramos_de_voz(toma, 0, toma.duracion, pausa);
    for (const proyecto::Tramo& tramo : tramos) {
        size_t silabas = 0;
        for (; i < palabras.size(); ++i) {
            const double medio = (palabras[i].t0 + palabras[i].t1) / 2;
            if (medio >= tramo.hasta) break;
            if (medio >= tramo.desde) silabas += limpieza::silabas(palabras.forma(i));
        }
        if (silabas >= silabas_minimas)
            ritmos.push_back(tramo.duracion() / static_cast<double>(silabas));
    }
    if (ritmos.size() < tramos_minimos) return std::nullopt;
    const auto medio = ritmos.begin() + static_cast<std::ptrdiff_t>(ritmos.size() / 2);
    std::ranges::nth_element(ritmos, medio);
    if (*medio < mas_rapido || *medio > mas_lento) return std::nullopt;
    return *medio;
}

/// How far this speaker's voice falls where a sentence told ends, by the sentences said at the
/// pitch of `corte`, a filler that opens a phrase. None for another filler, or without the voices.
std::optional<double> al_contar(const limpieza::ContextoPalabras& palabras, const Timbre* timbre,
                                const limpieza::CorteDePalabras& corte) {
    if (!timbre || corte.lugar != Lugar::Inicio) return std::nullopt;
    size_t primera = palabras.size(), ultima = palabras.size();
    for (size_t i = 0; i < palabras.size() && palabras[i].t1 <= corte.fin_palabras; ++i) {
        if (primera == palabras.size() && palabras[i].t0 >= corte.propuesta.t0) primera = i;
        ultima = i;
    }
    if (ultima == palabras.size() || primera > ultima) return std::nullopt;
    const proyecto::Tramo suya{corte.propuesta.t0, corte.fin_palabras};
    return limpieza::caida_al_contar(palabras, *timbre, suya, primera, ultima + 1);
}

std::vector<Propuesta> sin_contenidas(std::vector<Propuesta> propuestas) {
    std::erase_if(propuestas,
                  [](const Propuesta& una) { return !(largo_de(una) > limpieza::corte_minimo); });
    std::ranges::stable_sort(propuestas, std::greater(), largo_de);
    std::vector<Propuesta> quedan;
    for (Propuesta& una : propuestas) {
        const auto la_contiene = [&](const Propuesta& otra) {
            return una.t0 >= otra.t0 - 1e-6 && una.t1 <= otra.t1 + 1e-6;
        };
        if (std::ranges::none_of(quedan, la_contiene)) quedan.push_back(std::move(una));
    }
    std::ranges::stable_sort(quedan, base::MenorTotal(), &Propuesta::t0);
    return quedan;
}

}  // namespace

JSON_DEFINIR(TipoPropuesta, json::enumeracion("silencio", "muletilla", "repeticion"))

JSON_DEFINIR(Propuesta, json::registro("Propuesta", json::campo("texto", &Propuesta::texto),
                                       json::campo("motivo", &Propuesta::motivo),
                                       json::obligatorio("t0", &Propuesta::t0),
                                       json::obligatorio("t1", &Propuesta::t1),
                                       json::obligatorio("tipo", &Propuesta::tipo)))

std::string_view etiqueta(TipoPropuesta tipo) {
    static constexpr std::array<std::string_view, 3> etiquetas{"Silencio", "Muletilla",
                                                               "Repetición"};
    return etiquetas.at(static_cast<size_t>(tipo));
}

std::vector<Propuesta> limpieza::analizar(const Silencios* silencios,
                                          const proyecto::Transcripcion* transcripcion,
                                          const OpcionesLimpieza& opciones, const Timbre* timbre,
                                          const Progreso& progreso) {
    // In thousandths of the whole: each kind's search, then its cuts checked one by one.
    constexpr uint64_t todo = 1000;
    std::pair<uint64_t, uint64_t> parte{0, 0};
    informar(progreso, 0, todo);
    std::vector<Propuesta> propuestas;
    if (silencios && opciones.proponer_silencios)
        propuestas =
            sugerencias(*silencios, sin_palabras_oidas(*silencios, transcripcion, opciones));
    if (transcripcion) {
        informar(progreso, 50, todo);
        const ContextoPalabras palabras(*transcripcion, opciones, silencios, timbre);
        // The longest break within a word, of most words that the speaker says: a speaker who
        // breaks few words makes none of most, however long the break of one word that the
        // recogniser heard wrongly or placed over a gap. No break is shorter than one heard.
        constexpr double hueco_minimo = 0.04;
        const auto huecos = palabras.huecos_en_palabras();
        const double cierre =
            huecos.empty() ? 0 : std::max(huecos[huecos.size() / 10], hueco_minimo);
        // Those that the sound there does not bear out go.
        const auto anadir = [&](std::vector<limpieza::CorteDePalabras> nuevos, const auto& suena) {
            for (size_t i = 0, tomadas = propuestas.size(); i < nuevos.size(); ++i) {
                informar(progreso, parte.first + (parte.second - parte.first) * i / nuevos.size(),
                         todo);
                limpieza::CorteDePalabras& nuevo = nuevos[i];
                const size_t antes = std::exchange(tomadas, propuestas.size());
                if (nuevo.si_no_la_anterior && propuestas.size() > antes) continue;
                if (!suena(nuevo)) continue;
                if (silencios) {
                    // Where the levels of two tellings line up, they part there, whatever their
                    // words' times say.
                    if (timbre) limpieza::partidas_al_compas(nuevo, *timbre, *silencios);
                    const auto en_su_sitio = [&](limpieza::CorteDePalabras& corte) {
                        return limpieza::en_su_sitio(corte, *silencios, timbre, cierre);
                    };
                    // A cut by the words that no quiet bears out may still lie where the levels
                    // of the tellings line up.
                    if (const auto como_se_oyo = nuevo; !en_su_sitio(nuevo)) {
                        nuevo = como_se_oyo;
                        if (!timbre || !limpieza::seguidas_al_compas(nuevo, *timbre, *silencios) ||
                            !en_su_sitio(nuevo))
                            continue;
                    }
                }
                propuestas.push_back(std::move(nuevo.propuesta));
            }
        };
        if (opciones.proponer_muletillas) {
            informar(progreso, 150, todo);
            parte = {250, 350};
            const auto por_silaba =
                silencios ? segundos_por_silaba(palabras, *silencios) : std::nullopt;
            // Where the take is too short to tell its pace by, its pauses still tell a tag said
            // apart, but for the one before the tag itself.
            const auto tras_sus_marcas = [&](const limpieza::CorteDePalabras& corte) {
                size_t antes = palabras.size();
                for (size_t i = 0; corte.antes && i < palabras.size(); ++i)
                    if (palabras[i].t1 <= corte.antes->hasta) antes = i;
                return por_silaba ? std::nullopt : limpieza::pausa_tras_sus_marcas(palabras, antes);
            };
            anadir(muletillas(palabras), [&](limpieza::CorteDePalabras& corte) {
                return !silencios ||
                       limpieza::muletilla_oida(
                           corte, *silencios, timbre, cierre, por_silaba, tras_sus_marcas(corte),
                           limpieza::aliento_tras_el_que_abre(palabras, corte, por_silaba),
                           al_contar(palabras, timbre, corte));
            });
        }
        if (opciones.proponer_repeticiones) {
            informar(progreso, 350, todo);
            parte = {650, 980};
            const double en_una_palabra = std::max(cierre, hueco_minimo);
            anadir(repeticiones(palabras), [&](limpieza::CorteDePalabras& corte) {
                const auto como_se_propuso = corte;
                // The middle of three tellings is found by its voice, wherever their words lie.
                if (silencios && timbre &&
                    limpieza::la_de_en_medio(corte, palabras, *silencios, *timbre))
                    return true;
                corte = como_se_propuso;
                // Beside a telling that the recogniser left unwritten, the words lie on other
                // voice: only a cut found by the tellings' own voice is sound.
                const bool sin_escribir =
                    silencios && timbre &&
                    limpieza::toma_sin_escribir(corte, palabras, *silencios, *timbre);
                if (!sin_escribir &&
                    repeticion_oida(corte, palabras, silencios, timbre, opciones, en_una_palabra))
                    return !silencios || !timbre ||
                           limpieza::fuera_de_la_primera(corte, como_se_propuso, palabras,
                                                         *silencios, *timbre);
                // A start given up whose one word said again is too short to tell the speaker
                // by is told by its whole voice.
                corte = como_se_propuso;
                if (!silencios || !timbre) return false;
                if (!sin_escribir && arranque_por_su_voz(corte, palabras, *silencios, *timbre,
                                                         opciones, en_una_palabra))
                    return true;
                // Nor where the voice sets apart tellings that their words were put off.
                corte = como_se_propuso;
                if (!sin_escribir &&
                    limpieza::tomas_apartadas(corte, palabras, *silencios, *timbre, opciones))
                    return true;
                // Nor where the voice under the tellings' words holds them: found by that voice
                // alone, it stands beside a telling unwritten as well.
                corte = como_se_propuso;
                if (limpieza::tomas_bajo_la_primera(corte, palabras, *silencios, *timbre, opciones))
                    return true;
                // Nor where the voice shows the tellings of a phrase's last words said again.
                corte = como_se_propuso;
                return limpieza::ultimas_en_su_voz(corte, palabras, *silencios, *timbre, opciones,
                                                   en_una_palabra);
            });
            if (silencios && timbre)
                anadir(arranques_no_escritos(palabras, *silencios, *timbre),
                       [](const limpieza::CorteDePalabras&) { return true; });
            anadir(limpieza::dejadas_en_el_aire(palabras, timbre),
                   [](const limpieza::CorteDePalabras&) { return true; });
        }
    }
    informar(progreso, 980, todo);
    auto quedan = sin_contenidas(std::move(propuestas));
    informar(progreso, todo, todo);
    return quedan;
}

}  // namespace tovel::voz
