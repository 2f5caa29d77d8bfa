/*
 * Tests the replacement of a clip's sound: the list of candidates built from the project and the
 * library, the search over it, and hearing one in place. An audition lives in a draft of the
 * session, Borrador::Audicion, so it sounds while the saved project stays as it was. Taking the
 * candidate makes one undoable edit, and Escape drops the draft. The first tests call the
 * functions and the dialogue directly, and those on CambiarAudioTest drive a whole editor with
 * clicks and keys.
 */
#include "app/cambiar_audio/cambiar_audio.hpp"

#include "apoyo/sonido.hpp"
#include "app/comun/medios.hpp"
#include "muestra.hpp"

namespace tovel::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the 1400 candidates, 400 are outside the library and 1000 in it, so the 700 that a blank
// search leaves are those 400 and 300 from the library. Index 1399 lies far past that cap and is
// still found, so the cap applies to what matches. Words match in another order and case, and
// results are indices into the list.
TEST(FiltrarCandidatas, EveryWordMustMatchAndOnlyTheLibraryIsCapped) {
    std::vector<CandidataAudio> candidatas(400, {.clave = "propia"});
    candidatas.resize(1400, {.clave = "otra", .grupo = GrupoCandidata::Library});
    candidatas.back().clave = "intro muy épica";
    EXPECT_EQ(filtrar_candidatas(candidatas, " ").size(), 700);
    EXPECT_THAT(filtrar_candidatas(candidatas, "ÉPICA intro"), ElementsAre(1399));
}

TEST(Audicion, TakesInAMediumThatTheProjectGainedMeanwhileForTheFileHeard) {
    Mensajes mensajes;
    Peticiones peticiones;
    Sesion sesion{mensajes};
    bien(Proyecto::nuevo("p").guardar("p.tovel"));
    bien(sesion.abrir("p.tovel"));
    Transporte transporte{sesion, mensajes};
    CambiarAudio cambiar{sesion, mensajes, transporte, peticiones};
    const Ruta otra = apoyo::carpeta() / "otra.wav";
    apoyo::crear_tono(otra);
    // The link gives otra.wav a second name, so the project can gain the same file under a path
    // that differs from the library's.
    std::filesystem::create_symlink("otra.wav", "enlace.wav");
    const auto medio_de = [&](const Ruta& archivo) {
        return bien(importar::medio_para_proyecto(archivo, sesion.carpeta()));
    };
    ASSERT_TRUE(anadir_clip_de_medio(sesion, medio_de(apoyo::crear_tono("propia.wav"))));
    const std::string clip = sesion.seleccion.at(0);
    peticiones.audios_de_biblioteca = [&] {
        return std::vector<AudioDeBiblioteca>{{otra, "Otra", "otra"}};
    };
    peticiones.cambiar_audio(clip);
    ASSERT_TRUE(cambiar.dialogo());
    ASSERT_EQ(cambiar.dialogo()->candidatas.at(1).ruta, otra);
    cambiar.probar_candidata(1);

    std::string enlace;
    ASSERT_TRUE(sesion.editar("enlace", [&](Proyecto& p) {
        enlace = p.anadir_medio(medio_de("enlace.wav"));
        return Resultado<>();
    }));
    // The draft was made before the project had the link, so it has to be made again from the
    // edited project. Two media are then propia.wav and the link; a third would be the heard file
    // added a second time.
    cambiar.revisar();
    const Proyecto* oido = sesion.borrador(Borrador::Audicion);
    ASSERT_TRUE(oido);
    EXPECT_EQ(oido->medios.size(), 2);
    EXPECT_EQ(oido->clip(clip)->contenido.medio()->medio, enlace);
}

TEST(Audicion, AFileIsOfferedOnceHoweverItIsReached) {
    Mensajes mensajes;
    Sesion sesion{mensajes};
    // The folder has to exist for the system to resolve sub/../a.wav.
    bien(plataforma::crear_carpetas("sub"));
    Proyecto p = Proyecto::nuevo("p");
    for (const char* nombre : {"enlace.wav", "sub/../a.wav"})
        p.anadir_medio({nombre, proyecto::TipoMedio::Audio});
    bien(p.guardar("p.tovel"));
    bien(sesion.abrir("p.tovel"));
    const Ruta a = apoyo::crear_tono("a.wav");
    std::filesystem::create_symlink("a.wav", "enlace.wav");
    const auto candidatas =
        audios_candidatos(sesion, {{a, "A"}, {apoyo::carpeta() / "./a.wav", "B"}});
    // Four names, two in the project and two in the library, lead to one file, and the project's
    // group wins.
    ASSERT_EQ(candidatas.size(), 1);
    EXPECT_EQ(candidatas[0].grupo, GrupoCandidata::EnProyecto);
}

