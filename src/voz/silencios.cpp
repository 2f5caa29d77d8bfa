#include "voz/silencios.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/biquad.hpp"
#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "voz/sonidos_sueltos.hpp"
#include "voz/vaivenes_del_ruido.hpp"
#include "voz/vocales_sin_agudos.hpp"

namespace tovel::voz {

double silencios::percentil(std::vector<double> valores, double p) {
    const auto lugar = base::saturar<size_t>(std::round((valores.size() - 1) * p / 100));
    const auto elegido =
        valores.begin() + static_cast<ptrdiff_t>(std::min(lugar, valores.size() - 1));
    std::ranges::nth_element(valores, elegido);
    return *elegido;
}

namespace {

using proyecto::Tramo;

struct Ventanas {
    double largo;
    double salto;
};
constexpr Ventanas gruesas{0.02, 0.01};
constexpr Ventanas finas{0.005, 0.002};

/// So that rounding does not decide about a stretch of exactly the minimum length.
constexpr double holgura = 1e-9;

size_t en_muestras(double segundos, unsigned frecuencia) {
    return std::max<size_t>(base::saturar<size_t>(std::round(segundos * frecuencia)), 1);
}

/// The mean power, in dB, of every whole window of `muestra(0)` to `muestra(total - 1)`.
template <class Real>
std::vector<Real> niveles(size_t total, size_t largo, size_t salto, auto muestra) {
    std::vector<Real> db;
    db.reserve(total / salto + 1);
    for (size_t desde = 0; desde + largo <= total; desde += salto) {
        Real suma = 0;
        for (size_t i = desde; i < desde + largo; ++i) suma += Real(muestra(i)) * muestra(i);
        db.push_back(10 * std::log10(std::max(Real(1e-12), suma / Real(largo))));
    }
    return db;
}

std::vector<double> energia_db(size_t total, unsigned frecuencia, auto muestra) {
    const size_t largo = std::min(en_muestras(gruesas.largo, frecuencia), total);
    return niveles<double>(total, largo, en_muestras(gruesas.salto, frecuencia), muestra);
}

std::vector<float> envolvente_fina(size_t total, unsigned frecuencia, auto muestra) {
    return niveles<float>(total, en_muestras(finas.largo, frecuencia),
                          en_muestras(finas.salto, frecuencia), muestra);
}

/// The window of a fine envelope, not empty, that lies nearest the time `t`.
size_t ventana_fina(std::span<const float> envolvente, double t) {
    const auto ventana =
        base::saturar<size_t>(std::round(std::max(t - finas.largo / 2, 0.0) / finas.salto));
    return std::min(ventana, envolvente.size() - 1);
}

double umbral_de_voz(double ruido, double voz, const ParametrosSilencios& p) {
    if (voz - ruido >= p.contraste_minimo_db) {
        return std::max(ruido + p.sobre_ruido_db, p.umbral_minimo_db);
    }
    return ruido < p.piso_voz_db ? voz + 1 : ruido - p.histeresis_db - 10;
}

/// No microphone gives digital silence. A take that holds some, and scraps far quieter than any
/// voice among it, has been through noise suppression. One made with clean pauses goes from voice
/// to nothing at once, but for the few windows that a resampler's ringing leaves beside the voice:
/// a scrap with digital silence on both sides, no voice in it, is none of those, however few of
/// them a gate that closes the pauses to nothing lets through.
bool suprimida(const std::vector<double>& energia, double voz) {
    constexpr double silencio_digital_db = -100;
    constexpr double restos_bajo_la_voz_db = 30;
    const auto digital = [](double db) { return db <= silencio_digital_db; };
    const auto resto = [&](double db) { return db <= voz - restos_bajo_la_voz_db; };
    const auto digitales = std::ranges::count_if(energia, digital);
    const auto restos =
        std::ranges::count_if(energia, [&](double db) { return !digital(db) && resto(db); });
    if (digitales == 0) return false;
    if (5 * restos >= digitales) return true;
    for (auto i = std::ranges::find_if(energia, digital); i != energia.end();) {
        const auto sonido = std::find_if_not(i, energia.end(), digital);
        const auto fin = std::find_if(sonido, energia.end(), digital);
        if (sonido != fin && fin != energia.end() && std::all_of(sonido, fin, resto)) return true;
        i = fin;
    }
    return false;
}

/// Noise suppression leaves pauses that flicker between digital silence and scraps of noise as loud
/// as soft speech, so no floor lies under the voice. But the scraps are dull, while speech keeps
/// its highs: on the energies of the highs a threshold well below the loudest voice parts them.
double umbral_de_agudos(const std::vector<double>& agudos, const ParametrosSilencios& p) {
    constexpr double restos_bajo_la_voz_db = 36;
    const double voz = silencios::percentil(agudos, 99);
    return std::max(umbral_de_voz(silencios::percentil(agudos, p.percentil_ruido), voz, p),
                    voz - restos_bajo_la_voz_db + p.sobre_ruido_db);
}

/// The samples in the voice's range, above `graves_hz`. A rumble under it (traffic, a fan, a
/// room's slow swell) is no one's voice, yet it carries most of the power of such noise, and its
/// slow swings lift the level of a pause over the threshold for a while, where a word seems to run
/// on or to start early.
/// The take over `graves_hz`, filtered as it is read, sample after sample, and kept only as far
/// back as a window of the levels reaches: a long take is not copied whole to be measured.
class EnLaBanda {
public:
    EnLaBanda(std::span<const float> muestras, unsigned frecuencia, double graves_hz,
              size_t alcance)
        : muestras_(muestras),
          filtro_(audio::Biquad::paso_alto(graves_hz, frecuencia)),
          hechas_(alcance) {}

