// The frame of every edit: validation, undo copies, the activity mark, the lock and crashes.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/stat.h>

#include "apoyo/medios.hpp"
#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/estado.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using apoyo::nombres_en;
using plataforma::Proceso;
using testing::ElementsAre;
using testing::HasSubstr;

// Relative, like "p.tovel", to the folder the test runs in. It holds the numbered undo copies and
// guardado.sha256, the note of the last step.
const Ruta historial = "p.tovel.historial";

TEST(Transaccion, AnInvalidProjectOnlyTakesEditsThatChangeNothing) {
    auto p = crear_montaje();
    // This reference to m9 is what makes the project invalid. `guardar` writes it as it is, so the
    // commands below find the fault already on disk.
    p.clip("c1")->contenido.medio()->medio = "m9";
    bien(p.guardar("p.tovel"));
    const auto sello = plataforma::sello("p.tovel");

    // c2 is already at 0 dB, so this edit changes nothing and is accepted; 1 dB would change the
    // file and is refused.
    EXPECT_EQ(texto(linea("volumen p.tovel c2 0")), "c2: +0,0 dB");
    EXPECT_THAT(error(linea("volumen p.tovel c2 1")), HasSubstr("dejaría el proyecto inválido: "));
    // One seal for both edits: the accepted one did not rewrite the file either, and the listing
    // below shows that it left no history folder.
    EXPECT_EQ(plataforma::sello("p.tovel"), sello);
    EXPECT_THAT(nombres_en("."), ElementsAre("p.tovel"));
}

// While another program holds the project, the edit says so at once, in the person's language,
// and goes on when it lets go.
TEST(Transaccion, AnEditWaitingForAnotherProgramSaysSoAtOnce) {
    crear_montaje();
    // Held by the test itself, in an optional so that `reset` can let it go while the command is
    // still waiting.
    std::optional cerrojo = bien(proyecto::Cerrojo::tomar("p.tovel"));
    plataforma::Comando orden = comando(linea("marcador p.tovel --en 1"));
    // What it tells on standard error is read as its output.
    orden.argumentos.insert(orden.argumentos.begin(),
                            {"-c", "exec \"$0\" \"$@\" 2>&1", orden.programa.string()});
    // Set after the insertion above, which still needs the path of `tovel`: the shell receives it
    // as $0 and the command's own words as "$@".
    orden.programa = "sh";
    orden.entorno["TOVEL_IDIOMA"] = "en";
    auto espera = bien(Proceso::lanzar(orden));
    // The 30 s are a ceiling shorter than the 60 s the command waits, so a notice given only on
    // giving up would come too late.
    EXPECT_EQ(
        espera.leer_linea(std::chrono::seconds(30)),
        "tovel: Another program is changing p.tovel: waiting for it to let go, 60 s at most…");
    cerrojo.reset();
    EXPECT_EQ(espera.leer_linea(std::chrono::seconds(30)), "Marker mk1 at 0:01.000");
    EXPECT_TRUE(espera.esperar().bien());
}

