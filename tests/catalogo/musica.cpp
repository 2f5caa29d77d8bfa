/*
 * Checks the notes kept on songs, a favourite mark and tags stored by path, from editing them to
 * saving and reloading them as JSON. It also covers the folder walk, which joins each song it
 * finds with its notes, and the filter that picks among such songs. Notes set with poner_datos are
 * saved by a separate call, whereas anotar updates the stored file itself.
 */
#include "catalogo/musica.hpp"

#include <thread>

#include <sys/stat.h>

#include "apoyo/apoyo.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::bien;
using apoyo::escribir;
using testing::ElementsAre;
using testing::Field;

TEST(Musica, TheFileHoldsOnlyWhatSaysSomething) {
    Musica musica;
    // Splitting at commas and semicolons, trimming, lowering case and dropping repeats leaves just
    // "calma" and "épica".
    musica.poner_datos("/m/Épica.mp3", {true, partir_etiquetas("Calma,, calma ;ÉPICA")});
    musica.poner_datos("/m/b.mp3", {.etiquetas = {"épica"}});
    musica.poner_datos("/m/c.mp3", {.favorita = true});
    // Setting empty notes removes the song's entry, so c.mp3 is absent from the file.
    musica.poner_datos("/m/c.mp3", {});
    EXPECT_THAT(musica.todas_las_etiquetas(),
                ElementsAre(EtiquetaEnUso{"épica", 2}, EtiquetaEnUso{"calma", 1}));

    bien(musica.guardar());
    EXPECT_EQ(json::a_texto(bien(json::leer(apoyo::leer(Musica::ruta())))),
              R"({"canciones":{"/m/b.mp3":{"etiquetas":["épica"]},)"
              R"("/m/Épica.mp3":{"etiquetas":["calma","épica"],"favorita":true}}})");
    EXPECT_EQ(Musica::cargar().canciones, musica.canciones);
}

TEST(Musica, AnUnreadableFileIsCopiedAsideOrNotReplaced) {
    escribir("d/musica.json", "{roto");
    const Musica vacia = Musica::cargar_de("d/musica.json");
    bien(vacia.guardar_en("d/musica.json"));
    // Saving again must not make a second copy, which would replace the broken text set aside by
    // the first.
    bien(vacia.guardar_en("d/musica.json"));
    EXPECT_THAT(apoyo::nombres_en("d"), ElementsAre("musica.json", "musica.json.ilegible"));
    EXPECT_EQ(apoyo::leer("d/musica.json.ilegible"), "{roto");

    // A FIFO cannot be copied aside like a regular file, so the save has to fail and leave it in
    // place.
    ASSERT_EQ(mkfifo("tubo.json", 0600), 0);
    EXPECT_FALSE(vacia.guardar_en("tubo.json"));
    EXPECT_TRUE(std::filesystem::is_fifo("tubo.json"));
}

TEST(Musica, NotesAreSharedByEveryPathToASong) {
    const Ruta real = escribir("real/a.mp3", "");
    std::filesystem::create_directory_symlink("real", "enlace");
    Musica musica;
    musica.poner_datos(real, {.favorita = true});
    EXPECT_TRUE(canciones({"enlace"}, musica).at(0).datos.favorita);
    // Clearing through the link removes the note made under the real path, so both must lead to
    // one key.
    musica.poner_datos("enlace/a.mp3", {});
    EXPECT_THAT(musica.canciones, ElementsAre());
}

TEST(Musica, ConcurrentNotesAreAllKept) {
    {
        // Leaving this block joins the threads, so all eight changes are done before the count.
        std::vector<std::jthread> hilos;
        for (int i = 0; i < 8; ++i) {
            hilos.emplace_back([i] {
                EXPECT_TRUE(Musica::anotar(fmt::format("/{}.mp3", i),
                                           [](DatosCancion& datos) { datos.favorita = true; }));
            });
        }
    }
    EXPECT_EQ(Musica::cargar().canciones.size(), 8U);
}

TEST(Musica, TheWalkIsBoundedAndSkipsLinksAndHiddenEntries) {
    // Eight folders down is still reached, nine is not. Extensions match in any case, and only the
    // last one is cut from the name.
    for (const char* archivo : {"Zeta.MP3", "video.mp4", "._x.mp3", ".viejo/y.mp3",
                                "1/2/3/4/5/6/7/8/alta.v2.ogg", "1/2/3/4/5/6/7/8/9/honda.ogg"}) {
        escribir(Ruta("lib") / archivo, "");
    }
    std::filesystem::create_symlink("Zeta.MP3", "lib/enlace.mp3");
    // This link points back at lib itself, so a walk that followed it would go round in circles.
    std::filesystem::create_directory_symlink(".", "lib/ciclo");
    EXPECT_THAT(canciones({"lib", "falta"}, {}),
                ElementsAre(Field(&Cancion::nombre, "alta.v2"), Field(&Cancion::nombre, "Zeta")));
}

TEST(Musica, EveryFilterMustPass) {
    // Each search word may match in a different place: "lib" in the path, "intro" in the tags,
    // "épica" in the third member. The tag filter, in contrast, needs the whole tag, so "int"
    // fails.
    const Cancion cancion{"/Lib/Tema.mp3", "Tema", {false, {"intro"}, "Muy ÉPICA"}};
    EXPECT_TRUE(
        (FiltroMusica{.etiqueta = " Intro ", .buscar = "épica  LIB intro"}.coincide(cancion)));
    EXPECT_FALSE((FiltroMusica{.favoritas = true, .etiqueta = "intro"}.coincide(cancion)));
    EXPECT_FALSE(FiltroMusica{.etiqueta = "int"}.coincide(cancion));
    EXPECT_FALSE(FiltroMusica{.buscar = "épica lenta"}.coincide(cancion));
}

}  // namespace
}  // namespace tovel::catalogo
