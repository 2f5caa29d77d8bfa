#include <sys/stat.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "app/biblioteca/explorador.hpp"
#include "app/medios/biblioteca_del_editor.hpp"
#include "app/medios/sondeos.hpp"

namespace tovel::app {
namespace {

using apoyo::escribir;
using testing::ElementsAre;
using testing::Pair;

/// The library over those folders of the test's own, once it has scanned them.
struct Escaneada {
    explicit Escaneada(std::vector<Ruta> raices) : carpetas(std::move(raices)) { esperar(); }

    void esperar() {
        EXPECT_TRUE(apoyo::esperar([&] {
            biblioteca.recibir();
            return !biblioteca.escaneando();
        }));
    }

    std::vector<Ruta> carpetas;
    Biblioteca biblioteca{carpetas};
};

TEST(Indice, ListsRegularFilesOnlyAndCountsThemUpTheTree) {
    for (const char* ruta : {"Lib/a/b/x.TS", "Lib/a/ReadMe.md", "Lib/.gitignore", "otra/Lib/y.mp3",
                             "Lib/vacia/node_modules/z.png", "Lib/__pycache__/z.png"}) {
        escribir(ruta, "");
    }
    std::filesystem::create_directory_symlink(apoyo::carpeta(), "Lib/bucle");
    std::filesystem::create_symlink("a/ReadMe.md", "Lib/enlace.md");
    ASSERT_EQ(mkfifo("Lib/tubo.mp4", 0600), 0);

    const auto indice = escanear_biblioteca(std::vector<Ruta>{"Lib/", "falta", "otra/Lib"});
    std::vector<std::pair<std::string, TipoArchivo>> vistos;
    for (const auto& uno : indice.elementos)
        vistos.emplace_back(uno.carpeta + "/" + uno.nombre, uno.tipo);
    using enum TipoArchivo;
    EXPECT_THAT(vistos,
                ElementsAre(Pair("Lib/.gitignore", Otro), Pair("Lib/y.mp3", Audio),
                            Pair("Lib/a/ReadMe.md", Documento), Pair("Lib/a/b/x.TS", Codigo)));
    EXPECT_THAT(indice.carpetas, ElementsAre(Pair("Lib", 4), Pair("Lib/a", 2), Pair("Lib/a/b", 1),
                                             Pair("Lib/vacia", 0)));
    EXPECT_THAT(indice.readmes, ElementsAre(Pair("Lib/a", apoyo::carpeta() / "Lib/a/ReadMe.md")));
}

TEST(Indice, ASidecarDescribesTheFilesOfItsStemAndIsNotListed) {
    for (const char* ruta : {"Lib/a.png", "Lib/a.mp4", "Lib/b.png", "Lib/c.mp4", "Lib/c.mp4.json"})
        escribir(ruta, "");
    escribir("Lib/a.JSON", R"({"prompt": "", "model": "m", "display_name": "Mayor",
                               "jobs": [{"params": {"prompt": "Un GATO"}}]})");
    escribir("Lib/b.json", "{roto");

    const auto elementos = escanear_biblioteca(std::vector<Ruta>{"Lib"}).elementos;
    ASSERT_EQ(elementos.size(), 5);
    EXPECT_EQ(elementos[0].texto_busqueda, "a.mp4 lib un gato");
    EXPECT_EQ(elementos[1].ficha.value().modelo, "Mayor");
    EXPECT_FALSE(elementos[2].ficha.value().prompt);
    EXPECT_FALSE(elementos[3].ficha);
    EXPECT_EQ(elementos[4].nombre, "c.mp4.json");
}

TEST(Indice, FollowsTheSettingAndWatchesAFolderThatAppearsLater) {
    escribir("Lib/a.png", "");
    Escaneada escaneada({"Lib"});
    escribir("Otra/b.png", "");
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
    EXPECT_EQ(clave(), "editor-library-vacia");

    Escaneada ninguna({});
    EXPECT_EQ(ninguna.biblioteca.vacio().clave, "biblioteca-sin-carpetas");
}

TEST(Explorador, DrawsEachFolderUnderItsOwnParent) {
    for (const char* ruta : {"Lib/x/y/1.png", "Lib/x z/2.png", "Lib-b/3.png"}) escribir(ruta, "");
    const Escaneada escaneada({"Lib", "Lib-b"});
    ExploradorBiblioteca explorador(escaneada.biblioteca);
    const auto filas = [&] {
        std::vector<std::string> textos;
        for (const auto& fila : explorador.carpetas())
            textos.push_back(fila.etiqueta + (fila.con_hijas ? "+" : ""));
        return textos;
    };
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
    std::filesystem::last_write_time(
        "Lib/ab/cat.jpg", std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    const Escaneada escaneada({"Lib"});
    ExploradorBiblioteca explorador(escaneada.biblioteca);

    using enum OrdenBiblioteca;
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
    EXPECT_EQ(explorador.vista().bytes, 4);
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
    EXPECT_FALSE(sondeos.de(toma).duracion);
    ASSERT_TRUE(apoyo::esperar([&] {
        trabajos.entregar();
        return trabajos.ocioso();
    }));
    EXPECT_FALSE(sondeos.de(roto).duracion);
    EXPECT_NEAR(sondeos.de(toma).duracion.value_or(0), 2, .05);
    EXPECT_EQ(sondeos.de(foto).tipo, Imagen);
    EXPECT_TRUE(trabajos.ocioso());
}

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
    apoyo::bien(catalogo::Musica::anotar(otra, [](auto& datos) {
        datos = {true, {"épica"}, "Para la INTRO"};
    }));
    library.poner_favorita(una, true);
    library.filtro = FiltroDeBiblioteca::Favoritas;
    EXPECT_EQ(library.elementos().size(), 2);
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
    apoyo::bien(plataforma::crear_carpetas(catalogo::Musica::ruta()));
    library.guardar_ficha();
    EXPECT_TRUE(library.ficha);
    EXPECT_TRUE(mensajes.estado().value().error);
}

}  // namespace
}  // namespace tovel::app
