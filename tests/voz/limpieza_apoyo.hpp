#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <span>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "base/texto.hpp"
#include "voz/limpieza.hpp"

// What the tests of the clean-up share: takes made of tones and syllables, the words
// heard in them, and the proposals that the clean-up makes on them.
namespace tovel::voz::pruebas_limpieza {

using apoyo::bien;
using apoyo::error_de;
using proyecto::Transcripcion;
using testing::ElementsAre;
using testing::IsEmpty;

/// A 16 kHz take over a faint hum: voice for the first length, a pause for the second, and so on.
inline Silencios detectar(std::initializer_list<double> largos,
                          const ParametrosSilencios& parametros = {}) {
    std::vector<float> toma;
    bool habla = true;
    for (const double largo : largos) {
        const auto tramo =
            apoyo::seno(200, largo, std::exchange(habla, !habla) ? 0.3f : 0.001f, 16000, 1);
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return silencios::detectar(toma, 16000, parametros);
}

inline auto va_de(double desde, double hasta, double error = 1e-6) {
    return testing::FieldsAre(testing::DoubleNear(desde, error), testing::DoubleNear(hasta, error));
}

/// Each word takes 0.3 s and follows the last at once; each "_" is a second of pause.
inline Transcripcion dicho(std::string_view texto) {
    Transcripcion transcripcion;
    double t = 0;
    for (const std::string_view palabra : base::palabras(texto)) {
        if (palabra != "_") transcripcion.palabras.push_back({t, t + 0.3, std::string(palabra)});
        t += palabra == "_" ? 1 : 0.3;
    }
    return transcripcion;
}

/// The cuts proposed on the words alone, each as "[its words] why", one after another.
inline std::string cortes(const Transcripcion& transcripcion,
                          const OpcionesLimpieza& opciones = {}) {
    std::vector<std::string> lista;
    for (const Propuesta& una : limpieza::analizar(nullptr, &transcripcion, opciones)) {
        lista.push_back(fmt::format("[{}] {}", una.texto, una.motivo));
    }
    return base::unir(lista, " | ");
}

inline std::string cortes(std::string_view texto, const OpcionesLimpieza& opciones = {}) {
    return cortes(dicho(texto), opciones);
}

/// Each text heard at an even pace gives the cuts beside it.
inline void esperar_cortes(std::span<const std::pair<const char*, const char*>> casos) {
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

/// Adds to the take `largo` seconds of voice whose level rises and falls once a syllable without
/// a break.
inline void con_silabas(std::vector<float>& toma, int silabas, double largo) {
    const auto voz = apoyo::seno(200, largo, 1, 16000, 1);
    for (size_t i = 0; i < voz.size(); ++i) {
        const double fase =
            2 * M_PI * silabas * static_cast<double>(i) / static_cast<double>(voz.size());
        toma.push_back(voz[i] * static_cast<float>(0.3 * (0.55 - 0.45 * std::cos(fase))));
    }
}

/// A 16 kHz take of tones and pauses: each piece lasts its seconds at its level in dB under the
/// voice (of 0.3), from the first to the second level; a pause is a faint hum.
inline std::vector<float> tonos(std::initializer_list<std::tuple<double, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& [segundos, desde_db, hasta_db] : piezas) {
        const bool pausa = std::isinf(desde_db);
        auto tramo = apoyo::seno(200, segundos, pausa ? 0.001f : 0.3f, 16000, 1);
        for (size_t i = 0; !pausa && i < tramo.size(); ++i) {
            const double db = desde_db + (hasta_db - desde_db) * static_cast<double>(i) /
                                             static_cast<double>(tramo.size());
            tramo[i] *= static_cast<float>(std::pow(10, -db / 20));
        }
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return toma;
}

inline constexpr double callada = std::numeric_limits<double>::infinity();

inline size_t cuantas(const std::vector<Propuesta>& propuestas, TipoPropuesta tipo) {
    return static_cast<size_t>(std::ranges::count(propuestas, tipo, &Propuesta::tipo));
}

/// Whether a repetition is proposed that starts before `desde` and ends after `hasta`.
inline bool repeticion_sobre(const std::vector<Propuesta>& propuestas, double desde, double hasta) {
    return std::ranges::any_of(propuestas, [&](const Propuesta& una) {
        return una.tipo == TipoPropuesta::Repeticion && una.t0 < desde && una.t1 > hasta;
    });
}

/// How many proposals of that kind the clean-up makes on a 16 kHz take heard as these words, told
/// its voices apart by their timbre where `timbres` says so.
inline size_t propuestas_de(TipoPropuesta tipo, std::span<const float> toma,
                            const Transcripcion& transcripcion, bool timbres = false) {
    const auto silencios = silencios::detectar(toma, 16000, {});
    if (!timbres) return cuantas(limpieza::analizar(&silencios, &transcripcion, {}), tipo);
    const auto timbre = timbre::de(toma, 16000);
    return cuantas(limpieza::analizar(&silencios, &transcripcion, {}, &timbre), tipo);
}

/// Two tellings: 0.6 s of voice from 0.3 s on and, 30 ms after it, 0.2 s more that holds the
/// first's last sound; then, after half a second, 1.2 s of voice for the second.
inline std::vector<float> con_cola_corta() {
    return tonos({{0.3, callada, callada},
                  {0.6, 0, 0},
                  {0.03, callada, callada},
                  {0.2, 0, 0},
                  {0.5, callada, callada},
                  {1.2, 0, 0},
                  {0.5, callada, callada}});
}

/// The tones of `piezas`, laid one after another.
inline std::vector<float> en_fila(std::span<const std::tuple<double, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& pieza : piezas) {
        const auto tramo = tonos({pieza});
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return toma;
}

/// «Cantamos todos.», said from 0.3 to 1.58 s with a closure of 80 ms within each word, then,
/// after a pause of 0.5 s, the tones of `resto`.
inline std::vector<float> tras_cantamos_todos(
    std::vector<std::tuple<double, double, double>> resto) {
    std::vector<std::tuple<double, double, double>> piezas = {
        {0.3, callada, callada}, {0.2, 0, 0},  {0.08, callada, callada}, {0.22, 0, 0},
        {0.4, callada, callada}, {0.15, 0, 0}, {0.08, callada, callada}, {0.15, 0, 0},
        {0.5, callada, callada}};
    piezas.insert(piezas.end(), resto.begin(), resto.end());
    return en_fila(piezas);
}

/// A word or filler said for `largo`.
struct DichaDurante {
    const char* texto;
    double largo;
};

/// After the pieces that end at `t`: `muletilla` after a pause of `antes`, then `palabra` after one
/// of `entre`, then half a second of quiet.
inline void muletilla_y_palabra(std::vector<std::tuple<double, double, double>>& piezas,
                                Transcripcion& transcripcion, double t, double antes,
                                DichaDurante muletilla, double entre, DichaDurante palabra) {
    piezas.insert(piezas.end(), {{antes, callada, callada},
                                 {muletilla.largo, 0, 0},
                                 {entre, callada, callada},
                                 {palabra.largo, 0, 0},
                                 {0.5, callada, callada}});
    const double desde = t + antes, otra = desde + muletilla.largo + entre;
    transcripcion.palabras.push_back({desde, desde + muletilla.largo, muletilla.texto});
    transcripcion.palabras.push_back({otra, otra + palabra.largo, palabra.texto});
}

/// Adds `frases` phrases of five syllables, each said in `largo` seconds after half a second of
/// pause and heard as «Cantamos todos.», from `t` on, and moves `t` to where the last one ends.
inline void cantar(int frases, double largo,
                   std::vector<std::tuple<double, double, double>>& piezas,
                   Transcripcion& transcripcion, double& t) {
    for (int i = 0; i < frases; ++i) {
        piezas.insert(piezas.end(), {{0.5, callada, callada}, {largo, 0, 0}});
        transcripcion.palabras.push_back({t + 0.5, t + 0.5 + 0.6 * largo, "Cantamos"});
        transcripcion.palabras.push_back({t + 0.5 + 0.6 * largo, t + 0.5 + largo, "todos."});
        t += 0.5 + largo;
    }
}

/// A made-up syllable at 16 kHz: a buzz at a voice's pitch whose harmonics near two resonances
/// ring out. Where `tono_final` is given, the pitch glides there evenly from `tono`.
inline std::vector<float> silaba(std::pair<double, double> resonancias, double segundos,
                                 double tono = 120,
                                 std::optional<double> tono_final = std::nullopt) {
    const auto [f1, f2] = resonancias;
    const double hasta = tono_final.value_or(tono);
    std::vector<float> muestras(static_cast<size_t>(segundos * 16000));
    for (size_t armonico = 1; armonico * std::min(tono, hasta) < 6000; ++armonico) {
        double fase = 0;
        for (size_t i = 0; i < muestras.size(); ++i) {
            const double f =
                static_cast<double>(armonico) * (tono + (hasta - tono) * static_cast<double>(i) /
                                                            static_cast<double>(muestras.size()));
            if (f >= 6000) continue;
            const double amplitud = std::exp(-std::pow((f - f1) / 150, 2)) +
                                    std::exp(-std::pow((f - f2) / 250, 2)) + 0.02;
            muestras[i] += static_cast<float>(0.03 * amplitud * std::sin(fase));
            fase += 2 * M_PI * f / 16000;
        }
    }
    return muestras;
}

using Vocal = std::pair<double, double>;
namespace vocales {
constexpr Vocal a{800, 1300}, e{450, 1900}, i{300, 2300}, o{500, 900}, u{320, 750};
}  // namespace vocales

/// A take said in made-up syllables of `cada` seconds each at the pitch `tono`, with pauses over a
/// faint hum between them. Where `tono_final` is given, the last syllable glides there.
struct Dicha {
    std::vector<float> toma;
    void decir(std::span<const Vocal> vocales, double cada, double tono,
               std::optional<double> tono_final = std::nullopt) {
        for (size_t k = 0; k < vocales.size(); ++k) {
            const auto sonido =
                silaba(vocales[k], cada, tono, k + 1 == vocales.size() ? tono_final : std::nullopt);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    }
    void callar(double segundos) {
        const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
};

/// Adds the words of `texto` to the transcript, spread evenly over the voice from `desde` to
/// `hasta`.
inline void palabras_sobre(Transcripcion& transcripcion, double desde, double hasta,
                           std::string_view texto) {
    const auto palabras = base::palabras(texto);
    const double largo = (hasta - desde) / static_cast<double>(palabras.size());
    for (const std::string_view palabra : palabras) {
        transcripcion.palabras.push_back({desde, desde + largo, std::string(palabra)});
        desde += largo;
    }
}

/// The cuts proposed in the take `toma`, heard as `transcripcion`, with its silences and its
/// timbre. Where `ruido_cercano` is given, the silences must find the noise near the voice or not,
/// as the take was made to show.
inline std::vector<Propuesta> propuestas_con_timbre(
    std::span<const float> toma, const Transcripcion& transcripcion,
    std::optional<bool> ruido_cercano = std::nullopt) {
    const auto silencios = silencios::detectar(toma, 16000, {});
    if (ruido_cercano) {
        EXPECT_EQ(silencios.ruido_cercano, *ruido_cercano);
    }
    const auto timbre = timbre::de(toma, 16000);
    return limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
}

inline std::vector<Propuesta> propuestas_con_timbre(const Dicha& dicha,
                                                    const Transcripcion& transcripcion) {
    return propuestas_con_timbre(dicha.toma, transcripcion);
}

/// The cuts proposed in the fixture `archivo`, heard as `palabras`, with its silences and timbre.
inline std::vector<Propuesta> propuestas_en(const std::string& archivo,
                                            const std::vector<proyecto::Palabra>& palabras,
                                            std::optional<bool> ruido_cercano = std::nullopt) {
    const auto toma = apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/" + archivo), 16000, 1);
    return propuestas_con_timbre(toma, Transcripcion{.palabras = palabras}, ruido_cercano);
}

/// The one repetition proposed in the fixture `archivo`, heard as `palabras`, none where another
/// number of them is; it must take what the clean-up is judged by, 80 % of `dejada`, and start
/// after `antes`, where the words kept before it end.
inline std::optional<Propuesta> repeticion_en(const std::string& archivo,
                                              const std::vector<proyecto::Palabra>& palabras,
                                              bool ruido_cercano, double antes,
                                              const proyecto::Tramo& dejada) {
    const auto propuestas = propuestas_en(archivo, palabras, ruido_cercano);
    EXPECT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << archivo;
    if (cuantas(propuestas, TipoPropuesta::Repeticion) != 1) return std::nullopt;
    const Propuesta corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_GE(std::min(corte.t1, dejada.hasta) - std::max(corte.t0, dejada.desde),
              0.8 * dejada.duracion())
        << archivo;
    EXPECT_GE(corte.t0, antes) << archivo;
    return corte;
}

/// The repetitions proposed in «Hola amigos, la casa, la casa es bonita.», with the timbre and
/// without it, where `segunda` is said where «la casa» is heard again, at the pitch `tono` and
/// with resonances `garganta` times those of the first voice, and the words are given
/// `largo_de_la_segunda`, put `tarde` seconds after the voice that says them starts (the first
/// «casa,» given the rest). Where the timbre finds one, `fin` is given where its cut ends.
inline std::pair<long, long> repeticiones_en_la_casa(std::span<const Vocal> segunda,
                                                     double largo_de_la_segunda, double tono = 120,
                                                     double garganta = 1, double tarde = 0,
                                                     double* fin = nullptr) {
    using namespace vocales;
    std::vector<float> toma;
    const auto decir = [&](std::span<const Vocal> dichas, double cada, double a_tono = 120,
                           double resonancias = 1) {
        for (const auto& [f1, f2] : dichas) {
            const auto sonido = silaba({f1 * resonancias, f2 * resonancias}, cada, a_tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    };
    const auto callar = [&](double segundos) {
        const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    };
    callar(0.3);
    decir(std::array{u, i, e, o}, 0.12);
    callar(0.3);
    decir(std::array{a, e, o}, 0.12);
    callar(0.3);
    decir(segunda, 0.11, tono, garganta);
    decir(std::array{o, i, a, e}, 0.12, tono, garganta);
    callar(0.5);
    const double b = 1.74 + tarde;
    const double hasta = b + largo_de_la_segunda;
    const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Hola"},
                                                   {0.54, 0.78, "amigos,"},
                                                   {1.08, 1.2, "la"},
                                                   {1.2, tarde > 0 ? b : 1.44, "casa,"},
                                                   {b, b + 0.11, "la"},
                                                   {b + 0.11, hasta, "casa"},
                                                   {hasta, 2.31, "es"},
                                                   {2.31, 2.55, "bonita."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto timbre = timbre::de(toma, 16000);
    const auto contar = [](const std::vector<Propuesta>& propuestas) {
        return std::ranges::count(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    };
    const auto con_timbre = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    const auto corte = std::ranges::find(con_timbre, TipoPropuesta::Repeticion, &Propuesta::tipo);
    if (fin && corte != con_timbre.end()) *fin = corte->t1;
    return {contar(con_timbre), contar(limpieza::analizar(&silencios, &transcripcion, {}))};
}

/// Six phrases of five syllables of 0.2 s, each after half a second of quiet, heard as «Cantamos
/// todos.»: as many as tell the speaker's pace. Returns where they end.
inline double cantamos_todos(Dicha& dicha, Transcripcion& transcripcion) {
    using namespace vocales;
    double t = 0;
    for (int frase = 0; frase < 6; ++frase) {
        dicha.callar(0.5);
        dicha.decir(std::array{a, a, o, o, o}, 0.2, 120);
        transcripcion.palabras.push_back({t + 0.5, t + 1.1, "Cantamos"});
        transcripcion.palabras.push_back({t + 1.1, t + 1.5, "todos."});
        t += 1.5;
    }
    return t;
}

/// A low noise laid over the take, as a room's or the street's: its highs let through less than
/// its lows.
inline void con_ruido_grave(std::vector<float>& toma) {
    std::mt19937 azar(7);
    std::normal_distribution<float> siseo(0, 0.006f);
    float grave = 0;
    for (float& muestra : toma) {
        grave = 0.9f * grave + siseo(azar);
        muestra += grave;
    }
}

/// A 16 kHz take of syllables of 0.12 s: each piece's vowels said at its pitch, then a pause of
/// its seconds, a faint hum.
inline std::vector<float> silabas_y_pausas(
    std::initializer_list<std::tuple<std::vector<Vocal>, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& [dichas, tono, pausa] : piezas) {
        for (const Vocal& vocal : dichas) {
            const auto sonido = silaba(vocal, 0.12, tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
        const auto hum = apoyo::seno(200, pausa, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
    return toma;
}

/// A start given up in the fixture `archivo`, heard as `palabras`, said over `dejada`.
struct ArranqueDejado {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    proyecto::Tramo dejada;
    double queda;  // s: where the telling kept starts
    bool ruido_cercano = false;
};

/// Each start is the one repetition proposed, cut up to where the telling kept starts.
inline void cortados_hasta_lo_que_queda(std::span<const ArranqueDejado> casos) {
    for (const auto& [archivo, palabras, dejada, queda, ruido_cercano] : casos) {
        const auto corte = repeticion_en(archivo, palabras, ruido_cercano, 0, dejada);
        if (corte) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
}

/// A retake in a fixture of a take without a noise near the voice: the take, the words heard in
/// it, where the words kept before it end and the stretch given up.
struct RepeticionEnUnaToma {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    double antes;  // s: where the words kept before it end
    proyecto::Tramo dejada;
};

/// Each retake of `casos` is proposed as `repeticion_en` asks, and its cut ends where the telling
/// kept starts, within a break's width.
inline void cortadas_sin_lo_que_queda(std::span<const RepeticionEnUnaToma> casos) {
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, dejada.hasta + 0.03) << archivo;
        }
    }
}

/// A retake as `RepeticionEnUnaToma` gives it, and where the telling kept starts.
struct RepeticionAntesDeLaQueQueda {
    RepeticionEnUnaToma toma;
    double queda;  // s: where the telling kept starts
};

/// Each retake of `casos` is proposed as `repeticion_en` asks, and its cut takes nothing of the
/// telling kept.
inline void cortadas_antes_de_la_que_queda(std::span<const RepeticionAntesDeLaQueQueda> casos) {
    for (const auto& [toma, queda] : casos) {
        const auto& [archivo, palabras, antes, dejada] = toma;
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
}

/// A fixture, the words heard in it, whether its noise lies near the voice, and how many
/// repetitions are proposed in it.
struct RepeticionesEnUnaToma {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    bool ruido_cercano;
    size_t repeticiones;
};

/// Each fixture of `casos` gets as many repetitions proposed as it names.
inline void contadas_las_repeticiones(std::span<const RepeticionesEnUnaToma> casos) {
    for (const auto& [archivo, palabras, ruido_cercano, repeticiones] : casos) {
        EXPECT_EQ(
            cuantas(propuestas_en(archivo, palabras, ruido_cercano), TipoPropuesta::Repeticion),
            repeticiones)
            << archivo;
    }
}

/// That the fixture `archivo`, heard as `palabras`, has a filler proposed over `texto`, which
/// takes the filler's voice, `voz`, whole, and none of the kept words, which end at `antes` and
/// start again at `despues`.
inline void muletilla_entre(const std::string& archivo,
                            const std::vector<proyecto::Palabra>& palabras, std::string_view texto,
                            const proyecto::Tramo& voz, double antes, double despues) {
    std::optional<Propuesta> hallada;
    for (const Propuesta& propuesta : propuestas_en(archivo, palabras))
        if (propuesta.tipo == TipoPropuesta::Muletilla && propuesta.texto == texto)
            hallada = propuesta;
    ASSERT_TRUE(hallada) << archivo;
    EXPECT_LE(hallada->t0, voz.desde);
    EXPECT_GE(hallada->t0, antes);
    EXPECT_GE(hallada->t1, voz.hasta);
    EXPECT_LE(hallada->t1, despues);
}

/// That the fixture `archivo`, heard as `palabras` in `segmentos` (one, by default), has no filler
/// proposed over any of `no`, and one over `muletilla` where it is given.
inline void muletilla_solo_en(const std::string& archivo,
                              const std::vector<proyecto::Palabra>& palabras,
                              const proyecto::Tramo& no,
                              const std::optional<proyecto::Tramo>& muletilla,
                              const std::vector<proyecto::Segmento>& segmentos = {{.primera = 0}}) {
    const auto propuestas = propuestas_con_timbre(
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/" + archivo), 16000, 1),
        Transcripcion{.segmentos = segmentos, .palabras = palabras});
    const auto muletilla_en = [&](const proyecto::Tramo& tramo) {
        return std::ranges::any_of(propuestas, [&](const Propuesta& propuesta) {
            return propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t0 < tramo.hasta &&
                   propuesta.t1 > tramo.desde;
        });
    };
    EXPECT_FALSE(muletilla_en(no)) << archivo;
    if (muletilla) {
        EXPECT_TRUE(muletilla_en(*muletilla)) << archivo;
    }
}

}  // namespace tovel::voz::pruebas_limpieza