struct CambiarAudioTest : ConProyecto {
    /// A constant level, by which the file is recognised when it is heard.
    static Ruta crear_nivel(const Ruta& archivo, float nivel) {
        // Two channels at 8000 Hz for 120 s, as long as the clip that plays it.
        return apoyo::crear_audio(archivo, std::vector<float>(2 * 8000 * 120, nivel), 8000);
    }

    // Reads the saved project, so a candidate that is only being heard does not show here.
    std::string archivo_del_clip() { return editor->guardado().medio_de(guardado("musica"))->ruta; }
};

TEST_F(CambiarAudioTest, EachCandidateIsHeardInPlaceAndOnlyTakingOneEditsTheProject) {
    apoyo::ServidorDeSonido sonido;
    const auto escucha = sonido.escuchar();
    poner("a1", "musica", medio(crear_nivel("propia.wav", .1F)), 5, 120);
    // Both get the same media id in their drafts.
    const std::vector<AudioDeBiblioteca> biblioteca{{apoyo::carpeta() / "propia.wav", "Repetida"},
                                                    {crear_nivel("una.wav", .2F), "Una", "una"},
                                                    {crear_nivel("otra.wav", .3F), "Otra", "otra"}};
    abrir({"musica"});
    // The editor belongs to the fixture and would outlive the sound server and the library list,
    // which are locals. Declared after them, this closes it first.
    const base::AlSalir cerrar([&] { editor.reset(); });
    editor->servicios().peticiones.audios_de_biblioteca = [&] { return biblioteca; };
    const auto suena = [&](float nivel) {
        // The levels are .1 apart, so a tolerance of .01 cannot take one file for another.
        return editor->esperar([&] { return std::abs(escucha.ultimo_cuadro()[0] - nivel) < .01F; });
    };

    editor->clic("cambiar-audio-boton");
    // Nothing can be taken before another candidate is chosen, and the library's entry for
    // propia.wav is left out because the project has that file.
    EXPECT_FALSE(editor->control("cambiar-audio-usar").activo || editor->hay("Repetida"));
    editor->tecla("Down");
    // The clip starts at 5 s, so the playhead has to move there for it to be heard.
    EXPECT_GE(transporte().cursor(), 5);
    EXPECT_TRUE(suena(.2F));
    editor->clic("Otra");
    EXPECT_TRUE(suena(.3F));
    editor->capturar("cambiar-audio");
    editor->tecla("Escape");
    EXPECT_TRUE(suena(.1F));
    EXPECT_THAT(deshacer_todo(), IsEmpty());

    editor->clic("cambiar-audio-boton");
    editor->cuadros(3);
    editor->teclear("OTR");
    editor->tecla("Down");
    editor->tecla("Enter");
    EXPECT_EQ(editor->mensaje(), "El clip ahora usa «Otra».");
    EXPECT_EQ(archivo_del_clip(), "otra.wav");
    EXPECT_FALSE(sesion().borrador(Borrador::Audicion));
    EXPECT_THAT(deshacer_todo(), ElementsAre("Reemplazar clip"));
}

TEST_F(CambiarAudioTest, EnterTakesTheCandidateAndStartsNoNote) {
    poner("a1", "musica", medio(apoyo::crear_tono("a.wav")));
    medio(apoyo::crear_tono("b.wav"));
    abrir({"musica"}, {.ajustar = [](auto& config) { config.modo_ia = true; }});
    editor->clic("cambiar-audio-boton");
    editor->clic("b.wav");  // The search field loses the keyboard.
    editor->tecla("Enter");
    EXPECT_EQ(archivo_del_clip(), "b.wav");
    editor->tecla("M");  // A note would take it as text.
    EXPECT_EQ(editor->guardado().marcadores.size(), 1);
}

TEST_F(CambiarAudioTest, TheShortcutsGoRoundTheProjectsSounds) {
    poner("a1", "musica", medio(apoyo::crear_tono("a.wav")));
    medio(apoyo::crear_tono("b.wav"));
    medio(apoyo::crear_tono("c.wav"));
    abrir({"musica"});
    // From a.wav, the first of three, going up wraps to the last; two steps down then pass a.wav
    // and reach b.wav.
    editor->tecla("Alt+Up");
    EXPECT_EQ(editor->mensaje(), "c.wav (3 de 3)");
    editor->tecla("Alt+Down");
    editor->tecla("Alt+Down");
    EXPECT_EQ(archivo_del_clip(), "b.wav");
}

}  // namespace
}  // namespace tovel::app
