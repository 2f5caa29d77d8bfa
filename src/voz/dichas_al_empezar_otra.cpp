#include "voz/dichas_al_empezar_otra.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "base/utiles.hpp"
#include "voz/abre_tras_vacilar.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/palabras_sin_muletillas.hpp"
#include "voz/preguntas_oidas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the voice runs on into the stretch from `desde` with no quiet as long as a pause, from
/// the middle of the word before it: the words are said on within the sentence that they end,
/// not set apart as one of their own. Where the noise lies too near the voice, no pause can be
/// heard to tell, and none is taken to run on.
bool dicha_de_seguido(const Silencios& toma, double desde, double antes, double pausa) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.05;   // s: the shortest quiet looked at
    if (toma.ruido_cercano) return false;
    const auto voz = silencios::tramos_de_voz(toma, antes, desde + silaba, hueco);
    for (size_t j = 0; j + 1 < voz.size(); ++j)
        if (voz[j + 1].desde - voz[j].hasta >= pausa) return false;
    return true;
}

/// Whether the words from `inicio` to `fin`, a sentence of their own, are the words that ended
/// the sentence just before them, one that started before those, and are set apart from both
/// sentences by quiet as long as a pause: «…pide tomates. Tomates. Tomates maduros…». Said three
/// times over two sentences, the one in the middle standing alone, they are dwelt on, not taken
/// again. Words taken again after the sentence they ended are said straight on into the telling
/// kept, «…in the top drawer. The top drawer, the top drawer on the left.». Where the noise lies
/// too near the voice for its pauses to show, nothing tells.
bool dicha_tres_veces(const ContextoPalabras& palabras, size_t inicio, size_t fin,
                      const Silencios* toma) {
    const size_t n = fin - inicio;
    if (!toma || toma->ruido_cercano || fin >= palabras.size() || inicio < n + 1 ||
        !palabras.cierra_frase(inicio - 1))
        return false;
    const double frase = palabras.opciones().pausa;
    const auto medio = [&](size_t i) { return (palabras[i].t0 + palabras[i].t1) / 2; };
    if (dicha_de_seguido(*toma, palabras[inicio].t0, medio(inicio - 1), frase) ||
        dicha_de_seguido(*toma, palabras[fin].t0, medio(fin - 1), frase))
        return false;
    for (size_t i = inicio - n; i < inicio; ++i)
        if ((i > inicio - n && palabras.cierra_frase(i - 1)) || palabras.abre_frase(i) ||
            palabras.forma(i) != palabras.forma(i + n))
            return false;
    return true;
}

/// Whether the words up to the one at `i` end a sentence, as the recogniser's marks and the voice
/// tell: closed by a comma, where the voice falls quiet after it for longer than this speaker's
/// breath at a comma, or, where its pauses are too few to tell that breath by, for as long as the
/// pause that parts two sentences, between that word's middle and the next's. The recogniser may
/// write the end of a sentence as a comma where the speaker went on soon, «I make barrels,
/// barrels for wine…», and may put a phrase's last words early or the next ones late, «She sells
/// it at the market, at the market on Sunday.» heard with «market» packed into the first
/// telling's first syllable and nearly a second before the next «at», where the speaker took a
/// breath: the phrase was left open by its comma, and the words said again on it were taken
/// again, not said to start another sentence. Where the noise lies too near the voice for its
/// pauses to show, the recogniser's times tell.
bool cerrada_en_la_voz(const ContextoPalabras& palabras, size_t i, const Silencios* toma) {
    if (!toma || toma->ruido_cercano || !palabras.voz() || i + 1 >= palabras.size() ||
        !palabras.acaba_en(i, {","}))
        return palabras.cierra_frase(i);
    const double aliento = aliento_en_una_coma(palabras, i).value_or(2 * palabras.opciones().pausa);
    return callada_tras_la_palabra(palabras, i) > aliento;
}

