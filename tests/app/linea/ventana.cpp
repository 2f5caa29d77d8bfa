/*
 * Drives the timeline inside the whole editor with the mouse and the keyboard, and judges the
 * outcome mostly by the project file, read again after the gesture. The fixture opens a small
 * project with known ids and times. Its helpers turn a track and a time into a point through the
 * layout on show, so the gestures keep their aim when the zoom or the rows change. The last tests
 * look at the waveforms: which stretch is asked for, and how high the bars are drawn, counted in
 * pixels.
 */
#include "apoyo/medios.hpp"
#include "app/linea/onda_ui.hpp"
#include "conductor/editor.hpp"
#include "linea/cargas.hpp"
#include "linea/tiempo.hpp"
#include "plataforma/procesos.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using proyecto::Clip;
using proyecto::Ids;
using proyecto::Proyecto;
using ui::Punto;

/// Syllables, with a pause every few seconds.
Ruta crear_voz(double segundos) {
    constexpr int frecuencia = 8000;
    auto muestras = apoyo::seno(220, segundos, .8F, frecuencia, 1);
    for (size_t i = 0; i < muestras.size(); ++i) {
        const double t = static_cast<double>(i) / frecuencia;
        // Each five seconds end in 1.2 of near silence. Before that the absolute sine makes a
        // swell about every .35 s, and the slower one varies their strength. In twelve seconds the
        // pauses are 3.8-5 and 8.8-10.
        muestras[i] *=
            std::fmod(t, 5) > 3.8 ? .002 : std::abs(std::sin(9 * t) * (.7 + .3 * std::sin(2 * t)));
    }
    return apoyo::crear_audio("voz.wav", muestras, frecuencia, 1);
}

///     s1        c6 5-9
///     v1  c1 0-4   c2 4-8          c3 12-20
///     a1  c4 0-8           c5 10-14
Ruta crear_proyecto() {
    Proyecto p = Proyecto::nuevo("Demo");
    // Entered by hand under a fixed key, without probing the file, so the duration given here has
    // to agree with the seconds asked of crear_voz().
    p.medios["voz"] = {.ruta = crear_voz(12),
                       .tipo = proyecto::TipoMedio::Audio,
                       .duracion = 12,
                       .tiene_audio = true};
    // Sets the ids itself, since the tests call the clips by them.
    const auto poner = [&](const char* pista, const char* id, double inicio, Clip clip) {
        clip.id = id;
        clip.inicio = inicio;
        bien(p.anadir_clip(pista, clip));
    };
    poner("v1", "c1", 0, Clip::de_texto("Presentación", 4));
    poner("v1", "c2", 4, Clip::de_texto("Primera parte", 4));
    poner("v1", "c3", 12, Clip::de_texto("Despedida", 8));
    poner("a1", "c4", 0, Clip::de_medio("voz", 0, 8));
    // Plays the voice from second 8 to 12, its very end. On the timeline it starts at 10, so its
    // times there are 2 more than in the file.
    poner("a1", "c5", 10, Clip::de_medio("voz", 8, 4));
    poner("s1", "c6", 5, Clip::de_texto("Rótulo", 4));
    const Ruta ruta = apoyo::carpeta() / "demo.tovel";
    bien(p.guardar(ruta));
    return ruta;
}

class LineaEnVentana : public testing::Test {
protected:
    const linea::DisposicionLinea& d() { return editor.app().editor().linea().disposicion(); }
    // Valid for the current zoom and scroll, so ask again after changing either. value() throws if
    // the track has no point to give.
    Punto en(std::string_view pista, double t) { return d().punto(pista, t).value(); }
    Punto en_regla(double t) { return {d().x_de_tiempo(t), d().regla.centro().y}; }
    // Reads the file on each call and returns a copy, because the project it comes from dies here.
    // A missing clip throws, which fails the test with a reason instead of following a null
    // pointer.
    Clip guardado(std::string_view id) {
        const Proyecto p = editor.guardado();
        return p.clip(id) ? *p.clip(id) : throw std::runtime_error("the clip is not in the file");
    }

