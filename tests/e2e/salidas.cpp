// Whatever file of its own a project is told to write an output over, by a person or by an agent
// through the server, nothing of the project changes.

#include <random>

#include "apoyo/medios.hpp"
#include "base/json/json.hpp"
#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
namespace fs = std::filesystem;

/// One command that writes a file it is given, as a command line and as the server's tool call.
struct Escritora {
    const char* nombre;
    Palabras (*orden)(const std::string& salida);
    const char* herramienta;
    const char* argumento;
    const char* otros;  ///< The tool's other arguments, as JSON members.
};

constexpr std::array<Escritora, 5> escritoras{{
    {"render",
     [](const std::string& salida) {
         return Palabras{"render", "p/p.tovel", "--salida", salida};
     },
     "render", "salida", R"("proyecto":"p/p.tovel")"},
    {"render de audio",
     [](const std::string& salida) {
         return Palabras{"render", "p/p.tovel", "--solo-audio", "--salida", salida};
     },
     "render", "salida", R"("proyecto":"p/p.tovel","solo_audio":true)"},
    {"voz procesar",
     [](const std::string& salida) {
         return Palabras{"voz", "procesar", "--proyecto", "p/p.tovel",  "--clip",
                         "c1",  "--salida", salida,       "--sin-ruido"};
     },
     "voz_procesar", "salida", R"("proyecto":"p/p.tovel","clip":"c1","sin_ruido":true)"},
    {"voz subtitulos",
     [](const std::string& salida) {
         return Palabras{"voz", "subtitulos", "p/p.tovel", "--srt", salida};
     },
     "voz_subtitulos", "srt", R"("proyecto":"p/p.tovel")"},
    {"marcadores",
     [](const std::string& salida) {
         return Palabras{"marcadores", "p/p.tovel", "--salida", salida};
     },
     "marcadores", "salida", R"("proyecto":"p/p.tovel")"},
}};

/// A folder "p" whose project uses a take with its sheet, a video, a transcript beside one medium
/// and another that the project names, and has a second project beside it and links to them.
class Salidas : public testing::Test {
protected:
    Salidas() {
        fs::create_directories("p/grabaciones");
        apoyo::crear_video("p/toma.mp4", {.segundos = 1, .tono = 440});
        apoyo::crear_tono("p/grabaciones/toma-1.wav", 0.5);
        apoyo::escribir("p/grabaciones/toma-1.json", R"({"duracion": 0.5})");
        texto(linea("nuevo p/p.tovel --ancho 64 --alto 48"));
        texto(linea("clip p/p.tovel p/toma.mp4"));
        texto(linea("clip p/p.tovel p/grabaciones/toma-1.wav"));
        texto(linea("marcador p/p.tovel --en 0 --nombre Inicio"));
        const proyecto::Transcripcion dicha{.palabras = {{0.1, 0.4, "Hola."}}};
        bien(dicha.guardar("p/toma.mp4.transcripcion.json"));
        auto p = cargar("p/p.tovel");
        p.medios.at("m2").transcripcion = "nombrada.transcripcion.json";
        bien(p.guardar("p/p.tovel"));
        bien(dicha.guardar("p/nombrada.transcripcion.json"));
        bien(proyecto::Proyecto::nuevo("otro").guardar("p/otro.tovel"));
        fs::create_symlink("p.tovel", "p/enlace.txt");
        fs::create_symlink("toma.mp4", "p/enlace.mp4");
        fs::create_hard_link("p/otro.tovel", "p/copia.json");
        fs::create_directory("p/sub");
    }

    /// Every entry under "p", with its bytes or, for a link, where it points.
    static std::map<Ruta, std::string> contenido() {
        std::map<Ruta, std::string> entradas;
        for (const auto& entrada : fs::recursive_directory_iterator("p")) {
            entradas[entrada.path()] = entrada.is_symlink()
                                           ? "-> " + fs::read_symlink(entrada).string()
                                       : entrada.is_regular_file() ? apoyo::leer(entrada)
                                                                   : "/";
        }
        return entradas;
    }

    /// The project's own files under spellings a person or an agent might use.
    static std::vector<std::string> blancos() {
        std::vector<std::string> archivos;
        for (const char* archivo :
             {"p.tovel", "otro.tovel", "copia.json", "toma.mp4", "grabaciones/toma-1.wav",
              "grabaciones/toma-1.json", "toma.mp4.transcripcion.json",
              "nombrada.transcripcion.json", "enlace.txt", "enlace.mp4"}) {
            archivos.push_back(fmt::format("p/{}", archivo));
            archivos.push_back(fmt::format("./p/sub/../{}", archivo));
            archivos.push_back((apoyo::carpeta() / "p" / archivo).string());
        }
        return archivos;
    }
};

/// How a command or its tool call ended: whether it failed, and what it said.
struct Desenlace {
    bool fallo = false;
    std::string mensaje;
};

