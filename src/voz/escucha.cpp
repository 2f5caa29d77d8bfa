#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "voz/a_la_vez.hpp"
#include "voz/avance_de_la_escucha.hpp"
#include "voz/habla.hpp"
#include "voz/lectura.hpp"
#include "voz/silencios.hpp"
#include "voz/tokens.hpp"
#include "voz/transcribir.hpp"

// Hearing the whole take: once, and then again what that first hearing left unheard or placed
// nowhere.
namespace tovel::voz {
namespace {

using proyecto::Palabra;
using proyecto::Segmento;
using proyecto::Tramo;
using proyecto::Transcripcion;

/// The quiet laid between stretches heard in one run: longer than any pause inside a phrase, so
/// that the recogniser ends what it writes of one stretch before the next begins.
constexpr double quietud_entre_tramos = 1.0;

size_t muestra_de(double segundos) {
    return base::saturar<size_t>(segundos * frecuencia_de_analisis);
}

double segundos_de(size_t muestra) {
    return static_cast<double>(muestra) / frecuencia_de_analisis;
}

/// The text of a segment that holds `palabras`.
std::string texto_de(std::span<const Palabra> palabras) {
    const auto recortada = [](const Palabra& palabra) { return base::recortar(palabra.texto); };
    return base::unir(palabras | std::views::transform(recortada), " ");
}

/// Less than this apart, two times are one instant to the alignment.
constexpr double un_instante = 0.005;

bool en_un_instante(const Palabra& palabra) {
    return palabra.t1 - palabra.t0 < un_instante;
}

/// How many words, the most there are, end `antes` and start `despues` alike, form by form: none
/// unless the last of `antes` is put at one instant when `en_el_primero`, or the first of
/// `despues` otherwise, as where hearing the voice again says them again.
size_t mismas_palabras(std::span<const Palabra> antes, std::span<const Palabra> despues,
                       bool en_el_primero) {
    const auto& pegadas = en_el_primero ? antes : despues;
    if (pegadas.empty() || !en_un_instante(en_el_primero ? pegadas.back() : pegadas.front()))
        return 0;
    const auto forma = [](const Palabra& palabra) { return limpieza::normalizar(palabra.texto); };
    for (size_t n = std::min(antes.size(), despues.size()); n > 0; --n)
        if (std::ranges::equal(antes.last(n), despues.first(n), {}, forma, forma)) return n;
    return 0;
}

/// Puts the segments of `oida`, heard again over `tramo` from `desde` on, among those of
/// `transcripcion`, in order: a segment heard first from the stretch's end on goes after them, as
/// the voice does, and those of `transcripcion` keep the order they have. Where the alignment put
/// the first words of that segment at one instant, their voice lies in the stretch, and hearing it
/// again says them again; so with the last words of the segment before it. The words said at both
/// edges are kept once, each where it was heard: those of the first hearing at one instant give way
/// to the stretch's, as do those of the segment before that start where the stretch's words do or
/// after, and the rest stay as they were.
void intercalar(Transcripcion& transcripcion, const Transcripcion& oida, const Tramo& tramo,
                double desde) {
    struct Trozo {
        proyecto::Segmento segmento;
        std::span<const proyecto::Palabra> palabras;
        double corrimiento;
        bool otra_vez = false;
        bool despues = false;  ///< Heard first from the stretch's end on.
    };
    constexpr double margen = 1e-6;
    std::vector<Trozo> trozos;
    const auto anadir = [&](const Transcripcion& fuente, double corrimiento, bool otra_vez) {
        for (const auto& segmento : fuente.segmentos) {
            const auto palabras =
                std::span(fuente.palabras).subspan(segmento.primera, segmento.cuantas);
            const double oido_desde = palabras.empty() ? segmento.t0 : palabras.front().t0;
            trozos.push_back({segmento, palabras, corrimiento, otra_vez,
                              !otra_vez && oido_desde >= tramo.hasta - margen});
        }
    };
    anadir(transcripcion, 0, false);
    const size_t puestos = trozos.size();
    anadir(oida, desde, true);
    // The segments already there keep their order, which the stretches heard before this one
    // gave them: the decoder's times for a segment may start seconds before its words, and
    // sorting by them would take a stretch heard before back behind the segment it was put
    // before. Each segment heard again goes before the first of them that the decoder started
    // later, or that was heard from the stretch's end on.
    const auto va_antes = [](const Trozo& otra_vez, const Trozo& puesto) {
        return puesto.despues || otra_vez.segmento.t0 + otra_vez.corrimiento <
                                     puesto.segmento.t0 + puesto.corrimiento;
    };
    std::vector<Trozo> en_orden;
    size_t siguiente = puestos;
    for (size_t i = 0; i < puestos; ++i) {
        while (siguiente < trozos.size() && va_antes(trozos[siguiente], trozos[i]))
            en_orden.push_back(trozos[siguiente++]);
        en_orden.push_back(trozos[i]);
    }
    en_orden.insert(en_orden.end(), trozos.begin() + static_cast<std::ptrdiff_t>(siguiente),
                    trozos.end());
    trozos = std::move(en_orden);

    // The words said at the edges of what was heard again, once.
    const auto primero = std::ranges::find_if(trozos, &Trozo::otra_vez);
    const auto ultimo = std::ranges::find_if(trozos | std::views::reverse, &Trozo::otra_vez);
    if (primero != trozos.end()) {
        const auto siguiente = ultimo.base();
        if (siguiente != trozos.end() && !siguiente->otra_vez) {
            auto& oidas = std::prev(siguiente)->palabras;
            auto& suyas = siguiente->palabras;
            const size_t n = mismas_palabras(oidas, suyas, false);
            size_t dan_paso = 0;
            while (dan_paso < n && en_un_instante(suyas[dan_paso])) ++dan_paso;
            oidas = oidas.first(oidas.size() - (n - dan_paso));
            suyas = suyas.subspan(dan_paso);
        }
        if (primero != trozos.begin() && !std::prev(primero)->otra_vez) {
            auto& suyas = std::prev(primero)->palabras;
            auto& oidas = primero->palabras;
            // Two hearings do not say their words over one voice: what the alignment put of the
            // segment before on the voice where the stretch heard again says its own words, as
            // it spreads a segment that the decoder wrote again over the voice after it, gives
            // way to what was heard again there.
            if (!oidas.empty()) {
                const double dice_desde = oidas.front().t0 + primero->corrimiento;
                size_t quedan = suyas.size();
                while (quedan > 0 && suyas[quedan - 1].t0 >= dice_desde) --quedan;
                suyas = suyas.first(quedan);
            }
            const size_t n = mismas_palabras(suyas, oidas, true);
            size_t dan_paso = 0;
            while (dan_paso < n && en_un_instante(suyas[suyas.size() - 1 - dan_paso])) ++dan_paso;
            suyas = suyas.first(suyas.size() - dan_paso);
            oidas = oidas.subspan(n - dan_paso);
        }
    }

    Transcripcion unida{.idioma = transcripcion.idioma};
    for (Trozo& trozo : trozos) {
        auto& segmento = trozo.segmento;
        const auto palabras = trozo.palabras;
        const double corrimiento = trozo.corrimiento;
        const bool recortado = palabras.size() != segmento.cuantas;
        if (recortado && palabras.empty()) continue;
        segmento.t0 += corrimiento;
        segmento.t1 += corrimiento;
        segmento.primera = unida.palabras.size();
        segmento.cuantas = palabras.size();
        for (proyecto::Palabra palabra : palabras) {
            palabra.t0 += corrimiento;
            palabra.t1 += corrimiento;
            unida.palabras.push_back(std::move(palabra));
        }
        if (recortado) segmento.texto = texto_de(palabras);
        unida.segmentos.push_back(std::move(segmento));
    }
    transcripcion.segmentos = std::move(unida.segmentos);
    transcripcion.palabras = std::move(unida.palabras);
}

/// Puts every time of `transcripcion` within a sound `duracion` seconds long. The decoder times
/// what it writes within its half minute, which may run on past the sound's end: a word placed
/// there lies where nothing was said, and so where its voice is not.
void dentro_del_sonido(Transcripcion& transcripcion, double duracion) {
    const auto dentro = [&](double& t) { t = std::clamp(t, 0.0, duracion); };
    for (Segmento& segmento : transcripcion.segmentos) {
        dentro(segmento.t0);
        dentro(segmento.t1);
    }
    for (Palabra& palabra : transcripcion.palabras) {
        dentro(palabra.t0);
        dentro(palabra.t1);
    }
}

/// Takes out the segments of `transcripcion` that lie within `tramo`, and their words.
void quitar(Transcripcion& transcripcion, const proyecto::Tramo& tramo) {
    constexpr double margen = 1e-6;
    Transcripcion queda{.idioma = transcripcion.idioma};
    for (const auto& segmento : transcripcion.segmentos) {
        if (segmento.t0 >= tramo.desde - margen && segmento.t1 <= tramo.hasta + margen) continue;
        const auto palabras =
            std::span(transcripcion.palabras).subspan(segmento.primera, segmento.cuantas);
        queda.segmentos.push_back(segmento);
        queda.segmentos.back().primera = queda.palabras.size();
        queda.palabras.insert(queda.palabras.end(), palabras.begin(), palabras.end());
    }
    transcripcion.segmentos = std::move(queda.segmentos);
    transcripcion.palabras = std::move(queda.palabras);
}

/// Where a stretch of the take lies, and where it lies among the stretches heard with it; samples.
struct LugarDelTramo {
    size_t desde = 0;
    size_t hasta = 0;
    size_t junto = 0;

