/*
 * Exercises file handling on a real file system: atomic writes, appended lines, JSON files shared
 * by threads, copies set aside, locks, path comparison and a folder watcher. Paths are mostly
 * relative, and several tests compare the full listing of the working folder, so they need it to
 * start empty; that is also how a leftover temporary file is noticed. Races are provoked with
 * `en_paralelo`, and the result is checked once its threads have ended.
 */
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "apoyo/apoyo.hpp"
#include "base/canal.hpp"
#include "base/texto.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/bloqueo.hpp"
#include "plataforma/vigilante.hpp"

namespace tovel::plataforma {
namespace {

using apoyo::bien;
using testing::ElementsAre;
namespace fs = std::filesystem;

// Returns when the threads have finished, since destroying the vector joins each `std::jthread`.
// An exception that escapes `cuerpo` ends the whole process.
void en_paralelo(int hilos, const std::function<void(int)>& cuerpo) {
    std::vector<std::jthread> todos;
    for (int i = 0; i < hilos; ++i) todos.emplace_back(cuerpo, i);
}

TEST(EscrituraAtomica, KeepsTheOldFileUntilConfirmedAndThenItsModeAndLink) {
    apoyo::escribir("real", "antes");
    fs::permissions("real", fs::perms(0640));
    fs::create_symlink("real", "enlace");
    {
        auto abandonada = bien(EscrituraAtomica::empezar("enlace", {}, SiEsEnlace::Seguir));
        bien(abandonada.escribir("a medias"));
        EXPECT_TRUE(es_temporal(abandonada.temporal()));
        // The link already exists, so confirming without replacing has to fail. Leaving the scope
        // then drops the attempt, with the old contents untouched.
        EXPECT_TRUE(abandonada.confirmar_sin_reemplazar().error().ya_existe());
    }
    EXPECT_EQ(apoyo::leer("real"), "antes");

    bien(escribir_atomico("enlace", "después", {}, SiEsEnlace::Seguir));
    EXPECT_EQ(apoyo::leer("real"), "después");
    // No mode was asked for, so the new file takes 0640 from the one it replaces.
    EXPECT_EQ(bien(metadatos("real")).permisos, 0640);
    EXPECT_TRUE(fs::is_symlink("enlace"));
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("enlace", "real"));
    // 255 bytes is the longest file name that Linux file systems usually take, so the temporary
    // name cannot be the target's with something added.
    bien(escribir_atomico(std::string(255, 'x'), ""));
}

// A link planted where a file is written must not send the bytes to what it points to.
TEST(EscrituraAtomica, ALinkAtTheTargetGivesWayToTheFileUnlessItIsToBeFollowed) {
    fs::create_directory("lejos");
    apoyo::escribir("lejos/secreto", "mío");
    fs::permissions("lejos/secreto", fs::perms(0600));
    fs::create_directory("lejos/carpeta");
    // A link to a file, to a folder and to nothing. In all three the link itself is replaced, and
    // the 0600 of the file it points to must not pass to the new one.
    for (const char* destino : {"lejos/secreto", "lejos/carpeta", "lejos/nada"}) {
        fs::create_symlink(fs::absolute(destino), "enlace");
        bien(escribir_atomico("enlace", "escrito"));
        EXPECT_FALSE(fs::is_symlink("enlace")) << destino;
        EXPECT_EQ(apoyo::leer("enlace"), "escrito") << destino;
        EXPECT_NE(bien(metadatos("enlace")).permisos, 0600u) << destino;
        fs::remove("enlace");
    }
    EXPECT_EQ(apoyo::leer("lejos/secreto"), "mío");
    EXPECT_THAT(apoyo::nombres_en("lejos"), ElementsAre("carpeta", "secreto"));
    EXPECT_TRUE(fs::is_empty("lejos/carpeta"));
}

TEST(EscrituraAtomica, SweepsWhatKilledWritersLeftButNeverALiveWritersFile) {
    const auto dejar = [](const char* nombre, int minutos) {
        // The unnamed stream closes at the end of this statement, so its write is over before the
        // time is set back; a later flush would make the file look new again.
        std::ofstream(nombre) << "a medias";
        fs::last_write_time(nombre,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutos));
        return nombre;
    };
    // Both of these go, although only `a` is written: the sweep covers temporary files of other
    // targets in the folder.
    dejar(".a.0123456789ab.tovel-tmp", 2);
    dejar(".b.0123456789ab.tovel-tmp", 2);
    // A writer that has not locked it yet.
    dejar(".a.ba9876543210.tovel-tmp", 0);
    // A writer that is working in another process.
    const int vivo = open(dejar(".a.aaaaaaaaaaaa.tovel-tmp", 2), O_RDONLY | O_CLOEXEC);
    // A `flock` belongs to the open file and not to the process, so this descriptor blocks the
    // sweep's own one just as another process would.
    ASSERT_EQ(flock(vivo, LOCK_EX), 0);

