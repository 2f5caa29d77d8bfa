/*
 * Checks how destinations and visibilities are read and written as JSON, how Google's error
 * answers become messages, and how a video's metadata are validated and given chapters. Nothing
 * here needs the network; only the validation touches files.
 */
#include "publicar/registros.hpp"

#include "apoyo/apoyo.hpp"
#include "publicar/api.hpp"
#include "publicar/textos.hpp"

namespace tovel::publicar {
namespace {

using apoyo::bien;

TEST(Registros, ADestinationTakesItsDefaultsAndIsWrittenInOrder) {
    // Unknown keys are ignored, null counts as absent, and the keys come out in a fixed order
    // whatever order they were read in.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"nombre": "a", "otra": [], "servicio": "drive"})",
         R"({"servicio":"drive","nombre":"a","carpeta":"tovel"})"},
        {R"({"servicio": "youtube", "titulo": "t", "lista": null, "subtitulos": ["s.srt", "es"],
             "visibilidad": {"fecha": "luego", "tipo": "programado"}})",
         R"({"servicio":"youtube","titulo":"t","descripcion":"","etiquetas":[],"categoria":"22",)"
         R"("visibilidad":{"tipo":"programado","fecha":"luego"},"para_ninos":false,"subtitulos":["s.srt","es"]})"},
    };
    for (const auto& [leido, escrito] : casos)
        EXPECT_EQ(json::a_texto(bien(json::leer<Destino>(leido))), escrito);
}

TEST(Registros, OnlyAScheduledVideoHasADate) {
    // The array form gives type and date by position, so the date must be there even when it is
    // null: one element alone is refused below.
    EXPECT_EQ(json::a_texto(bien(json::leer<Visibilidad>(R"(["publico", null])"))),
              R"({"tipo":"publico"})");
    for (const char* mala :
         {R"({"tipo": "programado"})", R"({"tipo": "publico", "fecha": "x"})", R"(["publico"])"}) {
        EXPECT_FALSE(json::leer<Visibilidad>(mala)) << mala;
    }
}

TEST(Errores, AnAnswerIsReadInEitherForm) {
    // The error may be a plain string or an object. In an object quotaExceeded wins wherever it
    // stands in the list; otherwise the first reason is used, and entries that aren't objects are
    // skipped. A body that isn't JSON leaves just the status.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"error": "invalid_grant", "error_description": "x"})", "token revocado"},
        {R"({"error": "invalid_client"})", "HTTP 403: invalid_client"},
        {R"({"error": "a", "error_description": "b"})", "HTTP 403: a: b"},
        {R"({"error": {"message": "m", "errors": [7, {"reason": "r"}, {"reason": "quotaExceeded"}]}})",
         "cuota: quotaExceeded: m"},
        {R"({"error": {"message": "m", "errors": [{"reason": "r"}, {"reason": "s"}]}})",
         "HTTP 403: r: m"},
        {R"({"error": {"message": "m"}})", "HTTP 403: m"},
        {"<html>", "HTTP 403"},
    };
    for (const auto& [cuerpo, texto] : casos)
        EXPECT_EQ(error_de_respuesta(403, cuerpo).texto(), texto);
    EXPECT_EQ(texto_error({Error::Http, "", 502}), "Google respondió 502.");
    EXPECT_EQ(texto_error({Error::SinCuenta, "drive:1"}), "La cuenta drive:1 no está conectada.");
}

std::string problemas_de(const DatosYouTube& datos) {
    std::string todos;
    for (const auto& problema : validar(datos)) todos += problema.texto() + ' ';
    return todos;
}

TEST(Metadatos, EachLimitPassesAndOneMoreDoesNot) {
    // The letter ñ takes two bytes in UTF-8, which tells the units apart: 100 of them fit the
    // title, counted in characters, while 2500 fill the description's 5000 bytes. A tag with a
    // space counts two more for quotes, and commas count: 5 + 1 + 494 = 500.
    const auto repetir = [](int veces) { return fmt::format("{:ñ>{}}", "", veces); };
    DatosYouTube datos{.titulo = " " + repetir(100),
                       .descripcion = repetir(2500),
                       .etiquetas = {"a b", repetir(494)},
                       .visibilidad = {Visibilidad::Tipo::Programado, " 2026-12-01T10:00-05:00 "},
                       .miniatura = apoyo::escribir("m.png", std::string(2 << 20, 'x')),
                       .subtitulos = std::pair(apoyo::escribir("s.srt", ""), "es")};
    EXPECT_EQ(problemas_de(datos), "");

    datos.titulo += '<';
    datos.descripcion += '>';
    // Even an empty tag adds its comma, which makes 501.
    datos.etiquetas.emplace_back();
    datos.visibilidad.fecha = " 2026-12-01T10:00:00";
    apoyo::escribir("m.png", std::string((2 << 20) + 1, 'x'));
    datos.subtitulos->first = ".";
    EXPECT_EQ(problemas_de(datos),
              R"(TituloLargo(101) Angulares DescripcionLarga(5001) EtiquetasLargas(501) )"
              R"(FechaInvalida(" 2026-12-01T10:00:00") MiniaturaGrande(2097153) NoExiste(".") )");
    EXPECT_EQ(texto_problema(validar(datos)[5]),
              "La miniatura pesa 2,0 MB y YouTube acepta hasta 2 MB.");
    EXPECT_EQ(problemas_de({.titulo = "  ", .miniatura = "no.png"}),
              R"(TituloVacio NoExiste("no.png") )");
}

TEST(Metadatos, ChaptersAreAddedOnce) {
    EXPECT_EQ(descripcion_con_capitulos("Hola\n\n", "0:00 A\n1:00 B\n"), "Hola\n\n0:00 A\n1:00 B");
    EXPECT_EQ(descripcion_con_capitulos(" ", "0:00 A"), "0:00 A");
    // A line that starts with 0:00, even indented, means that the chapters are already there, and
    // the text comes back untouched, outer blanks included.
    EXPECT_EQ(descripcion_con_capitulos("Hola\n  0:00 Mío ", "0:00 A"), "Hola\n  0:00 Mío ");
    EXPECT_EQ(descripcion_con_capitulos("Hola ", " "), "Hola ");
}

}  // namespace
}  // namespace tovel::publicar
