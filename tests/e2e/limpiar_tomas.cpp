#include <algorithm>
#include <filesystem>
#include <optional>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "e2e/oido.hpp"
#include "e2e/terminal.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/transcripcion.hpp"
#include "voz/limpieza.hpp"
#include "voz/silencios.hpp"

// The clean-up of real speech: each spoken take, clean and noisy, goes through the clean-up, its
// subtitles and a render of what is left, and is judged against the phrases it holds.
namespace tovel::e2e {
namespace {

using apoyo::bien;
using apoyo::Pieza;

/// How much of the stretch from `t0` to `t1` a proposal or cue covers.
double solape(const json::Valor& una, double t0, double t1) {
    return std::max(
        0.0, std::min(una["t1"].real().value(), t1) - std::max(una["t0"].real().value(), t0));
}

double largo(const Pieza& pieza) {
    return pieza.t1 - pieza.t0;
}

/// The fillers as the clean-up compares words: lower case, letters only.
std::string forma(std::string_view texto) {
    return base::unir(apoyo::normalizar(texto), " ");
}

/// How long the take lasts once cut, at least and at most: the phrases that stay (the kept ones,
/// the fillers that were not heard and the planted cuts that cannot be heard) and the pauses
/// between and around them, a short one whole and a longer one down to the margins that the
/// silences leave beside words. A pause of about the shortest silence may go either way: the
/// detection's windows hear the voice beside it a little into it.
std::pair<double, double> lo_que_queda(const apoyo::Toma& toma,
                                       const std::vector<std::string>& oidos,
                                       const std::vector<std::string>& quedan) {
    const voz::ParametrosSilencios margenes;
    double menos = 0, mas = 0;
    const auto pausa = [&](double largo, double margen) {
        menos += largo < margenes.minimo ? largo : margen;
        mas += largo < margenes.minimo + 0.05 ? largo : margen;
    };
    std::optional<double> fin;
    for (const Pieza& pieza : toma.piezas) {
        const bool queda = pieza.tipo == "keep" || base::contiene(quedan, pieza.texto) ||
                           (pieza.tipo == "filler" && !base::contiene(oidos, forma(pieza.texto)));
        if (!queda) continue;
        menos += largo(pieza);
        mas += largo(pieza);
        if (fin) {
            pausa(pieza.t0 - *fin, margenes.margen_antes + margenes.margen_despues);
        } else {
            pausa(pieza.t0, margenes.margen_antes);
        }
        fin = pieza.t1;
    }
    pausa(toma.duracion - fin.value_or(0), margenes.margen_despues);
    return {menos, mas};
}

/// Where a moment of the take lies once every proposal has been cut from it.
double tras_los_cortes(double t, const json::Valor& propuestas) {
    std::vector<std::pair<double, double>> cortes;
    for (const auto& una : propuestas.elementos())
        cortes.emplace_back(una["t0"].real().value(), una["t1"].real().value());
    std::ranges::sort(cortes);
    double quitado = 0, hasta = 0;
    for (const auto& [t0, t1] : cortes) {
        const double desde = std::max(t0, hasta);
        if (desde >= t) break;
        quitado += std::max(0.0, std::min(t1, t) - desde);
        hasta = std::max(hasta, t1);
    }
    return t - quitado;
}

struct Caso {
    const char* nombre;
    bool ruidosa;
    /// The word error rate of the render against the kept phrases, as the trained model hears
    /// them (its own figure for the whole take, with a little room).
    double error_maximo;
    /// Planted pieces that the trained model's words do not let the rules find.
    std::vector<std::string> no_se_oyen = {};
    /// Where given, `voz transcribir` hears the take first, is judged so, and the clean-up reads
    /// the transcript it saved: one hearing serves both. The other takes the clean-up hears itself.
    std::optional<Oido> por_la_orden = std::nullopt;
};

/// Whether the clean-up's own list has the filler.
bool en_la_lista(std::string_view texto) {
    return std::ranges::any_of(voz::limpieza::muletillas_por_defecto(),
                               [&](const auto& muletilla) { return muletilla.texto == texto; });
}

/// The words of the transcript: each lasts as long as its voice, none reaches over a pause
/// between two phrases, few lie outside the phrase they were said in, and none wholly.
void juzgar_palabras(const apoyo::Toma& toma, const proyecto::Transcripcion& transcripcion) {
    for (const auto& palabra : transcripcion.palabras) {
        SCOPED_TRACE(fmt::format("«{}» {:.3f}–{:.3f}", palabra.texto, palabra.t0, palabra.t1));
        EXPECT_GE(palabra.t1 - palabra.t0, 0.02);
        for (size_t i = 0; i + 1 < toma.piezas.size(); ++i) {
            const double t0 = toma.piezas[i].t1, t1 = toma.piezas[i + 1].t0;
            if (t1 - t0 >= 0.25) {
                EXPECT_FALSE(palabra.t0 < t0 && palabra.t1 > t1) << t0;
            }
        }
    }
    const auto desvio =
        apoyo::desvio_de_palabras(toma.piezas, apoyo::oidas(transcripcion.palabras));
    EXPECT_LE(desvio.fuera, desvio.palabras / 20) << desvio.primera;
    EXPECT_EQ(desvio.enteras, 0u) << desvio.primera;
}

/// How far a cue may reach outside the phrases it shows.
constexpr double margen_de_subtitulos = 0.15;

class LimpiarTomas : public testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        const auto leida = apoyo::leer_toma(GetParam().nombre);
        TOVEL_O_SALTAR(leida);
        const auto modelo = apoyo::usar_modelo_entrenado();
        TOVEL_O_SALTAR(modelo);
        toma = *leida;
        std::filesystem::create_directories("p");
        if (GetParam().ruidosa) {
            texto({"voz", "procesar", toma.ruidosa.string(), "--salida", "p/toma.wav"});
        } else {
            std::filesystem::copy_file(toma.limpia, "p/toma.wav");
        }
        texto({"nuevo", proyecto, "--solo-audio"});
        texto({"clip", proyecto, "p/toma.wav", "--pista", "a1", "--en", "0"});
    }

