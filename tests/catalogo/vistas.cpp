/*
 * Runs capturar_escenas on a small style folder and checks what it leaves behind: a picture beside
 * each HTML scene, a cover, a demo video and a list of errors. Two tests use the real browser; the
 * others put shell scripts ahead of it on the PATH to force a failed start, a missing picture or a
 * run that does not end. Paths are relative, so the scripts and the code under test must share the
 * current directory.
 */
#include "catalogo/estilos/vistas.hpp"

#include <thread>

#include <unistd.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/colores.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/servidor.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::bien;
using apoyo::escribir;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Vistas : testing::Test {
    // The canvas of 9 : 16 is why scenes come out at 540 by 960, and the palette's colour
    // reappears in the arguments given to ffmpeg.
    Vistas() {
        escribir("e/estilo.json",
                 R"({"formato": "tovel-estilo", "lienzo": "9 : 16", "paleta": [["", "#FF8000"]]})");
    }

    /// Puts a shell script on the PATH, ahead of the real programs.
    static void poner_programa(std::string_view nombre, std::string_view guion) {
        const Ruta ruta = escribir(Ruta("bin") / nombre, fmt::format("#!/bin/sh\n{}\n", guion));
        // Without the execute permission, a search of the PATH would pass the script over.
        std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
        apoyo::poner_variable("PATH", fmt::format("{}:{}", ruta.parent_path(),
                                                  *plataforma::variable_de_entorno("PATH")));
    }

    // Reads the folder afresh on each call, so a second run sees the files made by the first.
    static ResultadoVistas capturar(const AvanceVistas& avance = {}, std::stop_token parar = {}) {
        return capturar_escenas(bien(leer_carpeta_estilo("e")), avance, parar);
    }
};

TEST_F(Vistas, TheRealProgramsMakePicturesACoverAndADemo) {
    // The browser refuses to run as root inside its sandbox, which only a test may switch off.
    if (geteuid() == 0) {
        // The real browser is looked up before the script exists, because arguments are evaluated
        // before the call. Looked up later, the script could find and run itself.
        poner_programa("google-chrome",
                       fmt::format(R"(exec '{}' --no-sandbox "$@")", buscar_navegador().value()));
    }
    // The space and the # test how the path becomes a URL, where a bare # would start a fragment
    // and cut the name short.
    escribir("e/escenas/a #1.html", "<body style='background:#00f'>");
    // The height asked for here is that of the cover, 720 by 480; the ordinary picture of a scene
    // follows the canvas.
    escribir("e/escenas/mi-Cover.html",
             R"(<!-- @dsCard height="480" --><body style='background:#f00'>)");

    std::vector<std::string> pasos;
    const ResultadoVistas hecho =
        capturar([&](std::string_view paso) { pasos.emplace_back(paso); });
    ASSERT_THAT(hecho.errores, ElementsAre());
    EXPECT_THAT(pasos, ElementsAre("a #1 (1/2)", "mi-Cover (2/2)", "demo"));
    EXPECT_EQ(hecho.capturas, 2U);
    EXPECT_EQ(apoyo::ffprobe("e/escenas/a #1.png", "stream=width,height"), "540,960");
    EXPECT_EQ(apoyo::ffprobe(hecho.portada.value(), "stream=width,height"), "720,480");
    EXPECT_EQ(apoyo::ffprobe(hecho.demo.value(), "stream=width,height"), "540,960");
    EXPECT_NEAR(std::stod(apoyo::ffprobe(*hecho.demo, "format=duration")), 5, 0.2);

    // The results already exist, so nothing is made again: capturas counts new pictures only, and
    // the optional paths stay empty.
    const ResultadoVistas otra_vez = capturar();
    EXPECT_TRUE(otra_vez.capturas == 0 && !otra_vez.portada && !otra_vez.demo);
}

// A scene is someone else's page: what it asks of the network never leaves the browser, while
// its own files still show.
TEST_F(Vistas, AScenesPageReachesNoServerButItsOwnFiles) {
    if (geteuid() == 0) {
        poner_programa("google-chrome",
                       fmt::format(R"(exec '{}' --no-sandbox "$@")", buscar_navegador().value()));
    }
    // Declared before the server, whose handler refers to it, so that it outlives the server;
    // atomic because requests may be handled on another thread.
    std::atomic<int> pedidas = 0;
    const apoyo::ServidorHttp servidor([&](const apoyo::PeticionHttp&) {
        ++pedidas;
        return apoyo::RespuestaHttp{.cuerpo = "x"};
    });
    apoyo::crear_imagen("e/escenas/verde.png", "0x00ff00", 32, 32);
    const std::string puerto = std::to_string(servidor.puerto());
    // Tries several routes out, since blocking one need not block the rest: images by address and
    // by host name, a stylesheet, fetch, a WebSocket and a beacon.
    escribir("e/escenas/fuera.html",
             fmt::format(R"(<body style="margin:0"><img src="verde.png" width="960" height="540">
<img src="http://127.0.0.1:{0}/img"><img src="http://localhost:{0}/img">
<link rel="stylesheet" href="http://127.0.0.1:{0}/css">
<script>fetch("http://127.0.0.1:{0}/fetch"); new WebSocket("ws://127.0.0.1:{0}/ws");
navigator.sendBeacon("http://127.0.0.1:{0}/baliza", "x");</script></body>)",
                         puerto));

    const ResultadoVistas hecho = capturar();
    ASSERT_THAT(hecho.errores, ElementsAre());
    EXPECT_EQ(pedidas, 0);
    EXPECT_EQ(apoyo::ffprobe("e/escenas/fuera.png", "stream=width,height"), "540,960");
    // Green shows that the page really was drawn with its own image; a page that loaded nothing
    // would also leave the count at 0.
    EXPECT_THAT(apoyo::fotogramas_de("e/escenas/fuera.png").at(0).pixel(100, 100),
                apoyo::es_color(0, 255, 0));
}