// The agent server's call says so too, to the person on standard error: its standard output
// carries nothing but the answer, even when the call asked for progress.
TEST(Transaccion, AToolCallWaitingForAnotherProgramSaysSoAtOnce) {
    crear_montaje();
    std::optional cerrojo = bien(proyecto::Cerrojo::tomar("p.tovel"));
    // Standard error goes to a file, so that it can be compared whole while standard output is
    // read by lines.
    auto servidor = bien(Proceso::lanzar(
        {.programa = "sh",
         .argumentos = {"-c", "exec \"$0\" 2>errores", apoyo::programa("tovel-mcp").string()},
         .entorno = {{"TOVEL_IDIOMA", "en"}}}));
    ASSERT_TRUE(servidor.escribir(
        R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"marcador",)"
        R"("arguments":{"proyecto":"p.tovel","en":1},"_meta":{"progressToken":"t1"}}})"
        "\n"));
    const std::string aviso =
        "tovel-mcp: Another program is changing p.tovel: waiting for it to let go, 60 s "
        "at most…\n";
    // The file may be absent or half written at first, hence the polling. Comparing for equality
    // also rules out any other text before the answer.
    EXPECT_TRUE(
        apoyo::esperar([&] { return plataforma::leer_bytes("errores").value_or("") == aviso; }));
    // Let go only once the notice has been seen; otherwise the call could finish without having
    // had to wait.
    cerrojo.reset();
    // The first line must already be the answer with id 1: a progress message ahead of it would
    // fail here.
    EXPECT_THAT(
        servidor.leer_linea(std::chrono::seconds(30)).value_or(""),
        testing::AllOf(testing::StartsWith(R"({"id":1,)"), HasSubstr("Marker mk1 at 0:01.000")));
    // Its input is still open, so it is ended by force instead of being waited for.
    servidor.matar();
}

// A plain file sits where the history folder has to be, so the copy cannot be kept. The edit must
// then fail before it touches the project, and name what stood in its way.
TEST(Transaccion, WithoutAnUndoCopyNothingIsSaved) {
    const auto antes = crear_montaje();
    apoyo::escribir(historial, "in the way");
    EXPECT_THAT(error(linea("quitar p.tovel c1")), HasSubstr("p.tovel.historial: "));
    EXPECT_TRUE(cargar() == antes);
}

TEST(Transaccion, UndoWalksBackPastWhatIsNotACopy) {
    const auto original = crear_montaje();
    texto(linea("pista p.tovel v"));
    texto(linea("quitar-pistas-vacias p.tovel"));
    // A copy is named with a five-digit number and the step that it undoes, its spaces turned into
    // underscores. Undo shows the same name with spaces again.
    EXPECT_THAT(nombres_en(historial),
                ElementsAre("00001-agregar_pista.json", "00002-Quitar_pistas_vacías.json",
                            "guardado.sha256"));
    // Numbered above both real copies and cut short: an undo that simply took the highest number
    // would stumble on it.
    apoyo::escribir(historial / "00003-mover.tmp", "{\"formato\": ");
    apoyo::escribir(historial / "notas.txt", "");

    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Deshecho: Quitar pistas vacías");
    EXPECT_EQ(en_json(linea("deshacer p.tovel"))["deshecho"], "agregar pista");
    EXPECT_EQ(error(linea("deshacer p.tovel")), "no hay nada que deshacer");
    EXPECT_TRUE(cargar() == original);
}

// The 102 empty files stand for older copies, and the edit adds number 00103. Keeping the newest
// hundred leaves 00004 to 00103, so 00001, 00002 and 00003 go.
TEST(Transaccion, TheNewestHundredCopiesStayAndADamagedOneIsNotRestored) {
    crear_montaje();
    for (int n = 1; n <= 102; ++n) {
        apoyo::escribir(historial / fmt::format("{:05}-vieja.json", n), "");
    }
    texto(linea("volumen p.tovel c1 1"));
    EXPECT_EQ(nombres_en(historial).size(), 101u);  // With the note of the last step.
    EXPECT_FALSE(plataforma::existe(historial / "00003-vieja.json"));
    EXPECT_TRUE(plataforma::existe(historial / "00004-vieja.json"));

    // This uses up 00103, the only real copy. The next in line is 00102, which is empty and so
    // holds no project: undo must name it and leave the file alone.
    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Deshecho: volumen");
    const auto antes = cargar();
    EXPECT_THAT(error(linea("deshacer p.tovel")), HasSubstr("00102-vieja.json"));
    EXPECT_TRUE(cargar() == antes);
}

