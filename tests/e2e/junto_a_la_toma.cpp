// What the voice commands write beside a take when nobody names the file: never over something
// that is there already, and never through a link out of the project's folder, by command or by
// the server's tool.

#include "apoyo/medios.hpp"
#include "apoyo/whisper.hpp"
#include "base/json/json.hpp"
#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// How a command or its tool call ended: whether it failed, and what it said.
struct Desenlace {
    bool fallo = false;
    std::string mensaje;
};

/// The tool of the server that a command line of `voz` stands for: "voz procesar --proyecto p
/// --clip c1" is "voz_procesar" with {"proyecto":"p","clip":"c1"}.
Desenlace por_el_servidor(const Palabras& orden) {
    json::Objeto argumentos;
    const std::string nombre = orden[0] + "_" + orden[1];
    for (size_t i = 2; i < orden.size(); ++i) {
        if (!orden[i].starts_with("--")) {
            argumentos[orden[1] == "subtitulos" ? "proyecto" : "entrada"] = orden[i];
            continue;
        }
        std::string clave = orden[i].substr(2);
        std::ranges::replace(clave, '-', '_');
        const bool con_valor = i + 1 < orden.size() && !orden[i + 1].starts_with("--");
        argumentos[clave] = con_valor ? json::Valor(orden[++i]) : json::Valor(true);
    }
    const json::Valor llamada =
        json::Objeto{{"jsonrpc", "2.0"},
                     {"id", 1},
                     {"method", "tools/call"},
                     {"params", json::Objeto{{"name", nombre}, {"arguments", argumentos}}}};
    const auto fin = bien(plataforma::ejecutar({apoyo::programa("tovel-mcp"), {}},
                                               {.entrada = json::a_texto(llamada) + '\n'}));
    const auto respuesta = bien(json::leer(fin.salida));
    return {respuesta["result"]["isError"] == true,
            respuesta["result"]["content"][0]["text"].texto_o()};
}

Desenlace hacer(const Palabras& orden, bool servidor) {
    if (servidor) return por_el_servidor(orden);
    const auto fin = correr(orden);
    return {fin.codigo != 0, fin.codigo != 0 ? fin.errores : fin.salida};
}

/// Every entry under the folders, with its bytes or, for a link, where it points.
std::map<Ruta, std::string> contenido(std::initializer_list<const char*> carpetas) {
    std::map<Ruta, std::string> entradas;
    for (const char* carpeta : carpetas) {
        for (const auto& entrada : fs::recursive_directory_iterator(carpeta)) {
            entradas[entrada.path()] = entrada.is_symlink()
                                           ? "-> " + fs::read_symlink(entrada).string()
                                       : entrada.is_regular_file() ? apoyo::leer(entrada)
                                                                   : "/";
        }
    }
    return entradas;
}

/// A folder "p" whose project "p.tovel" plays the take "toma.wav" as clip c1, and a folder
/// "fuera" beside it.
class JuntoALaToma : public testing::TestWithParam<bool> {
protected:
    JuntoALaToma() { empezar(); }

    static void empezar() {
        fs::remove_all("p");
        fs::remove_all("fuera");
        fs::create_directories("fuera");
        apoyo::crear_tono("p/toma.wav", 1, 300);
        texto(linea("nuevo p/p.tovel --ancho 64 --alto 48"));
        texto(linea("clip p/p.tovel p/toma.wav --pista a1"));
    }

    Desenlace hacer(const Palabras& orden) const { return e2e::hacer(orden, GetParam()); }

    static Palabras procesar(const std::string& clip = "c1") {
        return {"voz", "procesar", "--proyecto", "p/p.tovel", "--clip", clip, "--sin-ruido"};
    }
};