    /// Drags something in, as another panel would, from a small window of its own.
    void traer(const std::any& carga, Punto hasta, std::string_view captura) {
        // Draws the extra window in the same frames as the editor, so that the drag starts in one
        // and ends in the other.
        editor.mostrar([&] {
            editor.app().cuadro();
            (void)ui::ventana("Origen", {},
                              [&] { ui::arrastrar(ui::boton("carga"), carga, "Carga"); });
        });
        editor.mover(editor.control("carga").rect.centro());
        editor.pulsar();
        // Arrives in two steps, the first 20 points short, so that the load is seen moving over
        // its target before the release.
        editor.mover(hasta - Punto{20, 0});
        editor.mover(hasta);
        editor.capturar(captura);
        editor.soltar();
        // Takes the extra window away again, or it would stay over the editor for the rest of the
        // test.
        editor.mostrar([this] { editor.app().cuadro(); });
    }

    apoyo::Editor editor{{.abrir = crear_proyecto().string()}};
};

TEST_F(LineaEnVentana, DragTrimSplitAndUndoReachTheSavedFile) {
    const Proyecto original = editor.guardado();
    // A move of 3.9 s would leave c2 at 7.9-11.9. It snaps to 8, where its end touches the start
    // of c3 at 12.
    editor.arrastrar(en("v1", 6), en("v1", 9.9));
    EXPECT_EQ(guardado("c2").inicio, 8);  // Snapped.
    EXPECT_EQ(editor.mensaje(), "Mover clip");

    // Grabs c3 two points inside its right edge. The same offset at both ends keeps the travel at
    // exactly three seconds, from 20 to 17.
    editor.arrastrar(en("v1", 20) - Punto{2, 0}, en("v1", 17) - Punto{2, 0});
    EXPECT_NEAR(guardado("c3").fin(), 17, .05);

    editor.clic_en(en_regla(2));
    editor.tecla("S");
    EXPECT_NEAR(guardado("c1").duracion, 2, .05);
    // The ruler is clicked to the nearest pixel, so the cut is only near 2. Both tracks are cut at
    // the same instant, though, and their lengths match exactly.
    EXPECT_EQ(guardado("c4").duracion, guardado("c1").duracion);

    // The move, the trim and the split are one step each, so three undos give back the original
    // and the fourth finds nothing.
    for (int i = 0; i < 3; ++i) editor.tecla("Ctrl+Z");
    EXPECT_TRUE(editor.guardado() == original);
    editor.tecla("Ctrl+Z");
    EXPECT_EQ(editor.mensaje(), "Nada que deshacer");
    editor.tecla("Ctrl+Shift+Z");
    EXPECT_EQ(guardado("c2").inicio, 8);
}

TEST_F(LineaEnVentana, ARefusedDragSaysWhyAndLeavesNothingPointingAtTheOldProject) {
    const uint64_t revision = editor.sesion().revision();
    // c2 would land on 12-16, over c3, so the message has to name c3.
    editor.arrastrar(en("v1", 6), en("v1", 14));
    EXPECT_THAT(editor.mensaje(), testing::HasSubstr("c3"));
    EXPECT_EQ(guardado("c2").inicio, 4);
    // The revision rises although the project is as before, so whoever kept pointers into it
    // during the drag knows to look them up again.
    EXPECT_GT(editor.sesion().revision(), revision);
}

TEST_F(LineaEnVentana, LeavingThePageAbandonsADrag) {
    editor.mover(en("v1", 6));
    editor.pulsar();
    editor.mover(en("v1", 9));
    editor.tecla("F1");
    // The button is let go on another page, and coming back must not finish the move.
    editor.soltar();
    editor.tecla("Ctrl+5");
    EXPECT_EQ(guardado("c2").inicio, 4);
}

TEST_F(LineaEnVentana, ClipsAreGroupedAndRemovedButNeverByCtrlX) {
    // Starts on the empty part of s1, as c6 begins at 5, so it draws a selection box instead of
    // moving a clip. The box goes down to v1 and touches c1 and c2, but not a1.
    editor.arrastrar(en("s1", 2), en("v1", 4.5));
    editor.tecla("Ctrl+G");
    EXPECT_EQ(editor.guardado().clips_del_grupo("g1"), (Ids{"c1", "c2"}));

    editor.tecla("Ctrl+X");
    // Had Ctrl+X removed the group and closed the gap, c3 would no longer start at 12.
    EXPECT_EQ(guardado("c3").inicio, 12);
    editor.tecla("Shift+Delete");
    // Removing c1 and c2 closes the eight seconds they filled, 12 - 8 = 4, and the pause between
    // c2 and c3 stays.
    EXPECT_EQ(guardado("c3").inicio, 4);
}

