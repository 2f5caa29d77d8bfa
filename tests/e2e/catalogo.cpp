#include <csignal>
#include <filesystem>

#include "plataforma/bloqueo.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"
#include "terminal.hpp"

namespace tovel::e2e {
namespace {

using apoyo::escribir;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Catalogo : testing::Test {
    Catalogo() {
        escribir(apoyo::carpeta_datos() / "config.json",
                 json::a_texto(json::Objeto{{"bibliotecas", json::Lista{biblioteca}}}));
        texto({"nuevo", "p.tovel"});
    }

    const Ruta biblioteca = apoyo::carpeta() / "lib";
};

TEST_F(Catalogo, ListsWhatAProjectCanUseAndWhatIsBroken) {
    escribir("transiciones/golpe/v.webm", "");
    escribir("transiciones/golpe/transicion.json", R"({"video": "v.webm", "duracion": 1.2})");
    escribir(
        "lib/plantillas/mia/plantilla.json",
        R"({"id": "mía", "nombre": "Mía", "duracion": 2.5, "elementos": [], "campos": [{"id": "a", "ayuda": "?"}]})");
    const Ruta rota = escribir("lib/plantillas/rota/plantilla.json", "{}");

    const std::string listado = texto({"catalogo", "--proyecto", "p.tovel"});
    EXPECT_THAT(
        listado,
        HasSubstr("\n  golpe                golpe · stinger · 1,20 s  [proyecto]\n\nPlantillas ("));
    EXPECT_THAT(listado, HasSubstr("\n  mencion              Mención · Mención · 4 s\n      nombre "
                                   "       * texto   «Nombre»\n"));
    EXPECT_THAT(listado, EndsWith(fmt::format(
                             "\n  mía                  Mía · Otra · 2,5 s  [Library]\n      a      "
                             "         texto   «»\n"
                             "\nNo se pudo leer:\n  {}: missing field `id` at line 1 column 2",
                             rota)));

    const json::Valor valor = en_json({"catalogo"});
    EXPECT_EQ(valor["transiciones"].elementos().size(), 12U);
    EXPECT_EQ(json::a_texto(valor["plantillas"][0]["origen"]), R"({"tipo":"incluida"})");
    EXPECT_EQ(json::a_texto(valor["plantillas"][28]["campos"]),
              R"([{"ayuda":"?","defecto":"","id":"a","nombre":"","tipo":"texto"}])");
}

TEST_F(Catalogo, PlacesAndEditsTemplatesAndTransitions) {
    EXPECT_THAT(error({"plantilla", "falta.tovel", "x", "--en", "0"}),
                StartsWith("no hay una plantilla «x»; hay: mencion, "));
    EXPECT_EQ(texto({"plantilla", "p.tovel", "mencion", "--en", "1", "--campo", "nombre=Ana"}),
              "Mención c1 en s1: 0:01,000–0:05,000");
    EXPECT_THAT(texto({"plantilla", "p.tovel", "titulo", "--en", "2", "--duracion", "0,3"}),
                HasSubstr("c2 en s2 (pista nueva): "));

    EXPECT_EQ(texto({"campos", "p.tovel", "c1", "--campo", "usuario=a=b"}),
              "c1: nombre=Ana, usuario=a=b");
    EXPECT_EQ(error({"campos", "p.tovel", "c1", "--campo", "nombre= "}),
              "el campo «nombre» de «mencion» no puede quedar vacío");
    EXPECT_EQ(error({"campos", "p.tovel", "c9", "--campo", "a=b"}), "no hay un clip «c9»");

    EXPECT_EQ(texto({"transicion", "p.tovel", "c2", "cruzado"}), "c2: cruzado de 0,30 s");
    EXPECT_THAT(error({"transicion", "p.tovel", "c2", "zoom", "--duracion", "2"}),
                EndsWith("0.30 s"));
    EXPECT_THAT(apoyo::leer("p.tovel"), HasSubstr("cruzado"));
    EXPECT_EQ(json::a_texto(en_json({"transicion", "p.tovel", "c2"})),
              R"({"clip":"c2","transicion":null})");
}

TEST_F(Catalogo, ImportsAStyleAndPutsItOnAProject) {
    EXPECT_THAT(texto({"estilos"}), StartsWith("No hay estilos instalados. Se buscan en: "));
    EXPECT_EQ(error({"estilo", "p.tovel", "acme"}), "No hay un estilo «acme». Hay: nada");
    escribir("origen/manifest.json", R"({"name": "acme"})");
    escribir("origen/README.md", "En 9:16.");
    escribir("origen/components/Boton/preview.html", "<p>");

    const Ruta carpeta = biblioteca / "estilos/acme";
    EXPECT_EQ(
        texto({"estilo-importar", "origen", "--sin-vistas"}),
        fmt::format(
            "Estilo «Acme» (acme) importado en {}\n1 escena · 0 tramos de estructura · demo: nada",
            carpeta));
    EXPECT_EQ(en_json({"estilo", "p.tovel", " acme "})["estilo"]["reglas"],
              json::Valor(carpeta / "ESTILO.md"));
    EXPECT_EQ(texto({"estilos", "--proyecto", "p.tovel"}),
              fmt::format(
                  "acme                 Acme · 9:16  ← en uso\n    {0}\n    reglas: {0}/ESTILO.md",
                  carpeta));
    EXPECT_EQ(en_json({"estilo", "p.tovel", "--quitar"})["antes"], json::Valor("acme"));

    apoyo::poner_variable("PATH", "/ninguna");
    EXPECT_THAT(texto({"estilo-importar", "origen", "--destino", "estilos"}),
                HasSubstr("\n  ⚠ no hay Edge, Chrome ni Chromium"));
}

TEST_F(Catalogo, AStyleImportWaitingForAnotherProgramSaysSoAtOnce) {
    escribir("origen/manifest.json", R"({"name": "acme"})");
    std::filesystem::create_directory("estilos");
    std::optional bloqueo = apoyo::bien(plataforma::Bloqueo::tomar("estilos"));
    plataforma::Comando orden =
        comando({"estilo-importar", "origen", "--destino", "estilos", "--sin-vistas"});
    // What it tells on standard error is read as its output.
    orden.argumentos.insert(orden.argumentos.begin(),
                            {"-c", "exec \"$0\" \"$@\" 2>&1", orden.programa.string()});
    orden.programa = "sh";
    orden.entorno["TOVEL_IDIOMA"] = "en";
    auto espera = apoyo::bien(plataforma::Proceso::lanzar(orden));
    EXPECT_EQ(espera.leer_linea(std::chrono::seconds(30)),
              "tovel: Another program is changing estilos: waiting for it to let go…");
    bloqueo.reset();
    EXPECT_THAT(espera.leer_linea(std::chrono::seconds(30)).value_or(""), HasSubstr("(acme)"));
    EXPECT_TRUE(espera.esperar().bien());
}

TEST_F(Catalogo, AStyleImportStoppedWhileItTakesPicturesLeavesNoBrowserNorProfileBehind) {
    escribir("origen/manifest.json", R"({"name": "acme"})");
    escribir("origen/components/Boton/preview.html", "<p>");
    // A browser that takes its time: it notes its process and waits.
    const Ruta navegador = escribir("bin/google-chrome",
                                    "#!/bin/sh\necho $$ > navegador.tmp\nmv navegador.tmp "
                                    "navegador.pid\nexec sleep 60\n");
    std::filesystem::permissions(navegador, std::filesystem::perms::owner_all);
    plataforma::Comando orden = comando({"estilo-importar", "origen", "--destino", "estilos"});
    orden.entorno["PATH"] =
        fmt::format("{}:{}", navegador.parent_path(), *plataforma::variable_de_entorno("PATH"));
    auto importacion = apoyo::bien(plataforma::Proceso::lanzar(orden));
    ASSERT_TRUE(apoyo::esperar([] { return std::filesystem::exists("navegador.pid"); }));
    const auto pid = static_cast<pid_t>(std::stoi(apoyo::leer("navegador.pid")));
    kill(static_cast<pid_t>(importacion.id()), SIGTERM);
    EXPECT_EQ(importacion.esperar({.plazo = std::chrono::seconds(30)}).codigo, 128 + SIGTERM);
    EXPECT_TRUE(apoyo::esperar([&] { return kill(pid, 0) != 0; }));
    EXPECT_EQ(apoyo::nombres_en(plataforma::carpeta_temporal()), std::vector<std::string>{});
}

TEST_F(Catalogo, TagsAndListsMusic) {
    const Ruta tema = escribir("lib/Tema.mp3", "");
    escribir("lib/otra.wav", "");
    EXPECT_EQ(error({"etiquetar-musica", "falta.mp3"}), "no existe falta.mp3");
    EXPECT_THAT(error({"etiquetar-musica", "p.tovel", "--favorita"}), HasSubstr("no es música"));
    EXPECT_THAT(error({"etiquetar-musica", "lib/Tema.mp3"}), StartsWith("indica qué cambiar"));

    EXPECT_EQ(texto({"etiquetar-musica", "lib/Tema.mp3", "--etiquetas", "Calma; piano"}),
              "Tema.mp3: ficha guardada (calma, piano)");
    texto({"etiquetar-musica", "lib/Tema.mp3", "--favorita", "--descripcion", " Para abrir "});
    EXPECT_EQ(texto({"musica", "--favoritas"}),
              fmt::format("★ Tema  [calma, piano]\n    Para abrir\n    {}\n\nEtiquetas en uso: "
                          "calma (1), piano (1)",
                          tema));
    EXPECT_EQ(en_json({"musica"})["canciones"][0]["nombre"], json::Valor("otra"));
    EXPECT_THAT(texto({"musica", "--buscar", "rock"}), StartsWith("No hay música que coincida"));
}

// A name that is not UTF-8 is passed over with a word; the rest of the list still comes out.
TEST_F(Catalogo, ANameThatIsNotUtf8SpoilsNoList) {
    escribir("lib/buena.wav", "");
    escribir("lib/mal\xffnombre.wav", "");
    escribir("transiciones/buena.wgsl",
             "fn transicion(uv: vec2f, p: f32) -> vec4f { return vec4f(p); }");
    escribir("transiciones/mal\xfe.wgsl", "");
    escribir("estilos/mal\xfe/estilo.json", R"({"formato": "tovel-estilo"})");
    escribir("estilos/bueno/estilo.json", R"({"formato": "tovel-estilo"})");

    const struct {
        Palabras orden;
        const char* lista;
        const char* nombre;
    } casos[] = {
        {{"musica"}, "canciones", "lib/mal\uFFFDnombre.wav"},
        {{"catalogo", "--proyecto", "p.tovel"}, "transiciones", "transiciones/mal\uFFFD.wgsl"},
        {{"estilos", "--proyecto", "p.tovel"}, "estilos", "estilos/mal\uFFFD"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.orden.front());
        const std::string aviso = fmt::format("{}: se pasa por alto; un nombre no es texto UTF-8",
                                              (apoyo::carpeta() / caso.nombre).string());
        EXPECT_THAT(texto(caso.orden), EndsWith("No se pudo leer:\n  " + aviso));
        Palabras en_json_orden = caso.orden;
        const json::Valor listado = en_json(en_json_orden);
        EXPECT_EQ(listado["errores"], json::Valor(json::Lista{aviso}));
        EXPECT_THAT(json::a_texto(listado[caso.lista]), HasSubstr("buen"));
    }
}

TEST_F(Catalogo, ADamagedMusicCatalogueIsSaidAndKept) {
    escribir("lib/Tema.mp3", "");
    const Ruta fichas = apoyo::carpeta_datos() / "musica.json";
    const std::string roto = R"({"canciones": {"/otra.mp3": {"favorita": "sí"}}})";
    escribir(fichas, roto);
    const std::string aviso = fmt::format(
        "No se pudo leer {}: se usa vacío o con los valores de siempre. El archivo tal como "
        "estaba se guardó en {}.ilegible.",
        fichas, fichas);
    EXPECT_THAT(texto({"musica"}), StartsWith(aviso + "\n"));
    EXPECT_EQ(en_json({"musica"})["avisos"][0], json::Valor(aviso));
    EXPECT_EQ(texto({"etiquetar-musica", "lib/Tema.mp3", "--favorita"}),
              aviso + "\nTema.mp3: ficha guardada ()");
    EXPECT_EQ(apoyo::leer(fichas.string() + ".ilegible"), roto);
    EXPECT_THAT(texto({"musica"}), StartsWith("★ Tema")) << "the catalogue is sound again";
}

}  // namespace
}  // namespace tovel::e2e