// Each case leaves something at "toma.voz.wav" that tovel did not make for this clip: whatever
// it is stays as it was, and the voice goes under the next free name.
TEST_P(JuntoALaToma, AProcessedVoiceNeverGoesOverWhatIsThere) {
    struct Caso {
        const char* nombre;
        void (*preparar)();
        Palabras orden = procesar();
    };
    const Caso casos[] = {
        {"a recording the project plays",
         [] {
             apoyo::crear_tono("p/toma.voz.wav", 4, 500);
             texto(linea("clip p/p.tovel p/toma.voz.wav --pista a1"));
         }},
        {"a sibling project's voice",
         [] {
             apoyo::crear_tono("p/toma.voz.wav", 2, 500);
             texto(linea("nuevo p/otro.tovel"));
             texto(linea("clip p/otro.tovel p/toma.voz.wav --pista a1"));
         }},
        {"a file of the person's", [] { apoyo::escribir("p/toma.voz.wav", "mine"); }},
        {"a link to a file of the person's",
         [] {
             apoyo::escribir("fuera/secreto", "keys");
             fs::create_symlink("../fuera/secreto", "p/toma.voz.wav");
         }},
        {"a dangling link", [] { fs::create_symlink("../fuera/nada", "p/toma.voz.wav"); }},
        {"a recording the project plays, whose file is away",
         [] {
             apoyo::crear_tono("p/toma.voz.wav", 4, 500);
             texto(linea("clip p/p.tovel p/toma.voz.wav --pista a1"));
             fs::remove("p/toma.voz.wav");
         }},
        {"a file of the person's, for the file alone",
         [] { apoyo::escribir("p/toma.voz.wav", "mine"); },
         {"voz", "procesar", "p/toma.wav", "--sin-ruido"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        empezar();
        caso.preparar();
        const auto antes = contenido({"p", "fuera"});
        const Desenlace desenlace = hacer(caso.orden);
        ASSERT_FALSE(desenlace.fallo) << desenlace.mensaje;
        EXPECT_THAT(desenlace.mensaje, HasSubstr("toma.voz-2.wav"));
        EXPECT_GT(fs::file_size("p/toma.voz-2.wav"), 0u);
        auto despues = contenido({"p", "fuera"});
        for (const auto& [ruta, bytes] : antes) {
            if (ruta.extension() != ".tovel" && !ruta.string().contains(".historial")) {
                EXPECT_EQ(despues[ruta], bytes) << ruta;
            }
        }
    }
}

// A folder link planted in the project makes a take look inside it, also when a ".." follows
// it: its voice would land where the link leads.
TEST_P(JuntoALaToma, AProcessedVoiceNeverLeavesTheProjectThroughALink) {
    apoyo::crear_tono("fuera/toma.wav", 1, 300);
    apoyo::crear_tono("fuera/otra.wav", 1, 300);
    fs::create_directories("fuera/sub");
    fs::create_symlink("../fuera", "p/enlace");
    fs::create_symlink("../fuera/sub", "p/sub");
    texto(linea("clip p/p.tovel p/enlace/toma.wav --pista a1"));
    texto(linea("clip p/p.tovel fuera/otra.wav --pista a1"));
    // As a project from elsewhere may have it: the commands store the path where the file is.
    auto p = cargar("p/p.tovel");
    p.medios.at("m3").ruta = "sub/../otra.wav";
    bien(p.guardar("p/p.tovel"));
    const auto antes = contenido({"p", "fuera"});
    for (const auto& [clip, ruta] :
         {std::pair{"c2", "enlace/toma.voz.wav"}, std::pair{"c3", "sub/../otra.voz.wav"}}) {
        SCOPED_TRACE(ruta);
        const Desenlace desenlace = hacer(procesar(clip));
        EXPECT_TRUE(desenlace.fallo);
        EXPECT_THAT(desenlace.mensaje, HasSubstr(fmt::format("{} queda fuera de", ruta)));
        EXPECT_TRUE(contenido({"p", "fuera"}) == antes);
    }
}

/// With a speech model that hears anything, so that a command that transcribes does.
class TranscritaJuntoALaToma : public JuntoALaToma {
protected:
    TranscritaJuntoALaToma() {
        apoyo::poner_variable("TOVEL_MODELOS", "modelos");
        apoyo::crear_modelo_whisper("modelos/ggml-base.bin", 147'951'465);
    }

    static Palabras transcribir(const std::string& clip = "c1") {
        return {"voz", "transcribir", "--proyecto", "p/p.tovel", "--clip", clip};
    }

    static Palabras forzando(Palabras orden) {
        orden.emplace_back("--forzar");
        return orden;
    }
};

// A transcript that cannot be read may hold a person's corrections: no command transcribes over
// it, each says which file and why, and only --forzar replaces it, keeping it aside first.
TEST_P(TranscritaJuntoALaToma, ATranscriptThatCannotBeReadIsNeverTranscribedOver) {
    const std::pair<const char*, const char*> ilegibles[] = {
        {"by a newer version", R"({"formato":"tovel-transcripcion","version":2,"palabras":[]})"},
        {"cut short", R"({"formato":"tovel-transcripcion","palabras":[{"t0":0,"t1":1,"te)"},
        {"of a wrong type", R"({"formato":"tovel-transcripcion","palabras":"fixed"})"},
        {"with a number out of range", R"({"version":4294967296,"idioma":"fixed"})"},
        {"someone else's", R"({"person":"own"})"},
    };
    struct Camino {
        Palabras orden;
        bool falla;
        const char* dice;
    };
    const Camino caminos[] = {
        {linea("voz limpiar --proyecto p/p.tovel"), false, "solo se buscaron silencios"},
        {transcribir(), true, "usa --forzar"},
        {linea("voz subtitulos p/p.tovel"), true, "No hay nada transcrito"},
    };
    const Ruta transcripcion = "p/toma.wav.transcripcion.json";
    for (const auto& [como, bytes] : ilegibles) {
        empezar();
        apoyo::escribir(transcripcion, bytes);
        const auto antes = contenido({"p"});
        for (const Camino& camino : caminos) {
            SCOPED_TRACE(fmt::format("{} {}", como, camino.orden[1]));
            const Desenlace desenlace = hacer(camino.orden);
            EXPECT_EQ(desenlace.fallo, camino.falla) << desenlace.mensaje;
            EXPECT_THAT(desenlace.mensaje, HasSubstr(camino.dice));
            EXPECT_THAT(desenlace.mensaje, HasSubstr("toma.wav.transcripcion.json"));
            EXPECT_TRUE(contenido({"p"}) == antes);
        }
    }
    const Desenlace forzado = hacer(forzando(transcribir()));
    EXPECT_FALSE(forzado.fallo) << forzado.mensaje;
    EXPECT_EQ(apoyo::leer("p/toma.wav.transcripcion.json.ilegible"),
              std::end(ilegibles)[-1].second);
    bien(proyecto::Transcripcion::leer(transcripcion));
}

// Beside a take outside the project's folder, or reached through a link in it, a transcript is
// only ever a new file or the one this project already uses.
TEST_P(TranscritaJuntoALaToma, ATranscriptNeverGoesOverAFileOutsideTheProject) {
    apoyo::crear_tono("fuera/toma.wav", 1, 300);
    texto(linea("voz transcribir fuera/toma.wav"));
    fs::last_write_time("fuera/toma.wav", fs::file_time_type::clock::now() - std::chrono::hours(1));
    apoyo::crear_tono("fuera/otra.wav", 1, 300);
    fs::create_symlink("../fuera", "p/enlace");
    texto(linea("clip p/p.tovel fuera/toma.wav --pista a1"));
    texto(linea("clip p/p.tovel p/enlace/otra.wav --pista a1"));
    const auto antes = contenido({"p", "fuera"});
    for (const auto& [orden, dice] : std::vector<std::pair<Palabras, const char*>>{
             {transcribir("c2"), "no es la transcripción de esta toma"},
             {forzando(transcribir("c2")), "no es la transcripción de esta toma"},
             {transcribir("c3"), "queda fuera de"},
         }) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(orden, " ")));
        const Desenlace desenlace = hacer(orden);
        EXPECT_TRUE(desenlace.fallo);
        EXPECT_THAT(desenlace.mensaje, HasSubstr(dice));
        EXPECT_TRUE(contenido({"p", "fuera"}) == antes);
    }
}

INSTANTIATE_TEST_SUITE_P(, TranscritaJuntoALaToma, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Command"; });

INSTANTIATE_TEST_SUITE_P(, JuntoALaToma, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Command"; });

}  // namespace
}  // namespace tovel::e2e