TEST_F(LineaEnVentana, AMarkerIsAddedNamedAndRemoved) {
    // The click at 4.05 snaps to 4, the time that the marker has below. The first M adds the
    // marker and the second opens its window.
    editor.clic_en(en_regla(4.05));
    editor.tecla("M");
    editor.tecla("M");
    editor.clic("verde");
    editor.rellenar("linea-marcador-nombre", "Inicio");
    editor.tecla("S");  // The field has the keyboard.
    editor.capturar("marcador");
    // The tracks are too low for it under its flag: as near as it fits, whole on the screen.
    const ui::Rect ventana = editor.control("linea-marcador-titulo_ventana").rect;
    EXPECT_GT(ventana.max.y, d().pistas.min.y + 100) << "it covers the preview";
    EXPECT_LE(ventana.max.y, ui::entrada().pantalla.max.y) << "it is out of sight";
    editor.tecla("Enter");
    EXPECT_THAT(editor.guardado().marcadores,
                testing::ElementsAre(proyecto::Marcador{"mk1", 4, 0, "Inicio", "", "verde"}));
    // Still whole: the S pressed in the name field did not split it.
    EXPECT_EQ(guardado("c4").duracion, 8);

    editor.clic_secundario_en(en_regla(4));
    EXPECT_TRUE(editor.control("linea-capitulos-copiar").activo);
    editor.clic("linea-marcador-editar");
    editor.tecla("Escape");
    EXPECT_FALSE(editor.hay("linea-marcador-quitar"));
    editor.doble_clic_en(en_regla(4));
    editor.clic("linea-marcador-quitar");
    EXPECT_THAT(editor.guardado().marcadores, testing::IsEmpty());
}

TEST_F(LineaEnVentana, TheMarkerWindowFollowsAMoveFromOutside) {
    editor.clic_en(en_regla(4.05));
    editor.tecla("M");
    editor.tecla("M");
    // Edits a copy of the file and saves it over the open one while the marker's window is
    // showing.
    Proyecto fuera = editor.guardado();
    fuera.marcadores.at(0).t = 7.5;
    bien(fuera.guardar(editor.sesion().ruta()));
    ASSERT_TRUE(
        editor.esperar([&] { return editor.sesion().proyecto().marcadores.at(0).t == 7.5; }));
    // The wait ends as soon as the project changes, and the window needs to be drawn again before
    // it shows the new time.
    editor.cuadros(2);
    EXPECT_TRUE(editor.se_lee(linea::formatear_tiempo(7.5, fuera.ajustes.fps.valor(), true)));
    EXPECT_GE(editor.control("linea-marcador-titulo_ventana").rect.min.x, d().x_de_tiempo(7.5) - 1);

    editor.rellenar("linea-marcador-nombre", "Luego");
    editor.tecla("Enter");
    // The window was opened with the marker at 4. Writing the name must not bring that old time
    // back.
    EXPECT_EQ(editor.guardado().marcadores.at(0).t, 7.5);
    EXPECT_EQ(editor.guardado().marcadores.at(0).nombre, "Luego");
}

TEST_F(LineaEnVentana, TheClipMenuOffersWhatSuitsTheClip) {
    editor.clic_secundario_en(en("s1", 15));
    EXPECT_FALSE(editor.hay("linea-menu-quitar"));

    editor.clic_secundario_en(en("a1", 2));
    EXPECT_TRUE(editor.hay("linea-menu-cambiar-audio"));
    EXPECT_FALSE(editor.hay("linea-menu-transicion"));
    // There is just one clip selected, and a group needs more.
    EXPECT_FALSE(editor.control("linea-menu-agrupar").activo);
    // Cuts where the menu was opened, at 2 s.
    editor.clic("linea-menu-dividir-aqui");
    EXPECT_NEAR(guardado("c4").duracion, 2, .05);

    editor.clic_secundario_en(en("v1", 6));
    editor.clic("linea-menu-transicion");
    editor.capturar("menu");
    editor.tecla("Escape");
    EXPECT_FALSE(editor.hay("linea-menu-transicion"));
    editor.clic_secundario_en(en("v1", 6));
    editor.clic("linea-menu-transicion");
    editor.clic("cruzado");
    EXPECT_EQ(guardado("c2").transicion.value().tipo, "cruzado");
    // Just inside the start of c2, where the transition lies, so the menu offers to remove it.
    editor.clic_secundario_en(en("v1", 4.25));
    editor.clic("linea-menu-quitar-transicion");
    EXPECT_FALSE(guardado("c2").transicion);
}

