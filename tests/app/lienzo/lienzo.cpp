#include <cmath>

#include "muestra.hpp"
#include "render/exportar.hpp"

namespace tovel::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LienzoTest : ConProyecto {
    /// The window's pixels where the canvas is, scaled to the project's size.
    apoyo::Fotograma en_la_ventana() {
        EXPECT_TRUE(editor->esperar([&] { return visor().al_dia(); }));
        const ui::Pixeles& ventana = editor->capturar();
        apoyo::Fotograma visto{640, 360};
        for (int i = 0; i < visto.ancho * visto.alto; ++i) {
            const ui::Punto punto =
                en_pantalla(static_cast<float>(i % 640) + .5F, static_cast<float>(i / 640) + .5F);
            const auto* pixel = &ventana.rgba[4 * (static_cast<size_t>(punto.y) * ventana.ancho +
                                                   static_cast<size_t>(punto.x))];
            visto.rgba.insert(visto.rgba.end(), pixel, pixel + 4);
        }
        return visto;
    }

    void ir_a(double t) {
        transporte().ir_a(t);
        editor->cuadros();
    }
};

double diferencia_media(const apoyo::Fotograma& uno, const apoyo::Fotograma& otro) {
    double suma = 0;
    for (size_t i = 0; i < uno.rgba.size(); ++i) suma += std::abs(uno.rgba[i] - otro.rgba.at(i));
    return suma / static_cast<double>(uno.rgba.size());
}

TEST_F(LienzoTest, TheWindowShowsTheFrameThatIsExported) {
    const Ruta toma = apoyo::crear_video("toma.mp4", {.segundos = 2, .ancho = 640, .alto = 360});
    poner("v1", "antes", medio(toma), 0, .4);
    poner("v1", "despues", medio(toma, 1.2), .4, .4);
    poner("s1", "titulo", proyecto::ContenidoTexto{"Hola"}, .5, .1).transform = {.y = -.3F,
                                                                                 .rotacion = 10};
    Clip& tarjeta = poner("s1", "tarjeta", proyecto::ContenidoColor{"#ff4000"}, .6, .2);
    tarjeta.transform = {
        .x = .2F, .y = -.2F, .escala = .4F, .rotacion = 30, .recorte = {.izquierda = .3F}};
    tarjeta.opacidad = .6F;
    bien(render::exportar_video(inicial, {ruta, "salida.mp4", {}, medios::Calidad::alta}));
    const auto exportados = apoyo::fotogramas_de("salida.mp4");

    abrir();
    for (const size_t cuadro : {21, 0, 11, 12, 16, 3}) {
        SCOPED_TRACE(cuadro);
        ir_a(static_cast<double>(cuadro) / 30);
        const auto visto = en_la_ventana();
        if (cuadro < 15) {
            EXPECT_EQ(visto.numero(), exportados[cuadro].numero());
        }
        EXPECT_LT(diferencia_media(visto, exportados[cuadro]), 1.5);
        EXPECT_GT(diferencia_media(visto, exportados[cuadro + 1]), 5);
    }
    const uint64_t compuestas = visor().composiciones();
    editor->cuadros(5);
    EXPECT_EQ(visor().composiciones(), compuestas);
}

/// Whether a part that a playing frame drew again is one that it must draw: inside the picture, a
/// strip down the timeline where the playhead was or is, a line of text that changed, or inside the
/// clip's row, where the thumbnails that a busy machine makes meanwhile arrive. A part may reach a
/// pixel or two past what changed, for the edges that antialiasing softens; a picture has none, and
/// the part that shows the next one stays on the picture's own pixels.
bool debido(const ui::Rect& parte, const ui::Rect& imagen, float linea, const ui::Rect& fila) {
    const auto dentro = [&](const ui::Rect& de, float margen) {
        return parte.min.x >= de.min.x - margen && parte.min.y >= de.min.y - margen &&
               parte.max.x <= de.max.x + margen && parte.max.y <= de.max.y + margen;
    };
    const ui::Rect pixeles{{std::floor(imagen.min.x), std::floor(imagen.min.y)},
                           {std::ceil(imagen.max.x), std::ceil(imagen.max.y)}};
    const bool tira = parte.ancho() <= 32 && parte.min.y >= linea - 2;
    const bool texto = parte.alto() <= 24;
    return dentro(pixeles, 0) || tira || texto || dentro(fila, 2);
}