    /// The filtered sample `i`, no further back than the reach from the last one asked for.
    float operator()(size_t i) {
        for (; siguiente_ <= i; ++siguiente_) {
            hechas_[siguiente_ % hechas_.size()] =
                static_cast<float>(filtro_.filtrar(muestras_[siguiente_], memoria_));
            if (siguiente_ % 4096 == 0) memoria_.apagar_restos();
        }
        return hechas_[i % hechas_.size()];
    }

private:
    std::span<const float> muestras_;
    audio::Biquad filtro_;
    audio::Biquad::Memoria memoria_;
    std::vector<float> hechas_;
    size_t siguiente_ = 0;
};

/// Under the lowest voice's fundamental.
constexpr double graves_de_la_voz_hz = 80;

std::vector<float> en_la_banda_de_la_voz(std::span<const float> muestras, unsigned frecuencia) {
    EnLaBanda en_la_banda(muestras, frecuencia, graves_de_la_voz_hz, 1);
    std::vector<float> filtradas(muestras.size());
    for (size_t i = 0; i < muestras.size(); ++i) filtradas[i] = en_la_banda(i);
    return filtradas;
}

/// The level over the voice's fundamentals, where its harmonics and its consonants lie, by the
/// coarse windows: the swings of a rumble under them, which no voice makes, barely reach it.
std::vector<double> sobre_las_fundamentales(std::span<const float> muestras, unsigned frecuencia) {
    constexpr double fundamentales_hz = 300;  // over most voices' fundamental
    return energia_db(
        muestras.size(), frecuencia,
        EnLaBanda(muestras, frecuencia, fundamentales_hz, en_muestras(gruesas.largo, frecuencia)));
}

/// How far under the voice the quiet of a take must lie for its pauses to be told from speech.
constexpr double contraste_de_pausas_db = 30;

/// A rumble under the voice's range, which noise suppression leaves where it took the rest of
/// the noise away, holds the level of the pauses near the voice's; their highs still lie as far
/// under the voice's highs as pauses do. The voice is told by its highs there too.
bool retumbo_bajo_la_voz(const std::vector<double>& energia, const std::vector<double>& agudos,
                         double voz) {
    return voz - silencios::percentil(energia, 10) < contraste_de_pausas_db &&
           silencios::percentil(agudos, 99) - silencios::percentil(agudos, 10) >=
               contraste_de_pausas_db;
}

/// Whether the noise is too near the voice for pauses to be found: over the whole take, or in a
/// stretch of it, where the quietest moments are louder than the threshold that the quiet of the
/// rest of it sets.
bool ruido_cercano(const std::vector<double>& energia, double voz, double umbral) {
    constexpr size_t ventanas_por_tramo = 1000;  // ten seconds
    constexpr double percentil_de_la_calma = 1;
    constexpr double sobre_el_umbral_db = 3;
    if (voz - silencios::percentil(energia, 10) < contraste_de_pausas_db) return true;
    // A stretch at the end is judged when it holds half as many windows.
    for (size_t desde = 0; desde + ventanas_por_tramo / 2 <= energia.size();
         desde += ventanas_por_tramo) {
        const size_t hasta = std::min(desde + ventanas_por_tramo, energia.size());
        const std::vector<double> tramo(energia.begin() + static_cast<ptrdiff_t>(desde),
                                        energia.begin() + static_cast<ptrdiff_t>(hasta));
        if (silencios::percentil(tramo, percentil_de_la_calma) > umbral + sobre_el_umbral_db)
            return true;
    }
    return false;
}

std::vector<Tramo> tramos_con_voz(const std::vector<double>& energia, const Silencios& toma,
                                  const ParametrosSilencios& p) {
    const auto empieza = [&](double db) { return db > toma.umbral_db; };
    const auto acaba = [&](double db) { return db < toma.umbral_db - p.histeresis_db; };
    const auto tiempo = [&](auto ventana) { return (ventana - energia.begin()) * gruesas.salto; };

    std::vector<Tramo> tramos;
    for (auto desde = std::ranges::find_if(energia, empieza); desde != energia.end();) {
        const auto hasta = std::find_if(desde + 1, energia.end(), acaba);
        const Tramo voz{tiempo(desde), std::min(tiempo(hasta - 1) + gruesas.largo, toma.duracion)};
        if (voz.hasta - voz.desde >= p.voz_minima - holgura) tramos.push_back(voz);
        desde = std::find_if(hasta, energia.end(), empieza);
    }
    return tramos;
}

/// The level at window `i`, in dB, of the power evened out over `medio` windows on either side.
template <class Real>
double nivel_promediado(std::span<const Real> nivel, size_t i, size_t medio) {
    const size_t desde = base::restar(i, medio), hasta = std::min(i + medio, nivel.size() - 1);
    double potencia = 0;
    for (size_t k = desde; k <= hasta; ++k) potencia += std::pow(10.0, nivel[k] / 10);
    return 10 * std::log10(potencia / static_cast<double>(hasta - desde + 1));
}

/// Coarse windows: 0.12 s, longer than the fade of a vowel, the shortest quiet that starts a pause.
constexpr size_t calma_minima = 12;

/// How many of a pause's windows, quiet by its level (`por_nivel`) and by its highs
/// (`por_agudos`), lie before the first that starts a quiet of 0.12 s or longer, from the pause's
/// start, or from its end `al_reves`; all of them where it has none. A quiet shorter than the
/// closure of a stop at a slow pace, then a sound in the highs no longer than a consonant cluster
/// and quiet again, is the word's closure and its last consonant («Perhaps», «helps»), or its first
/// before the closure of the stop it opens on («Stones»), or its «h» before a vowel as soft as the
/// noise («Have»): over a noise near the voice, the level shows neither, and the quiet of the pause
/// lies past the consonant. The rest of that word may still fade into the noise beyond it.
size_t hasta_la_calma(const std::vector<bool>& por_nivel, const std::vector<bool>& por_agudos,
                      bool al_reves) {
    constexpr size_t de_cierre = 20;      // windows: the closure of a stop said slowly
    constexpr size_t de_consonante = 25;  // windows: «ps», «sts», «fs» said slowly
    const size_t total = por_nivel.size();
    const auto ventana = [&](size_t i) { return al_reves ? total - 1 - i : i; };
    const auto callada = [&](size_t i) { return por_nivel[ventana(i)] && por_agudos[ventana(i)]; };
    const auto primera_calma = [&](size_t desde) {
        for (size_t i = desde, calladas = 0; i < total; ++i) {
            calladas = callada(i) ? calladas + 1 : 0;
            if (calladas == calma_minima) return i + 1 - calma_minima;
        }
        return total;
    };
    const size_t calma = primera_calma(0);
    size_t sonido = calma;
    while (sonido < total && callada(sonido)) ++sonido;
    if (sonido - calma >= de_cierre) return calma;
    size_t tras_el_sonido = sonido;
    bool en_agudos = false;
    for (; tras_el_sonido < total && !callada(tras_el_sonido); ++tras_el_sonido)
        en_agudos = en_agudos || !por_agudos[ventana(tras_el_sonido)];
    if (!en_agudos || tras_el_sonido - sonido > de_consonante ||
        primera_calma(tras_el_sonido) != tras_el_sonido)
        return calma;
    return tras_el_sonido;
}

/// Over a noise near the voice, the soft edges of a word lie under the threshold though over the
/// noise, and a pause that starts at the threshold takes them: a falling last syllable shows in
/// the level, a consonant with no voice («planks», «minutes») only in the highs, where a room's
/// noise is far steadier than its rumble. The quiet of a pause is its own noise: it starts where
/// both, each evened out over a few windows, first stay down at the levels that the pause mostly
/// has, for longer than the fade of a vowel and the closure of a stop before a consonant within a
/// word, and ends where they last do. None where the pause never stays down so long. An end of
/// the take has no word beside it to move from. Where even the loudest of the voice within a
/// syllable beside the pause stands less over that noise than the threshold stands over the take's
/// floor, the threshold barely heard a voice already fading into the noise: the rest of its fade
/// lies under it, a soft last syllable, a final «s», a quiet first sound, that no level shows.
/// Where that word ends cannot be told, and the pause keeps clear of its voice by a syllable
/// more; what is left is a pause only where it is still as long as the shortest silence, since the
/// level shows nothing that tells it from a stretch of such voice. `ruido`, where given, tells of
/// each window whether it holds only the noise, whose swings are the pause's own; `se_mece`, that
/// the noise swings alone somewhere in the take, so that such a run reaching a word is one too.
std::optional<Tramo> a_la_calma(std::span<const double> energia, std::span<const double> agudos,
                                Tramo hueco, bool tras_voz, bool ante_voz,
                                const ParametrosSilencios& p, std::span<const char> ruido,
                                bool se_mece) {
    constexpr size_t medio = 2;  // windows on either side evened out: 60 ms in all
    // How far the noise's own level flickers over the level it mostly has, in all and in the highs.
    constexpr double sobre_la_calma_db = 2.5;
    constexpr double sobre_la_calma_de_agudos_db = 1.5;
    // The windows that lie wholly within the pause.
    const auto primera = base::saturar<size_t>(std::ceil(hueco.desde / gruesas.salto - holgura));
    const auto tras_la_ultima =
        std::min(base::saturar<size_t>((hueco.hasta - gruesas.largo) / gruesas.salto + holgura) + 1,
                 energia.size());
    if (tras_la_ultima < primera + calma_minima) return std::nullopt;
    // The level that the pause mostly has, and the windows that stay down near it.
    const auto en_calma = [&](std::span<const double> niveles, double sobre_db) {
        std::vector<double> promediados;
        for (size_t i = primera; i < tras_la_ultima; ++i)
            promediados.push_back(nivel_promediado(niveles, i, medio));
        const double suyo = silencios::percentil(promediados, 50);
        std::vector<bool> calma;
        for (const double nivel : promediados) calma.push_back(nivel <= suyo + sobre_db);
        return std::pair{suyo, calma};
    };
    auto [calma_db, por_nivel] = en_calma(energia, sobre_la_calma_db);
    silencios::calmar_vaivenes(por_nivel, ruido.subspan(std::min(primera, ruido.size())), se_mece);
    const auto por_agudos = en_calma(agudos, sobre_la_calma_de_agudos_db).second;
    constexpr double silaba = 0.25;  // s: as a slow speaker says one
    const auto de_silaba = base::saturar<size_t>(std::lround(silaba / gruesas.salto));
    const auto fundida = [&](size_t desde, size_t hasta) {
        double voz = -std::numeric_limits<double>::infinity();
        for (size_t i = desde; i < std::min(hasta, energia.size()); ++i)
            voz = std::max(voz, nivel_promediado(energia, i, medio));
        return voz - calma_db < p.sobre_ruido_db;
    };
    const bool fundida_antes = tras_voz && fundida(base::restar(primera, de_silaba), primera);
    const bool fundida_despues = ante_voz && fundida(tras_la_ultima, tras_la_ultima + de_silaba);
    const size_t total = por_nivel.size();
    const size_t antes = hasta_la_calma(por_nivel, por_agudos, false);
    if (antes == total) return std::nullopt;
    const size_t despues = hasta_la_calma(por_nivel, por_agudos, true);
    const auto centro = [&](size_t i) {
        return static_cast<double>(primera + i) * gruesas.salto + gruesas.largo / 2;
    };
    Tramo calma{tras_voz ? std::max(centro(antes), hueco.desde) : hueco.desde,
                ante_voz ? std::min(centro(total - 1 - despues), hueco.hasta) : hueco.hasta};
    if (fundida_antes) calma.desde += silaba;
    if (fundida_despues) calma.hasta -= silaba;
    if ((fundida_antes || fundida_despues) && calma.duracion() < p.minimo - holgura)
        return std::nullopt;
    return calma;
}

/// The pauses between stretches of voice; with `agudos`, the level of the highs by the coarse
/// windows as `energia` is the level in all, each pulled in to its quiet.
std::vector<Tramo> huecos(const std::vector<Tramo>& voz, const std::vector<double>& energia,
                          const std::vector<double>* agudos, const Silencios& toma,
                          const ParametrosSilencios& p, std::span<const char> ruido = {},
                          bool se_mece = false) {
    std::vector<Tramo> tramos;
    for (size_t i = 0; i <= voz.size(); ++i) {
        const bool tras_voz = i > 0;
        const bool ante_voz = i < voz.size();
        Tramo hueco{tras_voz ? voz[i - 1].hasta : 0, ante_voz ? voz[i].desde : toma.duracion};
        if (hueco.hasta - hueco.desde < p.minimo - holgura) continue;
        if (agudos) {
            const auto calma =
                a_la_calma(energia, *agudos, hueco, tras_voz, ante_voz, p, ruido, se_mece);
            if (!calma) continue;
            hueco = *calma;
        }
        if (tras_voz) hueco.desde += p.margen_despues;
        if (ante_voz) hueco.hasta -= p.margen_antes;
        if (hueco.hasta - hueco.desde > 0.001) tramos.push_back(hueco);
    }
    return tramos;
}

/// The level up to which one of the windows from `primera` to `ultima` counts as quiet.
float limite_de_calma(std::span<const float> envolvente, size_t primera, size_t ultima) {
    constexpr float callado_db = -55;
    const auto [menor, mayor] =
        std::ranges::minmax(envolvente.subspan(primera, ultima - primera + 1));
    const float limite = menor < callado_db ? callado_db : menor + 4;
    return mayor < callado_db ? limite : std::min(limite, mayor - 12);
}

double centro_de(size_t ventana) {
    return static_cast<double>(ventana) * finas.salto + finas.largo / 2;
}

double merito(Tramo pausa, double objetivo) {
    const double distancia = std::max({pausa.desde - objetivo, objetivo - pausa.hasta, 0.0});
    return std::min(pausa.hasta - pausa.desde + finas.salto, 0.25) - 0.5 * distancia;
}

}  // namespace

JSON_DEFINIR(
    ParametrosSilencios,
    json::registro("ParametrosSilencios", json::campo("minimo", &ParametrosSilencios::minimo),
                   json::campo("margen_antes", &ParametrosSilencios::margen_antes),
                   json::campo("margen_despues", &ParametrosSilencios::margen_despues),
                   json::campo("sobre_ruido_db", &ParametrosSilencios::sobre_ruido_db),
                   json::campo("histeresis_db", &ParametrosSilencios::histeresis_db),
                   json::campo("percentil_ruido", &ParametrosSilencios::percentil_ruido),
                   json::campo("umbral_minimo_db", &ParametrosSilencios::umbral_minimo_db),
                   json::campo("voz_minima", &ParametrosSilencios::voz_minima),
                   json::campo("contraste_minimo_db", &ParametrosSilencios::contraste_minimo_db),
                   json::campo("piso_voz_db", &ParametrosSilencios::piso_voz_db)))

Resultado<> ParametrosSilencios::validar() const {
    const struct {
        std::string_view clave;
        double valor, desde, hasta;
    } rangos[] = {
        {"minimo", minimo, 0.05, 60},
        {"margen_antes", margen_antes, 0, 2},
        {"margen_despues", margen_despues, 0, 2},
        {"sobre_ruido_db", sobre_ruido_db, 0.5, 40},
        {"histeresis_db", histeresis_db, 0, 20},
        {"percentil_ruido", percentil_ruido, 0, 100},
        {"umbral_minimo_db", umbral_minimo_db, -120, 0},
        {"voz_minima", voz_minima, 0, 1},
        {"contraste_minimo_db", contraste_minimo_db, 0, 60},
        {"piso_voz_db", piso_voz_db, -120, 0},
    };
    for (const auto& [clave, valor, desde, hasta] : rangos) {
        if (valor >= desde && valor <= hasta) continue;
        return fallo("{} = {}: tiene que estar entre {} y {}", clave, base::texto_corto(valor),
                     base::texto_corto(desde), base::texto_corto(hasta));
    }
    return {};
}

Silencios silencios::detectar(std::span<const float> muestras, unsigned frecuencia,
                              const ParametrosSilencios& parametros) {
    Silencios toma{.umbral_db = parametros.umbral_minimo_db,
                   .duracion = static_cast<double>(muestras.size()) / frecuencia};
    if (muestras.empty()) return toma;

    const auto muestra = [&](size_t i) { return muestras[i]; };
    const auto agudo = [&](size_t i) { return i == 0 ? 0.0f : muestras[i] - muestras[i - 1]; };
    auto energia = energia_db(muestras.size(), frecuencia, muestra);
    toma.ruido_db = silencios::percentil(energia, parametros.percentil_ruido);
    const double voz = silencios::percentil(energia, 99);
    const auto agudos = energia_db(muestras.size(), frecuencia, agudo);
    toma.de_agudos = suprimida(energia, voz) || retumbo_bajo_la_voz(energia, agudos, voz);
    if (toma.de_agudos) {
        energia = agudos;
        toma.umbral_db = umbral_de_agudos(energia, parametros);
    } else {
        toma.umbral_db = umbral_de_voz(toma.ruido_db, voz, parametros);
        toma.ruido_cercano = ruido_cercano(energia, voz, toma.umbral_db);
    }
    toma.envolvente = envolvente_fina(muestras.size(), frecuencia, muestra);
    toma.envolvente_agudos = envolvente_fina(muestras.size(), frecuencia, agudo);
    if (toma.de_agudos) {
        toma.envolvente_de_la_voz =
            envolvente_fina(muestras.size(), frecuencia,
                            EnLaBanda(muestras, frecuencia, graves_de_la_voz_hz,
                                      en_muestras(finas.largo, frecuencia)));
    }
    toma.agudos_de_la_voz_db = silencios::agudos_bajo_la_voz(toma);
    auto con_voz =
        silencios::sin_sonidos_sueltos(tramos_con_voz(energia, toma, parametros), toma, voz);
    if (toma.de_agudos) {
        // The pauses that the highs find tell how far over its quiet the voice's range must stand.
        const auto pausas = huecos(con_voz, energia, nullptr, toma, parametros);
        const auto banda = energia_db(muestras.size(), frecuencia,
                                      EnLaBanda(muestras, frecuencia, graves_de_la_voz_hz,
                                                en_muestras(gruesas.largo, frecuencia)));
        energia = silencios::con_vocales_sin_agudos(std::move(energia), banda, pausas,
                                                    toma.umbral_db, gruesas.largo, gruesas.salto);
        con_voz =
            silencios::sin_sonidos_sueltos(tramos_con_voz(energia, toma, parametros), toma, voz);
    }
    // Where the take has no quiet to measure the noise by, nothing tells a swing of it.
    std::vector<char> ruido;
    bool se_mece = false;  // the noise swings over the threshold on its own somewhere
    if (!toma.de_agudos && voz - toma.ruido_db >= parametros.contraste_minimo_db) {
        ruido = silencios::solo_ruido(sobre_las_fundamentales(muestras, frecuencia), agudos);
        const auto vaivenes =
            silencios::vaivenes_del_ruido(con_voz, ruido, gruesas.largo, gruesas.salto);
        std::erase_if(con_voz, [&](const Tramo& tramo) {
            return std::ranges::find(vaivenes, tramo) != vaivenes.end();
        });
        se_mece = !vaivenes.empty();
    }
    toma.tramos = huecos(con_voz, energia, nullptr, toma, parametros);
    if (toma.ruido_cercano) {
        const auto voz_sin_vaivenes =
            se_mece ? silencios::sin_bordes_de_ruido(con_voz, ruido, gruesas.largo, gruesas.salto)
                    : con_voz;
        toma.en_calma =
            huecos(voz_sin_vaivenes, energia, &agudos, toma, parametros, ruido, se_mece);
    } else {
        toma.en_calma = toma.tramos;
    }
    toma.ruido_agudos_db = silencios::percentil(
        {toma.envolvente_agudos.begin(), toma.envolvente_agudos.end()}, parametros.percentil_ruido);
    return toma;
}

Silencios silencios::voz_de_las_palabras(std::span<const float> muestras, unsigned frecuencia) {
    auto toma = detectar(muestras, frecuencia, {});
    if (!toma.ruido_cercano) return toma;
    return detectar(en_la_banda_de_la_voz(muestras, frecuencia), frecuencia, {});
}

std::optional<double> silencios::pausa_cercana(const Silencios& silencios, double objetivo,
                                               double desde, double hasta,
                                               std::span<const Tramo> palabras, double cierre) {
    const auto& nivel = silencios.envolvente;
    const auto& agudos = silencios.envolvente_agudos;
    if (!(desde < hasta) || hasta < 0 || nivel.empty()) return std::nullopt;
    desde = std::max(desde, 0.0);

    const auto ventana_de = [&](double t) {
        const auto ventana = base::saturar<size_t>(std::round((t - finas.largo / 2) / finas.salto));
        return std::min(ventana, nivel.size() - 1);
    };
    const size_t primera = ventana_de(desde);
    const size_t ultima = ventana_de(hasta);
    const bool con_agudos = agudos.size() == nivel.size();
    const float limite = limite_de_calma(nivel, primera, ultima);
    const float limite_agudos = con_agudos ? limite_de_calma(agudos, primera, ultima) : 0;
    // After noise suppression, scraps of noise as loud as soft speech lie in every pause: only the
    // highs tell it.
    const bool por_nivel = !(con_agudos && silencios.de_agudos);
    const auto en_calma = [&](size_t i) {
        return (!por_nivel || nivel[i] <= limite) && (!con_agudos || agudos[i] <= limite_agudos);
    };

    constexpr double sonido = 0.03;  // s: a shorter one is no word's
    // A pause that crosses an end of the range is followed a while, to find its true middle.
    constexpr size_t alcance = 750;
    const size_t suelo = base::restar(primera, alcance);
    const size_t techo = std::min(ultima + alcance, nivel.size() - 1);
    std::optional<Tramo> mejor;
    for (size_t fin = primera; fin <= ultima; ++fin) {
        if (!en_calma(fin)) continue;
        size_t inicio = fin;
        while (inicio > suelo && en_calma(inicio - 1)) --inicio;
        while (fin < techo && en_calma(fin + 1)) ++fin;
        const Tramo pausa{centro_de(inicio), centro_de(fin)};
        // The word's voice lies on the near side of the quiet as well, as long as a sound at least:
        // the closure of a stop that starts a word is where that word starts.
        const double medio = (pausa.desde + pausa.hasta) / 2;
        const auto dentro = [&](const Tramo& palabra) {
            return medio > hasta
                       ? palabra.desde + sonido <= pausa.desde && pausa.hasta < palabra.hasta
                       : palabra.desde < pausa.desde && pausa.hasta + sonido <= palabra.hasta;
        };
        if (pausa.duracion() <= cierre && !(medio >= desde && medio <= hasta) &&
            std::ranges::any_of(palabras, dentro))
            continue;
        // A quiet as short as a closure, with voice on both sides of it, is the stop of a word
        // as often as a break between two: a longer one within the stretch is the pause.
        const auto rango = [&](const Tramo& una) {
            const bool de_cierre = cierre > 0 && una.duracion() <= cierre;
            return std::pair{!de_cierre, merito(una, objetivo)};
        };
        if (!mejor || rango(pausa) > rango(*mejor)) mejor = pausa;
    }
    if (!mejor) return std::nullopt;
    return std::clamp((mejor->desde + mejor->hasta) / 2, desde, hasta);
}

bool silencios::calma_en_agudos(const Silencios& silencios, double t0, double t1, double largo,
                                double bajo_db) {
    const auto& agudos = silencios.envolvente_agudos;
    if (agudos.empty()) return true;
    // The noise of the room is no hiss of a word: what lies near it is quiet.
    constexpr double sobre_ruido = 6;
    const double limite = std::max(bajo_db, silencios.ruido_agudos_db + sobre_ruido);
    const auto seguidas =
        std::max<size_t>(base::saturar<size_t>(std::lround(largo / finas.salto)), 1);
    size_t calladas = 0;
    for (size_t i = ventana_fina(agudos, t0), ultima = ventana_fina(agudos, t1); i <= ultima; ++i) {
        calladas = agudos[i] <= limite ? calladas + 1 : 0;
        if (calladas >= seguidas) return true;
    }
    return false;
}

std::optional<float> silencios::agudos_de(const Silencios& silencios, double t0, double t1) {
    const auto& agudos = silencios.envolvente_agudos;
    if (agudos.empty() || !(t0 < t1) || t1 < 0) return std::nullopt;
    const size_t primera = ventana_fina(agudos, t0), ultima = ventana_fina(agudos, t1);
    std::vector<float> niveles(agudos.begin() + static_cast<ptrdiff_t>(primera),
                               agudos.begin() + static_cast<ptrdiff_t>(ultima) + 1);
    const auto medio = niveles.begin() + static_cast<ptrdiff_t>(niveles.size() / 2);
    std::ranges::nth_element(niveles, medio);
    return *medio;
}

namespace {

std::span<const float> nivel_de_voz(const Silencios& silencios) {
    return silencios.de_agudos ? silencios.envolvente_agudos : silencios.envolvente;
}

/// The stretches of the fine envelope, of `total` windows, that sound from window `primera` to
/// `ultima`, each run on past them to its ends, parted by `hueco` seconds that do not.
std::vector<Tramo> tramos_que_suenan(size_t total, size_t primera, size_t ultima, double hueco,
                                     const auto& suena) {
    const auto largo_hueco = base::saturar<size_t>(std::lround(hueco / finas.salto));
    std::vector<Tramo> tramos;
    for (size_t i = primera; i <= ultima; ++i) {
        if (!suena(i)) continue;
        size_t desde = i, hasta = i;
        for (size_t j = desde, callada = 0; j > 0 && callada < largo_hueco;) {
            if (suena(--j)) {
                desde = j;
                callada = 0;
            } else {
                ++callada;
            }
        }
        for (size_t j = hasta, callada = 0; j + 1 < total && callada < largo_hueco;) {
            if (suena(++j)) {
                hasta = j;
                callada = 0;
            } else {
                ++callada;
            }
        }
        tramos.push_back({static_cast<double>(desde) * finas.salto,
                          static_cast<double>(hasta) * finas.salto + finas.largo});
        i = hasta;
    }
    return tramos;
}

}  // namespace

std::vector<Tramo> silencios::tramos_de_voz(const Silencios& silencios, double t0, double t1,
                                            double hueco, double relieve_db) {
    const auto nivel = nivel_de_voz(silencios);
    if (nivel.empty() || t1 < t0) return {};
    const size_t primera = ventana_fina(nivel, t0), ultima = ventana_fina(nivel, t1);
    const float mas_fuerte =
        *std::ranges::max_element(nivel.subspan(primera, ultima - primera + 1));
    const double umbral = std::max(silencios.umbral_db, mas_fuerte - relieve_db);
    return tramos_que_suenan(nivel.size(), primera, ultima, hueco,
                             [&](size_t i) { return nivel[i] > umbral; });
}

std::vector<Tramo> silencios::voz_sobre_el_ruido(const Silencios& silencios, double t0, double t1,
                                                 double hueco, double promedio, double minimo,
                                                 double relieve_db) {
    constexpr double cerca = 2;  // s: of the noise near the stretch, on either side
    const auto& nivel = silencios.envolvente;
    if (nivel.empty() || t1 < t0) return {};
    const auto medio = base::saturar<size_t>(std::lround(promedio / finas.salto / 2));
    const auto promediado = [&](size_t i) {
        return nivel_promediado(std::span<const float>(nivel), i, medio);
    };
    // The noise near the stretch may be louder than the take's floor: the threshold lies as far
    // over the floor of the level there as the take's lies over the take's.
    std::vector<double> cercanos;
    for (size_t i = ventana_fina(nivel, t0 - cerca), ultima = ventana_fina(nivel, t1 + cerca);
         i <= ultima; ++i)
        cercanos.push_back(promediado(i));
    double mas_fuerte = -std::numeric_limits<double>::infinity();
    for (size_t i = ventana_fina(nivel, t0), ultima = ventana_fina(nivel, t1); i <= ultima; ++i)
        mas_fuerte = std::max(mas_fuerte, promediado(i));
    const double umbral = std::max(
        {silencios.umbral_db,
         silencios::percentil(std::move(cercanos), 10) + silencios.umbral_db - silencios.ruido_db,
         mas_fuerte - relieve_db});
    auto tramos = tramos_que_suenan(nivel.size(), ventana_fina(nivel, t0), ventana_fina(nivel, t1),
                                    hueco, [&](size_t i) { return promediado(i) > umbral; });
    std::erase_if(tramos, [&](const Tramo& tramo) { return tramo.duracion() < minimo - holgura; });
    return tramos;
}

std::vector<Tramo> silencios::voz_sobre_su_ruido(const Silencios& silencios, double t0, double t1,
                                                 double hueco, double relieve_db) {
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    if (!silencios.ruido_cercano) return tramos_de_voz(silencios, t0, t1, hueco, relieve_db);
    return voz_sobre_el_ruido(silencios, t0, t1, hueco, promedio, sonido, relieve_db);
}

std::vector<Tramo> silencios::entre_pausas(const Silencios& silencios) {
    std::vector<Tramo> voz;
    double desde = 0;
    for (const Tramo& pausa : silencios.tramos) {
        if (pausa.desde > desde) voz.push_back({desde, pausa.desde});
        desde = pausa.hasta;
    }
    if (silencios.duracion > desde) voz.push_back({desde, silencios.duracion});
    return voz;
}

std::optional<Tramo> silencios::voz_seguida(const Silencios& silencios, double t0, double t1,
                                            double hueco) {
    const auto tramos = tramos_de_voz(silencios, t0, t1, hueco);
    if (tramos.empty()) return std::nullopt;
    return Tramo{tramos.front().desde, tramos.back().hasta};
}

double silencios::a_la_par(const Silencios& silencios, double una, double otra, double largo) {
    constexpr float rango_db = 40;  // under the loudest: deeper quiet is all alike
    const auto nivel = nivel_de_voz(silencios);
    const auto ventanas = base::saturar<size_t>(std::lround(largo / finas.salto));
    if (nivel.empty() || ventanas < 2) return 0;
    const size_t i = ventana_fina(nivel, una), j = ventana_fina(nivel, otra);
    if (std::max(i, j) + ventanas > nivel.size()) return 0;
    const auto primera = nivel.subspan(i, ventanas), segunda = nivel.subspan(j, ventanas);
    const float suelo =
        std::max(*std::ranges::max_element(primera), *std::ranges::max_element(segunda)) - rango_db;
    const auto media = [&](std::span<const float> valores) {
        double suma = 0;
        for (const float valor : valores) suma += std::max(valor, suelo);
        return suma / static_cast<double>(ventanas);
    };
    const double media_primera = media(primera), media_segunda = media(segunda);
    double conjunta = 0, de_primera = 0, de_segunda = 0;
    for (size_t k = 0; k < ventanas; ++k) {
        const double a = std::max(primera[k], suelo) - media_primera;
        const double b = std::max(segunda[k], suelo) - media_segunda;
        conjunta += a * b;
        de_primera += a * a;
        de_segunda += b * b;
    }
    if (!(de_primera > 0 && de_segunda > 0)) return 0;
    return conjunta / std::sqrt(de_primera * de_segunda);
}

}  // namespace tovel::voz
