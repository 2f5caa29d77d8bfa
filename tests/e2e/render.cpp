/*
 * Renders a one-second project with the tovel program and judges the outcome by the files written,
 * the messages, the exit codes and the render log. The fixture makes the video and the project in
 * the current folder; a test then edits the project, by commands or straight through the project
 * library, and renders it. Steps inside a test depend on their order, since clips, files and log
 * entries stay until it ends. The last test drives the job record directly, without a render.
 */
#include <csignal>

#include "apoyo/medios.hpp"
#include "cli/render/tarea.hpp"
#include "terminal.hpp"

namespace tovel::e2e {
namespace {

using testing::HasSubstr;

// Gives every test "video.tovel" with one clip, c1, one second long and with sound, so that a
// plain render holds both h264 and aac. The frame rate is left at its default, and the frame
// counts expected below rest on its being 30.
class Render : public testing::Test {
protected:
    Render() {
        apoyo::crear_video("video.mp4", {.tono = 440});
        auto nuevo = proyecto::Proyecto::nuevo("video");
        nuevo.ajustes = {.ancho = 64, .alto = 48};
        apoyo::bien(nuevo.guardar("video.tovel"));
        texto({"clip", "video.tovel", "video.mp4", "--duracion", "1"});
    }

    // Callers pass the options alone; an empty list is a render that takes its output from the
    // project.
    static Palabras render(Palabras opciones) {
        opciones.insert(opciones.begin(), {"render", "video.tovel"});
        return opciones;
    }

    // The newest entry comes first, so at(0) is the render that has just ended. No more than ten
    // are read.
    static std::vector<proyecto::RenderHecho> registro() {
        return proyecto::renders::leer_de_proyecto(apoyo::carpeta_datos(), {}, 10);
    }
};

TEST_F(Render, WritesAVideoShowsProgressAndLogsIt) {
    // From 0.2 s to the end at 1 s there are 0.8 s, which at 30 fps are 24 frames. The folder
    // "nueva" does not exist yet: the render has to make it.
    const auto fin = correr(render({"--salida", "nueva/fin.mp4", "--desde", "0,2"}));
    EXPECT_THAT(fin.salida,
                testing::StartsWith("Exportado nueva/fin.mp4 (24 cuadros, 0,8 s de video"));
    // 15 of the 24 frames are 62.5 %. Progress goes to the error stream, which leaves the output
    // with the result alone.
    EXPECT_THAT(fin.errores, HasSubstr("\r 62,5 % · "));
    EXPECT_EQ(apoyo::ffprobe("nueva/fin.mp4", "stream=codec_name"), "h264\naac");
    // The first frame written is number 6 of the source, 0.2 s × 30 fps, so the cut falls on the
    // exact frame.
    EXPECT_EQ(apoyo::fotogramas_de("nueva/fin.mp4").front().numero(), 6);
    const proyecto::RenderHecho hecho = registro().at(0);
    EXPECT_EQ(std::tie(hecho.tipo, hecho.resultado, hecho.por),
              std::tuple("render", "hecho", "tovel"));
    EXPECT_EQ(hecho.salida, apoyo::carpeta() / "nueva/fin.mp4");
    // The state of a running job goes away when it ends; what remains is its entry in the log.
    EXPECT_TRUE(proyecto::estado::leer_estados(apoyo::carpeta_datos()).empty());
}

// The software renderer alone holds tens of megabytes, which a video that is only cut never needs.
TEST_F(Render, OnlyAFrameThatIsComposedOpensTheGpu) {
    // Mesa looks for its drivers in this folder, so a path without any keeps the renderer from
    // opening. The destructor clears the variable on every way out of the test, so that a later
    // one in the same process does not inherit it.
    struct SinGpu {
        SinGpu() { apoyo::poner_variable("LIBGL_DRIVERS_PATH", "/nada"); }
        ~SinGpu() { apoyo::quitar_variable("LIBGL_DRIVERS_PATH"); }
    } sin_gpu;
    texto({"clip", "video.tovel", "video.mp4", "--desde", "0,5", "--duracion", "0,5"});
    EXPECT_THAT(texto(render({"--salida", "cortes.mp4"})), testing::StartsWith("Exportado "));

    // Plain texts over the picture are laid on it without the engine; a blur needs it.
    texto({"texto", "video.tovel", "encima", "--en", "0", "--duracion", "0,2"});
    EXPECT_THAT(texto(render({"--salida", "texto.mp4"})), testing::StartsWith("Exportado "));
    texto({"desenfocar", "video.tovel", "c1", "4"});
    // This failure also proves the two renders above: it shows that the GPU really was out of
    // reach while they succeeded.
    EXPECT_THAT(error(render({"--salida", "borroso.mp4"})), HasSubstr("GPU"));
}

TEST_F(Render, AShaderFromOutsideNeitherCrashesNorFailsInSilence) {
    // The second clip becomes c2 and gives the transitions a cut to sit on, at 1 s.
    texto({"clip", "video.tovel", "video.mp4", "--duracion", "1"});
    // The lowest i32 over -1, which some drivers work out as they compile and so trap on.
    apoyo::escribir("transiciones/menor.wgsl", R"(fn transicion(uv: vec2f, p: f32) -> vec4f {
        let z = i32(uv.x * 0.0);
        let mn = i32(uv.y * 0.0) - 2147483647 - 1;
        return vec4f(f32((mn / (z - 1)) & 1), 0.0, 0.0, 1.0);
    })");
    apoyo::escribir("transiciones/rota.wgsl", "fn transicion(uv: vec2f, p: f32) -> vec4f {\n}");
    texto({"transicion", "video.tovel", "c2", "menor", "--duracion", "0.5"});
    EXPECT_THAT(texto(render({"--salida", "menor.mp4"})), testing::StartsWith("Exportado "));
    EXPECT_EQ(texto({"validar", "video.tovel"}), "Sin problemas");