// Playing, a frame draws again only the picture and what moves with the playhead, where a
// software renderer would spend most of its time on the rest of the window; what it leaves is what
// drawing the whole window gives. None of them joins the picture with the time below it, or the
// playhead with the timeline behind it.
TEST_F(LienzoTest, PlayingDrawsAgainOnlyThePictureAndWhatFollowsThePlayhead) {
    const Ruta toma = apoyo::crear_video("toma.mp4", {.segundos = 20, .ancho = 640, .alto = 360});
    poner("v1", "toma", medio(toma), 0, 20);
    abrir();
    editor->capturar();
    const ui::Rect imagen = visor().encuadre().rect();
    const float linea = editor->control("linea_regla").rect.min.y;
    const ui::Rect cabecera = editor->control("cabecera_v1").rect;
    const ui::Rect fila{{cabecera.max.x, cabecera.min.y}, {1500, cabecera.max.y}};

    transporte().reproducir();
    int mostrados = 0;
    // Counted, not timed: on a busy machine a second of playing may be two frames.
    while (mostrados < 12) {
        ASSERT_TRUE(transporte().reproduciendo());
        const uint64_t antes = editor->cuadros_mostrados();
        editor->cuadros();
        if (editor->cuadros_mostrados() == antes) continue;
        ++mostrados;
        for (const ui::Rect& parte : editor->dibujado()) {
            EXPECT_TRUE(debido(parte, imagen, linea, fila))
                << parte.min.x << "," << parte.min.y << " to " << parte.max.x << "," << parte.max.y
                << " at " << transporte().cursor() << " s";
        }
    }
    transporte().parar();
    const ui::Pixeles en_partes = editor->capturar();
    EXPECT_TRUE(en_partes.rgba == editor->capturar_entera().rgba);
}

// A software renderer copies rows of memory only from a texture stored as the window stores its
// pixels, at its own size and with nothing clipping the copy; anything else it shades pixel by
// pixel, which cost a playing editor a fifth of a core. The picture is decoded in that order too,
// which its upload would otherwise swap byte by byte. The video alone, then composed with a title.
TEST_F(LienzoTest, APlayingPictureReachesTheWindowAsAPlainCopyOfMemory) {
    // Larger than the picture, which is then composed and decoded at the picture's size.
    inicial.ajustes.ancho = 1280;
    inicial.ajustes.alto = 720;
    const Ruta toma = apoyo::crear_video("toma.mp4", {.segundos = 2, .ancho = 1280, .alto = 720});
    poner("v1", "toma", medio(toma), 0, 2);
    poner("s1", "titulo", proyecto::ContenidoTexto{"Hola"}, 1, 1);
    abrir();
    transporte().reproducir();
    for (const double desde : {.2, 1.2}) {
        SCOPED_TRACE(desde);
        ASSERT_TRUE(editor->esperar([&] { return transporte().cursor() >= desde; }));
        editor->capturar_entera();
        ASSERT_EQ(editor->copias().size(), 1);
        EXPECT_TRUE(editor->copias()[0].directa);
        EXPECT_EQ(editor->copias()[0].rect, visor().encuadre().rect());
        // Drawn again in part, the copy is clipped to the part.
        editor->capturar();
        for (const ui::Sonda::Copia& copia : editor->copias()) EXPECT_TRUE(copia.directa);
    }
    transporte().parar();
    EXPECT_TRUE(editor->capturar().rgba == editor->capturar_entera().rgba);
}

