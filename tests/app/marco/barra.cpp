/*
 * Guards the places of things in the editor's window: rectangles are taken, something happens, and
 * they are compared with those taken afterwards. What happens may be a job, a long message,
 * another selection or another language. The tests fill the project inicial before opening the
 * editor, and those that open it several times close it in between. Where a rectangle cannot tell
 * whether something is really drawn, they read the pixels of a capture.
 */
#include "../grabar/transcrito.hpp"
#include "../lienzo/muestra.hpp"

namespace tovel::app {
namespace {

using testing::StartsWith;

struct Barra : ConProyecto {
    /// Where each of them starts now.
    std::vector<float> lugares(const std::vector<std::string_view>& nombres) const {
        std::vector<float> x;
        for (const std::string_view nombre : nombres) {
            const auto control = editor->buscar(nombre);
            // A control that is not there gives NAN, which differs even from itself, so comparing
            // two lists fails although it is missing from both.
            x.push_back(control ? control->rect.min.x : NAN);
        }
        return x;
    }
};

TEST_F(Barra, AJobsProgressTakesNoRoomFromTheControlsAfterIt) {
    // Long enough for the job to show its progress over many frames, in any build.
    const Ruta toma = apoyo::crear_tono(apoyo::carpeta() / "toma.wav", 20, 300);
    poner("a1", "c1", medio(toma), 0, 20);
    abrir({"c1"});

    const std::vector<std::string_view> despues_de_la_voz{"limpiar-boton", "transcripcion-boton",
                                                          "editor-exportar"};
    // Taken before the job starts, as the places that its progress must not shift.
    const auto antes = lugares(despues_de_la_voz);
    editor->clic("editor-procesar-voz");
    // Without this wait the loop below might find no progress yet and end without checking a
    // thing.
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("avance_de_voz"); }));
    // Only a job that never ends should stop the loop: an instrumented build on a busy machine
    // takes many times as long as an optimised one.
    const auto plazo = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (editor->hay("avance_de_voz")) {
        EXPECT_EQ(lugares(despues_de_la_voz), antes) << editor->buscar("avance_de_voz")->texto;
        // It would look through the file that the clip is about to leave, here and in the
        // inspector.
        EXPECT_FALSE(editor->buscar("limpiar-boton", 0)->activo);
        // The same name is used twice, so the number tells them apart: 0 and 1 are the two places
        // where the button appears.
        EXPECT_FALSE(editor->buscar("limpiar-boton", 1)->activo);
        EXPECT_FALSE(editor->buscar("inspector-normalizar")->activo);
        // Advances the editor between one check and the next, so the places are compared over the
        // whole life of the job.
        editor->cuadros();
        ASSERT_LT(std::chrono::steady_clock::now(), plazo);
    }
    ASSERT_THAT(editor->mensaje(), StartsWith("Voz procesada"));
    EXPECT_TRUE(editor->control("limpiar-boton", 0).activo);
    EXPECT_TRUE(editor->control("limpiar-boton", 1).activo);
    EXPECT_TRUE(editor->control("inspector-normalizar").activo);

    // Now there is an A/B pair, after the export group.
    const std::vector<std::string_view> despues_del_grupo{"onda-espectrograma"};
    const auto sin_exportar = lugares(despues_del_grupo);
    // The answer to the question of where to save has to be ready before the click that asks it.
    editor->responder({apoyo::carpeta() / "final.mp4"});
    editor->clic("editor-exportar");
    // While exporting, the group shows other controls. What follows it has to keep its place in
    // the three states: before, during and after cancelling.
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("editor-exportando"); }));
    EXPECT_EQ(lugares(despues_del_grupo), sin_exportar);
    editor->clic("editor-cancelar");
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("editor-exportar"); }));
    EXPECT_EQ(lugares(despues_del_grupo), sin_exportar);
}

