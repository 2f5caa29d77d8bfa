/*
 * Checks what a library scan lists, how it reads the JSON files beside the media, and how it keeps
 * up with folders that change or appear later. Changes arrive only when recibir is called, so the
 * tests that wait for one call it inside the waiting loop. The last test does the same with media
 * probes, whose results are handed over by entregar.
 */
#include <sys/stat.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "app/nucleo/sondeos.hpp"
#include "escaneada.hpp"

namespace tovel::app {
namespace {

using apoyo::escribir;
using testing::ElementsAre;
using testing::Pair;

TEST(Indice, ListsRegularFilesOnlyAndCountsThemUpTheTree) {
    for (const char* ruta : {"Lib/a/b/x.TS", "Lib/a/ReadMe.md", "Lib/.gitignore", "otra/Lib/y.mp3",
                             "Lib/vacia/node_modules/z.png", "Lib/__pycache__/z.png"}) {
        escribir(ruta, "");
    }
    // The link points to the folder that contains Lib, so following it would go round without end.
    std::filesystem::create_directory_symlink(apoyo::carpeta(), "Lib/bucle");
    std::filesystem::create_symlink("a/ReadMe.md", "Lib/enlace.md");
    // A pipe named like a video. Opening one to read blocks until something writes to it, so it
    // has to be left out by its kind and not by its extension.
    ASSERT_EQ(mkfifo("Lib/tubo.mp4", 0600), 0);

    // The trailing slash is dropped, the missing folder is passed over, and both roots are shown
    // as "Lib", where their files are counted together.
    const auto indice = escanear_biblioteca(std::vector<Ruta>{"Lib/", "falta", "otra/Lib"});
    std::vector<std::pair<std::string, TipoArchivo>> vistos;
    for (const auto& uno : indice.elementos)
        vistos.emplace_back(uno.carpeta + "/" + uno.nombre, uno.tipo);
    using enum TipoArchivo;
    EXPECT_THAT(vistos,
                ElementsAre(Pair("Lib/.gitignore", Otro), Pair("Lib/y.mp3", Audio),
                            Pair("Lib/a/ReadMe.md", Documento), Pair("Lib/a/b/x.TS", Codigo)));
    // Each count includes the subfolders: 4 for Lib is its own two files plus the two under Lib/a.
    // A folder whose only content is skipped stays, with 0.
    EXPECT_THAT(indice.carpetas, ElementsAre(Pair("Lib", 4), Pair("Lib/a", 2), Pair("Lib/a/b", 1),
                                             Pair("Lib/vacia", 0)));
    EXPECT_THAT(indice.readmes, ElementsAre(Pair("Lib/a", apoyo::carpeta() / "Lib/a/ReadMe.md")));
}

TEST(Indice, ASidecarDescribesTheFilesOfItsStemAndIsNotListed) {
    for (const char* ruta : {"Lib/a.png", "Lib/a.mp4", "Lib/b.png", "Lib/c.mp4", "Lib/c.mp4.json"})
        escribir(ruta, "");
    // The empty prompt gives way to the one in the first job, and the display name is preferred to
    // the model. The extension is matched whatever its case.
    escribir("Lib/a.JSON", R"({"prompt": "", "model": "m", "display_name": "Mayor",
                               "jobs": [{"params": {"prompt": "Un GATO"}}]})");
    escribir("Lib/b.json", "{roto");