    bool ingles() const { return toma.idioma == "en"; }

    apoyo::Toma toma;
    const std::string proyecto = "p/p.tovel";
};

/// The clean-up's proposals as the agent server gives them.
json::Valor propuestas_del_agente(const std::string& proyecto) {
    const auto llamada = fmt::format(
        R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"voz_limpiar",)"
        R"("arguments":{{"proyecto":"{}"}}}}}})",
        proyecto);
    const auto fin =
        bien(plataforma::ejecutar({apoyo::programa("tovel-mcp"), {}}, {.entrada = llamada + "\n"}));
    return bien(json::leer(fin.salida))["result"]["structuredContent"]["propuestas"];
}

TEST_P(LimpiarTomas, ProposesWhatWasPlantedSubtitlesItAndRendersWhatIsKept) {
    if (const auto& oido = GetParam().por_la_orden) {
        const auto salida = en_json({"voz", "transcribir", "p/toma.wav"});
        EXPECT_EQ(salida["idioma"].texto_o(), toma.idioma);
        juzgar_oido(toma, bien(proyecto::Transcripcion::leer("p/toma.wav.transcripcion.json")),
                    *oido);
    }
    const auto propuestas = en_json({"voz", "limpiar", "--proyecto", proyecto})["propuestas"];
    const auto transcripcion = bien(proyecto::Transcripcion::leer("p/toma.wav.transcripcion.json"));
    EXPECT_EQ(transcripcion.idioma, toma.idioma);
    if (ingles() && GetParam().ruidosa) {
        EXPECT_EQ(propuestas_del_agente(proyecto), propuestas);
    }
    const auto cubierto = [&](double t0, double t1, auto... tipos) {
        double mas = 0;
        for (const auto& una : propuestas.elementos()) {
            if (((una["tipo"] == tipos) || ...)) mas = std::max(mas, solape(una, t0, t1));
        }
        return mas;
    };

    for (const auto& pausa : toma.pausas_largas) {
        EXPECT_GE(cubierto(pausa.t0, pausa.t1, "silencio"), pausa.t1 - pausa.t0 - 0.4) << pausa.t0;
    }
    std::vector<std::string> rellenos;
    std::vector<Pieza> rellenos_oidos;
    std::vector<std::string> cortados_sin_oir;
    for (const Pieza& pieza : toma.piezas) {
        SCOPED_TRACE(pieza.texto);
        // A filler said between two tellings goes with the first.
        if (base::contiene(GetParam().no_se_oyen, pieza.texto)) continue;
        if (pieza.tipo == "filler" && en_la_lista(forma(pieza.texto)) &&
            apoyo::oida(pieza, apoyo::oidas(transcripcion.palabras))) {
            rellenos.push_back(forma(pieza.texto));
            rellenos_oidos.push_back(pieza);
            EXPECT_GE(cubierto(pieza.t0, pieza.t1, "muletilla", "repeticion"), 0.8 * largo(pieza));
        } else if (pieza.tipo == "filler" &&
                   cubierto(pieza.t0, pieza.t1, "muletilla", "repeticion") >= 0.8 * largo(pieza)) {
            // A filler heard as another word, «Hmm.» as «and», and cut as a word left alone is
            // gone all the same: what is left is shorter by it.
            cortados_sin_oir.push_back(forma(pieza.texto));
        } else if (pieza.tipo == "retake" || pieza.tipo == "false-start") {
            EXPECT_GE(cubierto(pieza.t0, pieza.t1, "repeticion"), 0.8 * largo(pieza));
        } else if (pieza.tipo == "keep") {
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "silencio"), 0.1);
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "muletilla"), 0.1);
            // No more than a syllable, where the model hears a word twice.
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "repeticion"), 0.25);
        }
    }
    // English fillers are not written without a prompt.
    if (!ingles()) {
        EXPECT_FALSE(rellenos.empty());
    }
    juzgar_palabras(toma, transcripcion);

    // The subtitles, while the timeline is still the take.
    const auto subtitulos = en_json({"voz", "subtitulos", proyecto, "--srt", "p/p.srt"});
    EXPECT_EQ(subtitulos["palabras"], transcripcion.palabras.size());
    std::string subtitulado;
    double fin = 0;
    // The timeline is the take alone, so the cues show its words in order.
    const auto suyas = apoyo::piezas_de_palabras(toma.piezas, apoyo::oidas(transcripcion.palabras));
    size_t siguiente = 0;
    for (const auto& frase : subtitulos["frases"].elementos()) {
        SCOPED_TRACE(frase["texto"].texto_o());
        const double t0 = frase["t0"].real().value();
        const double t1 = frase["t1"].real().value();
        EXPECT_GE(t0, fin - 1e-6);
        fin = t1;
        // The phrases it shows are those its words were said in.
        double desde = t1, hasta = t0;
        const size_t cuantas = base::partir(frase["texto"].texto_o(), ' ').size();
        for (size_t i = siguiente; i < siguiente + cuantas && i < suyas.size(); ++i) {
            if (!suyas[i]) continue;
            desde = std::min(desde, toma.piezas[*suyas[i]].t0);
            hasta = std::max(hasta, toma.piezas[*suyas[i]].t1);
        }
        siguiente += cuantas;
        EXPECT_GE(t0, desde - margen_de_subtitulos);
        EXPECT_LE(t1, hasta + margen_de_subtitulos);
        subtitulado += frase["texto"].texto_o() + " ";
    }
    EXPECT_EQ(siguiente, transcripcion.palabras.size());
    EXPECT_LE(apoyo::tasa_de_error(apoyo::texto_de_piezas(toma.piezas), subtitulado),
              GetParam().error_maximo);
    EXPECT_THAT(apoyo::leer("p/p.srt"), testing::StartsWith("1\n00:00:0"));

    // What is left after the cuts, heard again.
    const auto aplicado = en_json({"voz", "limpiar", "--proyecto", proyecto, "--aplicar"});
    texto({"render", proyecto, "--solo-audio", "--salida", "p/limpia.wav"});
    // Its language was found on the take: told it, the recogniser hears in one pass fewer.
    const auto oido =
        en_json({"voz", "transcribir", "p/limpia.wav", "--idioma", toma.idioma})["texto"].texto_o();
    EXPECT_LE(apoyo::tasa_de_error(toma.texto, oido), GetParam().error_maximo) << oido;
    // No filler where it was: the same words may be heard elsewhere, «no» in Spanish above all.
    const auto oida_limpia = bien(proyecto::Transcripcion::leer("p/limpia.wav.transcripcion.json"));
    for (Pieza relleno : rellenos_oidos) {
        relleno.t0 = tras_los_cortes(relleno.t0, propuestas);
        relleno.t1 = tras_los_cortes(relleno.t1, propuestas);
        EXPECT_FALSE(apoyo::oida(relleno, apoyo::oidas(oida_limpia.palabras)))
            << relleno.texto << " " << oido;
    }
    const double dura =
        static_cast<double>(apoyo::muestras_de("p/limpia.wav", 48000, 1).size()) / 48000;
    std::vector<std::string> idos = rellenos;
    idos.insert(idos.end(), cortados_sin_oir.begin(), cortados_sin_oir.end());
    const auto [menos, mas] = lo_que_queda(toma, idos, GetParam().no_se_oyen);
    EXPECT_GE(dura, menos - 0.5);
    EXPECT_LE(dura, mas + 0.5);
    EXPECT_NEAR(aplicado["duracion"].real().value(), dura, 0.05);
}

