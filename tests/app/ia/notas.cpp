/*
 * Follows notes from the draft in the editor to the queue on disk, and back again through the
 * agent server. The server runs as a separate process, so the two sides share only files, and the
 * tests wait for the editor to show what the server changed. Other tests cover the keys, a queue
 * that cannot be written, a change of project and attached files. The last one works on Adjuntos
 * and a Borrador directly, without a window.
 */
#include "montaje.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::app::ia {
namespace {

using apoyo::Editor;
using testing::HasSubstr;

/// One call to the real agent server.
json::Valor llamar(std::string_view herramienta, json::Objeto argumentos = {}) {
    // The message must end in a newline, as the server's standard input carries one JSON message
    // per line. A new process serves each call, so nothing carries over between calls except what
    // is on disk.
    const std::string peticion =
        json::a_texto(json::Valor(json::Objeto{
            {"id", 1},
            {"method", "tools/call"},
            {"params",
             json::Objeto{{"name", herramienta}, {"arguments", std::move(argumentos)}}}})) +
        "\n";
    const auto fin =
        apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel-mcp")}, {.entrada = peticion}));
    const json::Valor resultado = apoyo::bien(json::leer<json::Valor>(fin.salida))["result"];
    // Comparing with true lets a reply without isError pass as a success.
    EXPECT_NE(resultado["isError"], true) << fin.salida;
    return resultado["structuredContent"];
}

void empezar_nota(Editor& editor, std::string_view tecla = "N") {
    editor.tecla(tecla);
    // Typing must wait for the focus, or the letters would act as editor shortcuts. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(editor.esperar([&] { return editor.servicios().adjuntos.caja_con_foco(); }));
}

void ir_a(Editor& editor, double t) {
    editor.servicios().transporte.ir_a(t);
    // The transport is moved directly, so frames must run before the window reflects the new
    // position.
    editor.cuadros();
}

void esperar_texto(Editor& editor, std::string_view texto) {
    ASSERT_TRUE(editor.esperar([&] { return editor.se_lee(texto); })) << texto;
}

TEST(Notas, TheWholeLoopWithTheAgentServer) {
    Editor editor(con_ia());
    ir_a(editor, 1.5);
    empezar_nota(editor);
    editor.teclear("Pon un título aquí, como en https://example.com/ref.");
    editor.capturar("borrador");
    editor.tecla("Enter");
    EXPECT_EQ(editor.mensaje(), "Nota encolada");
    EXPECT_EQ(editor.control("notas-boton-notas").texto, "Notas · 1");

    const json::Valor nota = llamar("cola_pendientes")["resultado"][0];
    EXPECT_EQ(nota["t"], 1.5);
    EXPECT_EQ(nota["pista"], "v1");
    // The full stop that ends the sentence must not become part of the link.
    EXPECT_EQ(nota["enlaces"][0], "https://example.com/ref");
    EXPECT_NE(nota["proyecto_cambiado"], true);
    const Ruta captura = nota["captura"].texto_o();
    EXPECT_EQ(apoyo::ffprobe(captura, "stream=width,height,pix_fmt"), "1280,720,yuvj444p");
    // At 30 frames per second, 1.5 seconds is frame 45, the number drawn in the test video. The
    // capture is 1280 by 720 although the video is only 128 by 72.
    EXPECT_EQ(apoyo::fotogramas_de(captura).at(0).numero(), 45);

    const auto marcar = [&](const char* estado, const char* detalle) {
        // The change is made in the server's process, so each step waits until the editor shows
        // the detail before it looks at the controls.
        llamar("cola_estado", {{"id", nota["id"]}, {"estado", estado}, {"detalle", detalle}});
        esperar_texto(editor, detalle);
    };
    marcar("en-curso", "Voy con ello");
    EXPECT_FALSE(editor.hay("notas-quitar-de-la-cola"));
    marcar("pregunta", "¿Qué debe decir?");
    editor.rellenar("respuesta", "Hola");
    // Shift+Enter adds a line and Enter sends the answer, which returns the note to pending. In
    // the JSON text below, the line break is therefore an escaped \n.
    editor.tecla("Shift+Enter");
    editor.teclear("mundo");
    editor.capturar("pregunta");
    editor.tecla("Enter");
    esperar_texto(editor, "● pendiente");
    EXPECT_FALSE(editor.hay("respuesta"));

    EXPECT_THAT(json::a_texto(llamar("cola_ver", {{"id", nota["id"]}})["respuestas"]),
                HasSubstr("Hola\\nmundo"));
    llamar("texto",
           {{"proyecto", nota["proyecto"]}, {"texto", "Hola"}, {"pista", "s1"}, {"en", nota["t"]}});
    marcar("hecha", "Título puesto");
    // The server edits the project file itself, and the open session has to take in the new clip
    // before it can be clicked.
    ASSERT_TRUE(
        editor.esperar([&] { return !editor.sesion().proyecto().pista("s1")->clips.empty(); }));
    editor.clic_en(*editor.app().editor().linea().disposicion().punto("s1", 2.5));
    EXPECT_EQ(editor.sesion().seleccion, proyecto::Ids{editor.guardado().pista("s1")->clips[0].id});
    // The count disappears because a finished note is no longer counted.
    EXPECT_EQ(editor.control("notas-boton-notas").texto, "Notas");

    ir_a(editor, 3);
    // The cursor was moved to 3 so that the jump back is visible. The click lands 4 pixels right
    // of the mark on a1, yet it selects the clip that the note belongs to.
    editor.clic_en(*editor.app().editor().linea().disposicion().punto("a1", 1.5) + ui::Punto{4, 0});
    EXPECT_EQ(editor.servicios().transporte.cursor(), 1.5);
    EXPECT_EQ(editor.sesion().seleccion, proyecto::Ids{nota["clip"].texto_o()});
    const auto en_s1 = [&](double t) {
        return *editor.app().editor().linea().disposicion().punto("s1", t) + ui::Punto{2, 0};
    };
    // The clip's left edge and the note's mark are both at 1.5. The drag must trim the edge,
    // taking the start from 1.5 to about 2.5, rather than be caught by the mark.
    editor.arrastrar(en_s1(1.5), en_s1(2.5));
    EXPECT_GT(editor.guardado().pista("s1")->clips[0].inicio, 2) << "the edge under a mark";
    editor.mover(en_s1(1.5));
    esperar_texto(editor, "● hecha · 00:01");
    editor.capturar("hecha");
}

TEST(Notas, KeysMakePointsAndRanges) {
    auto opciones = con_ia();
    opciones.idioma = "en";
    opciones.tema = tema::Base::claro;
    opciones.tamano = {1280, 720};
    Editor editor(opciones);
    // These notes are checked only by their times and text, so no frame is captured for them.
    editor.servicios().config.capturar_fotograma = false;
    struct Caso {
        // The range opens at entrada and the key is pressed at cursor; t and fin are the values
        // expected in the queue, with an empty fin for a point.
        double entrada, cursor;
        const char* tecla;
        double t;
        json::Valor fin;
    };
    // Opening at 3 and closing at 1 is put in order as 1 to 3. From 2 to 2.04 is too short for a
    // range and becomes a point at 2.04. The end at 2.34567 is rounded to 2.346.
    for (const auto& [entrada, cursor, tecla, t, fin] :
         {Caso{3, 1, "O", 1, 3.}, {2, 2.04, "N", 2.04, {}}, {2, 2.34567, "Enter", 2, 2.346}}) {
        ir_a(editor, entrada);
        editor.tecla("I");
        EXPECT_THAT(editor.mensaje(), HasSubstr("closes it and opens the note"));
        ir_a(editor, cursor);
        empezar_nota(editor, tecla);
        EXPECT_EQ(editor.mensaje(), "") << "the hint stays after it was followed";
        editor.teclear(" Cut this pause ");
        editor.capturar("tramo-claro");
        // A draft over this window's small picture keeps to it and leaves its upper half clear.
        const ui::Rect imagen = editor.control("lienzo").rect;
        const ui::Rect borrador =
            editor.control("texto_de_nota").rect.unido(editor.control("notas-cancelar").rect);
        EXPECT_LT(borrador.max.x, imagen.max.x);
        EXPECT_GT(borrador.min.y, imagen.centro().y);
        editor.tecla("Enter");
        const json::Valor linea = lineas_de_la_cola().back();
        EXPECT_EQ(std::tuple(linea["t"], linea["fin"], linea["texto"]),
                  std::tuple(t, fin, "Cut this pause"));
    }
    editor.tecla("I");
    editor.tecla("Escape");
    EXPECT_EQ(editor.mensaje(), "Range discarded");
    // Escape drops a written draft, and Enter on blanks closes the box without queuing, so the
    // queue keeps the three lines of the cases above.
    for (const auto& [texto, tecla] : {std::pair("never mind", "Escape"), {"  ", "Enter"}}) {
        empezar_nota(editor);
        editor.teclear(texto);
        editor.tecla(tecla);
        EXPECT_FALSE(editor.hay("texto_de_nota"));
    }
    EXPECT_EQ(lineas_de_la_cola().size(), 3U);

    // The notes were queued at 1, 2.04 and 2. Sorted by time, the middle one is the note at 2,
    // which is the third line of the queue and not the second.
    editor.clic("notas-quitar-de-la-cola", 1);
    EXPECT_EQ(lineas_de_la_cola().back()["id"], lineas_de_la_cola()[2]["id"]) << "listed by time";
}

TEST(Notas, ANoteOnAClipUnderALinkedFolderSurvivesAQueueThatFails) {
    std::filesystem::create_directory("real");
    std::filesystem::create_directory_symlink("real", "enlace");
    const Ruta ruta = crear_proyecto(apoyo::carpeta() / "enlace");
    Editor editor({.abrir = ruta});
    // The editor was opened without the AI mode option; asking for a note on a clip must turn that
    // mode on and save it, which is why the settings are read again from disk.
    editor.servicios().peticiones.nota_para_clip(editor.guardado().pista("v1")->clips[0].id);
    EXPECT_EQ(escritorio::Config::cargar().modo_ia, true);
    editor.rellenar("texto_de_nota", "Más luz");

    const Ruta cola = editor.servicios().cola.ruta();
    std::filesystem::remove(cola);
    // A directory in place of the queue file makes both writing and reading fail.
    std::filesystem::create_directory(cola);
    editor.clic("notas-encolar");
    EXPECT_EQ(std::ranges::count_if(editor.controles(),
                                    [](const auto& uno) {
                                        // Writing fails, and so does reading what the queue
                                        // became, whichever is noticed last.
                                        return uno.texto.starts_with("No se pudo") &&
                                               uno.texto.contains(" la cola: ");
                                    }),
              1)
        << "told in the top bar, and only there";
    EXPECT_EQ(editor.control("texto_de_nota").texto, "Más luz");
    editor.capturar("sobre-clip");

    // remove deletes a directory only when it is empty, so the path is free again for the second
    // attempt.
    std::filesystem::remove(cola);
    editor.clic("notas-encolar");
    const json::Valor linea = lineas_de_la_cola().at(0);
    // The range ends at 4, where the clip does. Both paths keep the linked folder enlace as the
    // project was opened, instead of resolving it to real.
    EXPECT_EQ(std::tuple(linea["alcance"], linea["fin"], linea["proyecto"], linea["archivo"]),
              std::tuple("clip", 4., ruta, ruta.parent_path() / "toma.mp4"));
    // Two attempts were made, but the failed one must not leave an extra capture behind.
    EXPECT_EQ(apoyo::nombres_en(apoyo::carpeta_datos() / "capturas").size(), 1U);
    EXPECT_TRUE(editor.hay("notas-abrir-captura"));
}

TEST(Notas, TheDraftGoesWithItsProject) {
    Editor editor(con_ia());
    empezar_nota(editor);
    std::filesystem::create_directory("otro");
    editor.servicios().peticiones.abrir_proyecto(crear_proyecto(apoyo::carpeta() / "otro"));
    // The request is carried out in the frames that follow, not in the call itself.
    editor.cuadros(2);
    EXPECT_FALSE(editor.hay("texto_de_nota"));
}

TEST(Adjuntos, PastedDroppedAndChosenFilesGoWithTheNoteOnce) {
    Editor editor(con_ia());
    const Ruta foto = apoyo::crear_imagen("foto.PNG", "red"),
               guion = apoyo::escribir("mi guion.txt", "");
    const Ruta paquete = apoyo::escribir("estilo.zip", "");
    empezar_nota(editor);
    // The type on the clipboard decides where a paste goes: plain text into the note, image bytes
    // into a new file, and a list of addresses to the files it names, with %20 read as a space.
    editor.poner_en_portapapeles("text/plain;charset=utf-8", "Así");
    editor.tecla("Ctrl+V");
    editor.poner_en_portapapeles("image/png", apoyo::leer(foto));
    editor.tecla("Ctrl+V");
    editor.poner_en_portapapeles("text/uri-list",
                                 "file://" + apoyo::carpeta().string() + "/mi%20guion.txt\r\n");
    editor.tecla("Ctrl+V");
    // With the keyboard in the note, not even a style package goes anywhere else.
    editor.soltar_archivos({guion, paquete}, {900, 300});
    // The answer for the file chooser has to be ready before the click that opens it.
    editor.responder({foto});
    editor.clic("adjuntos-adjuntar");
    editor.control("miniatura", 1);
    editor.capturar("adjuntos");
    // Indexes start at 0 and the order is pasted picture, guion, paquete, foto, so 2 removes the
    // zip.
    editor.clic("adjuntos-quitar", 2);
    editor.clic("notas-encolar");

    const json::Valor linea = lineas_de_la_cola().at(0);
    const Ruta pegada = linea["adjuntos"][0].texto_o();
    EXPECT_EQ(linea["texto"], "Así");
    EXPECT_EQ(linea["adjuntos"], json::Valor(std::vector{pegada, guion, foto}));
    // The pasted picture is saved under its own path, so it is compared with foto by its pixels.
    EXPECT_EQ(apoyo::fotogramas_de(pegada).at(0).rgba, apoyo::fotogramas_de(foto).at(0).rgba);
    // The one medium is the project's own video; attachments do not become project media.
    EXPECT_EQ(editor.guardado().medios.size(), 1U);
}

TEST(Adjuntos, ADraftWaitsForItsPicturesAndStaysIfOneWasNotSaved) {
    const std::string png = apoyo::leer(apoyo::crear_imagen("a.png", "red"));
    Trabajos trabajos;
    Adjuntos adjuntos(trabajos);
    Borrador borrador;
    const auto sale = [&] {
        // Asking to send while a picture is still being saved must be refused. Once the jobs are
        // delivered and idle, the second question, without a new request, tells whether the
        // waiting draft may go.
        EXPECT_FALSE(adjuntos.hay_que_enviar(borrador, true));
        EXPECT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
        return adjuntos.hay_que_enviar(borrador, false);
    };
    // A file with the name of the attachments folder makes saving fail.
    const Ruta estorbo = apoyo::escribir(apoyo::carpeta_datos() / "adjuntos", "");
    adjuntos.pegar_imagen(borrador, png, 1);
    // The same picture pasted again at 1.5, soon after 1, counts as one attachment.
    adjuntos.pegar_imagen(borrador, png, 1.5);
    ASSERT_EQ(borrador.adjuntos.size(), 1U);
    EXPECT_FALSE(sale());
    // The failure is remembered: a fresh request to send is refused as well.
    EXPECT_FALSE(adjuntos.hay_que_enviar(borrador, true));

    std::filesystem::remove(estorbo);
    // The failed attachment has to leave the draft, and the picture be pasted again, before the
    // note can go.
    borrador.adjuntos.clear();
    adjuntos.pegar_imagen(borrador, png, 2.2);
    EXPECT_TRUE(sale());
}

}  // namespace
}  // namespace tovel::app::ia