    bien(escribir_atomico("a", "nuevo"));
    EXPECT_THAT(apoyo::nombres_en("."),
                ElementsAre(".a.aaaaaaaaaaaa.tovel-tmp", ".a.ba9876543210.tovel-tmp", "a"));
    close(vivo);
}

TEST(Archivos, APipeIsNeitherWaitedForNorReplaced) {
    mkfifo("tubo", 0600);
    // Opening a pipe to read normally waits for a writer, and none will come: without a check this
    // line would hang.
    EXPECT_FALSE(leer_bytes("tubo"));
    EXPECT_FALSE(escribir_atomico("tubo", "x"));
    EXPECT_TRUE(fs::is_fifo("tubo"));
    EXPECT_EQ(apoyo::error_de(escribir_atomico("no/hay", "")), "no/hay: No such file or directory");
}

TEST(Archivos, AppendedLinesNeverMixAndATornOneStaysAlone) {
    // The file ends without a newline, as after an interrupted write. The first append has to
    // close that line, so 1 + 8 * 10 = 81 lines result.
    apoyo::escribir("registro", "rota");
    en_paralelo(8, [](int i) {
        for (int veces = 0; veces < 10; ++veces)
            bien(anadir_linea("registro", std::string(5000, static_cast<char>('a' + i))));
    });
    const std::string texto = apoyo::leer("registro");
    const auto lineas = base::lineas(texto);
    ASSERT_EQ(lineas.size(), 81);
    EXPECT_EQ(lineas[0], "rota");
    // Each line was written with a single letter, so any mixing of two writers shows as a line
    // that differs from its own first letter repeated.
    for (const auto linea : std::span(lineas).subspan(1))
        EXPECT_EQ(linea, std::string(5000, linea[0]));
}

TEST(ArchivoJson, ConcurrentChangesAllLandAndAnUnreadableFileIsKept) {
    apoyo::escribir("lista.json", "[1, 2, roto");
    // Reading, changing and writing must happen under one lock, or a thread would overwrite
    // another's number and leave fewer than 8. The broken file is set aside once, by whoever comes
    // first, and the set starts empty.
    en_paralelo(8, [](int i) {
        bien(actualizar_archivo_json<std::set<int>>("lista.json",
                                                    [&](auto& lista) { lista.insert(i); }));
    });
    EXPECT_EQ(bien(leer_archivo_json<std::set<int>>("lista.json")).size(), 8);
    EXPECT_EQ(apoyo::leer("lista.json.ilegible"), "[1, 2, roto");
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("lista.json", "lista.json.ilegible"));
}

// A copy kept aside is named before it is made, by whoever tells the person where it will be.
TEST(Archivos, ACopyIsKeptAsideUnderTheNameGivenBeforehand) {
    struct Caso {
        const char* tomada;  ///< What ".ilegible" already holds; none when it is free.
        const char* copia;
    };
    // A taken name leads to the next number, unless the copy there already holds the same bytes:
    // then it is reused, and repeated failures do not pile up copies.
    const Caso casos[] = {
        {nullptr, "a.json.ilegible"},
        {"otro", "a.json.ilegible-2"},
        {"roto", "a.json.ilegible"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.copia);
        fs::remove_all("c");
        fs::create_directory("c");
        fs::current_path("c");
        apoyo::escribir("a.json", "roto");
        if (caso.tomada) apoyo::escribir("a.json.ilegible", caso.tomada);
        EXPECT_EQ(copia_apartada("a.json"), caso.copia);
        EXPECT_EQ(bien(apartar_copia("a.json")), caso.copia);
        EXPECT_EQ(apoyo::leer(caso.copia), "roto");
        EXPECT_EQ(apoyo::leer("a.json"), "roto");
        // The next round removes and creates `c` by its relative path, so it has to start from the
        // parent.
        fs::current_path("..");
    }
}

