/*
 * Plays a file of constant level through a test sound server, takes away the output in use and
 * checks that playback goes on, still audible, on the one that remains.
 */
#include "apoyo/sonido.hpp"
#include "muestra.hpp"

namespace tovel::app {
namespace {

using SalidaDeAudioTest = ConProyecto;

TEST_F(SalidaDeAudioTest, PlaybackOutlivesItsOutputAndIsHeardOnTheNextOne) {
    apoyo::ServidorDeSonido sonido;
    const Ruta nivel =
        apoyo::crear_audio("nivel.wav", std::vector<float>(2 * 8000 * 200, .2F), 8000);
    poner("a1", "musica", medio(nivel), 0, 200);
    abrir();
    // Locals go in reverse order, so the editor closes before the sound server it plays through,
    // also when an ASSERT returns early.
    const base::AlSalir cerrar([&] { editor.reset(); });
    transporte().ir_a(10);
    editor->tecla("Space");
    ASSERT_TRUE(editor->esperar([&] { return transporte().cursor() > 10.1; }));

    const auto escucha = sonido.escuchar("Boca-Micro");  // The only other output.
    sonido.quitar("Altavoz");
    ASSERT_TRUE(editor->esperar(
        [&] { return editor->mensaje() == "El audio suena ahora por Boca-Micro."; }));
    EXPECT_TRUE(editor->esperar([&] { return std::abs(escucha.ultimo_cuadro()[0] - .2F) < .01F; }));
    EXPECT_GT(transporte().cursor(), 10.1);
}

}  // namespace
}  // namespace tovel::app
