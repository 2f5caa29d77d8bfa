/*
 * Checks which paths a command may write its output to, using real files on disk. The fixture
 * builds a project folder in its constructor, and comprobar asks about one path with the same
 * project, input and allowed file each time, so the tests differ only in the path and in whether
 * the input exists.
 */
#include "proyecto/salida.hpp"

#include "muestras.hpp"

namespace tovel::proyecto {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// "p/p.tovel" with a take and its sheet, a link to the take, a video with a transcript beside it
/// and one that the project names, and another project, under names of every kind.
struct Salida : testing::Test {
    // The paths are relative and creating a link fails if its name is taken, so each test needs a
    // working directory that does not hold these files yet.
    Salida() {
        fs::create_directories("p/grabaciones");
        proyecto.anadir_medio({.ruta = apoyo::escribir("p/grabaciones/t.wav", "take")});
        apoyo::escribir("p/grabaciones/t.json", "{}");
        const std::string video = proyecto.anadir_medio({.ruta = apoyo::escribir("p/v.mp4", "v")});
        proyecto.medios.at(video).transcripcion = "dicho.json";
        apoyo::escribir("p/v.mp4.transcripcion.json", "{}");
        apoyo::escribir("p/dicho.json", "{}");
        bien(proyecto.guardar("p/p.tovel"));
        bien(Proyecto::nuevo("otro").guardar("p/otro.tovel"));
        // A second name for the same file, without the project extension, so the name alone cannot
        // tell that it is a project.
        fs::create_hard_link("p/otro.tovel", "p/otro.txt");
        // The target is relative to the folder of the link, so it leads to p/grabaciones/t.wav.
        fs::create_symlink("grabaciones/t.wav", "p/enlace");
        apoyo::escribir("p/libre.txt", "anything");
    }

    // p/v.mp4 is both a media file of the project and on the allowed list, and the list wins.
    Resultado<> comprobar(const Ruta& salida) const {
        return comprobar_salida(salida, {.proyecto = &proyecto,
                                         .archivo_proyecto = "p/p.tovel",
                                         .entradas = {"p/entrada.wav"},
                                         .permitidas = {"p/v.mp4"}});
    }

    Proyecto proyecto = Proyecto::nuevo("p");
};

TEST_F(Salida, RefusesEveryFileThatAnOutputWouldDestroy) {
    apoyo::escribir("p/entrada.wav", "input");
    // The folder p/sub does not exist, so that path has to be reduced before it can match the
    // project. The last case fails because its parent is a file.
    for (const auto& [salida, dicho] : std::vector<std::pair<Ruta, std::string>>{
             {"p/p.tovel", "usa el proyecto"},
             {"p/sub/../p.tovel", "usa el proyecto"},
             {fs::absolute("p/grabaciones/t.wav"), "usa el proyecto"},
             {"p/grabaciones/t.json", "usa el proyecto"},
             {"p/v.mp4.transcripcion.json", "usa el proyecto"},
             {"p/dicho.json", "usa el proyecto"},
             {"p/enlace", "usa el proyecto"},
             {"p/otro.tovel", "es un archivo de proyecto"},
             {"p/otro.txt", "es un archivo de proyecto"},
             {"./p/entrada.wav", "es el archivo de entrada"},
             {"", "Falta el nombre"},
             {"/dev/null", "no es un archivo"},
             {"p/grabaciones", "no es un archivo"},
             {"p/libre.txt/x", "No se puede escribir en"},
         }) {
        EXPECT_THAT(apoyo::error_de(comprobar(salida)), HasSubstr(dicho)) << salida;
    }
}

TEST_F(Salida, LetsThroughWhatNothingNeedsAndTheCommandsOwnEarlierResult) {
    // An existing file that nothing uses may be overwritten, and folders that do not exist yet are
    // no obstacle.
    for (const Ruta salida : {"p/libre.txt", "p/nueva/carpeta/x.mp4", "p/v.mp4"})
        EXPECT_TRUE(comprobar(salida)) << salida;
}

}  // namespace
}  // namespace tovel::proyecto