TEST(Transaccion, TidyingTheHistoryDeletesOnlyItsOwnCopies) {
    crear_montaje();
    for (int n = 1; n <= 102; ++n) {
        apoyo::escribir(historial / fmt::format("{:05}-vieja.json", n), "");
    }
    // Named nearly as copies are, with numbers that tidying would reach first.
    const std::vector<std::string> ajenos = {"0-vacaciones.jpg", "00000-vacaciones.jpg",
                                             "1-foto.json", "00000-a.b.json", "00000-x.json.txt"};
    // The content is checked again after the edit, so a file overwritten under its own name would
    // show as well as a deleted one.
    for (const auto& nombre : ajenos) apoyo::escribir(historial / nombre, "foto");
    // A folder whose name is exactly a copy's, with something inside: tidying has to look at what
    // an entry is, not only at its name.
    bien(plataforma::crear_carpetas(historial / "00000-carpeta.json/dentro"));
    apoyo::escribir("fuera.json", "suyo");
    // The target is resolved from the history folder, so "../fuera.json" is the file just written
    // beside the project.
    std::filesystem::create_symlink("../fuera.json", historial / "00000-enlace.json");

    texto(linea("volumen p.tovel c1 1"));
    for (const auto& nombre : ajenos) EXPECT_EQ(apoyo::leer(historial / nombre), "foto") << nombre;
    EXPECT_TRUE(plataforma::es_carpeta(historial / "00000-carpeta.json/dentro"));
    // Reading through the link shows at once that neither the link nor its target was deleted.
    EXPECT_EQ(apoyo::leer(historial / "00000-enlace.json"), "suyo");
    // The same bounds as without the foreign entries: they are not counted among the hundred.
    EXPECT_FALSE(plataforma::existe(historial / "00003-vieja.json"));
    EXPECT_TRUE(plataforma::existe(historial / "00004-vieja.json"));
}

// The folder behind the link holds 101 names shaped like copies, one over the hundred that are
// kept. If an edit followed the link, it would add its copy there and tidy the photos away; the
// unchanged count shows that it did neither.
TEST(Transaccion, AHistoryFolderThatIsALinkIsNeverUsed) {
    const auto antes = crear_montaje();
    for (int n = 1; n <= 101; ++n) {
        apoyo::escribir(fmt::format("fotos/{:05}-vacaciones.json", n), "foto");
    }
    std::filesystem::create_directory_symlink("fotos", historial);

    EXPECT_THAT(error(linea("volumen p.tovel c1 1")), HasSubstr("no es una carpeta del historial"));
    EXPECT_THAT(error(linea("deshacer p.tovel")), HasSubstr("no es una carpeta del historial"));
    EXPECT_EQ(nombres_en("fotos").size(), 101u);
    EXPECT_TRUE(cargar() == antes);
}

