#include <filesystem>

#include "apoyo/tomas.hpp"
#include "e2e/oido.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/transcripcion.hpp"

// Real speech through the trained model: the language detected, the words and their times judged
// against takes whose every phrase has a known start and end. The command's own hearing of the
// takes is judged where the clean-up then reads it (limpiar_tomas.cpp), so that each take is heard
// once; here the agent server hears one.
namespace tovel::e2e {

using apoyo::bien;
using proyecto::Transcripcion;

void juzgar_oido(const apoyo::Toma& toma, const Transcripcion& oida, const Oido& oido) {
    EXPECT_EQ(oida.idioma, toma.idioma);
    const std::string texto = proyecto::transcripcion::unir_palabras(oida);
    EXPECT_LE(apoyo::tasa_de_error(apoyo::texto_de_piezas(toma.piezas), texto), oido.tasa_maxima)
        << texto;
    const auto desvio = apoyo::desvio_de_palabras(toma.piezas, apoyo::oidas(oida.palabras));
    EXPECT_LE(desvio.fuera, oido.fuera_maximas) << desvio.primera;
    EXPECT_GT(desvio.palabras, 30u);
}

namespace {

TEST(TranscribirConAgente, TheServerHearsTheTakeAsTheCommandDoes) {
    const auto toma = apoyo::leer_toma("en-intro");
    TOVEL_O_SALTAR(toma);
    const auto modelo = apoyo::usar_modelo_entrenado();
    TOVEL_O_SALTAR(modelo);
    // The take copied into the test's folder, since the transcript is written beside it.
    const Ruta audio = apoyo::carpeta() / "toma.wav";
    std::filesystem::copy_file(toma->limpia, audio);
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
    juzgar_oido(*toma, bien(Transcripcion::leer(audio.string() + ".transcripcion.json")),
                {.tasa_maxima = 0.05, .fuera_maximas = 0});
}

}  // namespace
}  // namespace tovel::e2e