// A software renderer's swap sends every pixel of the window to the X server. A playing frame
// sends only the parts that it drew again, having given the driver only the vertices of what lies
// in them, and the server then shows what the window holds. The frames are counted, not timed: on
// a busy machine a second of playing may be two frames.
TEST_F(LienzoTest, APlayingFrameSendsTheScreenOnlyWhatItDrewAgain) {
    const Ruta toma = apoyo::crear_video("toma.mp4", {.segundos = 20, .ancho = 640, .alto = 360});
    poner("v1", "toma", medio(toma), 0, 20);
    abrir();
    const ui::Pixeles& antes = editor->capturar_entera();
    const float ventana = static_cast<float>(antes.ancho) * static_cast<float>(antes.alto);
    // After the window is shown, the frame after the one that swaps is whole too.
    editor->capturar();
    transporte().reproducir();
    const auto enviado = [&] {
        float area = 0;
        for (const ui::Rect& parte : editor->enviado()) area += parte.ancho() * parte.alto();
        return area;
    };
    for (int cuadro = 0; cuadro < 6; ++cuadro) {
        ASSERT_TRUE(transporte().reproduciendo());
        editor->capturar();
        EXPECT_LT(enviado(), ventana / 2) << "at " << transporte().cursor() << " s";
        // The renderer hands a list to the driver whole: a part takes only the lists inside it.
        if (editor->enviado().size() > 1) {
            EXPECT_LT(editor->vertices_dados(), editor->vertices()) << editor->enviado().size();
        }
    }
    // The driver takes a new size of the window only as it swaps: what is sent after it must be
    // drawn at that size. The first frames after the change are whole, and then parts again.
    editor->cambiar_tamano({1200, 800});
    int enteros = 0;
    for (int cuadro = 0; cuadro < 6; ++cuadro) {
        ASSERT_TRUE(transporte().reproduciendo());
        editor->capturar();
        if (enviado() >= 1200 * 800) ++enteros;
    }
    EXPECT_LE(enteros, 3);
    transporte().parar();
    const ui::Pixeles en_partes = editor->capturar();
    EXPECT_EQ(en_partes.ancho, 1200U);
    EXPECT_TRUE(editor->en_el_servidor().rgba == en_partes.rgba);
}

TEST_F(LienzoTest, ADragTakesTheTopClipWithItsGroupAndIsOneUndoStep) {
    poner_tarjeta("v1", "abajo");
    poner_tarjeta("s1", "arriba").grupo = "g";
    poner_tarjeta(proyecto::edicion::anadir_pista(inicial, proyecto::TipoPista::Superposicion),
                  "socia")
        .grupo = "g";
    inicial.clip("socia")->transform.x = -.6F;
    poner("v1", "lejana", proyecto::ContenidoColor{"#000000"}, 2).grupo = "g";
    inicial.pista("v1")->bloqueada = true;
    abrir();

    editor->arrastrar(en_pantalla(320, 180), en_pantalla(384, 216));
    EXPECT_EQ(sesion().seleccion.front(), "arriba");
    EXPECT_NEAR(guardado("arriba").transform.x, .1, .005);
    EXPECT_NEAR(guardado("socia").transform.x, -.5, .005);
    EXPECT_EQ(guardado("lejana").transform.x, 0);

    editor->arrastrar(en_pantalla(544, 306), en_pantalla(464, 261));
    EXPECT_NEAR(guardado("arriba").transform.escala, .25, .01);
    editor->modificadores({.alt = true});
    editor->arrastrar(en_pantalla(310, 216), en_pantalla(350, 216));
    editor->modificadores({});
    EXPECT_NEAR(guardado("arriba").transform.recorte.izquierda, .25, .02);
    editor->capturar("asas");

    editor->arrastrar(en_pantalla(280, 110), en_pantalla(200, 110));
    EXPECT_EQ(editor->mensaje(), i18n::t("editor-lienzo-bloqueada", {{"pista", "v1"}}));
    EXPECT_THAT(deshacer_todo(),
                ElementsAre("Mover en el lienzo", "Escalar en el lienzo", "Recortar en el lienzo"));
}

