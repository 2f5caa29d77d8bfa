#include <sys/stat.h>

#include "apoyo/medios.hpp"
#include "cola/archivo.hpp"
#include "e2e/montaje.hpp"
#include "proyecto/estado.hpp"
#include "voz/toma.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Informes, InfoShowsEverySettingThatIsNotTheDefault) {
    auto p = crear_montaje();
    p.ajustes.fps = {30000, 1001};
    p.pista("a1")->silenciada = p.pista("a1")->bloqueada = true;
    *p.clip("c1") = {.id = "c1",
                     .duracion = 65.25,
                     .contenido = proyecto::ContenidoMedio{"m1", 2},
                     .volumen_db = -6,
                     .fade_out = 1.5,
                     .transform = {.recorte = {.izquierda = 0.1f}, .desenfoque = 4},
                     .transicion = proyecto::Transicion{"cruzado", 0.5},
                     .grupo = "g1",
                     .eq = {.agudos_db = 3},
                     .paneo = 1,
                     .silenciado = true,
                     .bucle = 2};
    p.pista("s1")->clips = {
        {.id = "t", .duracion = 1, .contenido = proyecto::ContenidoTexto{"Hola"}},
        {.id = "rotulo",
         .inicio = 1,
         .duracion = 1,
         .contenido = proyecto::ContenidoPlantilla{"titulo", {{"b", "2"}, {"a", "1"}}}},
        {.id = "k", .inicio = 2, .duracion = 1, .contenido = proyecto::ContenidoColor{"#000000"}}};
    p.marcadores = {{.id = "mk1", .t = 5, .duracion = 3, .nombre = "Intro", .nota = "corta"}};
    bien(p.guardar("p.tovel"));

    EXPECT_EQ(texto(linea("info p.tovel")),
              R"(Demo · 1920×1080 · 29,97002997002997 fps · dura 1:05,250

Medios:
  m1    Video 1:30,000 toma.mp4
  m2    Audio 1:30,000 voz.wav
  m3    Video 0:01,200 gato.gif
  m4    Imagen ? foto.png

Pista v1 (Video):
  c1    0:00,000–1:05,250  m1 desde 0:02,000  (-6,0 dB, fundidos 0,0/1,5, EQ +0,0 dB/+0,0 dB/+3,0 dB, paneo 100 % a la derecha, recorte izq. 10,0 %, en bucle cada 2,00 s, desenfoque 4 px, silenciado, cruzado 0,50 s, grupo g1)

Pista s1 (Superposicion):
  t     0:00,000–0:01,000  texto «Hola»
  rotulo 0:01,000–0:02,000  plantilla titulo (a=«1», b=«2»)
  k     0:02,000–0:03,000  color #000000

Pista a1 (Audio) [silenciada, bloqueada]:
  c2    0:00,000–1:00,000  m2 desde 0:00,000

Marcadores:
  mk1   0:05,000–0:08,000 [azul] Intro · corta)");
    EXPECT_EQ(en_json(linea("info p.tovel")), json::a_valor(p));

    p = proyecto::Proyecto::nuevo_solo_audio("");
    p.ajustes.frecuencia = 44100;
    bien(p.guardar("p.tovel"));
    EXPECT_THAT(texto(linea("info p.tovel")),
                StartsWith("(sin nombre) · solo audio · 44,1 kHz · dura 0:00,000\n"));
}

