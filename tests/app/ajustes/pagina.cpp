/*
 * Checks that a changed setting takes effect in the running editor, reaches the configuration on
 * disk and survives files that cannot be read or written. The first test works on the settings
 * object directly, and the others go through the page's controls. Most of them then load the
 * configuration afresh, so that what they compare is what was saved and not what the editor holds
 * in memory.
 */
#include "apoyo/sonido.hpp"
#include "app/nucleo/ajustes.hpp"
#include "audio/salida.hpp"
#include "conductor/editor.hpp"
#include "ui/estilo.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;
using escritorio::Config;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Ajustes, AFailedSaveIsToldOnceUntilASaveWorksAndTheSettingHolds) {
    Config config;
    Mensajes mensajes;
    Ajustes ajustes{config, &mensajes};
    EXPECT_TRUE(ajustes.poner(&Config::idioma, std::string("en")));
    EXPECT_EQ(mensajes.estado(), std::nullopt);

    // The byte 0xFF never occurs in UTF-8, and a path holding it makes the save fail. The value
    // stays in the configuration all the same, so the next change, though harmless in itself,
    // fails to save too.
    EXPECT_FALSE(ajustes.poner(&Config::carpeta_proyectos, Ruta("/\xFF")));
    ASSERT_TRUE(mensajes.estado());
    EXPECT_TRUE(mensajes.estado()->error);
    EXPECT_THAT(mensajes.estado()->texto, HasSubstr("No se pudieron guardar los ajustes"));
    mensajes.informar("otra cosa");
    // The copy shares the record that the failure was already told, so its own failure leaves
    // "otra cosa" on show.
    Ajustes otra = ajustes;
    EXPECT_FALSE(otra.cambiar([](Config& cambiada) { cambiada.medios_lista = true; }));
    EXPECT_EQ(mensajes.estado()->texto, "otra cosa") << "told once, by every copy";
    EXPECT_TRUE(config.medios_lista);

    // A good path replaces the bad one, and this save also carries the medios_lista change that
    // could not be written before.
    EXPECT_TRUE(ajustes.poner(&Config::carpeta_proyectos, Ruta("/p")));
    EXPECT_TRUE(Config::cargar().medios_lista);
    EXPECT_FALSE(ajustes.poner(&Config::carpeta_proyectos, Ruta("/\xFF")));
    EXPECT_TRUE(mensajes.estado()->error) << "a new failure after a save that worked";
}

TEST(Ajustes, ListsThatCouldNotBeReadAreToldAtTheStart) {
    // A number stands where a list is expected. The file has to be there before the editor starts,
    // since the notice belongs to the start.
    const Ruta lista =
        apoyo::escribir(apoyo::carpeta_datos() / "proyectos.json", R"({"extra": 5})");
    Editor editor;
    editor.capturar("proyectos-ilegibles");
    ASSERT_TRUE(editor.servicios().mensajes.estado());
    const std::string aviso = editor.servicios().mensajes.estado()->texto;
    EXPECT_THAT(aviso, HasSubstr("no se pudieron leer extra"));
    EXPECT_THAT(aviso, HasSubstr(lista.string() + ".ilegible"));
}

TEST(Ajustes, ALanguageShowsAtOnceAndIsRemembered) {
    Editor editor;
    editor.clic("app-pestana-ajustes");
    editor.capturar("ajustes");
    editor.clic("idioma");
    editor.clic("idioma:en");
    EXPECT_EQ(editor.control("app-pestana-ajustes").texto, "Settings");
    EXPECT_EQ(Config::cargar().idioma, "en");
}

TEST(Ajustes, AThemeChangeKeepsTheFilesCommentsAndShortcuts) {
    const Ruta archivo = apoyo::escribir(
        apoyo::carpeta_datos() / "tema.toml",
        "# mío\nbase = \"oscuro\"\n\n[atajos]\ndividir = \"Ctrl+B\"  # a mi gusto\n");
    Editor editor({.idioma = "en", .tamano = {1280, 720}});
    editor.clic("app-pestana-ajustes");
    editor.clic("ajustes-tema-claro");
    EXPECT_FALSE(ui::estilo().oscuro);
    EXPECT_THAT(
        apoyo::leer(archivo),
        testing::AllOf(HasSubstr("# mío\n"), HasSubstr("dividir = \"Ctrl+B\"  # a mi gusto")));
    EXPECT_EQ(editor.control("atajo:dividir").texto, "Ctrl+B");
    editor.clic("indice:ajustes-cuentas");
    editor.capturar("ajustes-cuentas");

    // 0xF1 opens a multibyte UTF-8 sequence and "o" cannot continue it, so the file is not valid
    // text.
    apoyo::escribir(archivo, "# se\xF1or");
    editor.clic("ajustes-tema-negro");
    EXPECT_EQ(apoyo::leer(archivo), "# se\xF1or") << "a file that cannot be read is not replaced";
    EXPECT_TRUE(editor.se_lee("tema.toml"));
}

TEST(Ajustes, ShuttleSpeedsStayInOrderAndTheOutputIsChosen) {
    // Declared before the editor so that it is destroyed after it.
    const apoyo::ServidorDeSonido sonido;
    Editor editor({.ajustar = [](Config& config) { config.shuttle = {1, 2, 4}; }});
    editor.clic("app-pestana-ajustes");
    // The comma is taken as a decimal point. As 1 survives, 6.5 has replaced 2 or 4. The added
    // speed is 13, twice the highest, and the removal takes out whichever of 2 and 4 was left.
    editor.rellenar("velocidad", "6,5");
    editor.tecla("Enter");
    editor.clic("ajustes-shuttle-anadir");
    editor.clic("quitar_velocidad");
    EXPECT_THAT(Config::cargar().shuttle, ElementsAre(1, 6.5, 13));

    editor.clic("salida_audio");
    editor.clic("Altavoz");
    EXPECT_EQ(Config::cargar().salida_audio, "Altavoz");
    EXPECT_EQ(audio::salida_elegida().nombre, "Altavoz");
}

TEST(Ajustes, BoxesAreSavedAndAnUnpluggedOutputStaysChosen) {
    Editor editor({.ajustar = [](Config& config) { config.salida_audio = "Cascos"; }});
    editor.clic("app-pestana-ajustes");
    editor.control("ajustes-audio-falta");
    editor.clic("ajustes-modo-ia-activo");
    editor.clic("ajustes-avisos-sonido");
    const Config guardada = Config::cargar();
    EXPECT_EQ(guardada.modo_ia, true);
    EXPECT_FALSE(guardada.avisos.sonido);
    EXPECT_EQ(guardada.salida_audio, "Cascos");
}

TEST(Ajustes, TheIndexFollowsAClickAndThenTheScroll) {
    Editor editor;
    editor.clic("app-pestana-ajustes");
    editor.clic("indice:ajustes-tienda");
    editor.cuadros(3);
    EXPECT_TRUE(editor.control("indice:ajustes-tienda").elegido);
    // The click left the pointer on the index, so it is moved away before the wheel turns.
    editor.mover({1450, 400});
    editor.rueda(-200);
    EXPECT_TRUE(editor.esperar([&] { return editor.buscar("indice:ajustes-atajos")->elegido; }));
}

}  // namespace
}  // namespace tovel::app