TEST(Transaccion, UndoNeverReachesBackPastTheFilesOwnProject) {
    // A folder that `importar` can read: a timeline with one stretch, and below its finished
    // video.
    apoyo::escribir("v/video-src/data/timeline.json", R"([{"id": "a", "t0": 0, "t1": 1}])");
    apoyo::crear_video("v/final.mp4", {.tono = 440});
    texto(linea("nuevo otro.tovel"));
    // One way in which another project comes to stand at the same path, and what undo must answer
    // straight afterwards.
    struct Caso {
        std::string_view nombre;
        std::function<void(const std::string&)> reemplazar;
        std::string_view al_deshacer;
    };
    // In the first two cases a `tovel` command writes the new project, and undo finds no steps. In
    // the third the bytes change without any command, so undo still meets the earlier steps and
    // must refuse them as made for another content.
    const Caso casos[] = {
        {"borrado y creado de nuevo",
         [](const std::string& p) {
             // Only the project is deleted; its history folder stays behind for the new one to
             // meet.
             bien(plataforma::borrar(p));
             texto({"nuevo", p});
         },
         "no hay nada que deshacer"},
        {"importado encima",
         [](const std::string& p) {
             texto({"importar", "v", "--salida", p, "--reemplazar"});
         },
         "no hay nada que deshacer"},
        {"copiado encima",
         [](const std::string& p) { apoyo::escribir(p, apoyo::leer("otro.tovel")); },
         "se hicieron para otro contenido de"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case has its own project, such as "importado-encima.tovel", so no history passes
        // from one to the next.
        const std::string p = fmt::format("{}.tovel", base::reemplazar(caso.nombre, " ", "-"));
        texto({"nuevo", p});
        // Leaves 00001-marcador.json in the history, the copy that must not come back over the
        // replacement.
        texto({"marcador", p, "--en", "5"});
        caso.reemplazar(p);
        const auto puesto = cargar(p);

        EXPECT_THAT(error({"deshacer", p}), HasSubstr(caso.al_deshacer));
        EXPECT_TRUE(cargar(p) == puesto);
        // An edit after the replacement starts a history of its own: one undo returns to `puesto`,
        // and a second finds nothing older.
        texto({"texto", p, "Nuevo", "--en", "0"});
        EXPECT_EQ(texto({"deshacer", p}), "Deshecho: agregar texto");
        EXPECT_EQ(error({"deshacer", p}), "no hay nada que deshacer");
        EXPECT_TRUE(cargar(p) == puesto);
        // The earlier file's history is kept aside.
        EXPECT_THAT(nombres_en(p + ".historial.anterior"),
                    testing::Contains("00001-marcador.json"));
    }
}

TEST(Transaccion, UndoPassesOverTheCopiesThatAKilledStepLeaves) {
    namespace fs = std::filesystem;
    struct Caso {
        std::string_view nombre;
        std::function<void(const std::string&)> matar;
    };
    // What a kill leaves in the history, each time a copy that holds what the file holds.
    const Caso casos[] = {
        {"edit stopped after keeping its copy",
         [](const std::string& p) {
             // The copy is taken from the file as it stands, as when an edit has kept its copy but
             // not yet written the project.
             fs::copy_file(p, Ruta(p + ".historial") / "00003-marcador.json");
         }},
        {"undo stopped after putting its copy back",
         [](const std::string& p) {
             // The project gets the content of 00002 back while that copy is still in the history,
             // as when an undo ends before dropping it.
             fs::copy_file(Ruta(p + ".historial") / "00002-marcador.json", p,
                           fs::copy_options::overwrite_existing);
         }},
    };
    for (const Caso& caso : casos) {
        // Undone at once, or after one more edit, which must drop the copy rather than keep it.
        for (const bool editado : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, edited after: {}", caso.nombre, editado));
            const std::string p =
                fmt::format("{}-{}.tovel", editado, base::reemplazar(caso.nombre, " ", "-"));
            // After these steps 00001 holds the empty project, 00002 the one with a marker at 1 s,
            // and the file has both markers.
            texto({"nuevo", p});
            const auto vacio = cargar(p);
            texto({"marcador", p, "--en", "1"});
            const auto con_uno = cargar(p);
            texto({"marcador", p, "--en", "2"});
            caso.matar(p);
            const auto tras_matar = cargar(p);
            if (editado) {
                texto({"marcador", p, "--en", "3"});
                // The later edit kept the killed step's state as its own copy, so its undo must
                // land exactly there.
                EXPECT_EQ(texto({"deshacer", p}), "Deshecho: marcador");
                EXPECT_TRUE(cargar(p) == tras_matar);
            }

            EXPECT_EQ(texto({"deshacer", p}), "Deshecho: marcador");
            // A copy equal to the file is passed over. After the stopped edit the file has two
            // markers, 00003 is skipped and 00002 gives back one. After the stopped undo the file
            // has one marker, 00002 is skipped and 00001 gives back the empty project.
            EXPECT_TRUE(cargar(p) == (tras_matar == con_uno ? vacio : con_uno));
            // Undoes until a command fails; the next line checks that it failed for lack of steps
            // and not for another reason.
            while (correr({"deshacer", p}).bien()) {
            }
            EXPECT_EQ(error({"deshacer", p}), "no hay nada que deshacer");
            EXPECT_TRUE(cargar(p) == vacio);
            // Only the note of the last step is left: the copies passed over were dropped too, not
            // merely ignored.
            EXPECT_THAT(nombres_en(p + ".historial"), ElementsAre("guardado.sha256"));
        }
    }
}

TEST(Transaccion, WhatIsWrittenBesideAPrivateProjectOrInTheDataFolderStaysPrivate) {
    namespace fs = std::filesystem;
    // With this mask new files would be 0644 and folders 0755 by default, so the stricter modes
    // below can only come from the program.
    umask(022);
    crear_montaje();
    fs::permissions("p.tovel", fs::perms::owner_read | fs::perms::owner_write);
    texto(linea("marcador p.tovel --en 1"));
    // The second marker goes through the server, so that what it writes is checked along with what
    // the command line writes.
    const std::string llamada =
        R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"marcador",)"
        R"("arguments":{"proyecto":"p.tovel","en":2}}})";
    const auto fin =
        bien(plataforma::ejecutar({apoyo::programa("tovel-mcp"), {}}, {.entrada = llamada + "\n"}));
    ASSERT_THAT(fin.salida, HasSubstr("mk2"));
    apoyo::escribir("Tema.mp3", "");
    texto({"etiquetar-musica", "Tema.mp3", "--favorita"});
    texto(linea("marcadores p.tovel --salida capitulos.txt"));

    const auto permisos = [](const Ruta& ruta) {
        return bien(plataforma::metadatos(ruta)).permisos;
    };
    // What is made from the project holds what it holds.
    EXPECT_EQ(permisos("capitulos.txt"), 0600u);
    // 0700 and not 0600, because a folder needs the execute permission for its owner to enter it.
    EXPECT_EQ(permisos(historial), 0700u);
    EXPECT_THAT(nombres_en(historial),
                ElementsAre("00001-marcador.json", "00002-marcador.json", "guardado.sha256"));
    for (const auto& archivo : fs::directory_iterator(historial)) {
        EXPECT_EQ(permisos(archivo.path()), 0600u) << archivo.path();
    }
    const Ruta datos = apoyo::carpeta_datos();
    EXPECT_EQ(permisos(datos), 0700u);
    // Counted because the loop would also pass over an empty data folder, proving nothing.
    size_t vistos = 0;
    for (const auto& archivo : fs::recursive_directory_iterator(datos)) {
        if (!archivo.is_regular_file()) continue;
        ++vistos;
        EXPECT_EQ(permisos(archivo.path()), 0600u) << archivo.path();
    }
    // The activity mark and the music's notes at least.
    EXPECT_GE(vistos, 2u);
}

