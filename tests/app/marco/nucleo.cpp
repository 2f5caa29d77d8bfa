/*
 * Checks how an editing session keeps its project in step with a file that other programs also
 * write, and how background jobs deliver their ends. The session tests work on real files: each
 * edit goes through the session, and the result is then read back from disk, apart from what the
 * session holds in memory. Outside writers are played by saving the project directly or by a real
 * agent process, and failed saves by moving the folder away, taking the lock or limiting file
 * size. The session notices outside changes only when it is polled or edits, so many checks call
 * revisar until the expected state appears.
 */
#include <csignal>

#include <sys/resource.h>

#include "apoyo/apoyo.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "base/texto.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/copias.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using proyecto::Proyecto;
using testing::StartsWith;

// Starts each test with a saved project "a" already open. The session is built from mensajes, so
// it has to be declared after it; ruta is likewise ready before the constructor body uses it.
// Tests also use plain "p/..." paths, which relies on apoyo::carpeta() being the working
// directory.
struct SesionTest : testing::Test {
    SesionTest() {
        bien(plataforma::crear_carpetas("p"));
        bien(Proyecto::nuevo("a").guardar(ruta));
        bien(sesion.abrir(ruta));
    }

    // The comma sets the script and then returns an empty success, so a false result comes from
    // the session, for instance from a failed save, and not from the change itself.
    bool poner_guion(const std::string& guion) {
        return sesion.editar(
            "guion", [&](Proyecto& proyecto) { return proyecto.guion = guion, Resultado<>(); });
    }

    // Loads what is on disk now and changes the name alone, so other fields already written there
    // survive. The session is not told of it.
    void renombrar_desde_fuera(const std::string& nombre) {
        Proyecto otro = en_disco();
        otro.nombre = nombre;
        bien(otro.guardar(ruta));
    }

    Proyecto en_disco() const { return bien(Proyecto::cargar(ruta)); }

    Ruta ruta = apoyo::carpeta() / "p/a.tovel";
    Mensajes mensajes;
    Sesion sesion{mensajes};
};

