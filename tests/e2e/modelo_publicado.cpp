// The trained model, served from this machine as its host would serve it.

#include "apoyo/medios.hpp"
#include "apoyo/servidor.hpp"
#include "apoyo/tomas.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "terminal.hpp"

namespace tovel::e2e {
namespace {

using apoyo::RespuestaHttp;
using testing::ElementsAre;
using testing::HasSubstr;

// The file at hand has the published size but not the published digest: the whole of it arrives,
// also after a connection cut halfway, and it never passes for the model.
TEST(ModeloPublicado, ArrivesWholeAndAnotherDigestIsRefused) {
    const auto real = apoyo::modelo_entrenado();
    TOVEL_O_SALTAR(real);
    const std::string bytes = apoyo::leer(*real);
    const size_t mitad = bytes.size() / 2;
    std::atomic<bool> cortar = true;
    std::vector<std::string> rangos;
    const apoyo::ServidorHttp servidor([&](const apoyo::PeticionHttp& peticion) {
        rangos.push_back(peticion.cabecera("range"));
        if (cortar)
            return RespuestaHttp{
                .cuerpo = bytes, .final = RespuestaHttp::Final::Cortada, .tras = mitad};
        const auto desde =
            base::leer_entero<size_t>(base::recortar(peticion.cabecera("range"), "bytes=-"));
        return RespuestaHttp{desde ? 206 : 200, bytes.substr(desde.value_or(0))};
    });
    apoyo::poner_variable("TOVEL_MODELOS", "modelos");
    apoyo::poner_variable("TOVEL_URL_MODELOS", servidor.url());
    apoyo::crear_tono("a.wav");
    const Palabras transcribir{"voz", "transcribir", "a.wav", "--idioma", "en"};

    EXPECT_THAT(error(transcribir), HasSubstr("no se pudo descargar el modelo ggml-base.bin"));
    EXPECT_THAT(apoyo::nombres_en("modelos"), ElementsAre("ggml-base.bin.part"));

    cortar = false;
    EXPECT_THAT(
        error(transcribir),
        HasSubstr("la descarga da "
                  "c0db470711f9496ec80feedb59b0916f10a0c301218e7254a61e7d3d1890dc6d y el "
                  "modelo es 60ed5bc3dd14eea856493d334349b405782ddcaf0028d4b5df4088345fba2efe"));
    EXPECT_EQ(rangos.back(), fmt::format("bytes={}-", mitad));
    EXPECT_THAT(apoyo::nombres_en("modelos"), testing::IsEmpty());
}

// A file of the model's size that whisper cannot load is checked, thrown away and fetched again;
// the file at hand is not the published one, so the new download is refused too.
TEST(ModeloPublicado, ADamagedModelIsFetchedAgain) {
    const auto real = apoyo::modelo_entrenado();
    TOVEL_O_SALTAR(real);
    const std::string bytes = apoyo::leer(*real);
    std::atomic<int> pedidas = 0;
    const apoyo::ServidorHttp servidor([&](const apoyo::PeticionHttp&) {
        ++pedidas;
        return RespuestaHttp{.cuerpo = bytes};
    });
    apoyo::poner_variable("TOVEL_MODELOS", "modelos");
    apoyo::poner_variable("TOVEL_URL_MODELOS", servidor.url());
    std::filesystem::create_directory("modelos");
    std::filesystem::resize_file(apoyo::escribir("modelos/ggml-base.bin", ""), bytes.size());
    apoyo::crear_tono("a.wav");

    const std::string dicho = error({"voz", "transcribir", "a.wav", "--idioma", "en"});
    EXPECT_THAT(dicho, HasSubstr("modelos/ggml-base.bin no era el modelo publicado y se borró"));
    EXPECT_THAT(dicho, HasSubstr("el SHA-256 no coincide"));
    EXPECT_EQ(pedidas, 1);
    EXPECT_THAT(apoyo::nombres_en("modelos"), testing::IsEmpty());
}

}  // namespace
}  // namespace tovel::e2e
