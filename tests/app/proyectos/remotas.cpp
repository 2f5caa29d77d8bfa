/*
 * Checks how pieces offered by a remote source become local projects, and how sources are saved,
 * removed, polled and used for uploads. The Piezas tests call crear_para_pieza directly and look
 * at the files it leaves. The Remotas tests drive the source dialog and FuentesRemotas over one
 * in-memory secret store, so a token saved by either side is seen by the other. Requests run as
 * background work, which is finished before most results are read.
 */
#include "apoyo/llavero.hpp"
#include "apoyo/medios.hpp"
#include "app/proyectos/remotas/editor.hpp"
#include "comun.hpp"
#include "servicios/fuente.hpp"

namespace tovel::app::remotas {
namespace {

using namespace std::chrono_literals;
using fuentes::EstadoSubida;
using fuentes::Fuente;
using fuentes::Pieza;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(Piezas, APieceNeverTakesOverAnotherProject) {
    const Ruta raiz = carpeta_de_proyectos();
    const Ruta mio = crear_proyecto("Charla") / "Charla.tovel";
    const std::string antes = apoyo::leer(mio);
    // Gives the folder chosen for a piece, relative to the projects folder, or the error text, so
    // both outcomes compare as strings.
    const auto nombre = [&](const char* fuente, const char* id, const std::string& titulo) {
        const auto archivo = crear_para_pieza(
            raiz, fuente,
            {.id = id, .titulo = titulo, .guion = "Hola", .url_subida = "https://a/s"});
        return archivo ? archivo->parent_path().lexically_relative(raiz).string() : archivo.error();
    };
    // Charla belongs to no piece, so it is left alone and a number is added. Source and id
    // together identify a piece: p1 from f2 gets its own folder, while p2 from f1 finds "Charla
    // (3)" again.
    EXPECT_EQ(nombre("f1", "p1", "Charla"), "Charla (2)");
    EXPECT_EQ(nombre("f1", "p2", "Charla"), "Charla (3)");
    EXPECT_EQ(nombre("f2", "p1", "Charla"), "Charla (4)");
    EXPECT_EQ(nombre("f1", "p2", "Charla"), "Charla (3)");
    EXPECT_EQ(apoyo::leer(mio), antes);

    // A title of nothing but dots gives no usable name, so the id takes its place.
    EXPECT_EQ(nombre("f1", "p3", "..."), "p3");
    // The length is given because the text would otherwise end at the zero byte, which becomes a
    // dash in the name.
    EXPECT_EQ(nombre("f1", "p4", std::string("..\0x", 4)), "..-x");
    // Here the id is as unusable as the title, so there is nothing left to name the folder after.
    EXPECT_EQ(nombre("f1", "..", " "), "Falta el nombre");
}

TEST(Piezas, DownloadingAgainAddsOnlyWhatIsNew) {
    const Pieza pieza{.id = "p1", .titulo = "Charla"};
    const Ruta carpeta = carpeta_de_proyectos() / "Charla";
    bien(plataforma::crear_carpetas(carpeta));
    // The audio is in the folder before any project is, as after a download.
    std::vector audios{apoyo::crear_tono(carpeta / "a.wav")};
    const Ruta archivo = bien(crear_para_pieza(carpeta_de_proyectos(), "f1", pieza, audios));
    audios.push_back(apoyo::crear_tono(carpeta / "b.wav"));
    EXPECT_EQ(bien(crear_para_pieza(carpeta_de_proyectos(), "f1", pieza, audios)), archivo);
    // Two clips and not three: a.wav was passed both times but is added once.
    EXPECT_EQ(bien(proyecto::Proyecto::cargar(archivo)).pistas.at(0).clips.size(), 2);
}

TEST(Piezas, DownloadingAgainFindsAFileThatTheProjectNamesAnotherWay) {
    const Pieza pieza{.id = "p1", .titulo = "Charla"};
    const Ruta carpeta = carpeta_de_proyectos() / "Charla";
    // The folder sub has to exist, or "sub/../a.wav" could not be resolved on disk.
    bien(plataforma::crear_carpetas(carpeta / "sub"));
    const std::vector audios{apoyo::crear_tono(carpeta / "a.wav")};
    std::filesystem::create_symlink("a.wav", carpeta / "enlace.wav");
    std::filesystem::create_hard_link(carpeta / "a.wav", carpeta / "duro.wav");
    // Tidying up the text is enough for the first two names. The symbolic link has to be followed,
    // and the hard link can't be matched by its path at all.
    for (const char* nombre : {"./a.wav", "sub/../a.wav", "enlace.wav", "duro.wav"}) {
        const Ruta archivo = bien(crear_para_pieza(carpeta_de_proyectos(), "f1", pieza, audios));
        // As another program, or an earlier version, may have stored it.
        auto p = bien(proyecto::Proyecto::cargar(archivo));
        p.medios.begin()->second.ruta = nombre;
        bien(p.guardar(archivo));

        EXPECT_EQ(bien(crear_para_pieza(carpeta_de_proyectos(), "f1", pieza, audios)), archivo);
        p = bien(proyecto::Proyecto::cargar(archivo));
        EXPECT_EQ(p.medios.size(), 1) << nombre;
        // Recognizing the file must not rewrite the path that the project stores.
        EXPECT_EQ(p.medios.begin()->second.ruta, nombre);
        EXPECT_EQ(p.pistas.at(0).clips.size(), 1) << nombre;
        // The next round needs a fresh project, not one that already carries this round's
        // spelling.
        std::filesystem::remove(archivo);
    }
}

struct Remotas : testing::Test, Banco {
    /// What the dialog then says, or "closed".
    std::string guardar(std::string nombre, std::string url, std::string token) {
        // An open form is reused, so a failed try can be repeated and editar() can be followed by
        // a save.
        if (!editor.formulario) editor.nueva();
        auto& datos = *editor.formulario;
        std::tie(datos.nombre, datos.url, datos.token) = std::tie(nombre, url, token);
        editor.guardar();
        // The result is there only once the background work is done.
        terminar_trabajos();
        return editor.formulario ? editor.formulario->resultado.value().texto : "closed";
    }