    double largo() const { return segundos_de(hasta - desde); }
};

/// What one run heard of the stretches laid one after another at `lugares`, parted by stretch,
/// each with times from its own start, as if it had been heard alone. A word belongs to the
/// stretch that its middle lies nearest to; a segment whose words lie in two of them is split.
std::vector<Transcripcion> repartir(const Transcripcion& oida,
                                    std::span<const LugarDelTramo> lugares) {
    std::vector<Transcripcion> partes(lugares.size(), Transcripcion{.idioma = oida.idioma});
    const auto cual = [&](double t) {
        size_t i = 0;
        while (i + 1 < lugares.size() &&
               t >= segundos_de(lugares[i].junto + (lugares[i].hasta - lugares[i].desde)) +
                        quietud_entre_tramos / 2)
            ++i;
        return i;
    };
    const auto anadir = [&](size_t i, Segmento segmento, std::span<const Palabra> palabras) {
        const double corrimiento = segundos_de(lugares[i].junto);
        const auto en_tramo = [&](double t) {
            return std::clamp(t - corrimiento, 0.0, lugares[i].largo());
        };
        Transcripcion& parte = partes[i];
        segmento.t0 = en_tramo(segmento.t0);
        segmento.t1 = en_tramo(segmento.t1);
        segmento.primera = parte.palabras.size();
        segmento.cuantas = palabras.size();
        for (Palabra palabra : palabras) {
            palabra.t0 = en_tramo(palabra.t0);
            palabra.t1 = en_tramo(palabra.t1);
            parte.palabras.push_back(std::move(palabra));
        }
        parte.segmentos.push_back(std::move(segmento));
    };
    for (const Segmento& segmento : oida.segmentos) {
        const auto palabras = std::span(oida.palabras).subspan(segmento.primera, segmento.cuantas);
        const auto de = [&](const Palabra& palabra) { return cual((palabra.t0 + palabra.t1) / 2); };
        if (palabras.empty() || de(palabras.front()) == de(palabras.back())) {
            anadir(palabras.empty() ? cual(segmento.t0) : de(palabras.front()), segmento, palabras);
            continue;
        }
        for (size_t desde = 0, hasta = 0; desde < palabras.size(); desde = hasta) {
            while (hasta < palabras.size() && de(palabras[hasta]) == de(palabras[desde])) ++hasta;
            const auto suyas = palabras.subspan(desde, hasta - desde);
            anadir(de(suyas.front()), {suyas.front().t0, suyas.back().t1, texto_de(suyas)}, suyas);
        }
    }
    return partes;
}

/// What the recogniser hears in one pass: a run no longer than this costs one pass however short.
constexpr double ventana_del_reconocedor = 30;

/// Where stretches are heard together in one run: one after another, with a known quiet between.
struct Corrida {
    std::vector<LugarDelTramo> lugares;
    std::vector<size_t> tramos;  ///< Which of the stretches each of them is.
    size_t largo = 0;
};

/// Stretches `largos` samples long shared out among runs of at most `cabe` samples, with `quietud`
/// between two stretches: each run as the stretches it holds, by their place in `largos`. Taken in
/// `orden`, each goes to the last run, or with `en_cualquiera` to the first that has room for it,
/// and otherwise to a run of its own.
std::vector<std::vector<size_t>> agrupar(std::span<const size_t> largos,
                                         std::span<const size_t> orden, size_t quietud, size_t cabe,
                                         bool en_cualquiera) {
    std::vector<std::vector<size_t>> grupos;
    std::vector<size_t> llenos;
    for (const size_t i : orden) {
        size_t g = grupos.size();
        for (size_t n = en_cualquiera || g == 0 ? 0 : g - 1;
             n < grupos.size() && g == grupos.size(); ++n)
            if (llenos[n] + quietud + largos[i] <= cabe) g = n;
        if (g == grupos.size()) {
            grupos.emplace_back();
            llenos.push_back(0);
        } else {
            llenos[g] += quietud;
        }
        grupos[g].push_back(i);
        llenos[g] += largos[i];
    }
    return grupos;
}

/// The runs that hear `tramos` of a take of `muestras` samples again. Since a run of the
/// recogniser costs a whole pass over half a minute however short it is, stretches are heard
/// together as long as they fit in one pass; a stretch heard alone is heard as it stands. Taken in
/// order, a long stretch may leave no room for a short one after it that an earlier run has room
/// for: where taking the longest first, each into the first run with room for it, leaves fewer
/// runs, they are shared so. Within a run the stretches keep the take's order.
std::vector<Corrida> corridas_de(std::span<const Tramo> tramos, size_t muestras) {
    std::vector<LugarDelTramo> lugares;
    std::vector<size_t> largos, en_orden;
    for (size_t i = 0; i < tramos.size(); ++i) {
        const size_t desde = std::min(muestra_de(tramos[i].desde), muestras);
        const size_t hasta = std::min(muestra_de(tramos[i].hasta), muestras);
        lugares.push_back({desde, std::max(desde, hasta)});
        largos.push_back(lugares.back().hasta - desde);
        if (hasta > desde) en_orden.push_back(i);
    }
    const size_t quietud = muestra_de(quietud_entre_tramos);
    const size_t cabe = muestra_de(ventana_del_reconocedor);
    auto grupos = agrupar(largos, en_orden, quietud, cabe, false);
    std::vector<size_t> de_mas_largo = en_orden;
    std::ranges::stable_sort(de_mas_largo, std::ranges::greater{},
                             [&](size_t i) { return largos[i]; });
    if (auto apretados = agrupar(largos, de_mas_largo, quietud, cabe, true);
        apretados.size() < grupos.size()) {
        for (auto& grupo : apretados) std::ranges::sort(grupo);
        std::ranges::sort(apretados, {}, [](const auto& grupo) { return grupo.front(); });
        grupos = std::move(apretados);
    }

    std::vector<Corrida> corridas;
    for (const auto& grupo : grupos) {
        Corrida& corrida = corridas.emplace_back();
        for (const size_t i : grupo) {
            if (!corrida.lugares.empty()) corrida.largo += quietud;
            corrida.lugares.push_back({lugares[i].desde, lugares[i].hasta, corrida.largo});
            corrida.tramos.push_back(i);
            corrida.largo += largos[i];
        }
    }
    return corridas;
}

/// What hearing `tramos` of a take of `muestras` samples again costs, as `coste_de_oir` counts.
double coste_de_oir_otra_vez(std::span<const Tramo> tramos, size_t muestras) {
    double coste = 0;
    for (const Corrida& corrida : corridas_de(tramos, muestras))
        coste += coste_de_oir(segundos_de(corrida.largo));
    return coste;
}

/// Each of `tramos` of the take heard again, with times from its own start, in the runs that
/// `corridas_de` makes. Where that leaves more than one run, they go on at once as `repaso`
/// allows.
Resultado<std::vector<Transcripcion>> oir_tramos(std::span<const float> muestras,
                                                 std::span<const Tramo> tramos,
                                                 const std::string& idioma, const Oir& oir,
                                                 const Repaso& repaso, const Progreso& progreso) {
    const std::vector<Corrida> corridas = corridas_de(tramos, muestras.size());
    std::vector<std::vector<float>> juntas(corridas.size());
    std::vector<std::span<const float>> oidas;
    for (size_t n = 0; n < corridas.size(); ++n) {
        const Corrida& corrida = corridas[n];
        if (corrida.lugares.size() == 1) {
            oidas.push_back(muestras.subspan(corrida.lugares[0].desde, corrida.largo));
            continue;
        }
        juntas[n].resize(corrida.largo, 0.0f);
        for (const LugarDelTramo& lugar : corrida.lugares)
            std::copy(muestras.begin() + static_cast<ptrdiff_t>(lugar.desde),
                      muestras.begin() + static_cast<ptrdiff_t>(lugar.hasta),
                      juntas[n].begin() + static_cast<ptrdiff_t>(lugar.junto));
        oidas.push_back(juntas[n]);
    }
    const bool juntos = oidas.size() > 1 && repaso.a_la_vez > 1 && repaso.oir;
    const auto oido = INTENTAR(oir_a_la_vez(oidas, idioma, juntos ? repaso.oir : oir,
                                            juntos ? repaso.a_la_vez : 1, progreso));

    std::vector<Transcripcion> partes(tramos.size());
    for (size_t n = 0; n < corridas.size(); ++n) {
        auto repartidas = repartir(oido[n], corridas[n].lugares);
        for (size_t j = 0; j < corridas[n].tramos.size(); ++j)
            partes[corridas[n].tramos[j]] = std::move(repartidas[j]);
    }
    return partes;
}

/// The voice left unheard between the segments that a run has written so far, `oidos`, with the
/// decoder's own times, as `voz_sin_oir` finds it: none after the last, which is still to come.
std::vector<Tramo> sin_oir_hasta_ahora(std::span<const Tramo> oidos, const Silencios& voz) {
    Transcripcion escrita;
    double hasta = 0;
    for (const Tramo& oido : oidos) {
        escrita.segmentos.push_back({oido.desde, oido.hasta, "", 0, 0});
        hasta = std::max(hasta, oido.hasta);
    }
    auto tramos = voz_sin_oir(escrita, voz, voz_que_se_oye);
    std::erase_if(tramos, [&](const Tramo& tramo) { return tramo.desde >= hasta; });
    return tramos;
}

}  // namespace

std::vector<proyecto::Tramo> voz_sin_oir(const Transcripcion& transcripcion,
                                         const Silencios& silencios, double minimo) {
    const std::vector<proyecto::Tramo> voz = silencios::entre_pausas(silencios);

    // A word is said within one run of voice, and no quiet of a pause's length lies inside it.
    // The recogniser often runs a word's end on over the quiet after it, into voice that it
    // heard nothing of: where the word's end lies in voice that starts after the word does, that
    // voice is not the word's.
    constexpr double pausa_entre_palabras = 0.25;
    const auto oida_hasta = [&](const proyecto::Palabra& palabra) {
        const auto final =
            silencios::voz_seguida(silencios, palabra.t1, palabra.t1, pausa_entre_palabras);
        return final && final->desde > palabra.t0 ? final->desde : palabra.t1;
    };

    // What each segment heard: from its first word to its last, which the alignment places;
    // the segment's own times are the decoder's guess, often to the second.
    std::vector<proyecto::Tramo> oidos;
    for (const auto& segmento : transcripcion.segmentos) {
        const auto palabras =
            std::span(transcripcion.palabras).subspan(segmento.primera, segmento.cuantas);
        if (palabras.empty()) {
            oidos.push_back({segmento.t0, segmento.t1});
            continue;
        }
        oidos.push_back(
            {palabras.front().t0, std::max(palabras.front().t0, oida_hasta(palabras.back()))});
    }
    std::ranges::sort(oidos, {}, &proyecto::Tramo::desde);

    // The voice in each gap between them. The alignment may place a word's edge some way off
    // its voice: only an unbroken run of voice that far from any word heard counts as unheard.
    constexpr double holgura = 0.5;
    std::vector<proyecto::Tramo> sin_oir;
    double oido = 0;
    for (size_t i = 0; i <= oidos.size(); ++i) {
        const proyecto::Tramo hueco{oido, i < oidos.size() ? oidos[i].desde : silencios.duracion};
        if (i < oidos.size()) oido = std::max(oido, oidos[i].hasta);
        const proyecto::Tramo lejos{i > 0 ? hueco.desde + holgura : 0,
                                    i < oidos.size() ? hueco.hasta - holgura : hueco.hasta};
        std::optional<proyecto::Tramo> dentro;
        bool seguida = false;
        for (const proyecto::Tramo& tramo : voz) {
            const proyecto::Tramo parte{std::max(tramo.desde, hueco.desde),
                                        std::min(tramo.hasta, hueco.hasta)};
            if (parte.duracion() <= 0) continue;
            dentro = dentro ? proyecto::Tramo{dentro->desde, parte.hasta} : parte;
            seguida =
                seguida ||
                std::min(parte.hasta, lejos.hasta) - std::max(parte.desde, lejos.desde) >= minimo;
        }
        if (dentro && seguida) sin_oir.push_back(*dentro);
    }
    return sin_oir;
}

std::vector<proyecto::Tramo> palabras_sin_colocar(const Transcripcion& transcripcion,
                                                  double duracion) {
    const auto& palabras = transcripcion.palabras;
    const auto& segmentos = transcripcion.segmentos;
    std::vector<proyecto::Tramo> tramos;
    for (size_t desde = 0, hasta = 0; desde < palabras.size(); desde = hasta) {
        while (hasta < palabras.size() && palabras[hasta].t0 - palabras[desde].t0 < un_instante &&
               palabras[hasta].t1 - palabras[hasta].t0 < un_instante)
            ++hasta;
        if (hasta == desde) ++hasta;
        if (hasta - desde < palabras_de_un_colapso) continue;
        const auto segmento = std::ranges::find_if(segmentos, [&](const proyecto::Segmento& s) {
            return desde >= s.primera && desde < s.primera + s.cuantas;
        });
        if (segmento == segmentos.end()) continue;
        const proyecto::Tramo tramo{segmento->t0,
                                    std::next(segmento) == segmentos.end()
                                        ? duracion
                                        : std::max(std::next(segmento)->t1, segmento->t1)};
        if (tramos.empty() || tramo.desde >= tramos.back().hasta) tramos.push_back(tramo);
    }
    return tramos;
}

Resultado<Transcripcion> oir_toda(std::span<const float> muestras, const Silencios& voz,
                                  const std::string& idioma, const Oir& oir_tramo,
                                  const ProgresoEtapa& progreso, const Repaso& repaso,
                                  const OirDiciendo& primera_escucha) {
    const double duracion = segundos_de(muestras.size());
    // Finding the language costs half a pass more.
    AvanceDeLaEscucha avance(progreso, coste_de_oir(duracion) + (idioma == "auto" ? .5 : 0));
    avance.primera(Etapa::Carga, 0);
    // The stages of the first hearing follow on from one another: one that its run tells again
    // out of order is told as the last one told.
    Etapa primera = Etapa::Carga;
    const ProgresoEtapa al_oir = [&](Etapa etapa, float fraccion) {
        primera = std::clamp(std::max(primera, etapa), Etapa::Carga, Etapa::Transcripcion);
        avance.primera(primera, fraccion);
    };
    std::vector<Tramo> oidos;
    const AlOir al_escribir = [&](const Tramo& segmento) {
        oidos.push_back(segmento);
        avance.por_oir_otra_vez(
            coste_de_oir_otra_vez(sin_oir_hasta_ahora(oidos, voz), muestras.size()));
    };
    auto transcripcion =
        INTENTAR(primera_escucha ? primera_escucha(muestras, idioma, al_oir, al_escribir)
                                 : oir_tramo(muestras, idioma, al_oir));
    dentro_del_sonido(transcripcion, duracion);
    // The recogniser may end a window at a pause and go on from the next window, leaving the
    // voice between unheard, or reach a window's end with words it places nowhere: that voice is
    // heard again on its own, and what that leaves too, as long as each try starts further on.
    // Words placed nowhere give way to what is heard there again, unless it fares no better.
    // Each round takes of what is left of hearing again as much as it costs beside what is
    // known to follow it: the voice that the first hearing left unheard, after the words it
    // placed nowhere, and a tenth of itself after that, for what a round may still leave.
    const double despues_de_colocar =
        coste_de_oir_otra_vez(voz_sin_oir(transcripcion, voz, voz_que_se_oye), muestras.size());
    std::vector<double> probados;
    double repasado = 0;
    for (bool otra = true, primera = true; otra; primera = false) {
        auto tramos = primera ? palabras_sin_colocar(transcripcion, duracion)
                              : voz_sin_oir(transcripcion, voz, voz_que_se_oye);
        otra = primera;
        std::erase_if(tramos, [&](const Tramo& tramo) {
            return std::ranges::any_of(probados,
                                       [&](double t) { return std::abs(t - tramo.desde) < 0.1; });
        });
        if (tramos.empty()) continue;
        if (!primera) std::ranges::transform(tramos, std::back_inserter(probados), &Tramo::desde);
        const double coste = coste_de_oir_otra_vez(tramos, muestras.size());
        const double despues = primera ? despues_de_colocar : coste / 10;
        const double desde_ronda =
            std::exchange(repasado, repasado + (1 - repasado) * coste / (coste + despues));
        avance.otra_vez(static_cast<float>(desde_ronda));
        const Progreso ronda = [&](uint64_t hecho, uint64_t total) {
            avance.otra_vez(static_cast<float>(desde_ronda + (repasado - desde_ronda) *
                                                                 base::fraccion(hecho, total)));
        };
        const auto oidas =
            INTENTAR(oir_tramos(muestras, tramos, transcripcion.idioma, oir_tramo, repaso, ronda));
        for (size_t i = 0; i < tramos.size(); ++i) {
            const Tramo& tramo = tramos[i];
            const Transcripcion& oida = oidas[i];
            const double corrimiento =
                segundos_de(std::min(muestra_de(tramo.desde), muestras.size()));
            if (primera) {
                if (oida.palabras.empty() ||
                    !palabras_sin_colocar(oida, tramo.hasta - corrimiento).empty())
                    continue;
                quitar(transcripcion, tramo);
            } else {
                otra = otra || !oida.segmentos.empty();
            }
            intercalar(transcripcion, oida, tramo, corrimiento);
        }
    }
    avance.terminar();
    return transcripcion;
}

}  // namespace tovel::voz