/// One call of a tool of the server, whose arguments are JSON members.
Desenlace llamar(std::string_view herramienta, std::string_view argumentos) {
    const std::string llamada =
        fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}",)"
                    R"("arguments":{{{}}}}}}})",
                    herramienta, argumentos);
    const auto fin =
        bien(plataforma::ejecutar({apoyo::programa("tovel-mcp"), {}}, {.entrada = llamada + '\n'}));
    const auto respuesta = bien(json::leer(fin.salida));
    return {respuesta["result"]["isError"] == true,
            respuesta["result"]["content"][0]["text"].texto_o()};
}

Desenlace escribir(const Escritora& escritora, const std::string& salida, bool servidor) {
    if (!servidor) {
        const auto fin = correr(escritora.orden(salida));
        return {fin.codigo != 0, fin.codigo != 0 ? fin.errores : fin.salida};
    }
    return llamar(escritora.herramienta,
                  fmt::format(R"({},"{}":{})", escritora.otros, escritora.argumento,
                              json::a_texto(json::Valor(salida))));
}

class SalidasAlAzar : public Salidas, public testing::WithParamInterface<unsigned> {};

TEST_P(SalidasAlAzar, NoOutputEverReplacesAFileOfTheProject) {
    std::mt19937 dados(GetParam());
    const auto antes = contenido();
    const auto blancos_posibles = blancos();
    for (int vez = 0; vez < 12; ++vez) {
        const Escritora& escritora = escritoras[dados() % escritoras.size()];
        const std::string& blanco = blancos_posibles[dados() % blancos_posibles.size()];
        const bool servidor = dados() % 2 == 1;
        SCOPED_TRACE(
            fmt::format("{} {} {}", servidor ? "herramienta" : "orden", escritora.nombre, blanco));
        const Desenlace desenlace = escribir(escritora, blanco, servidor);
        EXPECT_TRUE(desenlace.fallo);
        EXPECT_THAT(desenlace.mensaje, testing::HasSubstr("lo pisaría"));
        ASSERT_TRUE(contenido() == antes);
    }
}

// A folder that came from elsewhere may hold links where outputs go: each gives way to the
// output, and what it pointed to stays as it was.
TEST_F(Salidas, ALinkWhereAnOutputGoesNeverRedirectsIt) {
    fs::create_directory("fuera");
    int vez = 0;
    for (const bool servidor : {false, true}) {
        for (const Escritora& escritora : escritoras) {
            SCOPED_TRACE(
                fmt::format("{} {}", servidor ? "herramienta" : "orden", escritora.nombre));
            const Ruta secreto = apoyo::escribir("fuera/secreto", "keys");
            // A name of its own each time, since a processed voice becomes a medium.
            const std::string salida = fmt::format("p/sub/{}.salida", ++vez);
            fs::create_symlink("../../fuera/secreto", salida);
            const Desenlace desenlace = escribir(escritora, salida, servidor);
            EXPECT_FALSE(desenlace.fallo) << desenlace.mensaje;
            EXPECT_FALSE(fs::is_symlink(salida));
            EXPECT_GT(fs::file_size(salida), 0u);
            EXPECT_EQ(apoyo::leer(secreto), "keys");
        }
    }
}

// The undo history holds only the project's own files, and a folder link planted in the project
// leads out of it: no output goes to either, whatever command or tool is asked.
TEST_F(Salidas, NoOutputGoesIntoAnUndoHistoryOrOutThroughALinkedFolder) {
    fs::create_directory("fuera");
    fs::create_symlink("../fuera", "p/afuera");
    texto(linea("marcador p/otro.tovel --en 0"));
    texto(linea("marcador p/p.tovel --en 1"));
    const auto antes = contenido();
    const std::pair<const char*, const char*> casos[] = {
        {"p/p.tovel.historial/guardado.sha256", "el historial de deshacer"},
        {"p/p.tovel.historial/nueva.salida", "el historial de deshacer"},
        {"./p/sub/../otro.tovel.historial/nueva.salida", "el historial de deshacer"},
        {"p/afuera/boda.salida", "un enlace lleva a otro sitio"},
    };
    for (const bool servidor : {false, true}) {
        for (const Escritora& escritora : escritoras) {
            for (const auto& [salida, motivo] : casos) {
                SCOPED_TRACE(fmt::format("{} {} {}", servidor ? "herramienta" : "orden",
                                         escritora.nombre, salida));
                const Desenlace desenlace = escribir(escritora, salida, servidor);
                EXPECT_TRUE(desenlace.fallo);
                EXPECT_THAT(desenlace.mensaje, testing::HasSubstr(motivo));
            }
        }
    }
    EXPECT_TRUE(contenido() == antes);
    EXPECT_TRUE(fs::is_empty("fuera"));
    EXPECT_EQ(texto(linea("deshacer p/p.tovel")), "Deshecho: marcador");
}