TEST(LimpiarTomasRuidosas, ATakeAsRecordedWhoseNoiseHidesItsPausesSaysToProcessItFirst) {
    const auto leida = apoyo::leer_toma("es-plantas");
    TOVEL_O_SALTAR(leida);
    std::filesystem::create_directories("p");
    for (const bool ruidosa : {false, true}) {
        SCOPED_TRACE(ruidosa);
        const Ruta toma = ruidosa ? leida->ruidosa : leida->limpia;
        const std::string proyecto = ruidosa ? "p/ruidosa.tovel" : "p/limpia.tovel";
        texto({"nuevo", proyecto, "--solo-audio"});
        texto({"clip", proyecto, toma.string(), "--pista", "a1", "--en", "0"});
        const auto limpieza =
            en_json({"voz", "limpiar", "--proyecto", proyecto, "--sin-transcribir"});
        const auto& avisos = limpieza["avisos"];
        const auto silencios = en_json({"voz", "silencios", toma.string()});
        EXPECT_EQ(silencios["silencios"]["ruido_cercano"].booleano(), ruidosa);
        // The silences listed are those that the clean-up proposes to cut: over a noise near the
        // voice, clear of the soft ends of the words beside them.
        std::vector<std::pair<double, double>> listados, propuestos;
        for (const auto& tramo : silencios["silencios"]["tramos"].elementos())
            listados.emplace_back(tramo["t0"].real().value(), tramo["t1"].real().value());
        for (const auto& propuesta : limpieza["propuestas"].elementos())
            propuestos.emplace_back(propuesta["t0"].real().value(), propuesta["t1"].real().value());
        EXPECT_EQ(listados, propuestos);
        if (!ruidosa) {
            EXPECT_EQ(avisos.elementos().size(), 1u);  // only silences were looked for
            continue;
        }
        ASSERT_EQ(avisos.elementos().size(), 2u);
        EXPECT_THAT(avisos[0].texto_o(), testing::HasSubstr("voz procesar"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LimpiarTomas,
    testing::Values(Caso{"en-intro", false, 0.08, {}, Oido{0.05, 0}},
                    // On the noisy English take the recogniser writes the filler as «and», with
                    // the phrase before it.
                    Caso{"en-intro", true, 0.08, {}, Oido{0.05, 1}},
                    Caso{"es-consejos", false, 0.42, {}, Oido{0.39, 0}},
                    Caso{"es-consejos", true, 0.5, {}, Oido{0.39, 0}},
                    Caso{"es-plantas", false, 0.25},
                    // Given up on what the recogniser writes, though the voice says it: «¿no?»
                    // follows «sencillo» by 0.1 s, but is written after «¿Es muy sencillo?»: a
                    // «¿no?» that opens its phrase is a question.
                    Caso{"es-plantas", true, 0.7, {"¿no?"}}, Caso{"en-cafe", false, 0.2},
                    Caso{"en-cafe", true, 0.3}),
    [](const auto& caso) {
        return base::reemplazar(caso.param.nombre, "-", "_") +
               (caso.param.ruidosa ? "_ruidosa" : "_limpia");
    });

}  // namespace
}  // namespace tovel::e2e
