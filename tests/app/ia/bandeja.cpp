/*
 * Checks the folder of arriving files at three levels: the plain listing, the editor window with
 * its buttons and gestures, and a Bandeja run by hand without a window. Files are put on disk
 * first, and the tests then wait until they have been noticed and read. The results are judged by
 * the saved project, by the paths of its media and by what is left on disk.
 */
#include "montaje.hpp"

namespace tovel::app::ia {
namespace {

using testing::ElementsAre;

std::vector<std::string> rutas_de_medios(const proyecto::Proyecto& proyecto) {
    std::vector<std::string> rutas;
    for (const auto& [id, medio] : proyecto.medios) rutas.push_back(medio.ruta);
    // Sorted so that the expected lists do not depend on the order in which the project keeps its
    // media.
    std::ranges::sort(rutas);
    return rutas;
}

TEST(Bandeja, ListsFinishedFilesNewestFirst) {
    auto cuando = std::filesystem::file_time_type::clock::now();
    // Each file is dated one hour before the previous one, so the newest-first order is the order
    // of this list. Only the first two qualify: the others are partial downloads, a non-media
    // type, hidden or temporary names, a system file and a file in a subfolder.
    for (const char* nombre : {"a.mp4", "B.MOV", "c.mp4.crdownload", "d.PART", "e.json", ".f.mp4",
                               "~g.wav", "Thumbs.db", "sub/h.mp4"}) {
        std::filesystem::last_write_time(apoyo::escribir(nombre, ""),
                                         cuando -= std::chrono::hours(1));
    }
    // The link leads to a file that is listed, and still must not appear itself.
    std::filesystem::create_symlink("a.mp4", "enlace.mp4");
    std::vector<std::string> nombres;
    for (const auto& entrada : archivos_de_carpeta(".")) nombres.push_back(entrada.ruta.filename());
    EXPECT_THAT(nombres, ElementsAre("a.mp4", "B.MOV"));
}

TEST(Bandeja, WhatArrivesIsImportedDoubleClickedOrDragged) {
    apoyo::Editor editor(con_ia());
    editor.control("bandeja-vacia");
    const auto dejar = [&](const Ruta& archivo) {
        // A rename brings the finished file in at once, so the editor cannot meet it half written.
        // Waiting for the import button means that it has been read.
        std::filesystem::rename(archivo, "entrantes" / archivo.filename());
        editor.control("bandeja-importar");
    };
    const auto sobre_el_nombre = [&](std::string_view nombre) {
        return editor.control(nombre).rect.lugar({.2F, .5F});
    };
    apoyo::escribir("entrantes/leeme.txt", "no es un medio");
    editor.control("no se puede leer");
    EXPECT_FALSE(editor.hay("bandeja-importar"));

    apoyo::escribir("generados/voz.wav", "de antes");
    dejar(apoyo::crear_tono("voz.wav", 2));
    // The unreadable leeme.txt counts too, together with voz.wav.
    EXPECT_EQ(editor.control("notas-boton-bandeja").texto, "Bandeja · 2");
    editor.capturar("bandeja");
    editor.clic("bandeja-importar");
    EXPECT_EQ(editor.mensaje(), "voz.wav importado: ya está en Medios");
    // The name was taken in generados, so the import must choose voz-2.wav and leave the older
    // file as it was.
    EXPECT_EQ(apoyo::leer("generados/voz.wav"), "de antes");

    dejar(apoyo::crear_imagen("logo.png", "blue"));
    editor.arrastrar(sobre_el_nombre("logo.png"),
                     *editor.app().editor().linea().disposicion().punto("s1", 1));
    EXPECT_EQ(editor.guardado().pista("s1")->clips.size(), 1U);

    // Before this click the imports end up in generados; after it, plano.mp4 is used from
    // entrantes, as the list of paths below shows.
    editor.clic("bandeja-mover");
    dejar(apoyo::crear_video("plano.mp4"));
    const ui::Punto fila = sobre_el_nombre("plano.mp4");  // Before Media has one of that name too.
    // Double clicking twice must not add the medium twice: plano.mp4 appears once in the paths
    // below.
    for (int vez = 0; vez < 2; ++vez) editor.doble_clic_en(fila);
    EXPECT_TRUE(editor.hay("bandeja-en-el-proyecto"));
    EXPECT_EQ(editor.guardado().pista("v1")->clips.back().inicio, 5);
    EXPECT_THAT(rutas_de_medios(editor.guardado()),
                ElementsAre("entrantes/plano.mp4", "generados/logo.png", "generados/voz-2.wav",
                            "toma.mp4"));
}

TEST(Bandeja, AFileIsReadAgainWhenItChangesAndStaysWhenItCannotBeMoved) {
    Mensajes mensajes;
    Trabajos trabajos;
    Sesion sesion(mensajes);
    Bandeja bandeja(sesion, trabajos, mensajes);
    apoyo::bien(sesion.abrir(crear_proyecto()));
    bandeja.refrescar();
    const Ruta archivo = bandeja.carpeta() / "voz.wav";
    // The same path is written twice, first 1 and then 2 seconds long, so a reading kept from the
    // first round would never satisfy the second.
    for (const double segundos : {1, 2}) {
        apoyo::crear_tono(archivo, segundos);
        ASSERT_TRUE(apoyo::esperar([&] {
            // With no window running, the test itself has to deliver finished jobs and refresh.
            // The return line checks for a missing entry, then for an empty reading, before it
            // touches the duration.
            trabajos.entregar();
            bandeja.refrescar();
            const auto* lectura = bandeja.buscar_archivo(archivo);
            return lectura && *lectura && (*lectura)->duracion == segundos;
        }));
    }
    // A plain file where the folder should be makes the move fail. The import must then report an
    // error, leave the source in place and add no medium.
    apoyo::escribir("generados", "a file in the way");
    EXPECT_FALSE(bandeja.importar_archivo(archivo, true));
    EXPECT_TRUE(mensajes.estado()->error);
    EXPECT_TRUE(plataforma::existe(archivo));
    EXPECT_THAT(rutas_de_medios(sesion.proyecto()), ElementsAre("toma.mp4"));
}

}  // namespace
}  // namespace tovel::app::ia