// The name makes it run first, while this process has no thread that a fork would lose.
TEST(SesionDeathTest, AnEditorKilledWhileSavingLeavesTheEarlierFileWhole) {
    bien(plataforma::crear_carpetas("p"));
    Proyecto guardado = Proyecto::nuevo("a");
    guardado.guion = "lo guardado";
    bien(guardado.guardar("p/a.tovel"));
    // Taken before the child process starts: the child sizes its limit by it, and the parent
    // compares with it afterwards.
    const std::string antes = apoyo::leer("p/a.tovel");
    const auto morir_guardando = [&] {
        Mensajes mensajes;
        Sesion sesion(mensajes);
        bien(sesion.abrir("p/a.tovel"));
        // The write that would pass the limit ends the process, as a kill at that moment would.
        const rlimit limite{antes.size() * 2, antes.size() * 2};
        // With a file of 500 bytes the limit is 1000 and the new script is 2000, so the copy of
        // the earlier file still fits while the new one cannot be written whole.
        setrlimit(RLIMIT_FSIZE, &limite);
        sesion.editar("guion", [&](Proyecto& proyecto) {
            return proyecto.guion = std::string(antes.size() * 4, 'x'), Resultado<>();
        });
        // Reached only if the save did not end the process; a normal exit then fails the
        // expectation of a signal. _Exit runs no destructors or exit handlers of the parent's
        // copied state.
        std::_Exit(0);
    };
    EXPECT_EXIT(morir_guardando(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(apoyo::leer("p/a.tovel"), antes);
    std::vector<std::string> otros = apoyo::nombres_en("p");
    // A process killed while writing cannot tidy up, so a leftover temporary file is allowed;
    // nothing else may be there but the project and its history.
    std::erase_if(otros, [](const std::string& nombre) { return plataforma::es_temporal(nombre); });
    EXPECT_THAT(otros, testing::ElementsAre("a.tovel", "a.tovel.historial"));
    // The undo copy was already complete when the write of the project was cut short.
    EXPECT_EQ(apoyo::leer("p/a.tovel.historial/00001-guion.json"), antes);
}

TEST_F(SesionTest, EditsOfTheEditorAndOfAnAgentAtOnceAllLand) {
    constexpr int del_agente = 30;
    auto agente = bien(plataforma::Proceso::lanzar({apoyo::programa("tovel-mcp")}));
    for (int i = 0; i < del_agente; ++i) {
        // All requests are sent, one per line, before any reply is read, so the agent has work
        // queued while the editor edits. Its markers go at 0 to 29 s and the editor's from 100 s
        // on, so the two never share a time.
        ASSERT_TRUE(agente.escribir(fmt::format(
            R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"marcador",)"
            R"("arguments":{{"proyecto":"{}","en":{},"nombre":"agente"}}}}}})"
            "\n",
            i, ruta.string(), i)));
    }
    int respuestas = 0;
    int del_editor = 0;
    // The editor goes on editing for as long as the agent does. On a machine slow enough for one
    // of its edits to wait past its limit for the agent's lock, that edit is refused and told, and
    // must be the only one that is not on disk.
    ASSERT_TRUE(apoyo::esperar([&] {
        for (int i = 0; i < 5; ++i) {
            sesion.revisar();
            const int t = del_editor;
            // A refused edit does not advance del_editor, so the next try uses the same time and
            // the count stays equal to the edits that were accepted.
            if (sesion.editar("marcador", [&](Proyecto& proyecto) {
                    return sin_valor(proyecto::edicion::anadir_marcador(
                        proyecto, {.t = 100.0 + t, .nombre = "editor"}));
                })) {
                ++del_editor;
            }
        }
        // The short wait takes the replies that are ready and goes back to editing, which keeps
        // both writers busy together.
        while (const auto linea = agente.leer_linea(std::chrono::milliseconds(1))) {
            EXPECT_THAT(*linea, testing::HasSubstr(R"("isError":false)"));
            ++respuestas;
        }
        return respuestas == del_agente;
    }));
    EXPECT_TRUE(agente.esperar().bien());
    EXPECT_GT(del_editor, 0);

    std::map<std::string, int> por_autor;
    for (const auto& marcador : en_disco().marcadores) ++por_autor[marcador.nombre];
    // Exact counts show both kinds of failure: an edit overwritten by the other writer would lower
    // one, and an edit applied twice would raise it.
    EXPECT_EQ(por_autor,
              (std::map<std::string, int>{{"agente", del_agente}, {"editor", del_editor}}));
    EXPECT_TRUE(apoyo::esperar([&] { return sesion.revisar(), sesion.proyecto() == en_disco(); }));
}

TEST_F(SesionTest, AnEditThatLeavesTheProjectInvalidIsRefusedAsEveryProgramRefusesIt) {
    const std::string antes = apoyo::leer(ruta);
    EXPECT_FALSE(sesion.editar("clip", [](Proyecto& proyecto) {
        // The new project has no medium "m9". The change itself reports success, so it is the
        // session's own check of the result that has to refuse it.
        proyecto.pistas.at(0).clips.push_back(proyecto::Clip::de_medio("m9", 0, 5));
        return Resultado<>();
    }));
    EXPECT_THAT(mensajes.estado()->texto,
                testing::HasSubstr("el cambio dejaría el proyecto inválido: clip «"));
    EXPECT_EQ(apoyo::leer(ruta), antes);
    EXPECT_TRUE(sesion.proyecto() == en_disco());
    // A refused edit must leave no undo step, or undoing would act on a change that never
    // happened.
    EXPECT_FALSE(sesion.historial().etiqueta_deshacer());
}

TEST_F(SesionTest, EditsKeepTheUndoCopiesThatEveryProgramKeeps) {
    ASSERT_TRUE(poner_guion("hola"));
    sesion.deshacer();
    // Each copy holds the state before the step it is named after: 00001 the empty script, 00002
    // "hola" as it was before the undo.
    EXPECT_THAT(apoyo::nombres_en("p/a.tovel.historial"),
                testing::IsSupersetOf({"00001-guion.json", "00002-Deshecho__guion.json"}));
    // The label is read back from the file name, where underscores become spaces, hence the two
    // spaces. Undoing by the copies goes backwards through them: first to "hola", then to the
    // empty script.
    EXPECT_EQ(bien(proyecto::copias::deshacer(ruta)), "Deshecho  guion");
    EXPECT_EQ(en_disco().guion, "hola");
    EXPECT_EQ(bien(proyecto::copias::deshacer(ruta)), "guion");
    EXPECT_EQ(en_disco().guion, "");
}

TEST_F(SesionTest, EditsUndoAndRedoReachTheFileAndOwnSavesAreNoReload) {
    ASSERT_TRUE(poner_guion("hola"));
    EXPECT_FALSE(sesion.editar("mal", [](Proyecto& proyecto) -> Resultado<> {
        // The script is changed before the failure is returned, so the session has to drop a
        // half-made change. The undo below would not give the empty script if "x" had been kept as
        // a step.
        return proyecto.guion = "x", fallo("no");
    }));
    EXPECT_EQ(mensajes.estado(), (Mensaje{"no", true}));
    // Were the session's own save taken for an outside change, this would reload the project and
    // drop the undo step that the next line needs.
    sesion.revisar();
    sesion.deshacer();
    EXPECT_EQ(en_disco().guion, "");
    sesion.rehacer();
    EXPECT_EQ(en_disco().guion, "hola");
    EXPECT_EQ(mensajes.estado(), Mensaje{"Rehecho: guion"});
}

TEST_F(SesionTest, AnOutsideWriteThatWasNotSeenYetIsNotLost) {
    int recargas = 0;
    sesion.al_recargar.conectar([&] { ++recargas; });
    renombrar_desde_fuera("del agente");
    ASSERT_TRUE(poner_guion("de la persona"));
    EXPECT_EQ(en_disco().nombre, "del agente");
    EXPECT_EQ(en_disco().guion, "de la persona");
    // The edit itself found the outside write, reloaded once and was then applied on top, which is
    // why both the name and the script are on disk.
    EXPECT_EQ(recargas, 1);

    renombrar_desde_fuera("justo después");
    EXPECT_TRUE(apoyo::esperar(
        [&] { return sesion.revisar(), sesion.proyecto().nombre == "justo después"; }));
    // A reload empties the undo history, so the step of the script edit above is gone too.
    EXPECT_FALSE(sesion.historial().etiqueta_deshacer());
}

TEST_F(SesionTest, AFileOfANewerVersionIsNeverSavedOver) {
    // Raises the version and adds a field this program does not know, which saving over the file
    // would lose.
    const std::string nuevo =
        base::reemplazar(apoyo::leer(ruta), "\"version\": 1", "\"version\": 2, \"capas\": []");
    apoyo::escribir(ruta, nuevo);
    ASSERT_TRUE(apoyo::esperar([&] { return sesion.revisar(), mensajes.estado().has_value(); }));
    EXPECT_THAT(mensajes.estado()->texto, StartsWith("No se pudo recargar: versión 2"));

    const Ruta copia = apoyo::carpeta() / "p/a.sin-guardar.tovel";
    const Mensaje aviso{
        "El archivo en disco no se pudo leer y se deja como está: tus cambios se "
        "guardaron en " +
            copia.string(),
        true};
    // Twice, because the second edit must refresh the same copy and not start another beside it.
    for (const char* guion : {"x", "y"}) {
        EXPECT_FALSE(poner_guion(guion));
        EXPECT_EQ(mensajes.estado(), aviso);
        EXPECT_EQ(bien(Proyecto::cargar(copia)).guion, guion);
    }
    sesion.cerrar();
    EXPECT_EQ(apoyo::leer(ruta), nuevo);
    // No history folder either: the project file was never saved over, so there was nothing to
    // keep a copy of.
    EXPECT_THAT(apoyo::nombres_en("p"), testing::ElementsAre("a.sin-guardar.tovel", "a.tovel"));
}

TEST_F(SesionTest, AFailedSaveIsReportedAndTriedAgainOnLeaving) {
    // With its folder gone the save fails, but the edit stays in the session. Once the folder is
    // back, closing saves it with no further edit.
    bien(plataforma::renombrar("p", "desconectada"));
    EXPECT_FALSE(poner_guion("valioso"));
    EXPECT_THAT(mensajes.estado()->texto, StartsWith("No se pudo guardar: "));
    bien(plataforma::renombrar("desconectada", "p"));
    sesion.cerrar();
    EXPECT_EQ(en_disco().guion, "valioso");
}

TEST_F(SesionTest, EditsThatCannotBeSavedOnLeavingEitherAreKeptBesideTheFile) {
    bien(plataforma::renombrar("p", "desconectada"));
    EXPECT_FALSE(poner_guion("valioso"));
    bien(plataforma::renombrar("desconectada", "p"));
    const std::string antes = apoyo::leer(ruta);
    {
        // Holding the lock makes the last save on closing fail as well, though the folder is back.
        // The block frees it once the session has closed.
        const auto cerrojo = bien(proyecto::Cerrojo::tomar(ruta));
        sesion.cerrar();
    }
    const Ruta copia = apoyo::carpeta() / "p/a.sin-guardar.tovel";
    EXPECT_EQ(bien(Proyecto::cargar(copia)).guion, "valioso");
    EXPECT_EQ(apoyo::leer(ruta), antes);
    EXPECT_EQ(mensajes.estado()->texto,
              "Tus cambios no se pudieron guardar en el proyecto al dejarlo: quedan en " +
                  copia.string());
}

TEST_F(SesionTest, UnsavedEditsAreKeptInACopyWhenAnotherProgramWritesTheFile) {
    // Leaves an edit only in memory and then a different file on disk. The folder has to be back
    // before the outside write, which needs it.
    const auto sin_guardar_y_escrito_desde_fuera = [&](const std::string& guion) {
        bien(plataforma::renombrar("p", "desconectada"));
        EXPECT_FALSE(poner_guion(guion));
        bien(plataforma::renombrar("desconectada", "p"));
        renombrar_desde_fuera("del agente " + guion);
    };
    const auto avisado = [&](const char* copia) {
        const Ruta ruta = apoyo::carpeta() / "p" / copia;
        return Mensaje{
            "Recargado: el archivo cambió desde fuera. Tus cambios sin guardar están en " +
                ruta.string(),
            true};
    };

    sin_guardar_y_escrito_desde_fuera("valioso");
    ASSERT_TRUE(apoyo::esperar(
        [&] { return sesion.revisar(), sesion.proyecto().nombre == "del agente valioso"; }));
    EXPECT_EQ(mensajes.estado(), avisado("a.sin-guardar.tovel"));
    EXPECT_EQ(bien(Proyecto::cargar("p/a.sin-guardar.tovel")).guion, "valioso");
    EXPECT_FALSE(sesion.sin_guardar());

    // Found by the next edit, before the change was noticed, and told after that edit's outcome.
    sin_guardar_y_escrito_desde_fuera("otro");
    // The edit first puts the unsaved "otro" in a copy, numbered 2 because the first name is
    // taken, then loads the other program's file and applies "encima" to that.
    ASSERT_TRUE(poner_guion("encima"));
    // Plays the caller that reports its edit afterwards. The notice about the copy has to come
    // after this message, or it would be covered by it.
    mensajes.informar("guion");
    sesion.revisar();
    EXPECT_EQ(mensajes.estado(), avisado("a.sin-guardar-2.tovel"));
    EXPECT_EQ(bien(Proyecto::cargar("p/a.sin-guardar-2.tovel")).guion, "otro");
    EXPECT_EQ(en_disco().nombre, "del agente otro");
    EXPECT_EQ(en_disco().guion, "encima");
}

TEST_F(SesionTest, UnsavedEditsThatCannotBeCopiedStayAndTheOtherFileIsKeptAside) {
    // A project that cannot be written anywhere.
    EXPECT_FALSE(sesion.editar("guion", [](Proyecto& proyecto) {
        // A lone 0xFF byte is not valid UTF-8, so neither the project nor a copy of it can be
        // written as JSON text.
        proyecto.guion = "\xff";
        return Resultado<>();
    }));
    renombrar_desde_fuera("del agente");
    ASSERT_TRUE(apoyo::esperar([&] {
        return sesion.revisar(),
               mensajes.estado()->texto.starts_with(
                   "El archivo cambió desde fuera y tus cambios siguen sin guardar: ");
    }));
    EXPECT_EQ(sesion.proyecto().guion, "\xff");
    // Once the script can be written, the session's version wins the path, and the other program's
    // file is moved to a.tovel.ilegible, where it still loads as a project.
    ASSERT_TRUE(poner_guion("arreglado"));
    EXPECT_EQ(en_disco().guion, "arreglado");
    EXPECT_EQ(bien(Proyecto::cargar("p/a.tovel.ilegible")).nombre, "del agente");
}

TEST_F(SesionTest, ReopeningKeepsWhatWasSavedOnTheWayOut) {
    // Reopening the same path closes the session first, and this handler edits at that moment. The
    // file must be read after that save, or the earlier script would come back.
    sesion.antes_de_cerrar.conectar([&] { poner_guion("la toma"); });
    bien(sesion.abrir(ruta));
    EXPECT_EQ(sesion.proyecto().guion, "la toma");
    EXPECT_FALSE(sesion.abrir("no.tovel"));
    // A failed open leaves the project that was open in place.
    EXPECT_TRUE(sesion.es(ruta));
}

TEST(Trabajos, EachEndsInAResultOrAnErrorUnlessItIsAbandoned) {
    Trabajos trabajos;
    std::vector<std::string> entregas;
    const auto anotar = [&](Resultado<std::string> fin) {
        entregas.push_back(fin ? *fin : fin.error());
    };
    // Waits an hour unless it is told to stop, so within the test it can end only through
    // cancelling or abandoning.
    const auto hasta_que_paren = [](Encargo& encargo) {
        base::dormir(std::chrono::hours(1), encargo.parar());
        return std::string("parado");
    };
    const Trabajo roto = trabajos.lanzar(
        "roto", [](Encargo&) -> std::string { throw std::runtime_error("roto"); }, anotar);
    Trabajo largo = trabajos.lanzar("abandonado", hasta_que_paren, anotar);
    // Assigning a new job drops the only handle to the first, which abandons it: it is stopped and
    // delivers nothing. That is why two ends are expected from three jobs.
    largo = trabajos.lanzar("cancelado", hasta_que_paren, anotar);
    largo.cancelar();
    // Cancelling only asks the job to stop. It counts as active until its end has been delivered
    // by entregar.
    EXPECT_TRUE(largo.activo());

    ASSERT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
    // The two jobs end in no fixed order. The cancelled one delivers what its function returned,
    // not an error.
    EXPECT_THAT(entregas, testing::UnorderedElementsAre("error inesperado: roto", "parado"));
    EXPECT_FALSE(roto.activo() || largo.activo());
}

}  // namespace
}  // namespace tovel::app
