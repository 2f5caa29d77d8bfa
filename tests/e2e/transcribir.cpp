#include <filesystem>

#include "apoyo/tomas.hpp"
#include "e2e/terminal.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/transcripcion.hpp"

// Real speech through the trained model: the language detected, the words and their times judged
// against takes whose every phrase has a known start and end.
namespace tovel::e2e {
namespace {

using apoyo::bien;
using proyecto::Transcripcion;

struct Caso {
    const char* toma;
    bool ruidosa;  ///< The noisy take, through the voice chain first.
    /// What whisper.cpp itself writes on the same samples, plus 0.02.
    double tasa_maxima;
    /// On the noisy English take the recogniser writes the filler as «and», with the phrase
    /// before it.
    size_t fuera_maximas;
};

void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.toma << (caso.ruidosa ? " noisy" : "");
}

/// The take copied into the test's folder, since the transcript is written beside it.
Resultado<std::pair<apoyo::Toma, Ruta>> preparar(const Caso& caso) {
    auto toma = INTENTAR(apoyo::leer_toma(caso.toma));
    INTENTAR(apoyo::usar_modelo_entrenado());
    const Ruta audio = apoyo::carpeta() / "toma.wav";
    if (caso.ruidosa) {
        texto({"voz", "procesar", toma.ruidosa.string(), "--salida", audio.string()});
    } else {
        std::filesystem::copy_file(toma.limpia, audio);
    }
    return std::pair{std::move(toma), audio};
}

void juzgar(const Caso& caso, const apoyo::Toma& toma, const Transcripcion& oida) {
    EXPECT_EQ(oida.idioma, toma.idioma);
    const std::string texto = proyecto::transcripcion::unir_palabras(oida);
    EXPECT_LE(apoyo::tasa_de_error(apoyo::texto_de_piezas(toma.piezas), texto), caso.tasa_maxima)
        << texto;
    const auto desvio = apoyo::desvio_de_palabras(toma.piezas, apoyo::oidas(oida.palabras));
    EXPECT_LE(desvio.fuera, caso.fuera_maximas) << desvio.primera;
    EXPECT_GT(desvio.palabras, 30u);
}

class Transcribir : public testing::TestWithParam<Caso> {};

TEST_P(Transcribir, DetectsTheLanguageAndPlacesEveryWordInItsPhrase) {
    const auto preparada = preparar(GetParam());
    TOVEL_O_SALTAR(preparada);
    const auto& [toma, audio] = *preparada;
    const auto salida = en_json({"voz", "transcribir", audio.string()});
    EXPECT_EQ(salida["idioma"].texto_o(), toma.idioma);
    juzgar(GetParam(), toma, bien(Transcripcion::leer(audio.string() + ".transcripcion.json")));
}

INSTANTIATE_TEST_SUITE_P(Tomas, Transcribir,
                         testing::Values(Caso{"en-intro", false, 0.05, 0},
                                         Caso{"en-intro", true, 0.05, 1},
                                         Caso{"es-consejos", false, 0.39, 0},
                                         Caso{"es-consejos", true, 0.39, 0}));

TEST(TranscribirConAgente, TheServerHearsTheTakeAsTheCommandDoes) {
    const Caso caso{"en-intro", false, 0.05, 0};
    const auto preparada = preparar(caso);
    TOVEL_O_SALTAR(preparada);
    const auto& [toma, audio] = *preparada;
    const auto fin = bien(plataforma::ejecutar(
        {apoyo::programa("tovel-mcp")},
        {.entrada =
             json::a_texto(json::Valor(json::Objeto{
                 {"id", 1},
                 {"method", "tools/call"},
                 {"params", json::Objeto{{"name", "voz_transcribir"},
                                         {"arguments", json::Objeto{{"entrada", audio}}}}}})) +
             "\n"}));
    const auto respuesta = bien(json::leer(fin.salida));
    ASSERT_FALSE(respuesta["result"]["isError"].booleano().value_or(false)) << fin.salida;
    juzgar(caso, toma, bien(Transcripcion::leer(audio.string() + ".transcripcion.json")));
}

}  // namespace
}  // namespace tovel::e2e
