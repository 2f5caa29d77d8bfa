/*
 * Checks the source monitor, where a file is viewed and marked before part of it goes to the
 * timeline, and the other ways of adding or listening to a file. Session, transport and monitor
 * share one project and one message line, as the fixture wires them. Opening a file hands the
 * transport to the monitor, volver_a_linea hands it back, and opening another project empties the
 * monitor.
 */
#include <filesystem>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "app/comun/medios.hpp"
#include "app/medios/biblioteca_del_editor.hpp"
#include "app/medios/escucha.hpp"
#include "app/origen/monitor.hpp"
#include "importar/sondear.hpp"

namespace tovel::app {
namespace {

using linea::TrozoMedio;

TEST(Marcas, NeverCrossAndTooShortAPieceIsTheWholeFile) {
    MarcasOrigen marcas;
    EXPECT_EQ(marcas.trozo(10), std::nullopt);
    // From 0 to 0.002 is too short to be a piece, and having no piece stands for the whole file.
    marcas.poner_salida(0.002);
    EXPECT_EQ(marcas.trozo(10), std::nullopt);
    marcas.poner_salida(5.002);
    // An entry 0.002 before the exit drops the exit, so the piece starts at 5 and lasts the 5
    // seconds left of 10.
    marcas.poner_entrada(5);
    EXPECT_EQ(marcas.trozo(10), (TrozoMedio{5, 5}));
    // The newer mark wins this time too: an exit on top of the entry drops the entry, and the
    // piece is the first 5 seconds.
    marcas.poner_salida(5);
    EXPECT_FALSE(marcas.entrada);
    EXPECT_EQ(marcas.trozo(10), (TrozoMedio{0, 5}));
}

// The constructor's body runs once all the members exist, so the session can already open the
// project.
struct Origen : testing::Test {
    Origen() { abrir_proyecto("uno.tovel"); }

    void abrir_proyecto(const Ruta& ruta) {
        apoyo::bien(proyecto::Proyecto::nuevo("Demo").guardar(ruta));
        apoyo::bien(sesion.abrir(ruta));
    }