// Made private later, a project takes its history along: the copies kept before hold what it held.
TEST(Transaccion, AProjectMadePrivateLaterTakesItsWholeHistoryAlong) {
    namespace fs = std::filesystem;
    // The mask belongs to the whole process, so the earlier one is kept and put back at the end.
    const mode_t antes = umask(022);
    crear_montaje();
    texto(linea("marcador p.tovel --en 1"));
    const auto permisos = [](const Ruta& ruta) {
        return bien(plataforma::metadatos(ruta)).permisos;
    };
    // The starting point has to be a copy that others can read; if it were private already, the
    // checks below would show nothing.
    ASSERT_EQ(permisos(historial / "00001-marcador.json"), 0644u);
    fs::permissions("p.tovel", fs::perms::owner_read | fs::perms::owner_write);
    // It is this edit that tightens the folder and the older copy: changing the project's
    // permissions touched neither.
    texto(linea("marcador p.tovel --en 2"));
    EXPECT_EQ(permisos(historial), 0700u);
    EXPECT_THAT(nombres_en(historial),
                ElementsAre("00001-marcador.json", "00002-marcador.json", "guardado.sha256"));
    for (const auto& archivo : fs::directory_iterator(historial)) {
        EXPECT_EQ(permisos(archivo.path()), 0600u) << archivo.path();
    }
    umask(antes);
}