TEST_F(LineaEnVentana, TheRazorAndTheSplitAreLabelledButtonsBesideTheRulerThatDoWhatTheySay) {
    // Whole, and clear of the ruler: a press there would move the playhead instead.
    for (const auto& [clave, texto] :
         {std::pair{"linea-cuchilla", "Cuchilla"}, std::pair{"linea-dividir", "Dividir"}}) {
        const auto boton = editor.control(clave);
        EXPECT_EQ(boton.texto, texto);
        // The visible part equals the whole, so nothing clips the button.
        EXPECT_EQ(boton.visible, boton.rect) << clave;
        EXPECT_GE(boton.rect.min.x, d().regla.max.x) << clave;
        EXPECT_GE(boton.rect.min.y, d().total.min.y) << clave;
        EXPECT_LE(boton.rect.max.y, d().pistas.min.y) << clave;
    }

    editor.clic_en(en_regla(2));
    editor.clic("linea-dividir");
    EXPECT_NEAR(guardado("c1").duracion, 2, .05);
    EXPECT_EQ(guardado("c4").duracion, guardado("c1").duracion);

    EXPECT_FALSE(editor.control("linea-cuchilla").elegido);
    editor.clic("linea-cuchilla");
    EXPECT_TRUE(editor.control("linea-cuchilla").elegido);
    editor.capturar("cuchilla");
    // With the razor on, a click cuts instead of selecting: c2, which spans 4-8, is left with two
    // seconds. The tool stays on until its button is pressed again.
    editor.clic_en(en("v1", 6));
    EXPECT_NEAR(guardado("c2").duracion, 2, .05);
    editor.clic("linea-cuchilla");
    EXPECT_FALSE(editor.control("linea-cuchilla").elegido);
}

TEST_F(LineaEnVentana, TracksAreAddedLockedAndRemovedFromTheirHeaders) {
    const char* controles[] = {"linea-cuchilla", "linea-dividir", "linea-ajustar",
                               "linea_pista_nueva"};
    for (const char* uno : controles) {
        // No two of them may overlap. Each is also compared with itself, where the overlap must
        // not be empty, so a button without size fails as well.
        for (const char* otro : controles)
            EXPECT_EQ(editor.control(uno).rect.cortado(editor.control(otro).rect).vacio(),
                      uno != otro);
    }
    editor.clic("linea_pista_nueva");
    editor.clic("linea-pista-nueva", 1);
    EXPECT_EQ(d().filas.front().pista, "s2");
    editor.clic_secundario_en(d().filas.front().cabecera.lugar({.3F, .7F}));
    editor.clic("linea-pista-quitar");
    EXPECT_FALSE(editor.guardado().pista("s2"));

    // The number picks among controls of the same name, from 0. With s2 gone the rows are s1, v1
    // and a1, so 1 is v1.
    editor.clic("linea-bloquear-la-pista", 1);
    EXPECT_TRUE(editor.guardado().pista("v1")->bloqueada);
    editor.arrastrar(en("v1", 6), en("v1", 9));
    EXPECT_EQ(editor.mensaje(), "la pista «v1» está bloqueada");
    editor.capturar("bloqueada");
}

TEST_F(LineaEnVentana, FilesTemplatesAndTransitionsAreDroppedOnIt) {
    const Ruta tono = apoyo::crear_tono("tono.wav", 3);
    traer(linea::ArrastreArchivo{tono, proyecto::TipoMedio::Audio, 3, {{1, 2}}}, en("v1", 14.05),
          "soltar-archivo");
    const Clip nuevo = guardado(editor.sesion().seleccion.at(0));
    // Snapped from 14.05 to 14, where c5 ends, and two seconds long although the file lasts three.
    EXPECT_EQ(std::pair(nuevo.inicio, nuevo.duracion), std::pair(14.0, 2.0));
    EXPECT_EQ(editor.guardado().medio_de(nuevo)->ruta, "tono.wav");
    EXPECT_TRUE(editor.guardado().medio_de(nuevo)->suena());

    traer(linea::ArrastreTransicion{"cruzado", 9}, en("v1", 4.1), "soltar-transicion");
    // Nine seconds are asked for, but c1 and c2 last four each, and the transition is cut down to
    // that.
    EXPECT_EQ(editor.mensaje(), "cruzado de 4,00 s al inicio de c2");
    EXPECT_EQ(editor.sesion().transicion_elegida, "c2");

    traer(linea::ArrastrePlantilla{"titulo"}, en("s1", 6), "soltar-plantilla");
    // On s1 the place is taken by c6, at 5-9, so the title goes to a new track.
    EXPECT_EQ(editor.guardado().pista_de(editor.sesion().seleccion.at(0))->id, "s2");
}