/// Whether the first telling, from `inicio` up to `fin`, is an item of a list that the second,
/// saying its `dichas` words again, takes up to close the list, not the end of a sentence whose
/// words start the next: set apart by a comma from the words before it, which name an item that
/// opens with its first word, and the second goes on past the words it says again with a word
/// that joins to a last item, no longer than the telling, that ends its sentence. «I buy fish on
/// Monday, on Tuesday, / on Tuesday and Friday.», its stop after «Tuesday,» longer than this
/// speaker's breath at a comma and the second said higher, was kept as two sentences. A sentence
/// started on a list's last item goes on with what it says of it, «…on Monday, on Tuesday. On
/// Tuesday we close early.».
bool cerrada_con_otro_elemento(const ContextoPalabras& palabras, size_t inicio, size_t fin,
                               size_t dichas) {
    const size_t n = fin - inicio;
    if (inicio < 2 || dichas != n || !palabras.acaba_en(inicio - 1, {","})) return false;
    bool otro_antes = false;
    for (size_t k = inicio - 1; k-- > 0 && inicio - k <= 2 * n + 1 && !palabras.cierra_frase(k);)
        otro_antes = otro_antes || palabras.forma(k) == palabras.forma(inicio);
    const size_t une = fin + dichas;
    if (!otro_antes || une + 1 >= palabras.size() || palabras.cierra_frase(une - 1) ||
        !base::contiene(juntan, palabras.forma(une)))
        return false;
    for (size_t k = une + 1; k < palabras.size() && k <= une + n; ++k)
        if (palabras.cierra_frase(k)) return true;
    return false;
}

/// Whether, over a noise near the voice, only the voice can tell if the first telling, from
/// `inicio` up to `fin`, ends a sentence begun before it: the recogniser heard it said on from the
/// word before, with no mark between, and either closed it by a comma where no stop longer than a
/// breath follows, or opened a sentence at it only by a gap in its times. Over such noise it writes
/// a sentence's end as a comma, «La vendo en una tienda del centro. / Una tienda del centro que es
/// de mi hermana.» heard «…una tienda del centro, una tienda del centro que…», and puts words late
/// in a sentence said in one breath, «Tengo cincuenta colmenas.» heard with «cincuenta» 0.7 s after
/// «tengo»; and the noise hides the pauses that would tell. After a word that ends on a mark, or a
/// hesitation, the first telling may itself be one taken again, «…llevo guantes. / guantes. /
/// guantes de cuero.», or a start given up, and it is weighed as the words show.
bool abierta_sobre_el_ruido(const ContextoPalabras& palabras, size_t inicio, size_t fin,
                            const Silencios* toma) {
    if (!toma || !toma->ruido_cercano || inicio == 0 ||
        palabras.acaba_en(inicio - 1, {",", ".", "!", "?", ":", ";", "…"}) ||
        palabras.interrumpida(inicio - 1) || vacila_en(palabras, inicio - 1))
        return false;
    return !cerrada_en_la_voz(palabras, fin - 1, toma) || abre_tras_vacilar(palabras, inicio);
}

/// Whether the first telling, `primera`, from the word at `inicio` on, ends a statement begun
/// before it, by its voice: said on from the words of its sentence with no mark between, the voice
/// of that sentence falls at its end as far as this speaker's does where a sentence told ends,
/// within what a level voice wavers by, `vaiven`. The words after the first telling, up to
/// `despues`, are left out of what the speaker's fall is measured on. The recogniser may close the
/// telling by a full stop or a comma whatever the speaker did; a speaker who takes a phrase's last
/// words again leaves them on the pitch they were on, «…por un puente, por un puente de piedra.»,
/// and one who names the next item of a list starts a phrase of its own after the comma,
/// «Necesitamos abono, paja, / un poco de cal, / un poco de cal viva…». That fall is the speaker's
/// over the other sentences of the take closed by a full stop. Where no sentence of theirs holds
/// pitch enough, nothing tells.
bool cae_como_sus_puntos(const ContextoPalabras& palabras, const Timbre& timbre, size_t inicio,
                         size_t despues, const proyecto::Tramo& primera, double vaiven) {
    if (inicio == 0 || palabras.abre_frase(inicio) ||
        palabras.acaba_en(inicio - 1, {",", ".", "!", "?", ":", ";", "…"}))
        return false;
    size_t abre = inicio;
    while (abre > 0 && !palabras.abre_frase(abre)) --abre;
    const auto cae = timbre::fin_del_tono(timbre, {palabras[abre].t0, primera.hasta}, true);
    const auto al_contar = caida_al_contar(palabras, timbre, primera, inicio, despues);
    return cae && al_contar && cae->sobre_el_medio <= *al_contar + vaiven;
}

}  // namespace