TEST(Transaccion, AnEditMarksTheProjectUnlessItIsATemporaryOne) {
    // The same montage and the same edit in both places, so that only the folder can explain why
    // one is marked and the other is not.
    const Ruta temporal = plataforma::carpeta_temporal() / "t.tovel";
    bien(crear_montaje().guardar(temporal));
    texto({"volumen", temporal, "c1", "1"});
    texto(linea("volumen p.tovel c1 1"));
    const auto marcas = proyecto::actividad::leer_todas(apoyo::carpeta_datos());
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_EQ(marcas[0].proyecto, apoyo::carpeta() / "p.tovel");
    EXPECT_TRUE(marcas[0].automatica);
}

TEST(Transaccion, AProjectIsTemporaryWhenItsPathAsTypedLiesInTheTemporaryFolder) {
    const Ruta temporal = plataforma::carpeta_temporal();
    const Ruta obra = apoyo::carpeta();
    // `proyecto` is the path as typed, which decides the outcome, and `marcado` tells whether the
    // edit must leave an activity mark.
    struct Caso {
        Ruta proyecto;
        Ruta carpeta;  // where the command runs
        bool marcado;
    };
    // A throwaway project is one named in the temporary folder, and a relative path never is.
    std::filesystem::create_directory_symlink(temporal, obra / "enlace");
    // The cases with ".." step from one folder to the other by name, so they rely on both having
    // the same parent. Thus "fuera.tovel" ends up outside the temporary folder but is typed
    // through it and goes unmarked, while "subiendo.tovel" ends up inside and is marked.
    const std::vector<Caso> casos = {
        {temporal / "absoluto.tovel", obra, false},
        {"relativo.tovel", temporal, true},
        {Ruta("..") / temporal.filename() / "subiendo.tovel", obra, true},
        {temporal / ".." / obra.filename() / "fuera.tovel", obra, false},
        {"aqui.tovel", obra, true},
        {obra / "enlace" / "enlazado.tovel", obra, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.proyecto.string());
        // Where the project really has to be saved, and the path that its mark is looked up by;
        // the command itself gets only the typed form.
        const Ruta absoluto = plataforma::absoluta(caso.carpeta / caso.proyecto);
        bien(crear_montaje().guardar(absoluto));
        auto volumen = comando({"volumen", caso.proyecto, "c1", "1"});
        volumen.carpeta = caso.carpeta;
        ASSERT_TRUE(bien(plataforma::ejecutar(volumen)).bien());

        const auto marcas = proyecto::actividad::leer_todas(apoyo::carpeta_datos());
        // Marks pile up from case to case, so this project's own is looked for instead of counting
        // them. The file names differ, so one case cannot pass for another.
        const bool marcado = std::ranges::any_of(
            marcas, [&](const auto& marca) { return marca.proyecto == absoluto; });
        EXPECT_EQ(marcado, caso.marcado);
    }
}

TEST(Transaccion, SixteenProcessesAtOnceLoseNoEdit) {
    constexpr size_t cuantos = 16;
    // A large project keeps each process between its load and its save for long enough to meet.
    auto p = crear_montaje();
    p.guion = std::string(1 << 20, 'a');
    bien(p.guardar("p.tovel"));

    std::vector<Proceso> procesos;
    // All are started before any is waited for; waiting inside this loop would run them one by
    // one.
    for (size_t i = 0; i < cuantos; ++i) {
        procesos.push_back(
            bien(Proceso::lanzar(comando({"marcador", "p.tovel", "--en", std::to_string(i)}))));
    }
    // One that waits long for the others may only say that it waits.
    for (auto& proceso : procesos) {
        // A process that did not have to wait prints nothing, and `Each` accepts the empty list.
        EXPECT_THAT(
            base::lineas(proceso.esperar().errores),
            testing::Each(testing::StartsWith("tovel: Otro programa está cambiando p.tovel")));
    }

    EXPECT_EQ(cargar().marcadores.size(), cuantos);
    auto copias = nombres_en(historial);
    // The note sorts after the numbered copies, so taking off the last name leaves just these, in
    // the order of the edits.
    EXPECT_EQ(copias.back(), "guardado.sha256");
    copias.pop_back();
    ASSERT_EQ(copias.size(), cuantos);
    for (size_t i = 0; i < cuantos; ++i) {
        // Each copy holds the project as it was before its edit: the first has 0 markers, the
        // second 1, the last 15. An edit that loaded a stale project would break the sequence even
        // if the copies were sixteen.
        EXPECT_EQ(cargar(historial / copias[i]).marcadores.size(), i);
    }
    // Nor is any temporary or lock file left beside the project.
    EXPECT_THAT(nombres_en("."), ElementsAre("p.tovel", historial));
}