// A settings file that grew past any size such a file has is moved aside whole, never read into
// memory nor copied.
TEST(ArchivoJson, AHugeSettingsFileIsMovedAsideUnread) {
    { std::ofstream("ajustes.json") << "{"; }
    // Growing the file leaves a hole that takes almost no disk space. The shift needs 64 bits: 100
    // GiB does not fit in an `int`.
    fs::resize_file("ajustes.json", uint64_t{100} << 30);
    const auto leido = leer_o_apartar<json::Valor>("ajustes.json");
    EXPECT_TRUE(leido.hallado);
    EXPECT_EQ(leido.error, "File too large");
    EXPECT_EQ(leido.copia, Ruta("ajustes.json.ilegible"));
    EXPECT_FALSE(leer_archivo_json("ajustes.json.ilegible"));
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("ajustes.json.ilegible"));
}

// Every wait for a lock ends, and says why: a holder that never lets go is no reason to hang.
TEST(Bloqueo, AWaitForALockHeldForTooLongGivesUpAndSaysWhy) {
    fs::create_directory("estilos");
    // `bien` only rules out a failure; whether the lock was obtained is a separate answer,
    // asserted next. The lock stays held until the test ends, so the wait of 50 ms cannot succeed.
    const auto tenido = bien(Bloqueo::probar("estilos"));
    ASSERT_TRUE(tenido);
    const auto tomado = Bloqueo::tomar("estilos", std::chrono::milliseconds(50));
    ASSERT_FALSE(tomado);
    EXPECT_EQ(tomado.error().texto(),
              "estilos: another program kept it locked for longer than it was waited for");
}

TEST(Rutas, SameFileIsIdentityAndInsideIsByComponents) {
    apoyo::escribir("a/toma", "");
    fs::create_hard_link("a/toma", "otra");
    fs::create_directory_symlink("a", "b");
    // The first pair is one file reached through a hard link and a linked folder. The second does
    // not exist yet, so its folder and name have to decide.
    EXPECT_TRUE(mismo_archivo("otra", "b/toma"));
    EXPECT_TRUE(mismo_archivo("a/nueva", "b/nueva"));
    EXPECT_FALSE(mismo_archivo("a/toma", "a/Toma"));
    // A trailing slash changes nothing, `/ab` is not inside `/a` though the text begins alike, and
    // a folder is not inside itself.
    EXPECT_TRUE(esta_dentro("/a/b", "/a/"));
    EXPECT_FALSE(esta_dentro("/ab/c", "/a") || esta_dentro("/a", "/a"));
}

TEST(Vigilante, FollowsNewFoldersAndIgnoresReads) {
    apoyo::escribir("leido", "x");
    base::Canal<Ruta> cambios;
    // Declared after `cambios`, the watcher is destroyed before it, so its callback never reaches
    // a channel that is gone.
    const auto vigilante = bien(Vigilante::crear(apoyo::carpeta(), Vigilante::Alcance::Arbol,
                                                 [&](const Ruta& ruta) { cambios.enviar(ruta); }));
    apoyo::leer("leido");
    bien(crear_carpetas("nueva"));
    // The first change received is the new folder, which shows that the read before it was not
    // reported.
    EXPECT_EQ(cambios.recibir(), apoyo::carpeta() / "nueva");
    const Ruta dentro = apoyo::escribir("nueva/dentro", "x");
    EXPECT_TRUE(apoyo::esperar([&] { return cambios.probar() == dentro; }));
}

}  // namespace
}  // namespace tovel::plataforma