/// A voice falls through a sentence towards its end and starts the next one higher: the last
/// words of one, said again to start the next, are said higher the second time. One speaker who
/// takes words again says them at about the same pitch. Said higher by less than a level voice
/// wavers, they start a sentence where the second's first syllable starts above where the first
/// ended by more than that, as the voice rises again to start one. The first telling is heard up to
/// its last syllable: a statement's voice falls at its very end, however high it was said, and a
/// statement said again apart is taken again. A voice that keeps one pitch through its sentences
/// shows the same where they meet: the first telling's last syllable falls below the pitch its
/// sentence was said at, as a statement ends, and the second's first starts well above where that
/// one ended, as the next sentence starts; words taken again at once start where their first
/// telling did, and one that was left on its way ends no lower than the sentence went. So does a
/// whole sentence said and then taken again, whose first telling the recogniser ran on from the one
/// before it, «…en tierra, es un trabajo duro. Es un trabajo duro y mal pagado.»: that one is set
/// apart from what it was heard to end by a pause, which words that end a sentence are not. The
/// words alone cannot tell: a retake of the last words that goes on past them is heard so where
/// the recogniser closes its first telling, «…que el calendario. Que el calendario, y tenía
/// razón.». Where either telling holds too little voice with a pitch, nothing tells.
bool dichas_al_empezar_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                            const Timbre& timbre, const Silencios* toma) {
    constexpr double mas_arriba = 1.5;  // semitones: more than a level voice wavers by
    constexpr double silaba = 0.25;     // s: the last syllable, where a statement falls
    if (!corte.tomas) return false;
    const auto& tomas = *corte.tomas;
    // The first word whose middle lies at or after `t`.
    const auto desde = [&](double t) {
        size_t i = 0;
        while (i < palabras.size() && (palabras[i].t0 + palabras[i].t1) / 2 < t) ++i;
        return i;
    };
    const size_t inicio = desde(tomas.primera.desde), fin = desde(tomas.primera.hasta),
                 despues = desde(tomas.segunda.hasta);
    if (inicio >= fin || despues <= fin || palabras.cierra_frase(despues - 1)) return false;
    // Over a noise near the voice, the recogniser's marks and times may not show the first
    // telling end its sentence, and then only the two tellings' pitch tells.
    const bool solo_el_tono = abierta_sobre_el_ruido(palabras, inicio, fin, toma);
    if ((!solo_el_tono && !cerrada_en_la_voz(palabras, fin - 1, toma)) ||
        cerrada_con_otro_elemento(palabras, inicio, fin, tomas.dichas_otra_vez))
        return false;
    // Words that open their sentence, or follow nothing but sounds of hesitation that open it, end
    // no sentence begun before them: «Ah, / on Fridays we, / on Fridays we read…» is a start
    // given up, whatever its voice does.
    if (!solo_el_tono && abre_tras_vacilar(palabras, inicio))
        return dicha_tres_veces(palabras, inicio, fin, toma);
    // Each telling is heard over its own voice, from its first sound with a pitch to its last:
    // the recogniser may end the words a syllable after their last vowel stops, and the last
    // syllable looked at would then hold too little voice to tell how it fell, or start them
    // before the voice does. A telling of a few short words, or of words whose consonants are
    // said without voice, «the station», may leave too little voice before its last syllable to
    // hear its pitch by: it is then heard from a syllable before that one, and where that still
    // holds too little, from a syllable before its first word, where the sentence it ends was
    // still going down. Where its own stretch tells, the words before it, said higher, are left
    // out.
    const proyecto::Tramo dejada = timbre::sonora(timbre, tomas.primera).value_or(tomas.primera);
    const proyecto::Tramo queda = timbre::sonora(timbre, tomas.segunda).value_or(tomas.segunda);
    auto primera = timbre::tono(timbre, {dejada.desde, dejada.hasta - silaba});
    for (const double antes : {dejada.hasta - 2 * silaba, dejada.desde - silaba}) {
        if (!primera)
            primera = timbre::tono(timbre, {std::min(dejada.desde, antes), dejada.hasta - silaba});
    }
    // So may the second, put before the voice it starts: it is heard up to a syllable on, where
    // the sentence it starts still holds the pitch it started at.
    auto segunda = timbre::tono(timbre, queda);
    if (!segunda)
        segunda =
            timbre::tono(timbre, {queda.desde, std::max(queda.hasta, queda.desde + 2 * silaba)});
    if (primera && segunda && *segunda - *primera > mas_arriba) return true;
    // What follows weighs the pitch where the tellings meet and the pauses around them, which such
    // a noise blurs: a retake of the last words said there, «…dura unos cuarenta minutos, / unos
    // cuarenta minutos, si no…», shows a fall and a rise at the meeting too.
    if (solo_el_tono) return false;
    // Where the tellings meet, the first's last syllable and the second's first are heard on their
    // own, from the edge at `borde` a syllable into the telling, back (`hacia` −1) or on (+1). One
    // said without voice at that edge and with a short vowel, «…at four. At four the oven…», may
    // hold too little voice with a pitch to show one: it is then heard a syllable further in,
    // where the telling still holds the pitch it ended or started at.
    const auto en_la_silaba = [&](double borde, double hacia) -> std::optional<double> {
        for (const double largo : {silaba, 2 * silaba}) {
            const double otro = borde + hacia * largo;
            if (const auto tono =
                    timbre::tono(timbre, {std::min(borde, otro), std::max(borde, otro)}))
                return tono;
        }
        return std::nullopt;
    };
    const auto acaba = en_la_silaba(dejada.hasta, -1);
    const auto empieza = en_la_silaba(queda.desde, 1);
    const bool vuelve_a_subir = acaba && empieza && *empieza - *acaba > mas_arriba;
    // Said higher by less than that, it still starts a sentence where it starts above where the
    // first ended by more: words taken again are said again at their pitch, and so is a whole
    // sentence taken again. This needs no pause to tell them, and holds over a noise near the
    // voice too.
    if (primera && segunda && vuelve_a_subir && *segunda - *primera > mas_arriba / 2) return true;
    // Said at the pitch the first was, the second still starts a sentence where the voice rose
    // again to start it after a first telling that fell as this speaker's sentences end: «Empiezo
    // a las cuatro. / A las cuatro ya está el horno caliente.», heard with a comma between. That
    // first telling was said on from the words before it, its voice no higher than theirs: one
    // said higher than the syllable before it, the voice risen again to start it, was set apart
    // from them as a phrase of its own, and the second, rising as it did, takes it again,
    // «Tiramos el hilo cerca de / las piedras grandes. / las piedras grandes, donde hay sombra.».
    // The telling is weighed at the pitch it is mostly said at, which a wrong period in its first
    // syllable does not move.
    const auto previa = en_la_silaba(dejada.desde, -1);
    const bool apartada = previa && primera && *primera - *previa > mas_arriba;
    if (vuelve_a_subir && !apartada &&
        cae_como_sus_puntos(palabras, timbre, inicio, despues, tomas.primera, mas_arriba / 2))
        return true;
    // A phrase falls at its end before a comma too, and a speaker who takes its last words again
    // starts them again where the first telling started, well above that fall: «…dura unos
    // cuarenta minutos, unos cuarenta minutos, si no…». Where the recogniser wrote no mark that
    // ends a sentence there, the second must start above where the first did by more than a level
    // voice wavers, as the next sentence does after words that ended one low, «Nací en un
    // pueblo. Un pueblo pequeño…» heard «…un pueblo, un pueblo pequeño».
    const auto arranca = timbre::tono(timbre, {dejada.desde, dejada.desde + silaba});
    if (!palabras.acaba_en(fin - 1, {".", "!", "?", ":", ";", "…"}) &&
        !(arranca && empieza && *empieza - *arranca > mas_arriba))
        return false;
    const auto& antes = palabras[inicio - 1];
    if (!toma || !dicha_de_seguido(*toma, tomas.primera.desde, (antes.t0 + antes.t1) / 2,
                                   palabras.opciones().pausa))
        return false;
    size_t abre = inicio;
    while (abre > 0 && !palabras.abre_frase(abre)) --abre;
    const auto frase = timbre::tono(timbre, {palabras[abre].t0, dejada.hasta});
    return frase && vuelve_a_subir && *frase - *acaba > mas_arriba &&
           *empieza - *acaba > 2 * mas_arriba;
}

}  // namespace tovel::voz::limpieza