    texto({"transicion", "video.tovel", "c2", "rota", "--duracion", "0.5"});
    // From here on this string hides the helper error(), so the rest of the test cannot call it.
    const std::string error = "línea 1: a «transicion» le falta un return";
    EXPECT_THAT(texto({"catalogo", "--proyecto", "video.tovel"}),
                HasSubstr("  rota                 rota  [proyecto]\n      no compila: " + error));
    // The index counts the transitions listed ahead of this one; adding one before it in the
    // catalogue moves it.
    EXPECT_EQ(
        en_json({"catalogo", "--proyecto", "video.tovel"})["transiciones"][13]["error"].texto_o(),
        error);
    EXPECT_EQ(texto({"validar", "video.tovel"}), "clip c2: la transición «rota» no compila (" +
                                                     error + "); se dibuja otra en su lugar");
    const std::string aviso =
        "La transición «rota» de c2 no compila (" + error + "): el video lleva otra en su lugar.";
    EXPECT_THAT(texto(render({"--salida", "rota.mp4"})), testing::EndsWith("\n· " + aviso));
    EXPECT_EQ(en_json(render({"--salida", "rota.mp4", "--desde", "1"}))["avisos"][0].texto_o(),
              aviso);
    // Before the transition there is nothing to warn of.
    EXPECT_FALSE(en_json(render({"--salida", "rota.mp4", "--hasta", "0,9"})).tiene("avisos"));