TEST_F(LineaEnVentana, AnEditFromOutsideAppearsWithThePlayheadAndTheViewKept) {
    editor.clic_en(en_regla(8));
    const float zoom = d().zoom;
    const auto fin =
        bien(plataforma::ejecutar({apoyo::programa("tovel"), {"quitar", "demo.tovel", "c3"}}));
    ASSERT_TRUE(fin.bien()) << fin.errores;
    ASSERT_TRUE(editor.esperar([&] { return !editor.sesion().proyecto().clip("c3"); }));
    editor.cuadros(2);
    EXPECT_EQ(editor.servicios().transporte.cursor(), 8);
    EXPECT_EQ(d().zoom, zoom);
    // Where c3 was there is now nothing to select.
    editor.clic_en(en("v1", 15));
    EXPECT_THAT(editor.sesion().seleccion, testing::IsEmpty());
}

TEST_F(LineaEnVentana, AFailedSaveIsShownInPlaceOfTheSuccess) {
    const Ruta ruta = editor.sesion().ruta();
    std::filesystem::remove(ruta);
    // A directory in the file's place makes the save fail whatever permissions the tests run with.
    std::filesystem::create_directory(ruta);
    editor.tecla("M");
    EXPECT_THAT(editor.mensaje(), testing::StartsWith("No se pudo guardar"));
}

TEST_F(LineaEnVentana, OnlyTheWaveformsInViewAreAskedFor) {
    // Zooms in around second 12, the middle of c5, until the view lies within that clip. One
    // request is then enough.
    editor.mover(en("a1", 12));
    editor.modificadores({.ctrl = true});
    editor.rueda(20);
    std::vector<proyecto::Tramo> pedidos;
    editor.app().editor().linea().sobre_onda.conectar(
        [&](const auto& tira) { pedidos.push_back(tira.tramo); });
    editor.cuadros();
    // Stops drawing the timeline, so nothing more is added to pedidos, a local that the connected
    // function holds by reference.
    editor.mostrar([] {});
    ASSERT_EQ(pedidos.size(), 1U);
    // Requests are in the file's time, which for c5 is the timeline's less 2, as it starts at 10
    // and plays from 8.
    EXPECT_NEAR(pedidos[0].desde, d().desplazamiento - 2, 1e-3);
    EXPECT_NEAR(pedidos[0].duracion(), d().duracion_visible(), 1e-3);
}

TEST(Onda, BarsFollowTheClipsVolumeFadesAndLoop) {
    medios::ConstructorPicos constructor(1, 48000, 400);
    constructor.agregar(apoyo::seno(440, 1));
    const medios::Picos picos = std::move(constructor).terminar();
    Clip clip = Clip::de_medio("m", 0, 2);
    clip.fade_in = 1;
    clip.bucle = 1;

    apoyo::Conductor ventana({400, 300});
    constexpr ui::Color azul{0, 0, 255, 255};
    ventana.mostrar([&] {
        // Two seconds over 200 points, so x is hundredths of a second: 50 is halfway through the
        // fade and 150 is past it, after the loop has come round.
        dibujar_onda({{}, {200, 200}}, picos, {0, 2}, {.clip = &clip, .color = azul});
    });
    const auto alto_en = [&](size_t x, ui::Color color) {
        const ui::Pixeles& imagen = ventana.capturar();
        int alto = 0;
        // Counts exact matches of the colour down one column. Blended edges do not match, hence
        // the margin of 2 in the checks.
        for (size_t y = 0; y < 200; ++y) {
            const uint8_t* pixel = &imagen.rgba[(y * imagen.ancho + x) * 4];
            alto += ui::Color{pixel[0], pixel[1], pixel[2], 255} == color;
        }
        return alto;
    };
    EXPECT_NEAR(alto_en(50, azul), 50, 2);
    EXPECT_NEAR(alto_en(150, azul), 99, 2);
    clip.volumen_db = 12;
    // 12 dB multiply the height by almost four. The bar of 99 would need some 394 points, more
    // than the box has, so it fills the box and takes the warning colour.
    EXPECT_NEAR(alto_en(150, ui::paleta().peligro), 198, 2);
}

}  // namespace
}  // namespace tovel::app