// A style is a folder of new files: it goes neither into an undo history nor out through a link.
TEST_F(Salidas, AStyleIsNeverImportedIntoAnUndoHistoryNorOutThroughALinkedFolder) {
    fs::create_directory("fuera");
    fs::create_symlink("../fuera", "p/afuera");
    fs::create_symlink("../fuera", "p/estilos");
    apoyo::escribir("paquete/estilo.json", R"({"formato": "tovel-estilo", "id": "mio"})");
    texto(linea("marcador p/p.tovel --en 1"));
    const auto antes = contenido();
    const std::pair<const char*, const char*> casos[] = {
        {"p/p.tovel.historial", "el historial de deshacer"},
        {"p/p.tovel.historial/estilos", "el historial de deshacer"},
        {"./p/sub/../p.tovel.historial/estilos", "el historial de deshacer"},
        {"p/estilos", "un enlace lleva a otro sitio"},
        {"p/afuera/estilos", "un enlace lleva a otro sitio"},
    };
    for (const auto& [destino, motivo] : casos) {
        SCOPED_TRACE(destino);
        const auto fin =
            correr({"estilo-importar", "paquete", "--destino", destino, "--sin-vistas"});
        EXPECT_NE(fin.codigo, 0);
        EXPECT_THAT(fin.errores, testing::HasSubstr(motivo));
    }
    EXPECT_TRUE(contenido() == antes);
    EXPECT_TRUE(fs::is_empty("fuera"));
    EXPECT_EQ(texto(linea("deshacer p/p.tovel")), "Deshecho: marcador");
    EXPECT_THAT(texto({"estilo-importar", "paquete", "--destino", "p/suyos", "--sin-vistas"}),
                testing::HasSubstr("p/suyos/mio"));
}

// A folder that the project file names, outside the project's own or reached through a link in it,
// is not where a render goes unless the person names it in the call.
TEST_F(Salidas, ARenderGoesToAStoredFolderOnlyInsideTheProject) {
    fs::create_directory("fuera");
    fs::create_symlink("../fuera", "p/afuera");
    for (const Ruta& carpeta : {Ruta("afuera"), apoyo::carpeta() / "fuera"}) {
        auto p = cargar("p/p.tovel");
        p.render = proyecto::AjustesRender{.carpeta = carpeta, .nombre = "boda"};
        bien(p.guardar("p/p.tovel"));
        EXPECT_THAT(texto({"ajustes-render", "p/p.tovel"}), testing::HasSubstr("queda fuera de"));
        for (const bool servidor : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", servidor ? "herramienta" : "orden", carpeta));
            const auto fin = correr({"render", "p/p.tovel"});
            const Desenlace desenlace = servidor ? llamar("render", R"("proyecto":"p/p.tovel")")
                                                 : Desenlace{fin.codigo != 0, fin.errores};
            EXPECT_TRUE(desenlace.fallo);
            EXPECT_THAT(desenlace.mensaje, testing::HasSubstr("queda fuera de"));
        }
    }
    EXPECT_TRUE(fs::is_empty("fuera"));
    // Named once, the folder is the person's: the project renders there again by itself.
    EXPECT_THAT(texto({"render", "p/p.tovel", "--salida", "fuera/antes.mp4"}),
                testing::HasSubstr("Exportado"));
    EXPECT_THAT(texto({"render", "p/p.tovel"}), testing::HasSubstr("Exportado"));
    EXPECT_TRUE(fs::exists("fuera/boda.mp4"));
}

// What the project file says is not what the agent asked for: the tool refuses as the command does.
TEST_F(Salidas, TheRenderToolKeepsToTheSavedPathsThatAProjectMayChoose) {
    const Ruta boda = apoyo::escribir("lejos/boda.mp4", "the wedding");
    auto p = cargar("p/p.tovel");
    p.render = proyecto::AjustesRender{.carpeta = boda.parent_path(), .nombre = "boda"};
    bien(p.guardar("p/p.tovel"));
    const Desenlace desenlace = llamar("render", R"("proyecto":"p/p.tovel")");
    EXPECT_TRUE(desenlace.fallo);
    EXPECT_THAT(desenlace.mensaje, testing::HasSubstr("no es un render anterior"));
    EXPECT_EQ(apoyo::leer(boda), "the wedding");
}

// Without a project to ask, a processed voice still never goes over a project file.
TEST_F(Salidas, AVoiceProcessedFromAFileNeverGoesOverAProject) {
    const auto antes = contenido();
    for (const char* salida : {"p/otro.tovel", "p/copia.json"}) {
        const Desenlace desenlace =
            llamar("voz_procesar",
                   fmt::format(R"("entrada":"p/toma.mp4","salida":"{}","sin_ruido":true)", salida));
        EXPECT_TRUE(desenlace.fallo) << salida;
        EXPECT_THAT(desenlace.mensaje, testing::HasSubstr("es un archivo de proyecto")) << salida;
    }
    EXPECT_TRUE(contenido() == antes);
}

INSTANTIATE_TEST_SUITE_P(Semillas, SalidasAlAzar, testing::Range(0u, 3u));

}  // namespace
}  // namespace tovel::e2e