TEST_F(Barra, ACleanUpWhoseCutsAreAllOffTheTimelineSaysWhy) {
    auto muestras = apoyo::seno(300, 6);
    // One second is 96000 samples, 48000 for each of two channels. This silences seconds 2 to 4 of
    // the six and leaves the clean-up a pause to cut.
    std::fill(muestras.begin() + 2 * 96000, muestras.begin() + 4 * 96000, 0);
    const Ruta toma = apoyo::crear_audio(apoyo::carpeta() / "toma.wav", muestras);
    transcribir(toma, "Hola.");
    poner("a1", "c1", medio(toma), 0, 6);
    abrir({"c1"});
    editor->clic("limpiar-boton");
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("limpiar-quitar"); }));
    EXPECT_FALSE(editor->hay("limpiar-fuera-todas"));

    // Processing makes the clip play a new file, while the cuts already found belong to the old
    // one. They can no longer be applied, and the button goes off with a reason.
    editor->clic("editor-procesar-voz");
    ASSERT_TRUE(editor->esperar([&] { return editor->mensaje().starts_with("Voz procesada"); }));
    EXPECT_FALSE(editor->control("limpiar-quitar").activo);
    EXPECT_EQ(editor->control("limpiar-fuera-todas").texto,
              "Ninguna está en la línea de tiempo: el clip ya suena con otro archivo. Vuelve a "
              "analizarlo.");
    // Undoing gives the clip its former file, so the same cuts are valid again without a new
    // analysis.
    sesion().deshacer();
    ASSERT_TRUE(editor->esperar([&] { return !editor->hay("limpiar-fuera-todas"); }));
    EXPECT_TRUE(editor->control("limpiar-quitar").activo);
}

TEST_F(Barra, InASmallWindowThePictureKeepsItsRoomItsEdgeAndTheStatusLineItsPlace) {
    const Ruta toma = apoyo::crear_tono(apoyo::carpeta() / "toma.wav", 20, 300);
    poner("a1", "c1", medio(toma), 0, 20);
    bien(inicial.guardar(ruta));
    // The two modes arrange the window differently, so the limits are checked in both. The value
    // goes into the messages to tell which one failed.
    for (const bool ia : {true, false}) {
        abrir({"c1"}, {.tema = tema::Base::negro,
                       .tamano = {1280, 720},
                       .ajustar = [&](escritorio::Config& config) { config.modo_ia = ia; }});
        if (!ia) editor->clic("transcripcion-boton");
        editor->cuadros(3);
        const ui::Rect imagen = visor().encuadre().rect();
        EXPECT_GE(imagen.ancho(), 480) << ia;

        // A black picture on a black background still shows where it ends.
        const ui::Pixeles& pixeles = editor->capturar();
        const auto pixel = [&](float x) {
            // Row times width plus column, times the four bytes of a pixel. Three are compared,
            // leaving out the opacity.
            const size_t i =
                (static_cast<size_t>(imagen.centro().y) * pixeles.ancho + static_cast<size_t>(x)) *
                4;
            return std::vector(pixeles.rgba.begin() + i, pixeles.rgba.begin() + i + 3);
        };
        // Compares the left edge with a point ten further in. With black on black they differ only
        // if an edge is drawn.
        EXPECT_NE(pixel(imagen.min.x), pixel(imagen.min.x + 10)) << ia;

        // Nor does it move what the person may click next, as at the end of an export.
        const auto lugares = [&] {
            std::vector<ui::Rect> rects;
            for (const char* nombre : {"editor-pestana-efectos", "origen-pestana", "publicar-boton",
                                       "transcripcion-boton", "cabecera_a1"})
                rects.push_back(editor->control(nombre).rect);
            return rects;
        };
        const auto antes = lugares();
        const std::string largo =
            "Exportado /home/persona/Videos/proyectos/mi-canal/episodio-12/render/final.mp4 en "
            "12 s (h264_vaapi)";
        editor->servicios().mensajes.informar(largo);
        // In the top bar, on two lines; the room left by the agent's buttons holds its ends.
        EXPECT_LT(editor->control(largo).rect.max.y, editor->control("origen-pestana").rect.min.y)
            << ia;
        EXPECT_EQ(lugares(), antes) << ia;
        editor->capturar(fmt::format("estado-{}", ia));
        // Closes this editor before the next mode opens the project again.
        editor.reset();
    }
}