    // The quotes in the expected text are unescaped, so the warning has to arrive as a JSON member
    // of its own; inside a string of text they would carry backslashes and not match.
    const auto servidor = apoyo::bien(plataforma::ejecutar(
        {.programa = apoyo::programa("tovel-mcp")},
        {.entrada = R"({"id":1,"method":"tools/call","params":{"name":"render","arguments":)"
                    R"({"proyecto":"video.tovel","salida":"mcp.mp4"}}})"
                    "\n"}));
    EXPECT_THAT(servidor.salida, HasSubstr(R"("avisos":["La transición «rota» de c2 no compila)"));
}

// The names lead to the same files by a symbolic link, a hard link and a detour through a folder
// that does not exist. Comparing paths as text would miss them, and "duro.wav" is betrayed only by
// the identity of the file.
TEST_F(Render, NeverOverwritesTheProjectOrItsMedia) {
    std::filesystem::create_symlink("video.mp4", "enlace.mp4");
    std::filesystem::create_hard_link("video.mp4", "duro.wav");
    const std::string toma = apoyo::leer("video.mp4");
    // Without options the output takes the project's name, "video.mp4", which here is also its
    // medium.
    EXPECT_THAT(error(render({})), HasSubstr("video.mp4 es un archivo que usa el proyecto"));
    for (const char* salida : {"./video.tovel", "enlace.mp4", "duro.wav", "nueva/../video.mp4"}) {
        EXPECT_THAT(error(render({"--salida", salida})), HasSubstr("lo pisaría")) << salida;
    }
    EXPECT_EQ(apoyo::leer("video.mp4"), toma);
    // A refused render never starts, so it leaves no entry in the log.
    EXPECT_TRUE(registro().empty());
}

TEST_F(Render, ChoosesTheOutputFromOptionsAndSavedSettings) {
    texto({"ajustes-render", "video.tovel", "--carpeta", "salidas", "--nombre", "final"});
    struct Caso {
        Palabras opciones;
        Ruta salida;
        std::string codec;
    };
    // In order: the saved folder and name serve a video; audio ignores them, takes the project's
    // name and does not look at the quality; a format alone implies audio, in any case of letters;
    // an extension chooses the format; and --formato wins over the extension, so "b.wav" holds
    // flac.
    for (const auto& [opciones, salida, codec] : std::vector<Caso>{
             {{}, "salidas/final.mp4", "h264\naac"},
             {{"--solo-audio", "--calidad", "da igual"}, "video.wav", "pcm_s24le"},
             {{"--formato", "AAC"}, "video.m4a", "aac"},
             {{"--salida", "a.FLAC"}, "a.FLAC", "flac"},
             {{"--salida", "b.wav", "--formato", "flac"}, "b.wav", "flac"},
         }) {
        const json::Valor hecho = en_json(render(opciones));
        // Compares the files and not their spelling, so the path reported may be absolute.
        EXPECT_TRUE(std::filesystem::equivalent(hecho["salida"].texto_o(), salida));
        EXPECT_EQ(hecho["duracion"].real(), 1);
        // Exactly one of the two is present: frames for a video, the format for audio.
        EXPECT_NE(hecho.tiene("cuadros"), hecho.tiene("formato"));
        EXPECT_EQ(apoyo::ffprobe(salida, "stream=codec_name"), codec);
    }
    EXPECT_THAT(error(render({"--formato", "mp4"})), HasSubstr("usa wav, m4a o flac"));
    EXPECT_THAT(error(render({"--calidad", "Alta"})), HasSubstr("calidad «Alta»"));
    // A floating-point parser may take "inf" for a number, so a time needs a check of its own.
    EXPECT_THAT(error(render({"--hasta", "inf"})), HasSubstr("inf"));
    texto({"nuevo", "voz.tovel", "--solo-audio"});
    EXPECT_THAT(error({"render", "voz.tovel", "--salida", "voz.mp4"}), HasSubstr("de solo audio"));
}

// A project that came from elsewhere chooses no file for its render to replace, and no folder to
// make outside its own; the person still can, by naming the output.
TEST_F(Render, SavedSettingsReplaceOnlyAnEarlierRenderOfTheSameProject) {
    std::filesystem::create_directory("lejos");
    apoyo::escribir("lejos/boda.mp4", "the wedding");
    // Saves the settings through the library, as a file made elsewhere would hold them. The
    // command "ajustes-render" would make the folder one that the person named.
    const auto guardar_carpeta = [](const Ruta& archivo, const std::string& carpeta) {
        auto p = apoyo::bien(proyecto::Proyecto::cargar(archivo));
        p.render = proyecto::AjustesRender{.carpeta = carpeta, .nombre = "boda"};
        apoyo::bien(p.guardar(archivo));
    };
    // The folder lies inside the project's own, so the refusal can come only from the file already
    // there.
    guardar_carpeta("video.tovel", (apoyo::carpeta() / "lejos").string());
    EXPECT_THAT(error(render({})), HasSubstr("no es un render anterior de este proyecto"));
    EXPECT_THAT(error(render({})), HasSubstr("--salida"));
    EXPECT_EQ(apoyo::leer("lejos/boda.mp4"), "the wedding");
    EXPECT_TRUE(registro().empty());

    texto(render({"--salida", "lejos/boda.mp4"}));
    EXPECT_EQ(apoyo::ffprobe("lejos/boda.mp4", "stream=codec_name"), "h264\naac");
    // The file is deleted and written anew with other bytes. The next render still replaces it, so
    // what counts is that this project rendered to that path before, not what the file holds now.
    std::filesystem::remove("lejos/boda.mp4");
    apoyo::escribir("lejos/boda.mp4", "an earlier render, touched since");
    texto(render({}));
    EXPECT_EQ(apoyo::ffprobe("lejos/boda.mp4", "stream=codec_name"), "h264\naac");

    std::filesystem::create_directory("q");
    texto({"nuevo", "q/q.tovel"});
    for (const std::string& carpeta :
         std::vector<std::string>{"../fuera/nueva", (apoyo::carpeta() / "fuera").string()}) {
        guardar_carpeta("q/q.tovel", carpeta);
        EXPECT_THAT(error({"render", "q/q.tovel"}),
                    HasSubstr("queda fuera de la carpeta del proyecto"))
            << carpeta;
    }
    // The refusal comes before any folder is made.
    EXPECT_FALSE(std::filesystem::exists("fuera"));
}

// What no edit would set is drawn by the compositor's own rule: an opacity past 1 is full, a
// negative scale mirrors. A frame rate that there is no way to draw is refused, named.
TEST_F(Render, DrawsAValueNoEditSetsByItsRuleAndRefusesOneWithNone) {
    const auto guardar = [](float opacidad, float escala, proyecto::Fps fps) {
        auto p = apoyo::bien(proyecto::Proyecto::cargar("video.tovel"));
        p.pista("s1")->clips = {{.id = "k",
                                 .duracion = 1,
                                 .contenido = proyecto::ContenidoColor{"#ff0000"},
                                 .opacidad = opacidad,
                                 .transform = {.escala = escala}}};
        p.ajustes.fps = fps;
        apoyo::bien(p.guardar("video.tovel"));
    };
    // A mirrored plain colour looks the same, so both cases expect the same red at the centre of
    // the 64 × 48 frame. The margins leave room for what lossy coding does to the colour.
    for (const auto& [opacidad, escala] : {std::pair{1.7f, 1.0f}, std::pair{1.0f, -1.0f}}) {
        guardar(opacidad, escala, {30, 1});
        texto(render({"--salida", "rojo.mp4"}));
        const auto pixel = apoyo::fotogramas_de("rojo.mp4").at(0).pixel(32, 24);
        EXPECT_GT(pixel[0], 235) << opacidad << " " << escala;
        EXPECT_LT(std::max(pixel[1], pixel[2]), 20) << opacidad << " " << escala;
    }
    guardar(1, 1, {30, 0});
    EXPECT_THAT(error(render({"--salida", "cero.mp4"})), HasSubstr("30/0 fps: van de 1 a 240"));
    EXPECT_FALSE(std::filesystem::exists("cero.mp4"));
}

// A folder that the person named for the project on this machine is theirs for its renders; the
// same folder stored in a project that came from elsewhere still needs their word.
TEST_F(Render, AFolderThePersonNamedIsHonouredAndOneStoredElsewhereIsNot) {
    // Beside the test's folder, and so outside the project's.
    const Ruta lejos = apoyo::carpeta().parent_path() / "lejos";
    EXPECT_THAT(
        texto({"ajustes-render", "video.tovel", "--carpeta", lejos.string(), "--nombre", "final"}),
        testing::Not(HasSubstr("queda fuera")));
    EXPECT_THAT(texto(render({})), HasSubstr("lejos/final.mp4"));
    EXPECT_EQ(apoyo::ffprobe(lejos / "final.mp4", "stream=codec_name"), "h264\naac");

    // The copy stores the same folder and is still refused, so the person's permission is not
    // something the project file carries. The new name keeps "final.mp4" out of the question: the
    // folder alone is the reason.
    auto otro = apoyo::bien(proyecto::Proyecto::cargar("video.tovel"));
    otro.render->nombre = "otro";
    apoyo::bien(otro.guardar("otro.tovel"));
    EXPECT_THAT(error({"render", "otro.tovel"}),
                HasSubstr("queda fuera de la carpeta del proyecto"));
    EXPECT_FALSE(std::filesystem::exists(lejos / "otro.mp4"));
}

// A link where the output goes, left there by whoever made the folder, is replaced by the file.
TEST_F(Render, AnOutputThatIsALinkIsReplacedNeverWrittenThrough) {
    apoyo::escribir("secreto", "keys");
    for (const char* salida : {"fin.mp4", "fin.wav"}) {
        std::filesystem::create_symlink("secreto", salida);
        texto(render({"--salida", salida}));
        EXPECT_FALSE(std::filesystem::is_symlink(salida)) << salida;
        // A codec name shows that the link gave way to real media, not merely that it is gone.
        EXPECT_NE(apoyo::ffprobe(salida, "stream=codec_name"), "") << salida;
    }
    EXPECT_EQ(apoyo::leer("secreto"), "keys");
}

TEST_F(Render, AnOutputThatCannotBeWrittenIsRefusedBeforeTheRender) {
    // An empty name is refused, not taken as a missing option, which would fall back on the
    // project's own choice. In the last case the parent is a file, so no folder can be made there.
    for (const auto& [salida, dicho] : std::vector<std::pair<std::string, std::string>>{
             {"", "Falta el nombre del archivo de salida"},
             {"/dev/null", "/dev/null no es un archivo"},
             {".", ". no es un archivo"},
             {"video.mp4/fin.mp4", "No se puede escribir en"}}) {
        EXPECT_THAT(error(render({"--salida", salida})), HasSubstr(dicho)) << salida;
    }
    EXPECT_TRUE(registro().empty());
}

TEST_F(Render, AnInterruptedRenderLeavesNothingBehind) {
    const auto antes = apoyo::nombres_en(".");
    // A supervisor such as timeout(1) signals twice; the second must not cut the clearing up short.
    for (const std::vector<int>& senales :
         {std::vector{SIGTERM}, std::vector{SIGTERM, SIGTERM}, std::vector{SIGINT}}) {
        // The end lies so far off that the render is still at work when the signal comes.
        auto proceso = apoyo::bien(plataforma::Proceso::lanzar(
            comando(render({"--salida", "fin.mp4", "--hasta", "80000"}))));
        // A change in the folder shows that the render has begun to write. A signal sent sooner
        // might find nothing to clear up, and the test would prove little.
        ASSERT_TRUE(apoyo::esperar([&] { return apoyo::nombres_en(".") != antes; }));
        for (const int senal : senales) kill(static_cast<pid_t>(proceso.id()), senal);
        const auto fin = proceso.esperar();
        // The shell's convention for a signal: 143 for SIGTERM (15) and 130 for SIGINT (2).
        EXPECT_EQ(fin.codigo, 128 + senales.front());
        EXPECT_THAT(fin.errores, HasSubstr("tovel: Render detenido: fin.mp4 no se escribió."));
        EXPECT_EQ(apoyo::nombres_en("."), antes);
        EXPECT_EQ(registro().at(0).resultado, "cancelado");
        EXPECT_THAT(apoyo::nombres_en(apoyo::carpeta_datos() / "estado"),
                    testing::Not(testing::Contains(testing::EndsWith(".json"))));
    }
    // One entry for each of the three renders, also for the one signalled twice.
    EXPECT_EQ(registro().size(), 3U);
}

TEST_F(Render, TheJobRecordIsThrottledAndEndsByItsOutcome) {
    using namespace std::chrono_literals;
    const auto publicada = [] {
        return proyecto::estado::leer_estados(apoyo::carpeta_datos()).at(0).tareas.at(0);
    };
    {
        // Taken before the job starts, so that this instant plus 900 ms is under a second into the
        // job however slow the machine is. That update is dropped and the fraction stays 0; the
        // next, at least a second in, is published.
        const base::Instante antes = base::Reloj::now();
        cli::TareaEnCurso tarea(true, "video.tovel", "fin.wav");
        tarea.avance(0.5, 1, antes + 900ms);
        EXPECT_EQ(publicada().fraccion, 0);
        tarea.avance(0.66666, 2.449, base::Reloj::now() + 1s);
        // The fraction is rounded to three decimals and the speed to one.
        EXPECT_EQ(std::pair(publicada().fraccion, *publicada().velocidad), std::pair(0.667, 2.4));
    }
    // The job left its scope without terminar(), and its destructor logged the interruption.
    EXPECT_EQ(registro().at(0).detalle, "se interrumpió antes de terminar");
    for (const bool cancelado : {false, true}) {
        // The message says "cancelado" in both rounds, so the outcome has to come from the flag
        // and not from the text. The temporary dies at the end of the statement, and its
        // destructor must not log an interruption on top.
        cli::TareaEnCurso(false, "video.tovel", "fin.mp4")
            .terminar(fallo(render::ErrorExport{"no se pudo abrir cancelado.mp4", cancelado}));
        EXPECT_EQ(registro().at(0).resultado, cancelado ? "cancelado" : "error");
    }
}

}  // namespace
}  // namespace tovel::e2e