    // Shared by the two members below, so it has to be built before them.
    const std::shared_ptr<apoyo::AlmacenEnMemoria> almacen =
        std::make_shared<apoyo::AlmacenEnMemoria>();
    FuentesRemotas remotas{
        apoyo::carpeta_datos(), almacen, lista, sesion, config, trabajos, peticiones};
    EditorFuente editor{remotas, almacen, trabajos};
};

TEST_F(Remotas, SavingValidatesAndASecondTryAddsNoTwin) {
    EXPECT_THAT(guardar(" ", "https://a/l", "t"), HasSubstr("Falta el nombre"));
    EXPECT_THAT(guardar("A", "http://a/l", "t"), HasSubstr("https://"));
    EXPECT_EQ(guardar("A", "https://a/l", " "), "Falta el token.");
    editor.probar();
    terminar_trabajos();
    EXPECT_EQ(editor.formulario->resultado->texto,
              fuentes::texto_error({fuentes::ErrorFuentes::SinToken}));

    // The store fails after the fields have passed validation. The retry has to end with a single
    // source, f1, and with the spaces trimmed.
    almacen->falla_guardar = true;
    EXPECT_THAT(guardar("A", "https://a/l", "secreto"), HasSubstr("averiado"));
    almacen->falla_guardar = false;
    EXPECT_EQ(guardar(" A ", " https://a/l ", " secreto "), "closed");
    editor.editar(*remotas.elegida());
    // An empty token is an error for a new source, but when editing it keeps the stored one.
    EXPECT_EQ(guardar("B", "https://a/l", ""), "closed");
    EXPECT_THAT(fuentes::Fuentes::cargar(apoyo::carpeta_datos()),
                ElementsAre(Fuente{"f1", "B", "https://a/l"}));
    EXPECT_EQ(bien(fuentes::leer_token(*almacen, "f1")), "secreto");
}

TEST_F(Remotas, TheNextSourceDoesNotInheritARemovedOnesUploads) {
    // Nothing is expected to listen there, so uploads are tried and fail without leaving the
    // machine.
    const std::string cerrado = "https://127.0.0.1:1/";
    ASSERT_EQ(guardar("A", cerrado, "secreto"), "closed");
    remotas.subidas().encolar("f1", "p1", "Charla", escribir("toma.wav", "voz"), cerrado);
    const auto subida = [&] { return remotas.subidas().listar().at(0); };
    ASSERT_TRUE(apoyo::esperar([&] { return subida().intentos > 0; }));
    // A failed connection is not final: the upload stays due for another try.
    ASSERT_NE(subida().estado, EstadoSubida::Fallida);

    editor.editar(*remotas.elegida());
    // Removing the source deletes its token and ends its upload as failed, though the upload stays
    // listed.
    editor.quitar();
    terminar_trabajos();
    EXPECT_TRUE(almacen->entradas().empty());
    ASSERT_EQ(guardar("B", cerrado, "otro"), "closed");
    // Reusing the id would hand the old upload to the new source and its token.
    EXPECT_NE(remotas.elegida()->id, subida().fuente);
    EXPECT_EQ(subida().estado, EstadoSubida::Fallida);
}

TEST_F(Remotas, AListIsRenewedEveryFiveMinutesUntilItFails) {
    servicios::FuenteRemota servicio;
    const Pieza pieza{.id = "p1", .accion = "download", .audio = {servicio.alojar("a.wav", "x")}};
    servicio.poner_piezas({pieza});
    const Fuente fuente{"f1", "A", servicio.url_lista()};
    bien(fuentes::guardar_token(*almacen, "f1", servicio.token));
    const EstadoFuente& estado = remotas.estado("f1");
    // Time is passed in, counted from the last request, so no test waits for real. Whether a
    // request went out must be read before the work is finished, as it is no longer pending
    // afterwards.
    const auto pide_tras = [&](std::chrono::seconds espera) {
        remotas.mantener_al_dia(fuente, estado.pedida.value_or(base::Reloj::now()) + espera);
        const bool pide = estado.pendiente.activo();
        terminar_trabajos();
        return pide;
    };
    EXPECT_TRUE(pide_tras(0s));
    // At exactly 300 seconds the list still counts as fresh; at 301, below, it is asked for again.
    EXPECT_FALSE(pide_tras(300s));

    // The service drops the piece while the local list still has it, so the download must notice
    // by itself.
    servicio.poner_piezas({});
    remotas.descargar(fuente, pieza);
    terminar_trabajos();
    EXPECT_THAT(remotas.mensaje, Optional(HasSubstr("ya no está")));

    bien(fuentes::guardar_token(*almacen, "f1", "caducado"));
    EXPECT_TRUE(pide_tras(301s));
    EXPECT_TRUE(estado.error);
    // A failed renewal keeps the pieces known before.
    EXPECT_EQ(estado.piezas.size(), 1);
    // After an error the passing of time alone triggers no new request, so a bad token is not sent
    // over and over.
    EXPECT_FALSE(pide_tras(301s));
}

}  // namespace
}  // namespace tovel::app::remotas
