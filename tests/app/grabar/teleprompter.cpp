/*
 * Checks the text that the teleprompter shows, when it opens, how far it scrolls and what becomes
 * of an edited script. Time is passed in by hand through avanzar, so scrolling comes out as exact
 * numbers with no clock.
 */
#include "app/teleprompter/teleprompter.hpp"

#include "comun.hpp"

namespace tovel::app {
namespace {

TEST(Teleprompter, MarkdownIsReadAsPlainLines) {
    for (const auto& [guion, leido] : std::vector<std::pair<const char*, const char*>>{
             {"  ## Título\r\n\n> cita\n", "Título\n\ncita"},
             {"- uno\n* **dos** y `tres` __más__", "• uno\n• dos y tres más"},
             {"ve a [la web](http://a.b) ya", "ve a la web ya"},
             {"a\n![foto](f.png)\nb", "a\n\nb"},
             {"un [corchete y otro](sin cerrar", "un [corchete y otro](sin cerrar"}}) {
        EXPECT_EQ(texto_para_leer(guion), leido);
    }
}

struct TeleprompterTest : ConProyecto {
    TeleprompterTest() {
        editar(sesion, [](Proyecto& proyecto) { proyecto.guion = "Hola"; });
    }

    Teleprompter teleprompter{sesion, Ajustes(config)};
};

TEST_F(TeleprompterTest, ItOpensWithTheRecordingPanelUnlessItWasClosedInThatProject) {
    // The list is full at 300, so closing one more pushes an old one out and the count stays.
    // Opening it again takes this project off, which leaves 299.
    config.guiones_cerrados.assign(300, "/otro.tovel");
    teleprompter.avanzar(0, true, false);
    EXPECT_TRUE(teleprompter.abierto());
    teleprompter.mostrar(false);
    EXPECT_EQ(config.guiones_cerrados.size(), 300);
    EXPECT_EQ(escritorio::Config::cargar().guiones_cerrados.back(), ruta);

    bien(sesion.abrir(ruta));
    teleprompter.avanzar(0, true, false);
    EXPECT_FALSE(teleprompter.abierto());
    teleprompter.mostrar(true);
    EXPECT_EQ(config.guiones_cerrados.size(), 299);
}

TEST_F(TeleprompterTest, ItScrollsOnlyWhileRecordingAndNeverJumps) {
    // The first call only sets the time. The next .125 seconds give 5, a speed of 40 a second. The
    // 2.875 seconds after that add 10 and not 115, as one step counts for .25 seconds at most.
    teleprompter.avanzar(5, true, true);
    teleprompter.avanzar(5.125, true, true);
    EXPECT_EQ(teleprompter.desplazamiento, 5);
    teleprompter.avanzar(8, true, true);
    teleprompter.avanzar(9, true, false);
    EXPECT_EQ(teleprompter.desplazamiento, 15);
}

TEST_F(TeleprompterTest, WhatWasTypedIsKeptButAnUntouchedDraftChangesNothing) {
    teleprompter.empezar_edicion();
    editar(sesion, [](Proyecto& proyecto) { proyecto.guion = "Del agente"; });
    *teleprompter.borrador() += "\n";
    // A line break at the end doesn't count as a change, so the agent's text wins.
    teleprompter.terminar_edicion();
    EXPECT_EQ(teleprompter.texto(), "Del agente");

    teleprompter.empezar_edicion();
    *teleprompter.borrador() = " Mío ";
    // Closing while the draft is open must save it, trimmed.
    sesion.cerrar();
    EXPECT_EQ(bien(Proyecto::cargar(ruta)).guion, "Mío");
}

}  // namespace
}  // namespace tovel::app
