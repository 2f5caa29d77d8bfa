#include "voz/tomas_apartadas.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "voz/clausula_acabada.hpp"
#include "voz/dichas_al_empezar_otra.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {
namespace {

constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
// s: the quiet that parts two tellings said at once, longer than a stop within a word
constexpr double entre_tomas = 0.15;
// Of the difference from other speech: one speaker's tellings of the same words.
constexpr double parecido_de_las_tomas = 0.85;
// How much longer one telling of the same words may take than the other.
constexpr double a_su_ritmo = 1.5;

/// The voice that holds the second telling's words alone, apart from what comes before and after
/// it, where the first telling's words lie on other voice before it that does not sound as it
/// does: their times, not the speaker, part them so.
std::optional<proyecto::Tramo> bajo_la_segunda(const CorteDePalabras::DosTomas& tomas,
                                               const Silencios& toma, const Timbre& timbre) {
    const auto segunda =
        silencios::voz_seguida(toma, tomas.segunda.desde, tomas.segunda.hasta, entre_tomas);
    if (!segunda || std::abs(segunda->desde - tomas.segunda.desde) > silaba ||
        segunda->hasta > tomas.segunda.hasta + silaba)
        return std::nullopt;
    const auto primera =
        silencios::voz_seguida(toma, tomas.primera.desde, tomas.primera.hasta, entre_tomas);
    if (!primera || primera->hasta > segunda->desde ||
        (timbre::diferencia(timbre, tomas.primera, tomas.segunda) < parecido_de_las_tomas &&
         !timbre::otra_voz(timbre, tomas.primera, tomas.segunda)))
        return std::nullopt;
    return segunda;
}

/// The voice, set apart by quiet, that the first telling's words end on, where it stops within a
/// syllable of their end and the second telling's words lie after it, on the voice that follows:
/// the recogniser may pack the first telling's words into the end of their own voice, the words
/// before them put late over its start.
std::optional<proyecto::Tramo> bajo_el_fin_de_la_primera(const CorteDePalabras::DosTomas& tomas,
                                                         const Silencios& toma) {
    const double fin = tomas.primera.hasta;
    const auto primera =
        silencios::voz_seguida(toma, std::max(fin - silaba, tomas.primera.desde), fin, entre_tomas);
    if (!primera || std::abs(primera->hasta - fin) > silaba || tomas.segunda.desde < primera->hasta)
        return std::nullopt;
    return primera;
}

/// Whether the words of the telling given up are said a third time straight after the telling
/// kept, as they are: «…the front post, the front post, the front post and…».
bool dichas_tres_veces(const CorteDePalabras::DosTomas& tomas, const ContextoPalabras& palabras) {
    const size_t n = tomas.dichas_otra_vez;
    size_t k = 0;
    while (k < palabras.size() && palabras[k].t0 < tomas.primera.desde) ++k;
    if (n == 0 || k + 3 * n > palabras.size()) return false;
    for (size_t i = 0; i < n; ++i)
        if (palabras.forma(k + i) != palabras.forma(k + 2 * n + i)) return false;
    return true;
}

/// Of the voice `dejada`, set apart by quiet as long as between two tellings only after it, where
/// the telling given up starts: a speaker who takes the last words of a phrase again at once may
/// leave less quiet before them than that, «…to the front post, / the front post, / the front
/// post and…», and the voice then runs on from the phrase they end, which is kept. The telling
/// starts after the quiet that lies within a syllable of where its words were put to start,
/// nearest to them; none where the voice shows no quiet there, nor where the words before them
/// end a sentence: the voice of another sentence ran on into them. Nor where the words given up
/// are said a third time after the telling kept: they are the first of three tellings, which
/// ends its phrase and is kept, and the voice that runs on from the phrase is theirs.
std::optional<proyecto::Tramo> desde_la_quietud(const proyecto::Tramo& dejada,
                                                const CorteDePalabras::DosTomas& tomas,
                                                const ContextoPalabras& palabras,
                                                const Silencios& toma) {
    constexpr double quietud = 0.04;  // s: the shortest quiet between two phrases said on
    const double inicio = tomas.primera.desde;
    if (dejada.desde >= inicio - silaba) return dejada;
    if (!tomas.en_una_frase || dichas_tres_veces(tomas, palabras)) return std::nullopt;
    const auto partes = silencios::tramos_de_voz(toma, std::max(inicio - silaba, 0.0),
                                                 std::min(inicio + silaba, dejada.hasta), quietud);
    std::optional<proyecto::Tramo> desde;
    // Each stretch runs on to its ends: one that starts after the voice does has quiet before it.
    for (const proyecto::Tramo& parte : partes) {
        const double empieza = parte.desde;
        if (empieza <= dejada.desde || std::abs(empieza - inicio) > silaba ||
            empieza >= dejada.hasta)
            continue;
        if (!desde || std::abs(empieza - inicio) < std::abs(desde->desde - inicio))
            desde = proyecto::Tramo{empieza, dejada.hasta};
    }
    return desde;
}

}  // namespace