TEST_F(Barra, ClickingAClipWithoutItsVoiceProcessedMovesNoRowOfTheToolbar) {
    const Ruta original = apoyo::crear_tono(apoyo::carpeta() / "toma.wav", 4, 300);
    const Ruta procesada = apoyo::crear_tono(apoyo::carpeta() / "toma.voz.wav", 4, 300);
    poner("a1", "c1", medio(procesada), 0, 4);
    poner("a1", "c2", medio(original), 4, 4);
    abrir({"c1"}, {.tamano = {1280, 720}});
    // c1 plays the processed copy, and with it selected the toolbar has one more control.
    ASSERT_TRUE(editor->hay("onda-espectrograma"));
    editor->cuadros(3);
    const ui::Rect pista = editor->control("cabecera_a1").rect;
    // c2 plays the original, so that control goes away. The track's header lies under the toolbar
    // and would move up if a row went with it.
    sesion().seleccion = {"c2"};
    editor->cuadros(3);
    EXPECT_FALSE(editor->hay("onda-espectrograma"));
    EXPECT_EQ(editor->control("cabecera_a1").rect, pista);
}

TEST_F(Barra, TheEndOfAVoiceJobMovesNothingAndTheToolbarKeepsToTwoRows) {
    const Ruta original = apoyo::crear_tono(apoyo::carpeta() / "toma.wav", 4, 300);
    poner("a1", "c2", medio(original), 4, 4);
    const std::vector<std::string_view> nombres{"editor-grabar", "limpiar-boton", "publicar-boton",
                                                "cabecera_a1"};
    // Words differ in width between languages, and a label that is too long could push a button to
    // a third row.
    for (const char* idioma : {"es", "en"}) {
        SCOPED_TRACE(idioma);
        const auto abrir_en = [&](const char* clip) {
            // The project changes between one opening and the next, so it is saved again before
            // the editor reads it.
            bien(inicial.guardar(ruta));
            abrir({clip}, {.idioma = idioma, .tamano = {1280, 720}});
            editor->cuadros(3);
            std::vector<ui::Rect> rects;
            for (const std::string_view nombre : nombres)
                rects.push_back(editor->control(nombre).rect);
            return rects;
        };
        const auto antes = abrir_en("c2");
        // The first editor has to be closed before the clip is added and the project opened a
        // second time.
        editor.reset();
        // What the voice job leaves: the clip plays a processed copy of its take.
        const Ruta procesada = apoyo::crear_tono(apoyo::carpeta() / "toma.voz.wav", 4, 300);
        poner("a1", "c1", medio(procesada), 0, 4);
        // Compares whole rectangles, so neither the toolbar nor the first track may move or change
        // size.
        EXPECT_EQ(abrir_en("c1"), antes);
        // The same top edge means that the extra control shares a row with this button instead of
        // opening a new one.
        EXPECT_EQ(editor->control("onda-espectrograma").rect.min.y,
                  editor->control("limpiar-boton").rect.min.y);
        editor->capturar(fmt::format("barra-{}", idioma));
        editor.reset();
        // Takes c1 out again, so that the second language also starts with the original alone.
        std::erase_if(inicial.pista("a1")->clips, [](const auto& clip) { return clip.id == "c1"; });
    }
}

