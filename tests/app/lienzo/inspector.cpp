/*
 * Tests the inspector, from the parsing of typed text to its effect on the saved clips. Typing
 * goes into a draft that the visible project shows at once; leaving the field saves it, however
 * that happens, and Escape discards it. With several clips selected, an edit reaches the
 * companions by difference, by copy or by a reset, depending on the control. Most tests end with
 * deshacer_todo(), which checks both the names or number of the undo steps and the return to the
 * starting project.
 */
#include "app/inspector/textos.hpp"
#include "muestra.hpp"

namespace tovel::app {
namespace {

using testing::ElementsAre;

TEST(TextosDelInspector, TypedValuesAreReadWithTheirUnitsAndLetters) {
    using Caso = std::pair<const char*, std::optional<double>>;
    // The first minus is the typographic sign and not a hyphen, and a decimal comma is accepted.
    // Text without a number gives nothing, and neither does "nan", which a plain conversion would
    // take.
    for (const auto& [texto, valor] :
         {Caso{"−6 dB", -6}, {" 2,5 s", 2.5}, {"45°", 45}, {"12px", 12}, {"px", {}}, {"nan", {}}}) {
        EXPECT_EQ(inspector::leer_numero(texto), valor) << texto;
    }
    // With a letter the number is a percentage, so "D 50" is .5; without one it is the value
    // itself, so "50" is held to 1. A side's letter alone says nothing, but "c" is the centre.
    for (const auto& [texto, valor] :
         {Caso{"50", 1}, {"D 50", .5}, {"i 150", -1}, {"I", {}}, {"c", 0}, {"-0,25", -.25}}) {
        EXPECT_EQ(inspector::leer_paneo(texto), valor) << texto;
    }
    // Rounded to whole percents, -.004 is 0 and reads as the centre, while -.006 is 1 to the left.
    EXPECT_EQ(inspector::texto_paneo(-.004), "C");
    EXPECT_EQ(inspector::texto_paneo(-.006), "I 1");
    i18n::cambiar_idioma("en");
    EXPECT_EQ(inspector::leer_paneo("r 50"), .5);
    EXPECT_EQ(inspector::leer_paneo(inspector::texto_paneo(-.3)), -.3);
}

struct InspectorTest : ConProyecto {
    Clip& poner_toma() {
        // The tone gives the video a sound track, which is what sets it apart from the mute one
        // below.
        return poner("v1", "toma", medio(apoyo::crear_video("toma.mp4", {.tono = 440})));
    }
};

TEST_F(InspectorTest, EachKindOfClipGetsItsOwnControls) {
    poner_toma();
    poner("s1", "muda", medio(apoyo::crear_video("muda.mp4")));
    poner("a1", "musica", medio(apoyo::crear_tono("musica.wav")));
    abrir();
    using Nombres = std::vector<std::string>;
    const auto ofrecidos = [&](const std::string& clip) {
        sesion().seleccion = {clip};
        editor->cuadros(3);
        Nombres nombres{"escala", "inspector-bucle", "volumen", "cambiar-audio-boton"};
        // Frames have to pass first, as the controls on screen are those of the last selection
        // drawn.
        std::erase_if(nombres, [&](const std::string& nombre) { return !editor->hay(nombre); });
        return nombres;
    };
    EXPECT_EQ(ofrecidos("toma"), (Nombres{"escala", "volumen"}));
    EXPECT_EQ(ofrecidos("musica"), (Nombres{"volumen", "cambiar-audio-boton"}));
    EXPECT_EQ(ofrecidos("muda"), (Nombres{"escala", "inspector-bucle"}));
    editor->clic("inspector-bucle");
    EXPECT_GT(guardado("muda").bucle, 0);
}

TEST_F(InspectorTest, ATypedValueChangesNothingElseAndIsSavedHoweverItIsLeft) {
    Clip& toma = poner_toma();
    // These have more digits than a field would show, so a field that wrote back its rounded text
    // would alter them.
    toma.transform = {.x = .1234567F, .escala = .3333333F, .recorte = {.arriba = .0712345F}};
    toma.fade_in = .123456789;
    Clip esperado = toma;
    abrir({"toma"});

    editor->rellenar("rotacion", "45°");
    EXPECT_EQ(sesion().proyecto_visible().clip("toma")->transform.rotacion, 45);
    // The rotation is still only in the draft here.
    EXPECT_EQ(guardado("toma"), esperado);
    // Dropping the selection takes the field away without Enter or a click, and the value must be
    // saved all the same.
    sesion().seleccion.clear();
    editor->cuadros(2);
    esperado.transform.rotacion = 45;
    EXPECT_EQ(guardado("toma"), esperado);

    sesion().seleccion = {"toma"};
    editor->rellenar("fundido_salida", "0,34567 s");
    editor->app()
        .editor()
        .alternar_pantalla_completa();  // Hides the panel with no click to end the typing.
    editor->cuadros(3);
    // Typed times are kept to the millisecond: .34567 becomes .346.
    esperado.fade_out = .346;
    EXPECT_EQ(guardado("toma"), esperado);
    EXPECT_THAT(deshacer_todo(),
                ElementsAre("Cambiar en el inspector", "Cambiar el audio del clip"));
}

TEST_F(InspectorTest, WhatIsBeingTypedOutlivesAnotherProgramsEditAndGoesIntoBothHalvesOfACut) {
    poner_toma();
    abrir({"toma"});
    editor->rellenar("rotacion", "45");
    // Writing the file behind the editor's back stands for the other program. The wait makes sure
    // that the session has read it before the typing ends.
    inicial.clip("toma")->opacidad = .5F;
    bien(inicial.guardar(ruta));
    ASSERT_TRUE(editor->esperar([&] { return sesion().proyecto() == inicial; }));
    editor->tecla("Enter");
    EXPECT_EQ(guardado("toma").transform.rotacion, 45);
    EXPECT_EQ(guardado("toma").opacidad, .5F);

    editor->clic("linea-cuchilla");
    editor->rellenar("rotacion", "90");
    // The click cuts the clip in its middle with 90 still unconfirmed. The value has to be saved
    // before the cut, or the second half would keep 45.
    editor->clic_en(editor->app().editor().linea().disposicion().punto("v1", .5).value());
    const auto mitades = editor->guardado().pista("v1")->clips;
    ASSERT_EQ(mitades.size(), 2);
    EXPECT_EQ(mitades[1].transform.rotacion, 90);
}

TEST_F(InspectorTest, EscapeLeavesAGainExactlyAsItWas) {
    poner_toma().volumen_db = 3.14159F;
    abrir({"toma"});
    editor->rellenar("volumen_valor", "9");
    editor->tecla("Escape");
    EXPECT_THAT(deshacer_todo(), testing::IsEmpty());
}

TEST_F(InspectorTest, CentringCarriesTheGroupAlongAndAFitOrAResetGoesToEachClip) {
    poner_tarjeta("v1", "una").transform.x = .25F;
    poner_tarjeta("s1", "otra").transform.x = .75F;
    abrir({"una", "otra"});
    editor->clic("inspector-centrar");
    // Centring moves the first clip by +.25, and the other follows from .75 less .25 in reverse:
    // both offsets shrink to the same shift only if the code adds a difference.
    EXPECT_EQ(guardado("otra").transform.x, .5F);
    editor->clic("ajuste");
    editor->clic("inspector-ajuste-llenar");
    EXPECT_EQ(guardado("otra").transform.ajuste, proyecto::Ajuste::Llenar);
    const ui::Punto campo = editor->control("escala").rect.centro();
    editor->arrastrar(campo, campo + ui::Punto{50, 0});
    EXPECT_GT(guardado("otra").transform.escala, .6F);
    editor->clic("inspector-restablecer");
    EXPECT_EQ(guardado("otra").transform, proyecto::Transform{});
    EXPECT_EQ(deshacer_todo().size(), 4);
}

TEST_F(InspectorTest, CompanionsFollowAGainByItsDifferenceAndASwitchKeepsWhatWasBeingTyped) {
    const auto tono = medio(apoyo::crear_tono("tono.wav"));
    poner("a1", "una", tono).volumen_db = -3;
    poner("a1", "baja", tono, 1).volumen_db = -10;
    poner("a1", "alta", tono, 2, .5).volumen_db = 22;
    poner_tarjeta("s1", "tarjeta");
    abrir({"una", "baja", "alta", "tarjeta"});

    EdicionAudio edicion(sesion(), editor->servicios().mensajes);
    // The gain rises by 3 dB, so -10 becomes -7, and 22 would become 25 but stops at 24. The fade
    // of .8 s is cut to .5 on the clip that lasts only that long.
    edicion.cambiar("una", {.volumen_db = 0.F});
    edicion.cambiar("una", {.fade_in = .8});
    edicion.aplicar("una", {.silenciado = true});
    EXPECT_EQ(guardado("baja").volumen_db, -7);
    EXPECT_EQ(guardado("alta").volumen_db, 24);
    EXPECT_EQ(guardado("alta").fade_in, .5);
    EXPECT_TRUE(guardado("alta").silenciado);
    // Three calls leave two undo steps.
    EXPECT_EQ(deshacer_todo().size(), 2);

    editor->rellenar("agudos_valor", "4");
    editor->rellenar("paneo_valor", "d 50");
    editor->clic("inspector-silenciar");
    EXPECT_EQ(guardado("baja").paneo, .5F);
    EXPECT_EQ(guardado("baja").eq.agudos_db, 4);
    editor->doble_clic("agudos");
    EXPECT_TRUE(guardado("baja").eq.plano());
    // The undo above put -10 back, and flattening the equaliser leaves it alone.
    EXPECT_EQ(guardado("baja").volumen_db, -10);
    editor->salir();  // While `edicion`, which listens to the session, is still there.
}

TEST_F(InspectorTest, NormalisingReachesTheMeasuredClipAndLeavesSilenceAlone) {
    // A stereo 1 kHz sine that peaks at -20 dB measures -20 LUFS.
    poner("a1", "voz", medio(apoyo::crear_audio("voz.wav", apoyo::seno(1000, 1, .1F)))).volumen_db =
        -9;
    poner("a1", "nada", medio(apoyo::crear_audio("nada.wav", apoyo::seno(1000, 1, 0))), 1);
    abrir({"voz"});
    editor->clic("inspector-normalizar");
    // The selection moves on while the measuring may still be running, and the result must go to
    // the clip it was asked for.
    sesion().seleccion = {"nada"};
    ASSERT_TRUE(
        editor->esperar([&] { return editor->mensaje() == "Medía -20,0 LUFS: volumen +6,0 dB"; }));
    // The gain is worked out from the file, -20 to -14 LUFS, and replaces the clip's -9 dB instead
    // of adding to it.
    EXPECT_NEAR(guardado("voz").volumen_db, 6, .05);
    editor->cuadros(2);
    editor->clic("inspector-normalizar");
    EXPECT_TRUE(editor->esperar(
        [&] { return editor->mensaje() == i18n::t("inspector-normalizar-silencio"); }));
    EXPECT_THAT(deshacer_todo(), ElementsAre("Normalizar el volumen"));
}

}  // namespace
}  // namespace tovel::app