TEST_F(LienzoTest, EscapeEndsADragWithTheFileUntouched) {
    poner_tarjeta("s1", "c");
    abrir({"c"});
    const auto sello = plataforma::sello(ruta);
    const auto centro = [&] { return visor().capas().at(0).caja.centro.x; };
    editor->mover(en_pantalla(320, 180));
    editor->pulsar();
    editor->mover(en_pantalla(420, 180));
    EXPECT_NEAR(centro(), 420, 2);
    editor->tecla("Escape");
    editor->mover(en_pantalla(440, 180));
    EXPECT_EQ(centro(), 320);
    editor->soltar();
    EXPECT_EQ(plataforma::sello(ruta), sello);
    EXPECT_THAT(deshacer_todo(), IsEmpty());
}

TEST_F(LienzoTest, ArrowsNudgeOnlyOverTheCanvasAndAHeldKeyIsOneStep) {
    poner_tarjeta("s1", "c");
    abrir({"c"});
    editor->mover({2, 2});
    editor->tecla("Down");
    editor->mover(en_pantalla(20, 20));
    editor->bajar("Right");
    editor->tecla("Shift+Down");
    EXPECT_EQ(guardado("c").transform.x, 0);
    editor->subir("Right");
    EXPECT_FLOAT_EQ(guardado("c").transform.x * 640, 1);
    EXPECT_FLOAT_EQ(guardado("c").transform.y * 360, 10);
    EXPECT_THAT(deshacer_todo(), ElementsAre("Mover en el lienzo"));
}

TEST_F(LienzoTest, CtrlWheelZoomsAndItsButtonFitsAgainWithoutSelecting) {
    poner("v1", "c", proyecto::ContenidoColor{"#336699"});
    abrir();
    editor->mover(en_pantalla(100, 100));
    editor->modificadores({.ctrl = true});
    editor->rueda(4);
    editor->modificadores({});
    EXPECT_TRUE(visor().encuadre().ampliado());
    editor->capturar("zoom");
    editor->clic("editor-zoom-encajar");
    EXPECT_FALSE(editor->hay("editor-zoom-encajar"));
    EXPECT_THAT(sesion().seleccion, IsEmpty());
}

TEST_F(LienzoTest, AnAudioOnlyProjectComposesNothingAndNamesWhatSounds) {
    inicial.ajustes.solo_audio = true;
    poner("a1", "voz", medio(apoyo::crear_tono("voz.wav"))).nombre = "La entrevista";
    poner_tarjeta("s1", "oculta");
    abrir({"voz"});
    EXPECT_TRUE(editor->se_lee("La entrevista"));
    EXPECT_TRUE(editor->hay("editor-audio-ocultos"));
    editor->capturar("solo-audio");
    ir_a(5);
    EXPECT_TRUE(editor->se_lee("Silencio"));
    bool pedido = false;
    editor->servicios().peticiones.convertir_a_video.conectar([&] { pedido = true; });
    editor->clic("editor-convertir-video", 1);  // The first is in the transport bar.
    EXPECT_TRUE(pedido);
    EXPECT_EQ(visor().composiciones(), 0);
}

TEST_F(LienzoTest, CaptionsNoticeANewTranscriptAndFollowEdits) {
    poner("a1", "voz", medio(apoyo::crear_tono("voz.wav", 2), 1), 10);
    bien(inicial.guardar(ruta));
    Mensajes mensajes;
    Sesion sola(mensajes);
    SubtitulosEnLinea subtitulos(sola);
    bien(sola.abrir(ruta));
    EXPECT_EQ(subtitulos.al_dia().palabras, 0);

    const proyecto::Transcripcion dicho{
        .palabras = {{.1, .4, "Fuera."}, {1, 1.25, "Hola"}, {1.25, 1.5, "mundo"}}};
    bien(dicho.guardar("voz.wav.transcripcion.json"));
    ASSERT_TRUE(apoyo::esperar([&] { return subtitulos.frase_en(10) != nullptr; }));
    EXPECT_EQ(subtitulos.frase_en(10.4)->texto, "Hola mundo");
    EXPECT_FALSE(subtitulos.frase_en(9.9) || subtitulos.frase_en(10.5));
    sola.editar("mover", [](Proyecto& proyecto) {
        return proyecto::edicion::mover_clips(proyecto, {{"voz", "a1", 0}});
    });
    EXPECT_TRUE(subtitulos.frase_en(0));
}

}  // namespace
}  // namespace tovel::app