TEST_F(Barra, AtBothSizesTheTimelineHoldsFiveTracksAndALongStatusTakesNoneOfTheirRoom) {
    // Five tracks of the lowest kind: together 5 x 46 points.
    std::erase_if(inicial.pistas, [](const auto& pista) { return pista.es_audio(); });
    for (int i = 0; i < 3; ++i)
        proyecto::edicion::anadir_pista(inicial, proyecto::TipoPista::Video);
    // Two tracks are left without the audio ones, and three more make five. The rest of the test
    // relies on that number.
    ASSERT_EQ(inicial.pistas.size(), 5);
    const std::string largo =
        "Exportado /home/persona/Videos/proyectos/mi-canal/episodio-12/render/final.mp4 en 12 s "
        "(h264_vaapi)";
    struct Caso {
        ui::Punto tamano;
        const char* idioma;
        tema::Base tema;
    };
    using enum tema::Base;
    // A choice of combinations and not the full product: both sizes, both languages and the three
    // themes each appear at least once.
    const Caso casos[] = {{{1500, 900}, "es", oscuro}, {{1500, 900}, "en", negro},
                          {{1280, 720}, "es", oscuro}, {{1280, 720}, "es", negro},
                          {{1280, 720}, "es", claro},  {{1280, 720}, "en", claro}};
    for (const auto& [tamano, idioma, tema] : casos) {
        SCOPED_TRACE(
            fmt::format("{}x{} {} {}", tamano.x, tamano.y, idioma, std::to_underlying(tema)));
        abrir({}, {.idioma = idioma, .tema = tema, .tamano = tamano});
        // Asks for a header per track by its id, so a row that is missing fails here and not just
        // one that has moved.
        const auto cabeceras = [&] {
            std::vector<ui::Rect> rects;
            for (const auto& pista : inicial.pistas)
                rects.push_back(editor->control("cabecera_" + pista.id).rect);
            return rects;
        };
        const auto antes = cabeceras();
        // The razor and the split keep their words, whole and in sight, in the ruler's row.
        const bool espanol = std::string_view(idioma) == "es";
        const ui::Rect regla = editor->app().editor().linea().disposicion().regla;
        for (const auto& [clave, texto] :
             {std::pair{"linea-cuchilla", espanol ? "Cuchilla" : "Razor"},
              std::pair{"linea-dividir", espanol ? "Dividir" : "Split"}}) {
            const auto boton = editor->control(clave);
            EXPECT_EQ(boton.texto, texto);
            EXPECT_EQ(boton.visible, boton.rect) << clave;
            EXPECT_GE(boton.rect.min.x, regla.max.x) << clave;
            // Top and bottom both lie within the ruler's height, so the buttons take no row of
            // their own.
            EXPECT_TRUE(boton.rect.min.y >= regla.min.y && boton.rect.max.y <= regla.max.y)
                << clave;
        }
        // Each row's coloured strip is drawn from its top to its bottom.
        const ui::Pixeles& pixeles = editor->capturar();
        const auto pixel = [&](ui::Punto p) {
            const size_t i =
                (static_cast<size_t>(p.y) * pixeles.ancho + static_cast<size_t>(p.x)) * 4;
            return std::vector(pixeles.rgba.begin() + i, pixeles.rgba.begin() + i + 3);
        };
        for (const ui::Rect& fila : antes) {
            // One point in from the left, three below the top and three above the bottom. If the
            // row were cut short, the lower point would show another colour.
            EXPECT_EQ(pixel(fila.min + ui::Punto{1, 3}), pixel({fila.min.x + 1, fila.max.y - 3}))
                << fila.min.y << " to " << fila.max.y;
        }

        // A long status stays in the top bar, whole on two lines, and moves nothing.
        editor->servicios().mensajes.informar(largo);
        // Gives the message time to be laid out before the headers are measured again.
        editor->cuadros(2);
        EXPECT_EQ(cabeceras(), antes);
        const ui::Rect estado = editor->control(largo).rect;
        EXPECT_LT(estado.max.y, editor->control("origen-pestana").rect.min.y);
        const ui::Pixeles& con_estado = editor->capturar();
        // Counts the pixels that stand out from the background, taken on each line from its
        // leftmost pixel. That works with light text on dark and the other way round. One colour
        // channel is enough, and the margin of 40 ignores faint shades.
        const auto tinta = [&] {
            const auto canal = [&](float x, float y) {
                return con_estado
                    .rgba[(static_cast<size_t>(y) * con_estado.ancho + static_cast<size_t>(x)) * 4];
            };
            int puntos = 0;
            for (float y = estado.min.y; y < estado.max.y; ++y) {
                for (float x = estado.min.x; x < estado.max.x; ++x)
                    puntos += std::abs(canal(x, y) - canal(estado.min.x, y)) > 40;
            }
            return puntos;
        };
        // A rectangle of the right size could still be blank, and this many pixels mean that the
        // text was painted.
        EXPECT_GT(tinta(), 500);
        editor->capturar(fmt::format("cinco-{}-{}-{}", tamano.x, idioma, std::to_underlying(tema)));
        editor.reset();
    }
}

}  // namespace
}  // namespace tovel::app