TEST(Informes, InfoWarnsOfMuffledTakesAndNamesTheStyle) {
    auto p = proyecto::Proyecto::nuevo("Demo");
    p.estilo = "neon";
    for (const bool apagada : {true, false}) {
        const auto ruta = fmt::format("grabaciones/toma-{:d}.wav", apagada);
        p.anadir_medio({.ruta = ruta, .tipo = proyecto::TipoMedio::Audio});
        const voz::FichaToma ficha{.calidad = voz::FichaCalidad{-30.25f, -41, 10, apagada}};
        bien(ficha.guardar(apoyo::escribir("p/" + ruta, "")));
    }
    bien(p.guardar("p/p.tovel"));

    EXPECT_THAT(texto(linea("info p/p.tovel")),
                testing::ContainsRegex("^Demo [^\n]*\n⚠ Toma apagada: grabaciones/toma-1.wav "
                                       ".1–4 kHz a -30 dB, 4–8 kHz a -41 dB[^\n]*\n"
                                       "Estilo: neon .no está[^\n]*\n\nMedios:"));
    const auto valor = en_json(linea("info p/p.tovel"));
    EXPECT_TRUE(valor.tiene("estilo_paquete") && valor["estilo_paquete"].es_nulo());
    EXPECT_EQ(json::a_texto(valor["avisos"]),
              R"([{"agudos_db":-41.0,"medios_db":-30.25,"ruta":"grabaciones/toma-1.wav",)"
              R"("tipo":"toma_apagada"}])");

    apoyo::escribir("p/estilos/neon/estilo.json",
                    R"({"formato": "tovel-estilo", "version": 1, "id": "neon", "nombre": "Neón"})");
    EXPECT_THAT(texto(linea("info p/p.tovel")),
                HasSubstr("\nEstilo: Neón (neon) · reglas: nada\n"));
    EXPECT_EQ(en_json(linea("info p/p.tovel"))["estilo_paquete"]["nombre"], "Neón");
}