// A browser that will not start says why, once, instead of an exit code for each scene.
TEST_F(Vistas, ABrowserThatCannotStartSaysWhyOnce) {
    for (const char* archivo : {"a.html", "b.html"}) escribir(Ruta("e/escenas") / archivo, "x");
    poner_programa(
        "google-chrome",
        R"(echo '[1:1:1228/230907.1:ERROR:zygote_host_impl_linux.cc(103)] No usable sandbox!' >&2; exit 1)");
    // Two scenes give one error, and the bracketed log prefix is cut from the browser's message.
    EXPECT_THAT(capturar().errores,
                ElementsAre("google-chrome no arranca, así que no hay imagen de ninguna escena: No "
                            "usable sandbox!"));
}

TEST_F(Vistas, FailuresAreReportedAndLeaveNoPartialFiles) {
    for (const char* archivo : {"a.html", "b.html", "c.JPG"})
        escribir(Ruta("e/escenas") / archivo, "x");
    // Scene a fails with code 21, while b ends well but writes no picture, which must count as an
    // error too. The pattern needs the page to be the last argument.
    poner_programa(
        "google-chrome",
        R"(echo "$@" > navegador; echo ruido >&2; case "$*" in *a.html) exit 21;; esac)");
    // The empty loop leaves the last argument, the output path, in a. Writing there before failing
    // creates the partial file that has to be cleaned up.
    poner_programa(
        "ffmpeg",
        R"(echo "$@" > ffmpeg; for a; do :; done; echo x > "$a"; printf 'uno\n dos \n\n' >&2; exit 1)");

    const ResultadoVistas hecho = capturar();
    // Only the last line of stderr that is not blank is quoted, trimmed: "dos".
    EXPECT_THAT(hecho.errores, ElementsAre("a: exit code: 21", "b: el navegador no dejó la imagen",
                                           "demo: exit code: 1: dos / exit code: 1: dos"));
    // The browser gave no picture and ffmpeg fails, so c.JPG is the only image portada.jpg can
    // come from.
    EXPECT_THAT(apoyo::nombres_en("e"), ElementsAre("escenas", "estilo.json", "portada.jpg"));
    EXPECT_THAT(apoyo::leer("ffmpeg"), HasSubstr("color=0xff8000,"));
    // The sandbox flag belongs to the tests' own wrapper; the recorded call must not carry it.
    EXPECT_THAT(apoyo::leer("navegador"), Not(HasSubstr("sandbox")));
    EXPECT_THAT(apoyo::nombres_en(plataforma::carpeta_temporal()), ElementsAre());

    apoyo::poner_variable("PATH", "/ninguna");
    EXPECT_THAT(capturar().errores,
                ElementsAre("no hay Edge, Chrome ni Chromium para sacar la imagen de las escenas",
                            "no está ffmpeg para hacer la demo"));
}

TEST_F(Vistas, AStopEndsTheBrowserAndTheRest) {
    for (const char* archivo : {"a.html", "b.html"}) escribir(Ruta("e/escenas") / archivo, "x");
    // The touch signals that the browser is running and leaves a picture to clean up. With exec,
    // sleep takes over the shell's process, so ending that process leaves no sleeping child
    // behind.
    poner_programa("google-chrome", "touch e/escenas/a.png; exec sleep 600");
    std::stop_source fuente;
    // Declared after fuente, so it is joined before the source it uses is destroyed.
    const std::jthread vigia([&] {
        apoyo::esperar([] { return plataforma::existe("e/escenas/a.png"); });
        fuente.request_stop();
    });
    // A single error shows that neither scene b nor the demo was tried after the stop.
    EXPECT_THAT(capturar({}, fuente.get_token()).errores, ElementsAre("a: cancelado"));
    EXPECT_THAT(apoyo::nombres_en("e/escenas"), ElementsAre("a.html", "b.html"));
}

}  // namespace
}  // namespace tovel::catalogo
