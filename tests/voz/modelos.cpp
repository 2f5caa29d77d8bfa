/*
 * Checks how a speech model is looked up by name, downloaded, resumed and verified, against a
 * local HTTP server instead of the real host. The fixture makes up a small model whose digest and
 * size come from its own bytes, and points the model folder and the repository address at the test
 * through environment variables. Each download test first queues the replies that should go wrong;
 * requests beyond those reach the fixture's handler, which serves the file properly. The tests
 * then look at the error text, the names left in the folder and the range last asked for.
 */
#include "voz/modelos.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using apoyo::RespuestaHttp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Modelos, NamesAndFolder) {
    EXPECT_EQ(bien(Modelo::por_nombre(" GGML-SMALL.BIN ")).archivo, "ggml-small.bin");
    EXPECT_EQ(error_de(Modelo::por_nombre("tiny")), "no hay un modelo «tiny»: usa base o small");
    // An empty value is not taken as the folder: the path still ends in the default one.
    apoyo::poner_variable("TOVEL_MODELOS", "");
    EXPECT_THAT(modelos::carpeta().string(), testing::EndsWith("/tovel/modelos"));
}

/// A repository that redirects to its file, as the real one does, and honours ranges.
class Descarga : public testing::Test {
protected:
    Descarga() {
        // The numbers 0 to 19999 written in a row make 88,890 bytes, well past the 1000 and 5000
        // at which replies break off.
        for (int i = 0; i < 20'000; ++i) contenido += std::to_string(i);
        modelo = {"prueba", "m.bin", base::a_hex(base::sha256(contenido)), contenido.size()};
        apoyo::poner_variable("TOVEL_MODELOS", "modelos");
        apoyo::poner_variable("TOVEL_URL_MODELOS", servidor.url("/repo"));
    }

    RespuestaHttp responder(const apoyo::PeticionHttp& peticion) {
        if (peticion.ruta == "/repo/m.bin")
            return {.estado = 302, .cabeceras = {{"Location", "/datos"}}};
        // «bytes=1000-» is trimmed to 1000 and answered with 206 and the rest from there; without
        // a range no number is read, and the whole file goes out with 200.
        const auto desde =
            base::leer_entero<size_t>(base::recortar(peticion.cabecera("range"), "bytes=-"));
        return {desde ? 206 : 200, contenido.substr(desde.value_or(0))};
    }

    void comprobar_descargado() {
        EXPECT_THAT(apoyo::nombres_en("modelos"), ElementsAre("m.bin"));
        // Compared inside EXPECT_TRUE so that a failure does not print both files.
        EXPECT_TRUE(apoyo::leer(modelo.ruta()) == contenido);
    }

    std::string contenido;
    Modelo modelo;
    // Declared last, so it is destroyed before the content its handler reads.
    apoyo::ServidorHttp servidor{[this](const auto& peticion) { return responder(peticion); }};
};

TEST_F(Descarga, IsFetchedOnceThroughPassingFailures) {
    servidor.responder("/repo/m.bin", {.estado = 503});
    servidor.responder("/datos",
                       {.cuerpo = contenido, .final = RespuestaHttp::Final::Cortada, .tras = 1000});
    bien(modelo.descargar());
    comprobar_descargado();
    // The cut reply had left 1000 bytes, and only what follows them is requested.
    EXPECT_EQ(servidor.peticiones().back().cabecera("range"), "bytes=1000-");

    const size_t peticiones = servidor.peticiones().size();
    bien(modelo.descargar());
    EXPECT_EQ(servidor.peticiones().size(), peticiones);
}

TEST_F(Descarga, AnInterruptedOneIsContinued) {
    servidor.responder("/datos",
                       {.cuerpo = contenido, .final = RespuestaHttp::Final::Colgada, .tras = 5000});
    std::stop_source fuente;
    EXPECT_EQ(error_de(modelo.descargar([&](uint64_t, uint64_t) { fuente.request_stop(); },
                                        fuente.get_token())),
              "cancelado");
    EXPECT_THAT(apoyo::nombres_en("modelos"), ElementsAre("m.bin.part"));
    // The stop comes with a progress report, so the size reached is read from disk, not assumed.
    const size_t habia = apoyo::leer("modelos/m.bin.part").size();

    bien(modelo.descargar());
    EXPECT_EQ(servidor.peticiones().back().cabecera("range"), fmt::format("bytes={}-", habia));
    comprobar_descargado();
}

TEST_F(Descarga, AHostThatFallsSilentIsGivenUpOnAndContinuedNextTime) {
    // Once, and on each of the three tries that follow at once.
    servidor.responder(
        "/datos", {.cuerpo = contenido, .final = RespuestaHttp::Final::Colgada, .tras = 5000}, 4);
    modelo.inactividad = std::chrono::milliseconds(200);
    EXPECT_THAT(error_de(modelo.descargar()), HasSubstr("stalled"));
    EXPECT_THAT(apoyo::nombres_en("modelos"), ElementsAre("m.bin.part"));

    bien(modelo.descargar());
    // Four replies of 5000 bytes leave 5000 in the partial file, not 20,000.
    EXPECT_EQ(servidor.peticiones().back().cabecera("range"), "bytes=5000-");
    comprobar_descargado();
}

// A file that whisper could not load is fetched again, unless it is the published one.
TEST_F(Descarga, OnlyADamagedFileIsDiscarded) {
    apoyo::escribir(modelo.ruta(), contenido);
    EXPECT_FALSE(bien(modelo.descartar_si_danado()));
    comprobar_descargado();
    // Same length as the model, so only the digest can tell it is damaged.
    apoyo::escribir(modelo.ruta(), std::string(contenido.size(), 'x'));
    EXPECT_TRUE(bien(modelo.descartar_si_danado()));
    EXPECT_THAT(apoyo::nombres_en("modelos"), IsEmpty());
}

TEST_F(Descarga, APartialFileThatCannotBeContinuedIsStartedAgain) {
    servidor.responder("/datos", {.cuerpo = contenido});  // It ignores the range.
    for (const std::string& parcial : {std::string("viejo"), contenido + "de más"}) {
        apoyo::escribir("modelos/m.bin.part", parcial);
        bien(modelo.descargar());
        comprobar_descargado();
        // Otherwise the next round would find the model in place and download nothing.
        std::filesystem::remove(modelo.ruta());
    }
}

TEST_F(Descarga, AWrongFileNeverBecomesTheModel) {
    servidor.responder("/datos", {.cuerpo = std::string(contenido.size(), 'x')});
    EXPECT_THAT(error_de(modelo.descargar()),
                HasSubstr(fmt::format("el SHA-256 no coincide: la descarga da {} y el modelo es {}",
                                      base::a_hex(base::sha256(std::string(contenido.size(), 'x'))),
                                      modelo.sha256)));
    // The rejected bytes are not kept as a partial file either, or a later download would continue
    // from them.
    EXPECT_THAT(apoyo::nombres_en("modelos"), IsEmpty());

    // Unlike the 503 above, a 404 ends the download with an error.
    servidor.responder("/datos", {.estado = 404});
    EXPECT_EQ(error_de(modelo.descargar()),
              "no se pudo descargar el modelo m.bin: el servidor respondió 404");
    servidor.responder("/datos", {.cuerpo = "corto"});
    EXPECT_THAT(error_de(modelo.descargar()), HasSubstr("se bajaron 5 bytes y el modelo tiene"));
    EXPECT_FALSE(modelo.descargado());
}

}  // namespace
}  // namespace tovel::voz
