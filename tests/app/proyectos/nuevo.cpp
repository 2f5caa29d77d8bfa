/*
 * Checks how the new-project form becomes a project on disk, an open session and, in AI mode, an
 * order in the agent's queue. Each test fills a form and runs it through one Creacion, which
 * shares the list, session, settings and queue with the fixture, so effects are read from those. A
 * form that closes means success; one that stays open carries the error.
 */
#include "app/proyectos/nuevo.hpp"

#include "apoyo/medios.hpp"
#include "comun.hpp"

namespace tovel::app::proyectos {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The members are built in order after Banco, so modo_ia and cola have to come before creacion,
// which receives both.
struct Nuevo : testing::Test, Banco {
    /// Its error, or nothing.
    std::string crear(NuevoProyecto datos, std::vector<remotas::PiezaDeFuente> piezas = {}) {
        creacion.formulario = std::move(datos);
        creacion.crear(piezas);
        // A form left open without an error makes value() throw, so that case fails the test
        // instead of passing as success.
        return creacion.formulario ? creacion.formulario->error.value() : "";
    }

    ModoIa modo_ia{Ajustes(config), [] { return true; }};
    cola::Cola cola{apoyo::carpeta_datos() / "cola.jsonl"};
    Creacion creacion{lista, sesion, mensajes, Ajustes(config), modo_ia, cola, peticiones};
};

TEST_F(Nuevo, NothingIsEverOverwritten) {
    const Ruta ocupada = crear_proyecto("Ocupada");
    // The fourth path runs through a file, so its folder cannot be created. The last case must
    // fail before making a folder, as the check after the loop finds nothing but Ocupada.
    const std::pair<NuevoProyecto, const char*> rechazos[] = {
        {{.nombre = " .. "}, "Falta el nombre"},
        {{.nombre = "Ocupada"}, "no está vacía"},
        {{.nombre = "Ocupada", .carpeta = ocupada}, "ya tiene un proyecto"},
        {{.nombre = "a", .carpeta = ocupada / "Ocupada.tovel/b"}, "No se pudo crear la carpeta"},
        {{.nombre = "a", .con_ia = true, .grabacion = "nada.wav"}, "Falta la grabación"},
    };
    for (const auto& [datos, error] : rechazos) EXPECT_THAT(crear(datos), HasSubstr(error));
    EXPECT_THAT(apoyo::nombres_en(carpeta_de_proyectos()), ElementsAre("Ocupada"));

    // A chosen folder may hold unrelated files, and even another project with a different file
    // name. Spaces, quotes and the final slash are stripped from what was typed.
    const Ruta fuera = escribir("fuera/mío.txt", "").parent_path();
    for (const char* nombre : {"uno", "a/b"})
        EXPECT_EQ(crear({.nombre = nombre, .carpeta = " \"fuera/\" "}), "");
    // The slash would split the path, so the file gets a dash while the project keeps the name as
    // typed.
    EXPECT_EQ(sesion.ruta(), fuera / "a-b.tovel");
    EXPECT_EQ(sesion.proyecto().nombre, "a/b");
    // Two projects in one folder still make one registry entry and one listed project.
    EXPECT_THAT(escritorio::Registro::cargar().extra, ElementsAre(fuera));
    EXPECT_EQ(lista.proyectos().size(), 1);
}

TEST_F(Nuevo, AnOrderForTheAgentIsQueuedOnlyInAiMode) {
    const Ruta toma = escribir("toma.wav", "");
    NuevoProyecto datos{.con_ia = true,
                        .tipo = TipoProyecto::VideoLargo,
                        .ficha = " https://example.org/f ",
                        .indicaciones = "Sin música",
                        .esperar_visto_bueno = true};
    // The dropped file supplies both the recording and the missing name, hence «toma» in the
    // order.
    datos.soltar(std::vector{toma});
    ASSERT_EQ(crear(datos), "");
    // Parsing the whole file as one line also relies on the queue holding a single entry.
    const auto linea = bien(cola::Linea::desde_json(apoyo::leer(cola.ruta())));
    EXPECT_EQ(
        linea.texto,
        fmt::format("Proyecto nuevo (Video largo): «toma». Grabación: {}. Montaje: {}. Ficha: "
                    "https://example.org/f. Indicaciones: Sin música",
                    toma, sesion.ruta()));
    EXPECT_EQ(linea.tipo_proyecto, "video-largo");
    EXPECT_EQ(linea.carpeta, sesion.carpeta().string());
    EXPECT_THAT(linea.enlaces, ElementsAre("https://example.org/f"));
    EXPECT_TRUE(escritorio::Config::cargar().esperar_visto_bueno);

    // The form still asks for the agent, but the setting wins: the project is made and nothing is
    // queued.
    config.modo_ia = false;
    EXPECT_EQ(crear({.nombre = "Sin IA", .con_ia = true}), "");
    EXPECT_EQ(cola.notas().size(), 1);
}

TEST_F(Nuevo, ARecordingChoosesTheFormatAndAnEmptyAudioProjectIsReadyToRecord) {
    apoyo::crear_video("ancho.mp4");
    // The stream is copied as it is, so only the rotation mark tells that this wide video is to be
    // shown upright.
    apoyo::ffmpeg("-i ancho.mp4 -c copy -metadata:s:v rotate=90", "movil.mp4");
    for (const auto& [archivo, formato] : {std::pair(Ruta("ancho.mp4"), formato::horizontal),
                                           {"movil.mp4", formato::vertical},
                                           {apoyo::crear_tono("voz.wav"), formato::solo_audio}}) {
        creacion.empezar_con(archivo);
        EXPECT_EQ(creacion.formulario->formato, formato) << archivo;
    }
    // The form left by the last round, with voz.wav, is the one created here. Having a recording
    // already, it starts none.
    creacion.crear({});
    EXPECT_EQ(sesion.proyecto().pistas.at(0).clips.size(), 1);
    EXPECT_EQ(grabaciones, 0);

    // Both sources offer a piece with the same id, so the source has to be part of the match: the
    // project must point to f1.
    const fuentes::Pieza pieza{.id = "p1", .guion = "Hola", .url_subida = "https://example.org/s"};
    crear({.nombre = "Pieza", .formato = formato::solo_audio, .pieza = {{"f1", "p1"}}},
          {{{"f1"}, pieza}, {{"f2"}, pieza}});
    EXPECT_EQ(grabaciones, 1);
    EXPECT_EQ(sesion.proyecto().guion, "Hola");
    EXPECT_EQ(sesion.proyecto().remoto, (proyecto::Remoto{"f1", "p1", "https://example.org/s"}));
}

}  // namespace
}  // namespace tovel::app::proyectos
