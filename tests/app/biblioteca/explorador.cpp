/*
 * Checks how a scanned library is shown: its folder tree, its filters and orders, and the notes
 * kept about songs. Each test writes its files first and then builds Escaneada, which returns once
 * the scan is over. The song tests also change the music list on disk behind the library's back,
 * because that file is shared with other programs and a stale copy must not overwrite it.
 */
#include "app/biblioteca/explorador.hpp"

#include "apoyo/apoyo.hpp"
#include "app/medios/biblioteca_del_editor.hpp"
#include "catalogo/musica.hpp"
#include "escaneada.hpp"

namespace tovel::app {
namespace {

using apoyo::escribir;
using testing::ElementsAre;

TEST(Explorador, DrawsEachFolderUnderItsOwnParent) {
    // Space and "-" both sort before "/", so ordering the paths as plain strings would put "Lib/x
    // z" ahead of "Lib/x/y" and "Lib-b" ahead of "Lib/x".
    for (const char* ruta : {"Lib/x/y/1.png", "Lib/x z/2.png", "Lib-b/3.png"}) escribir(ruta, "");
    const Escaneada escaneada({"Lib", "Lib-b"});
    ExploradorBiblioteca explorador(escaneada.biblioteca);
    const auto filas = [&] {
        std::vector<std::string> textos;
        for (const auto& fila : explorador.carpetas())
            textos.push_back(fila.etiqueta + (fila.con_hijas ? "+" : ""));
        return textos;
    };
    // A folder opened under a closed parent shows nothing yet, but it is remembered and appears
    // open once "Lib" is opened.
    explorador.abrir_carpeta("Lib/x", true);
    EXPECT_THAT(filas(), ElementsAre("Lib+", "Lib-b"));
    explorador.abrir_carpeta("Lib", true);
    EXPECT_THAT(filas(), ElementsAre("Lib+", "Lib/x+", "Lib/x/y", "Lib/x z", "Lib-b"));
}

TEST(Explorador, FiltersAndSorts) {
    escribir("Lib/a/Zorro.png", "1");
    escribir("Lib/a/b/cat.png", "123");
    escribir("Lib/ab/cat.jpg", "1");
    escribir("Lib/ab/eco.mp3", "12");
    escribir("Lib/notas.txt", "");
    // An hour ahead makes this file the newest without having to wait between writes.
    std::filesystem::last_write_time(
        "Lib/ab/cat.jpg", std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    const Escaneada escaneada({"Lib"});
    ExploradorBiblioteca explorador(escaneada.biblioteca);

    using enum OrdenBiblioteca;
    // Without a type filter notas.txt is left out, and "Lib/a" takes in its subfolder but not
    // "Lib/ab". Names ignore case, or Zorro.png would come first. By weight the sizes run 3, 2, 1,
    // 1, and the tie keeps the default order.
    const std::pair<ExploradorBiblioteca::Consulta, const char*> casos[] = {
        {{}, "Zorro.png cat.png cat.jpg eco.mp3 "},
        {{.busqueda = "Cat  JPG"}, "cat.jpg "},
        {{.busqueda = " ", .tipo = FiltroTipo::Audio}, "eco.mp3 "},
        {{.busqueda = "txt", .tipo = FiltroTipo::Todo}, "notas.txt "},
        {{.carpeta = "Lib/a"}, "Zorro.png cat.png "},
        {{.orden = Nombre}, "cat.jpg cat.png eco.mp3 Zorro.png "},
        {{.orden = Tipo}, "cat.jpg cat.png Zorro.png eco.mp3 "},
        {{.orden = Peso}, "cat.png eco.mp3 Zorro.png cat.jpg "},
        {{.busqueda = "cat", .orden = Fecha}, "cat.jpg cat.png "}};
    for (const auto& [consulta, esperados] : casos) {
        explorador.consulta = consulta;
        std::string nombres;
        for (const auto* archivo : explorador.vista().archivos) nombres += archivo->nombre + " ";
        EXPECT_EQ(nombres, esperados);
    }
    // The last query left two files in view, cat.jpg with 1 byte and cat.png with 3.
    EXPECT_EQ(explorador.vista().bytes, 4);
}

// Members are built in the order declared, so both songs exist before the scan, and the library
// comes last because it uses the others.
struct Canciones : testing::Test {
    const Ruta una = escribir("Lib/una.mp3", "");
    const Ruta otra = escribir("Lib/otra.mp3", "");
    const Escaneada escaneada{{"Lib"}};
    Mensajes mensajes;
    Sesion sesion{mensajes};
    BibliotecaDelEditor library{escaneada.biblioteca, sesion, mensajes};
};

TEST_F(Canciones, AFavouriteKeepsWhatAnotherProgramJustWrote) {
    library.revisar_musica(0);
    // Written to disk after the library last looked, so marking the other song must add to this
    // and not replace it.
    apoyo::bien(catalogo::Musica::anotar(otra, [](auto& datos) {
        datos = {true, {"épica"}, "Para la INTRO"};
    }));
    library.poner_favorita(una, true);
    library.filtro = FiltroDeBiblioteca::Favoritas;
    EXPECT_EQ(library.elementos().size(), 2);
    // One word is in the description and the other is a tag, and case is ignored for the accented
    // letter too.
    library.busqueda = "intro  ÉPICA";
    ASSERT_EQ(library.elementos().size(), 1);
    EXPECT_EQ(library.elementos()[0].archivo->ruta, otra);

    apoyo::bien(plataforma::borrar(catalogo::Musica::ruta()));
    apoyo::bien(catalogo::Musica().guardar());
    library.revisar_musica(3);
    EXPECT_TRUE(library.elementos().empty());
}

TEST_F(Canciones, AnUnreadableListIsCopiedAsideBeforeAFavouriteReplacesIt) {
    escribir(catalogo::Musica::ruta(), "{ a medias");
    library.poner_favorita(una, true);
    EXPECT_EQ(apoyo::leer(catalogo::Musica::ruta().string() + ".ilegible"), "{ a medias");
    EXPECT_TRUE(catalogo::Musica::cargar().datos_de(una).favorita);
}

TEST_F(Canciones, ASheetThatCannotBeSavedStaysOpen) {
    library.abrir_ficha(una);
    library.ficha->descripcion = "Para el cierre";
    // A folder where the list file should go makes the save fail.
    apoyo::bien(plataforma::crear_carpetas(catalogo::Musica::ruta()));
    library.guardar_ficha();
    EXPECT_TRUE(library.ficha);
    EXPECT_TRUE(mensajes.estado().value().error);
}
}  // namespace
}  // namespace tovel::app
