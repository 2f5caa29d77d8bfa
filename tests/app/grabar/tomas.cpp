/*
 * Checks where a recorded take ends up: its file, its clip on the timeline and the message about
 * it. TomasTest hands over takes made from tones, while GrabadoraTest records from an imitation
 * sound server and steps the recorder by hand with avanzar. Failures are brought about on the file
 * system itself, with files, folders and limits put in the way.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "app/grabar/grabadora.hpp"
#include "app/grabar/microfonos.hpp"
#include "base/sellos.hpp"
#include "comun.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"
#include "voz/toma.hpp"

namespace tovel::app {
namespace {

using Fase = Grabadora::Fase;
using enum Grabadora::Respuesta;

TEST(Microfonos, TheRememberedOneIsFoundByIdAndThenByName) {
    escritorio::Config config;
    EXPECT_TRUE(recordar_microfono(Ajustes(config), "a", "Rode"));
    const auto entre = [&](std::vector<audio::Microfono> lista) {
        return microfono_elegido(config, lista);
    };
    // The id wins over the name: a is chosen though it is now called Otro. Only when no id matches
    // does the name decide.
    EXPECT_EQ(entre({{"b", "Rode"}, {"a", "Otro"}}), "a");
    EXPECT_EQ(entre({{"c", "Webcam"}, {"b", "Rode"}}), "b");
    EXPECT_EQ(entre({{"c", "Webcam"}}), std::nullopt);

    EXPECT_TRUE(recordar_microfono(Ajustes(config), "", "Rode"));
    // With no id stored, nothing is chosen even if the name is there, yet es_preferido still goes
    // by the name.
    EXPECT_EQ(entre({{"b", "Rode"}}), std::nullopt);
    EXPECT_TRUE(es_preferido(config, "b", "Rode"));
    EXPECT_FALSE(es_preferido(config, "", "Webcam"));
}

struct TomasTest : ConProyecto {
    audio::TomaGrabada toma(double segundos = 1) {
        const Ruta archivo = sesion.carpeta() / fmt::format("toma-{}.wav", ++cuantas);
        return {.ruta = apoyo::crear_tono(archivo, segundos),
                .dispositivo = "Cam",
                .duracion = segundos};
    }

    std::pair<std::string, double> donde() const {
        const std::string& id = sesion.seleccion.at(0);
        return {sesion.proyecto().pista_de(id)->id, sesion.proyecto().clip(id)->inicio};
    }

    int cuantas = 0;
    Peticiones peticiones;
    cola::Cola cola{apoyo::carpeta_datos() / "cola.jsonl"};
    Tomas tomas{sesion, mensajes, cola, peticiones};
};

TEST_F(TomasTest, ATakeGoesOnTheFirstFreeAudioTrackOrElseAtTheEnd) {
    using Lugar = std::pair<std::string, double>;
    tomas.guardar(toma(), 2);
    EXPECT_EQ(donde(), Lugar("a1", 2));
    EXPECT_THAT(mensaje(), StartsWith("Toma guardada: 1,0 s."));
    // The first take fills a1 from 2 to 3, so there is no room at 2.5 and the second goes after
    // it, at 3.
    tomas.guardar(toma(), 2.5);
    EXPECT_EQ(donde(), Lugar("a1", 3));

    editar(sesion, [](Proyecto& proyecto) { proyecto.pista("a1")->bloqueada = true; });
    tomas.guardar(toma(.05), 0);
    EXPECT_EQ(donde(), Lugar("a2", 0));
    EXPECT_EQ(sesion.proyecto().clip(sesion.seleccion[0])->duracion, .1);

    editar(sesion, [](Proyecto& proyecto) { proyecto.pista("a1")->bloqueada = false; });
    auto apagada = toma();
    apagada.calidad = audio::MedidaCalidad{3, -26, -30};
    tomas.guardar(apagada, 2);
    // a1 is taken from 2 to 4, while a2 holds only 0 to .1, so the take fits there at 2.
    EXPECT_EQ(donde(), Lugar("a2", 2));
    EXPECT_THAT(mensaje(), HasSubstr("suena apagada"));
    EXPECT_TRUE(mensajes.estado()->error);
}

TEST_F(TomasTest, PlayingWithNoSoundOutputSaysSoOnce) {
    // No sound server runs in this fixture, so playback has no output. The second start must leave
    // the other message in place.
    tomas.guardar(toma(2), 0);
    transporte.reproducir();
    EXPECT_EQ(mensaje(), i18n::t("editor-audio-sin-salida"));
    EXPECT_TRUE(mensajes.estado()->error);
    mensajes.informar("otra cosa");
    transporte.parar();
    transporte.reproducir();
    EXPECT_EQ(mensaje(), "otra cosa");
}

TEST_F(TomasTest, TheAgentAndTheRemotePieceGetTheTakeAndOnlyWhatHappenedIsPromised) {
    std::vector<TomaParaSubir> subidas;
    peticiones.subir_toma.conectar([&](const TomaParaSubir& una) { subidas.push_back(una); });
    editar(sesion, [](Proyecto& proyecto) {
        proyecto.estilo = "agil";
        proyecto.remoto = {"f", "p7", "https://ejemplo.test/subir"};
    });
    tomas.referencia = "agil";
    tomas.guardar(toma(), 0);
    EXPECT_THAT(
        mensaje(),
        EndsWith(" · la IA la editará con la referencia · se sube a la pieza en segundo plano"));
    ASSERT_EQ(cola.notas().size(), 1);
    EXPECT_EQ(cola.notas()[0].clip, sesion.seleccion[0]);
    ASSERT_EQ(subidas.size(), 1);
    EXPECT_EQ(subidas[0].remoto.pieza, "p7");

    // A folder where the queue's file should be makes the write fail. The upload goes out all the
    // same, for the two don't depend on each other.
    bien(plataforma::borrar(cola.ruta()));
    bien(plataforma::crear_carpetas(cola.ruta()));
    tomas.guardar(toma(), 1);
    EXPECT_THAT(mensaje(), StartsWith("No se pudo escribir"));
    EXPECT_EQ(subidas.size(), 2);

    // The reference belongs to the style it was chosen for, so changing the project's style drops
    // it, and the still broken queue causes no error.
    editar(sesion, [](Proyecto& proyecto) { proyecto.estilo = "otro"; });
    tomas.guardar(toma(), 2);
    EXPECT_EQ(tomas.referencia, std::nullopt);
    EXPECT_FALSE(mensajes.estado()->error);
}

// A base listed first, so the server is running before the rest of the fixture is built and stops
// after it is gone.
struct ConSonido {
    apoyo::ServidorDeSonido sonido;
};

struct GrabadoraTest : ConSonido, TomasTest {
    GrabadoraTest() {
        config.microfono_preferido = {"", "Micro"};
        grabadora.abrir();
        grabadora.avanzar(0);
    }

    // Returns with more than a tenth of a second recorded, so the take isn't empty. Its asserts
    // leave only this function.
    void grabar_un_poco() {
        grabadora.avanzar(0);
        grabadora.pedir_toma();
        ASSERT_EQ(grabadora.fase(), Fase::Grabando);
        ASSERT_TRUE(
            apoyo::esperar([&] { return grabadora.grabacion()->segundos_capturados() > .1; }));
    }

    Ruta archivo(int n) const {
        return ruta.parent_path() / "grabaciones" /
               fmt::format("toma-{}-{}.wav", base::fecha_hora_iso().substr(0, 10), n);
    }

    // Last member of the most derived struct, so it goes before the session and the messages it
    // uses.
    Grabadora grabadora{sesion, transporte, mensajes, Ajustes(config), tomas};
};

TEST_F(GrabadoraTest, ATakeLeavesAloneWhatAppearedAfterTheMicrophoneOpened) {
    apoyo::escribir(archivo(1), "de otro");
    // A link to nothing looks absent to a check that follows links. The name must still count as
    // taken, so the take goes to number 3.
    std::filesystem::create_symlink("nada", archivo(2));
    grabar_un_poco();
    grabadora.detener();
    EXPECT_EQ(apoyo::leer(archivo(1)), "de otro");
    EXPECT_EQ(sesion.ruta_de_clip(clips().at(0).id), archivo(3));
    EXPECT_EQ(voz::FichaToma::leer(archivo(3)).value().preferido, true);

    grabar_un_poco();
    grabadora.descartar();
    EXPECT_FALSE(plataforma::existe(archivo(4)));
    EXPECT_EQ(clips().size(), 1);
}

TEST_F(GrabadoraTest, ATakeOfAPrivateProjectAndItsSheetArePrivateToo) {
    // With this mask new files would be 0644 and folders 0755, so the private modes below can only
    // come from the project's own 0600.
    umask(022);
    std::filesystem::permissions(
        ruta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    grabar_un_poco();
    grabadora.detener();
    const auto permisos = [](const Ruta& archivo) {
        return bien(plataforma::metadatos(archivo)).permisos;
    };
    EXPECT_EQ(permisos(archivo(1).parent_path()), 0700u);
    EXPECT_EQ(permisos(archivo(1)), 0600u);
    EXPECT_EQ(permisos(voz::ruta_de_ficha(archivo(1))), 0600u);
}

TEST_F(GrabadoraTest, SwitchingProjectSavesTheTakeInTheOneThatIsLeft) {
    grabar_un_poco();
    grabadora.alternar_pausa();
    bien(sesion.abrir(crear_proyecto("dos")));
    EXPECT_THAT(mensaje(), StartsWith("Toma guardada"));
    EXPECT_EQ(clips_de_audio(bien(Proyecto::cargar(ruta))).size(), 1);
    EXPECT_TRUE(clips().empty());
    EXPECT_FALSE(transporte.toma.en_curso);

    grabar_un_poco();
    EXPECT_EQ(grabadora.grabacion()->ruta().parent_path(), sesion.carpeta() / "grabaciones");
}

TEST_F(GrabadoraTest, AFailedSaveIsToldAndTheTakeStillReachesTheProjectLater) {
    grabar_un_poco();
    bien(plataforma::borrar(ruta));
    // Turns the project's path into a folder with something in it, which a saved file can't
    // replace. The clip stays in the session, and closing it, once the way is clear, writes it.
    apoyo::escribir(ruta / "estorbo", "");
    grabadora.detener();
    EXPECT_TRUE(mensajes.estado()->error);
    EXPECT_EQ(clips().size(), 1);
    EXPECT_FALSE(apoyo::muestras_de(archivo(1)).empty());

    bien(plataforma::borrar_arbol(ruta));
    sesion.cerrar();
    EXPECT_EQ(clips_de_audio(bien(Proyecto::cargar(ruta))).size(), 1);
}

TEST_F(GrabadoraTest, ATakeCutShortByAFullDiskStillReachesTheTimeline) {
    grabar_un_poco();
    {
        // With its signal ignored, the limit on a file's size fails a write as a full disk does.
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
        // Leaves room for 100,000 bytes more. Only the soft limit drops; keeping the hard one lets
        // it be raised again.
        const rlimit escaso{std::filesystem::file_size(archivo(1)) + 100'000, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &escaso);
        // The take stops where the disk gave out.
        const bool lleno = apoyo::esperar([&] { return grabadora.fase() == Fase::EnPausa; });
        // Put back before the ASSERT, which could otherwise return with the limit still on.
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, anterior);
        ASSERT_TRUE(lleno);
    }
    EXPECT_TRUE(grabadora.grabacion()->error());
    grabadora.detener();
    ASSERT_EQ(clips().size(), 1);
    const auto muestras = apoyo::muestras_de(archivo(1));
    EXPECT_FALSE(muestras.empty());
    // The clip is as long as what reached the disk: 48,000 samples would be .5 seconds.
    EXPECT_NEAR(clips()[0].duracion, muestras.size() / 96000.0, 1e-3);
    EXPECT_THAT(mensaje(), testing::AllOf(StartsWith("Toma guardada"),
                                          HasSubstr(" · No se pudo escribir en ")));
    EXPECT_TRUE(mensajes.estado()->error);
    EXPECT_EQ(clips_de_audio(bien(Proyecto::cargar(ruta))).size(), 1);
}

TEST_F(GrabadoraTest, TheCountDownCanBeCancelledAndKeepsThePanelOpen) {
    config.grabar_conteo = true;
    grabadora.pedir_toma();
    grabadora.grabar_o_detener();
    grabadora.avanzar(10);
    EXPECT_EQ(grabadora.fase(), Fase::Lista);

    grabadora.pedir_toma();
    EXPECT_EQ(grabadora.segundos_para_empezar(), 3);
    grabadora.alternar();
    grabadora.avanzar(12.99);
    // Asked for at 10, the take starts at 13. At 12.99 the .01 seconds left are rounded up to 1,
    // and no file exists yet.
    EXPECT_EQ(grabadora.segundos_para_empezar(), 1);
    EXPECT_TRUE(transporte.toma.en_curso);
    EXPECT_FALSE(plataforma::existe(archivo(1)));
    grabadora.avanzar(13);
    EXPECT_EQ(grabadora.fase(), Fase::Grabando);
}

TEST_F(GrabadoraTest, AnotherMicrophoneIsAskedAboutAndThePreferredOneThenStartsByItself) {
    config.microfono_preferido = {"", "Rode"};
    grabadora.pedir_toma();
    EXPECT_EQ(grabadora.pregunta().value().conectado, std::nullopt);
    grabadora.responder(GrabarConEste);
    ASSERT_TRUE(apoyo::esperar([&] { return grabadora.grabacion()->segundos_capturados() > 0; }));
    grabadora.detener();
    EXPECT_EQ(voz::FichaToma::leer(archivo(1)).value().preferido, false);

    sonido.anadir_microfono("Rode");
    ASSERT_TRUE(apoyo::esperar([] { return audio::listar_microfonos().size() > 1; }));
    grabadora.buscar_microfonos();
    grabadora.avanzar(0);
    grabadora.pedir_toma();
    grabadora.responder(UsarPreferido);
    // The answer only sets the change going; the next step starts the take, with no second
    // request.
    grabadora.avanzar(0);
    ASSERT_EQ(grabadora.fase(), Fase::Grabando);
    EXPECT_EQ(grabadora.grabacion()->dispositivo(), "Rode");
}

TEST_F(GrabadoraTest, AFailedStartIsShownUntilThePersonRetries) {
    // A plain file where the recordings folder belongs makes the start fail.
    apoyo::escribir(archivo(1).parent_path(), "no es una carpeta");
    grabadora.pedir_toma();
    grabadora.avanzar(0);
    EXPECT_EQ(grabadora.fase(), Fase::SinMicrofono);
    EXPECT_THAT(grabadora.error().value_or(""), StartsWith("No se pudo crear"));
    grabadora.buscar_microfonos();
    grabadora.avanzar(0);
    // Looking for microphones again clears the error though the file is still in the way, as the
    // folder is needed only when a take starts.
    EXPECT_EQ(grabadora.fase(), Fase::Lista);
}

TEST_F(GrabadoraTest, TheProjectPlaysAlongOnlyWhenAskedAndNeverFromItsEnd) {
    tomas.guardar(toma(30), 0);
    transporte.ir_a(1);
    grabar_un_poco();
    transporte.alternar();
    EXPECT_FALSE(transporte.reproduciendo());
    grabadora.descartar();

    grabadora.escuchar = true;
    grabar_un_poco();
    EXPECT_TRUE(transporte.reproduciendo());
    grabadora.alternar_pausa();
    EXPECT_FALSE(transporte.reproduciendo());
    transporte.ir_a(30);
    grabadora.alternar_pausa();
    // The project is 30 seconds long, so at 30 there is nothing left to play.
    EXPECT_FALSE(transporte.reproduciendo());
}

}  // namespace
}  // namespace tovel::app