TEST(Informes, WhatIsSeenAndHeardAtATime) {
    auto p = crear_montaje();
    p.clip("c2")->fade_out = 2;
    auto siguiente = proyecto::Clip::de_medio("m3", 0, 8);
    siguiente.inicio = 58;
    siguiente.transicion = {"cruzado", 4};
    p.clip("c1")->duracion = 58;
    bien(p.anadir_clip("v1", siguiente));
    bien(p.guardar("p.tovel"));

    EXPECT_EQ(texto(linea("en p.tovel 1")), "0:01,000\nSe ve: c1 (v1)\nSuena: c1 (v1), c2 (a1)");
    EXPECT_EQ(texto(linea("en p.tovel 1:23.5")), "1:23,500\nSe ve: nada\nSuena: nada");
    EXPECT_EQ(en_json(linea("en p.tovel 59")), bien(json::leer(R"({"t": 59.0,
        "capas": [{"clip": "c3", "pista": "v1", "tiempo_fuente": 1.0,
                   "transicion": {"desde": "c1", "progreso": 0.25, "tipo": "cruzado"}}],
        "sonidos": [{"clip": "c2", "ganancia": 0.5, "medio": "m2", "pista": "a1",
                     "tiempo_fuente": 59.0}]})")));
}

TEST(Informes, ValidationNamesMissingMediaAndStillSucceeds) {
    crear_montaje();
    apoyo::crear_video("toma.mp4", {.segundos = 0.2});
    apoyo::crear_imagen("gato.gif", "red");
    apoyo::crear_imagen("foto.png", "blue");
    EXPECT_EQ(texto(linea("validar p.tovel")),
              fmt::format("medio m2: no existe {}/voz.wav", apoyo::carpeta()));
    apoyo::crear_tono("voz.wav", 0.1);
    EXPECT_EQ(json::a_texto(en_json(linea("validar p.tovel"))), R"({"problemas":[]})");
}

// A template's picture that would be left out of the frame is named, and why.
TEST(Informes, ValidationNamesTemplatePicturesThatCannotBeShown) {
    texto(linea("nuevo p.tovel"));
    apoyo::escribir("nota.txt", "hola");
    apoyo::ffmpeg("-f lavfi -i color=red:s=16x16 -frames:v 1", "bien.png");
    apoyo::ffmpeg("-f lavfi -i color=red:s=9000x8000 -frames:v 1", "grande.png");
    for (const char* valor : {"falta.png", "/dev/zero", "nota.txt", "grande.png", "bien.png"}) {
        texto({"plantilla", "p.tovel", "herramienta", "--en", "0", "--campo",
               fmt::format("logo={}", valor)});
    }
    const Ruta aqui = apoyo::carpeta();
    EXPECT_EQ(texto(linea("validar p.tovel")),
              fmt::format("clip c1: la imagen del campo «logo» no existe: {0}/falta.png\n"
                          "clip c2: la imagen del campo «logo» no es un archivo: /dev/zero\n"
                          "clip c3: el campo «logo» no lleva a una imagen: {0}/nota.txt\n"
                          "clip c4: la imagen del campo «logo» mide 9000×8000, más de lo que se "
                          "dibuja (8192×8192 píxeles): {0}/grande.png",
                          aqui.string()));
    // The render goes ahead without them, and says so.
    EXPECT_THAT(texto({"render", "p.tovel", "--salida", "o.mp4", "--hasta", "0.1"}),
                HasSubstr(fmt::format("\n· clip c1: la imagen del campo «logo» no existe: "
                                      "{}/falta.png\n",
                                      aqui.string())));
}

TEST(Informes, ValidationNamesMediaThatAreNotMediaFiles) {
    auto p = crear_montaje();
    apoyo::crear_video("toma.mp4", {.segundos = 0.2});
    apoyo::crear_imagen("gato.gif", "red");
    std::filesystem::create_directory("foto.png");
    ASSERT_EQ(mkfifo("voz.wav", 0600), 0);
    p.anadir_medio({.ruta = apoyo::escribir("clave", "-----BEGIN OPENSSH PRIVATE KEY-----\n")});
    p.anadir_medio({.ruta = "/dev/zero", .tipo = proyecto::TipoMedio::Audio});
    p.anadir_medio({.ruta = "./toma.mp4", .tipo = proyecto::TipoMedio::Imagen});
    p.anadir_medio({.ruta = "./gato.gif", .tipo = proyecto::TipoMedio::Audio});
    bien(p.guardar("p.tovel"));
    const auto aqui = apoyo::carpeta();
    EXPECT_THAT(
        base::lineas(texto(linea("validar p.tovel"))),
        ElementsAre(fmt::format("medio m2: {}/voz.wav no es un archivo (es una carpeta, "
                                "un dispositivo o una tubería)",
                                aqui),
                    fmt::format("medio m4: {}/foto.png no es un archivo (es una carpeta, "
                                "un dispositivo o una tubería)",
                                aqui),
                    fmt::format("medio m5: {}/clave no se abre como un medio de su tipo", aqui),
                    "medio m6: /dev/zero no es un archivo (es una carpeta, un "
                    "dispositivo o una tubería)",
                    fmt::format("medio m8: {}/./gato.gif no se abre como un medio de su "
                                "tipo",
                                aqui)));
}

// Pictures whose header claims a size that cannot be decoded, a decompression bomb among them, and
// a video cut before its index: `medio` takes them, and the render would fail on them.
TEST(Informes, ValidationNamesPicturesAndVideosThatTheRenderCannotDraw) {
    texto(linea("nuevo p.tovel"));
    const std::string png = apoyo::leer(apoyo::crear_imagen("bien.png", "red"));
    const std::string video = apoyo::leer(apoyo::crear_video("toma.mp4", {.segundos = 0.2}));
    const std::pair<uint32_t, uint32_t> tamanos[] = {
        {100000, 100000}, {0, 0}, {INT32_MAX, 1}, {20000, 20000}};
    std::vector<std::string> problemas;
    for (const auto& [ancho, alto] : tamanos) {
        std::string bytes = png;
        for (const auto& [lugar, lado] : {std::pair{16, ancho}, std::pair{20, alto}}) {
            for (int i = 0; i < 4; ++i) bytes[lugar + i] = static_cast<char>(lado >> (24 - 8 * i));
        }
        const std::string nombre = fmt::format("{}x{}.png", ancho, alto);
        apoyo::escribir(nombre, bytes);
        texto({"medio", "p.tovel", nombre});
        problemas.push_back(fmt::format("medio m{}: {}/{} no se abre como un medio de su tipo",
                                        problemas.size() + 1, apoyo::carpeta(), nombre));
    }
    texto(linea("medio p.tovel bien.png"));
    texto(linea("medio p.tovel toma.mp4"));
    apoyo::escribir("toma.mp4", video.substr(0, video.find("moov") - 4));
    problemas.push_back(
        fmt::format("medio m6: {}/toma.mp4 no se abre como un medio de su tipo", apoyo::carpeta()));
    EXPECT_THAT(base::lineas(texto(linea("validar p.tovel"))),
                testing::ElementsAreArray(problemas));
}

// A value that no edit sets leaves the project open on every road: reports show it and name the
// value, and an edit of that clip or another goes through and leaves the value as it was.
TEST(Informes, AValueThatNoEditSetsIsNamedAndTheProjectStillOpens) {
    const std::pair<void (*)(proyecto::Proyecto&), std::string> casos[] = {
        {[](proyecto::Proyecto& p) { p.clip("c1")->opacidad = 1.7f; },
         "clip «c1»: opacidad 1.7: va de 0 a 1"},
        {[](proyecto::Proyecto& p) { p.clip("c1")->opacidad = 1.0000001f; },
         "clip «c1»: opacidad 1.0000001: va de 0 a 1"},
        {[](proyecto::Proyecto& p) { p.clip("c1")->transform.escala = -1; },
         "clip «c1»: escala -1: va de 0 a 100"},
        {[](proyecto::Proyecto& p) {
             p.ajustes.fps = {30, 0};
         },
         "30/0 fps: van de 1 a 240"},
    };
    for (const auto& [cambiar, problema] : casos) {
        SCOPED_TRACE(problema);
        auto p = crear_montaje();
        cambiar(p);
        bien(p.guardar("p.tovel"));
        EXPECT_THAT(texto(linea("info p.tovel")), HasSubstr(" · 30 fps · "));
        EXPECT_THAT(base::lineas(texto(linea("validar p.tovel"))), testing::Contains(problema));
        texto(linea("volumen p.tovel c1 -3"));
        texto(linea("volumen p.tovel c2 -3"));
        const auto editado = bien(proyecto::Proyecto::cargar("p.tovel"));
        EXPECT_THAT(editado.validar(), ElementsAre(problema));
        EXPECT_EQ(editado.clip("c2")->volumen_db, -3);
    }
}

// A copy that stopped a third of the way, with its index whole at the front: it opens and plays,
// and the render would fail where its samples run past the end of the file.
TEST(Informes, ValidationNamesAVideoWhoseSamplesLiePastTheEndOfItsFile) {
    texto(linea("nuevo p.tovel"));
    const std::string video = apoyo::leer(apoyo::crear_video(
        "toma.mp4", {.segundos = 3,
                     .tono = 440,
                     .opciones = "-c:v libx264 -preset ultrafast -crf 12 -movflags +faststart"}));
    ASSERT_LT(video.find("moov"), video.find("mdat"));
    texto(linea("medio p.tovel toma.mp4"));
    apoyo::escribir("toma.mp4", video.substr(0, video.size() / 3));
    const std::string problemas = texto(linea("validar p.tovel"));
    EXPECT_THAT(
        problemas,
        testing::MatchesRegex(fmt::format(
            "medio m1: {}/toma.mp4 se acaba en 0:0[0-9][.,][0-9], antes que sus muestras: el "
            "archivo está cortado, como lo deja una copia que no terminó",
            apoyo::carpeta().string())));
}

TEST(Informes, MarkersAsAListAndAsChapters) {
    crear_montaje();
    EXPECT_EQ(texto(linea("marcadores p.tovel")), "El proyecto no tiene marcadores");
    texto(linea("marcador p.tovel --en 55.5 --fin 10 --nombre Cierre"));
    EXPECT_EQ(texto(linea("marcadores p.tovel")), "mk1   0:55,500 [azul] Cierre");

    EXPECT_THAT(base::lineas(texto(linea("marcadores p.tovel --salida c.txt"))),
                ElementsAre("0:00 Introducción", "0:55 Cierre", EndsWith("3 capítulos (hay 2)"),
                            StartsWith("⚠ «Cierre» dura 4,5 s"), "Capítulos guardados en c.txt"));
    EXPECT_EQ(apoyo::leer("c.txt"), "0:00 Introducción\n0:55 Cierre\n");
    const auto valor = en_json(linea("marcadores p.tovel --capitulos"));
    EXPECT_EQ(json::a_texto(valor["lineas"][1]), R"({"nombre":"Cierre","t":55.5})");
    EXPECT_EQ(valor["problemas"].elementos().size(), 2u);
    EXPECT_THAT(error(linea("marcadores p.tovel --salida no/c.txt")), StartsWith("no/c.txt: "));
}

TEST(Informes, ChaptersNeverOverwriteTheProjectOrItsMedia) {
    const auto antes = crear_montaje();
    apoyo::escribir("voz.wav", "the only take");
    std::filesystem::create_symlink("p.tovel", "enlace.txt");
    std::filesystem::create_hard_link("voz.wav", "otro.txt");
    for (const auto* salida : {"./p.tovel", "enlace.txt", "voz.wav", "otro.txt"}) {
        EXPECT_THAT(error({"marcadores", "p.tovel", "--salida", salida}),
                    HasSubstr("la salida lo pisaría"));
    }
    EXPECT_TRUE(cargar() == antes);
    EXPECT_EQ(apoyo::leer("voz.wav"), "the only take");
}

// A foreign project or note may hold escape sequences that would write the clipboard, set the
// window's title or clear the screen, or turn the writing around so that a name reads as another:
// every text output shows them instead.
TEST(Informes, ControlCodesInStoredTextsNeverReachTheTerminal) {
    const std::string codigos =
        "\x1B]52;c;aGk=\x07\x1B]0;t\x07\x1B[2J\u009B2J\u202Egpj.exe\u2066\u200F";
    auto p = crear_montaje();
    p.nombre += codigos;
    p.medios.at("m2").ruta += codigos;
    p.pista("v1")->nombre = codigos;
    p.pista("a1")->clips.front().id += codigos;
    p.marcadores.push_back({.id = "mk1", .t = 20, .nombre = codigos});
    bien(p.guardar("p.tovel"));
    apoyo::bien(plataforma::crear_carpetas(apoyo::carpeta_datos()));
    apoyo::escribir(cola::ruta_cola(apoyo::carpeta_datos()),
                    json::a_texto(json::Objeto{{"tipo", "nota"},
                                               {"id", "n1"},
                                               {"texto", codigos},
                                               {"proyecto", apoyo::carpeta() / "p.tovel"}}) +
                        '\n');
    for (const char* orden :
         {"info p.tovel", "marcadores p.tovel", "marcadores p.tovel --capitulos", "cola pendientes",
          "validar p.tovel", "en p.tovel 20"}) {
        const std::string dicho = texto(linea(orden));
        EXPECT_THAT(dicho, HasSubstr("␛]52;c;aGk=␇")) << orden;
        EXPECT_THAT(dicho, HasSubstr("<U+202E>gpj.exe<U+2066><U+200F>")) << orden;
        for (const char* direccion : {"\u202E", "\u2066", "\u200F"})
            EXPECT_THAT(dicho, testing::Not(HasSubstr(direccion))) << orden;
        EXPECT_FALSE(std::ranges::any_of(dicho, [](char c) { return c == '\x1B' || c == '\x07'; }))
            << orden;
        EXPECT_THAT(dicho, testing::Not(HasSubstr("\u009B"))) << orden;
    }
    EXPECT_THAT(error(linea("medio p.tovel voz.wav" + codigos)), HasSubstr("voz.wav␛]52"));
    // JSON output escapes both control sets, and keeps the rest as it is.
    const std::string en_json = texto(linea("--json marcadores p.tovel"));
    EXPECT_THAT(en_json, HasSubstr(R"(\u001b]52;c;aGk=\u0007)"));
    EXPECT_THAT(en_json, HasSubstr(R"(\u009b2J)"
                                   "\u202Egpj.exe"));
}

TEST(Informes, ActivityIsMarkedByHand) {
    crear_montaje();
    EXPECT_THAT(error(linea("actividad p.tovel Editando")), StartsWith("«Editando» no vale"));
    EXPECT_EQ(error(linea("actividad . libre")), "No existe el proyecto .");
    EXPECT_FALSE(en_json(linea("actividad p.tovel libre")).tiene("por"));
    apoyo::poner_variable("TOVEL_AGENTE", "robot");
    EXPECT_EQ(en_json(linea("actividad p.tovel editando --por yo"))["por"], "yo");
    EXPECT_EQ(texto({"actividad", "p.tovel", "esperando", " la voz "}),
              "Marcado como «esperando».");

    const auto marca = proyecto::actividad::leer_todas(apoyo::carpeta_datos()).at(0);
    EXPECT_THAT(std::tie(marca.estado, marca.detalle, marca.por, marca.automatica),
                testing::FieldsAre("esperando", "la voz", "robot", false));
}

}  // namespace
}  // namespace tovel::e2e