    Mensajes mensajes;
    Peticiones peticiones;
    Sesion sesion{mensajes};
    Transporte transporte{sesion, mensajes};
    MonitorOrigen monitor{sesion, transporte, mensajes, peticiones};
};

TEST_F(Origen, KeepsItsFileAndMarksUntilAnotherOpens) {
    // 30000/1001 is about 29.97003, which the project keeps to the thousandth as 29970/1000.
    const Ruta video = apoyo::crear_video("v.mp4", {.ancho = 48, .alto = 64, .fps = "30000/1001"});
    peticiones.abrir_en_origen(video);
    EXPECT_EQ(monitor.archivo().value().proyecto.ajustes,
              (proyecto::Ajustes{48, 64, {29970, 1000}}));
    transporte.buscar(.5);
    monitor.marcar_entrada();
    transporte.volver_a_linea();

    // A file that cannot be opened is reported and leaves the earlier one with its marks, as the
    // checks further on show.
    monitor.abrir("falta.mp4");
    EXPECT_TRUE(mensajes.estado().value().error);
    // While a take is under way, opening a file does not bring the monitor into view.
    transporte.toma.en_curso = true;
    monitor.abrir(video);
    EXPECT_FALSE(monitor.a_la_vista());
    transporte.toma.en_curso = false;
    // Another spelling of the path, or a link to the file, counts as the same file, so the mark at
    // .5 and the position are kept instead of starting over.
    monitor.abrir("./v.mp4");
    EXPECT_EQ(monitor.archivo()->marcas.entrada, .5);
    EXPECT_EQ(transporte.posicion(), .5);
    std::filesystem::create_symlink(std::filesystem::absolute(video), "enlace.mp4");
    monitor.abrir("enlace.mp4");
    EXPECT_EQ(monitor.archivo()->marcas.entrada, .5);

    monitor.abrir(apoyo::crear_imagen("foto.png", "red"));
    // A still image has no length, so there is nowhere to put a mark.
    monitor.marcar_salida();
    EXPECT_FALSE(monitor.archivo()->marcas.alguna());
    EXPECT_EQ(transporte.fin(), 0);

    abrir_proyecto("dos.tovel");
    EXPECT_FALSE(monitor.archivo());
}

TEST_F(Origen, AddingTwiceAtOnePlaceMakesOneMediumAndAnotherTrack) {
    monitor.abrir(apoyo::crear_tono("tono.wav"));
    monitor.anadir_a_la_linea();
    // Nothing moves the playhead in between, so the second clip would overlap the first and needs
    // a different track.
    monitor.anadir_a_la_linea();
    ASSERT_EQ(sesion.proyecto().medios.size(), 1);
    EXPECT_EQ(sesion.proyecto().medios.begin()->second.ruta, "tono.wav");
    EXPECT_EQ(sesion.proyecto().pistas.size(), 4);
}

// Each of these looks the file up in the project it has, and the edit then takes in what another
// program saved meanwhile: there the file may be a medium already, reached through a link.
TEST_F(Origen, EveryWayOfAddingAFileFindsItInWhatAnotherProgramJustSaved) {
    const Ruta tono = apoyo::crear_tono("tono.wav");
    std::filesystem::create_symlink("tono.wav", "enlace.wav");
    const Biblioteca vacia{{}};
    BibliotecaDelEditor library{vacia, sesion, mensajes};
    const struct {
        const char* camino;
        std::function<void()> anadir;
        bool con_clip = true;
    } caminos[] = {
        {"source monitor",
         [&] {
             monitor.abrir(tono);
             monitor.anadir_a_la_linea();
         }},
        {"library, to the timeline", [&] { library.anadir_al_final(tono); }},
        {"library, to the media", [&] { library.anadir_a_medios(tono); }, false},
        {"dropped on the timeline",
         [&] { anadir_clip_de_medio(sesion, apoyo::bien(medio_del_proyecto(sesion, tono))); }},
    };
    for (const auto& [camino, anadir, con_clip] : caminos) {
        abrir_proyecto("uno.tovel");
        // Loaded and saved apart from the session, which still holds the project as it was without
        // this medium.
        auto otro = apoyo::bien(proyecto::Proyecto::cargar("uno.tovel"));
        const std::string enlace = otro.anadir_medio(
            apoyo::bien(importar::medio_para_proyecto("enlace.wav", apoyo::carpeta())));
        apoyo::bien(otro.guardar("uno.tovel"));

        anadir();
        const proyecto::Proyecto& p = sesion.proyecto();
        // One medium with the other program's identifier and path shows that the link and the tone
        // were recognised as the same file.
        EXPECT_EQ(p.medios.size(), 1) << camino;
        EXPECT_EQ(p.medio(enlace)->ruta, "enlace.wav") << camino;
        if (con_clip) {
            ASSERT_EQ(sesion.seleccion.size(), 1) << camino;
            EXPECT_EQ(p.clip(sesion.seleccion[0])->contenido.medio()->medio, enlace) << camino;
        } else {
            // Adding to the media alone makes no clip, so the medium is checked through what is
            // left chosen.
            EXPECT_EQ(sesion.medio_elegido, enlace) << camino;
        }
    }
}

TEST_F(Origen, AListenedFileIsHeardUntilItEndsOrTheTransportPlays) {
    apoyo::ServidorDeSonido servidor;
    const auto altavoz = servidor.escuchar();
    Transporte propio(sesion, mensajes);  // Its player must go before the server does.
    EscuchaPrevia escucha(propio, mensajes);
    escucha.escuchar(apoyo::crear_video("mudo.mp4"));
    EXPECT_EQ(mensajes.estado(), (Mensaje{"Ese archivo no tiene sonido", true}));

    // Long enough to be still sounding when the transport starts, so that it is the transport that
    // ends it.
    const Ruta tono = apoyo::crear_tono("tono.wav", 60);
    escucha.escuchar(tono);
    EXPECT_TRUE(apoyo::esperar([&] { return std::abs(altavoz.ultimo_cuadro()[0]) > .2F; }));
    propio.reproducir();
    escucha.revisar();
    EXPECT_FALSE(escucha.archivo());

    // Only a tenth of a second is left to play. Listening also stops the transport, and the end of
    // the file is noticed by revisar, hence the call in each round.
    escucha.escuchar(tono, 59.9);
    EXPECT_FALSE(propio.reproduciendo());
    EXPECT_TRUE(apoyo::esperar([&] {
        escucha.revisar();
        return !escucha.archivo();
    }));
}

}  // namespace
}  // namespace tovel::app