TEST(Transaccion, KilledAtAnyMomentItLeavesAProjectThatLoadsAndUndoes) {
    auto p = crear_montaje();
    p.guion = std::string(1 << 20, 'a');
    bien(p.guardar("p.tovel"));
    const auto anadir = linea("marcador p.tovel --en 1");
    const auto inicio = base::Reloj::now();
    // Timed to learn how long a run takes. It also leaves the first marker, which is why the count
    // below starts at 1.
    texto(anadir);
    const auto entera = base::Reloj::now() - inicio;

    // The delays only spread the kills over a run: any moment must do.
    constexpr int momentos = 24;
    size_t marcadores = 1;
    for (int i = 1; i <= momentos; ++i) {
        auto proceso = bien(Proceso::lanzar(comando(anadir)));
        // If a whole run took 240 ms, the kills would fall at 10, 20 and so on up to 240 ms, when
        // the edit may already be done.
        std::this_thread::sleep_for(entera * i / momentos);
        proceso.matar();
        proceso.esperar();
        const size_t ahora = cargar().marcadores.size();
        // Either the edit took place whole or not at all. Loading the project in the line above is
        // itself a check, since a half-written one would fail there.
        ASSERT_THAT(ahora, testing::AnyOf(marcadores, marcadores + 1));
        marcadores = ahora;
    }
    // Every marker that got in must have its copy, for undoing until nothing is left has to reach
    // the project as first saved.
    while (correr(linea("deshacer p.tovel")).bien()) {
    }
    EXPECT_TRUE(cargar() == p);
}

TEST(Transaccion, KilledInTheMiddleOfEitherWriteItLosesNothing) {
    // The kernel ends a process whose file outgrows the limit, half written. The first limit falls
    // within the undo copy; the second lets that through and falls within the longer project.
    const auto original = crear_montaje();
    // The limit travels as $0 and the command as "$@". In a POSIX shell's blocks of 512 bytes, 32
    // make 16,384 bytes, which the 50,000 letters of the new text outgrow. Core dumps are turned
    // off so that the killed process leaves none.
    for (const auto* bloques : {"1", "32"}) {
        const auto fin = bien(plataforma::ejecutar(
            {.programa = "sh",
             .argumentos = {"-c", "ulimit -c 0; ulimit -f $0; exec \"$@\"", bloques,
                            apoyo::programa("tovel"), "texto", "p.tovel", std::string(50'000, 'a'),
                            "--en", "0"}}));
        EXPECT_FALSE(fin.bien());
        EXPECT_TRUE(cargar() == original);
    }
    // The second kept its copy of a file that it never changed: there is no step to undo.
    EXPECT_EQ(error(linea("deshacer p.tovel")), "no hay nada que deshacer");
    EXPECT_TRUE(cargar() == original);
    // That undo, though it had no step to take back, also cleared away the copy equal to the file.
    EXPECT_THAT(nombres_en(historial), testing::Not(testing::Contains("00001-agregar_texto.json")));
}

}  // namespace
}  // namespace tovel::e2e