    const auto elementos = escanear_biblioteca(std::vector<Ruta>{"Lib"}).elementos;
    // In order: a.mp4, a.png, b.png, c.mp4 and c.mp4.json. The last one's stem is "c.mp4", which
    // no file here has, so it describes nothing and is listed as an ordinary file.
    ASSERT_EQ(elementos.size(), 5);
    EXPECT_EQ(elementos[0].texto_busqueda, "a.mp4 lib un gato");
    EXPECT_EQ(elementos[1].ficha.value().modelo, "Mayor");
    // The broken JSON still gives b.png a record, only with no prompt in it.
    EXPECT_FALSE(elementos[2].ficha.value().prompt);
    EXPECT_FALSE(elementos[3].ficha);
    EXPECT_EQ(elementos[4].nombre, "c.mp4.json");
}

TEST(Indice, FollowsTheSettingAndWatchesAFolderThatAppearsLater) {
    escribir("Lib/a.png", "");
    Escaneada escaneada({"Lib"});
    escribir("Otra/b.png", "");
    // Changing the list is enough for the library to follow it, with no need to build another one.
    escaneada.carpetas = {"Otra"};
    escaneada.esperar();
    escribir("Otra/c.png", "");
    const auto& elementos = escaneada.biblioteca.indice().elementos;
    ASSERT_TRUE(apoyo::esperar([&] {
        escaneada.biblioteca.recibir();
        return elementos.size() == 2;
    }));
    EXPECT_EQ(elementos[0].nombre, "b.png");
}

// A library folder that is not there yet is watched for from above, and the view says which it is.
TEST(Indice, AFolderMadeWhileRunningIsWatchedAndAnEmptyOneSaysSo) {
    // Neither "Videos" nor "Library" exists yet, so there are two levels to wait for.
    const Ruta lib = apoyo::carpeta() / "Videos" / "Library";
    Escaneada escaneada({lib});
    const auto clave = [&] { return escaneada.biblioteca.vacio().clave; };
    EXPECT_EQ(clave(), "biblioteca-sin-carpeta");
    EXPECT_EQ(escaneada.biblioteca.vacio().ruta, lib);

    std::filesystem::create_directories(lib);
    ASSERT_TRUE(apoyo::esperar([&] {
        escaneada.biblioteca.recibir();
        return clave() == "biblioteca-sin-archivos";
    }));
    escribir(lib / "fotos" / "a.png", "");
    ASSERT_TRUE(apoyo::esperar([&] {
        escaneada.biblioteca.recibir();
        return escaneada.biblioteca.indice().elementos.size() == 1;
    }));
    // Now that a file is indexed, an empty view is no longer blamed on the library's folder.
    EXPECT_EQ(clave(), "editor-library-vacia");

    Escaneada ninguna({});
    EXPECT_EQ(ninguna.biblioteca.vacio().clave, "biblioteca-sin-carpetas");
}

TEST(Sondeos, AnUnreadableFileKeepsItsKindAndTheNextIsStillProbed) {
    const auto elemento = [](const Ruta& ruta, TipoArchivo tipo) {
        return ElementoBiblioteca{.ruta = ruta,
                                  .tipo = tipo,
                                  .sello = plataforma::sello(ruta).value_or(plataforma::Sello())};
    };
    const auto roto = elemento(escribir("roto.mp4", "no es un video"), TipoArchivo::Video);
    const auto toma = elemento(apoyo::crear_video("toma.mp4", {.segundos = 2}), TipoArchivo::Video);
    const auto foto = elemento(apoyo::crear_imagen("foto.png", "red"), TipoArchivo::Imagen);
    Trabajos trabajos;
    SondeosDeBiblioteca sondeos(trabajos);
    using enum proyecto::TipoMedio;
    EXPECT_EQ(sondeos.de(roto).tipo, Video);
    // The first request answers at once without a duration and leaves the probe to run as a job.
    EXPECT_FALSE(sondeos.de(toma).duracion);
    ASSERT_TRUE(apoyo::esperar([&] {
        trabajos.entregar();
        return trabajos.ocioso();
    }));
    EXPECT_FALSE(sondeos.de(roto).duracion);
    EXPECT_NEAR(sondeos.de(toma).duracion.value_or(0), 2, .05);
    EXPECT_EQ(sondeos.de(foto).tipo, Imagen);
    // Asking again about the broken file queues no second probe, and the photo needs none at all.
    EXPECT_TRUE(trabajos.ocioso());
}

}  // namespace
}  // namespace tovel::app