std::optional<proyecto::Tramo> dicha_otra_vez(const proyecto::Tramo& dejada, const Silencios& toma,
                                              const Timbre& timbre,
                                              const OpcionesLimpieza& opciones) {
    const auto despues = silencios::tramos_de_voz(toma, dejada.hasta,
                                                  dejada.hasta + opciones.hueco_max, entre_tomas);
    const auto siguiente = std::ranges::find_if(
        despues, [&](const proyecto::Tramo& tramo) { return tramo.desde > dejada.hasta; });
    if (siguiente == despues.end()) return std::nullopt;
    const auto seguida =
        silencios::voz_seguida(toma, siguiente->desde, siguiente->hasta, opciones.pausa);
    if (!seguida || (seguida->hasta - siguiente->desde) * a_su_ritmo < dejada.duracion())
        return std::nullopt;
    const proyecto::Tramo queda{siguiente->desde,
                                std::min(seguida->hasta, siguiente->desde + dejada.duracion())};
    if (std::max(queda.duracion(), dejada.duracion()) >
            a_su_ritmo * std::min(queda.duracion(), dejada.duracion()) ||
        timbre::diferencia(timbre, dejada, queda) >= parecido_de_las_tomas ||
        timbre::otra_voz(timbre, dejada, queda))
        return std::nullopt;
    return queda;
}

bool dichas_de_nuevo_a_la_vez(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                              const Silencios& toma, const Timbre& timbre, bool sin_marca) {
    // A word said twice sounds as alike taken again as said twice on purpose: two words or more.
    constexpr size_t dichas_minimas = 2;
    if (!corte.tomas || toma.ruido_cercano) return false;
    const auto& tomas = *corte.tomas;
    // Only a telling left open by a comma was given up for the next: one that ends its sentence
    // may have been asked, and the other telling its answer, whatever their voices.
    const std::string& texto = corte.propuesta.texto;
    const bool abierta =
        texto.ends_with(',') ||
        (sin_marca && !texto.empty() && std::isalnum(static_cast<unsigned char>(texto.back())));
    if (!tomas.enteras || tomas.suelta || tomas.dichas_otra_vez < dichas_minimas ||
        tomas.preguntada_en_texto || !abierta)
        return false;
    // Words said again as a question's answer, or as another sentence, are kept, wherever their
    // voice lies.
    return !pregunta_respondida(corte, palabras, timbre, &toma) &&
           !dichas_al_empezar_otra(corte, palabras, timbre, &toma) &&
           !clausula_acabada(corte, palabras, timbre);
}

void cortar_la_dejada(CorteDePalabras& corte, const proyecto::Tramo& dejada,
                      const proyecto::Tramo& queda) {
    auto& tomas = *corte.tomas;
    tomas.primera = dejada;
    tomas.segunda = queda;
    tomas.por_su_sonido = true;
    corte.propuesta.t0 = dejada.desde;
    corte.propuesta.t1 = dejada.hasta;
    corte.fin_palabras = dejada.hasta;
    corte.desde_minimo = std::min(corte.desde_minimo, dejada.desde);
    corte.hasta_maximo = dejada.hasta;
    corte.antes.reset();
    corte.despues = queda;
}

bool tomas_apartadas(CorteDePalabras& corte, const ContextoPalabras& palabras,
                     const Silencios& toma, const Timbre& timbre,
                     const OpcionesLimpieza& opciones) {
    if (!dichas_de_nuevo_a_la_vez(corte, palabras, toma, timbre)) return false;
    const auto& tomas = *corte.tomas;
    std::optional<proyecto::Tramo> dejada, queda;
    for (auto una :
         {bajo_la_segunda(tomas, toma, timbre), bajo_el_fin_de_la_primera(tomas, toma)}) {
        if (una) una = desde_la_quietud(*una, tomas, palabras, toma);
        if (!una) continue;
        queda = dicha_otra_vez(*una, toma, timbre, opciones);
        if (queda) {
            dejada = una;
            break;
        }
    }
    if (!dejada) return false;
    cortar_la_dejada(corte, *dejada, *queda);
    return true;
}

}  // namespace tovel::voz::limpieza
