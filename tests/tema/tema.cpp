/*
 * Checks how theme text in TOML becomes a `Tema`, how a style is derived from it, and how a base
 * switch rewrites the text itself. The `Theme` tests work on strings, with `bien` taking the value
 * out of a result and `error_de` its message. The `LiveTheme` tests put the same steps behind a
 * `TemaVivo`, which reads a file on disk and is told to look at it again through `revisar`. There
 * the order matters: write the file, call `revisar`, then look at the theme, the message and the
 * shortcuts.
 */
#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::tema {
namespace {

using apoyo::bien;
using apoyo::error_de;
using testing::HasSubstr;
using testing::Optional;

TEST(Theme, AFileNeedsOnlyWhatItChanges) {
    EXPECT_EQ(bien(Tema::desde_toml("")), Tema::oscuro());

    // Starts from the light theme because a file's `base` chooses what fills the keys it leaves
    // out. The root `tamano` and `colores.extra` belong to nothing the theme knows, so they must
    // leave no trace. A colour is kept as written, spaces included, a lone 'N' becomes a list of
    // one, and an empty list stays as an entry of its own.
    Tema esperado = Tema::incluido(Base::claro);
    esperado.colores.pistas.audio = " #FF8A3D80 ";
    esperado.tipografia.tamano = 48;
    esperado.atajos = {{"dividir", {}}, {"nota", {"N"}}};
    EXPECT_EQ(bien(Tema::desde_toml("base = 'claro'\ntamano = 5\ntipografia.tamano = 48\n"
                                    "colores = { extra = 1, pistas.audio = ' #FF8A3D80 ' }\n"
                                    "[atajos]\ndividir = []\nnota = 'N'")),
              esperado);
}

TEST(Theme, ReportsTheFirstProblem) {
    // Each text is paired with a fragment its error must contain. The case with both a size of 2
    // and a bad colour fixes the order of the checks: the colour is reported, although the size is
    // written first. The long dotted keys must end in an error and not exhaust the stack.
    const std::pair<std::string, std::string> casos[] = {
        {"\nnombre = \"sin cerrar", "line 2"},
        {"base = 'Claro'", "base «Claro»: usa «oscuro», «negro» o «claro»"},
        {"base = 2", "base: invalid type"},
        {"colores = 'rojo'", "struct Colores"},
        {"espaciado.densidad = 'densa'", "`compacta`, `normal`, `amplia`"},
        {"atajos.dividir = ['S', 5]", "data did not match any variant of untagged enum Teclas"},
        {"tipografia.tamano = 2\ncolores.pistas.video = '#f83'",
         "colores.pistas.video = «#f83»: usa #rrggbb o #rrggbbaa"},
        {"colores.fondo = '#+1+2+3'", "colores.fondo"},
        {"tipografia.tamano = 48.5", "tipografia.tamano = 48.5: entre 6 y 48"},
        {"tipografia.tamano = nan", "tipografia.tamano = NaN: entre 6 y 48"},
        {base::unir(std::vector<std::string>(100'000, "a"), ".") + " = 1", "nested too deeply"},
        {"x = { " + base::unir(std::vector<std::string>(300, "a"), ".") + " = 1 }",
         "line 1: nested too deeply"},
        {"\n[" + base::unir(std::vector<std::string>(300, "a"), ".") + "]", "line 2: nested"},
    };
    for (const auto& [texto, error] : casos) {
        EXPECT_THAT(error_de(Tema::desde_toml(texto)), HasSubstr(error));
    }
}

// Only the dots that join the parts of a key nest tables: those of texts, comments and numbers
// are any number.
TEST(Theme, DotsOutsideKeysAreNoNesting) {
    // 500 dots are more than the 300 key parts refused above, so counting dots blindly would
    // reject these texts.
    const std::string puntos(500, '.');
    const std::string numeros = base::unir(std::vector<std::string>(300, "1.5"), ", ");
    for (const std::string& texto :
         {"# " + puntos + "\nbase = 'claro'", "base = 'claro' # " + puntos,
          "nombre = \"" + puntos + "\"\nbase = 'claro'", "nombre = '" + puntos + "'",
          "nombre = \"\"\"\n" + puntos + "\n\"\"\"", "lista = [" + numeros + "]",
          "\"" + puntos + "\" = 1"}) {
        EXPECT_TRUE(Tema::desde_toml(texto)) << texto.substr(0, 40);
    }
}

TEST(Theme, DerivesTheWidgetsStyle) {
    // Colours are held with alpha already multiplied in: red 255 at alpha 128 gives 255 * 128 /
    // 255 = 128.
    EXPECT_EQ(leer_color("#ff000080"), (Color{128, 0, 0, 128}));
    EXPECT_EQ(leer_color(" \t#FF8A3D "), (Color{255, 138, 61, 255}));
    for (const char* texto : {"ff8a3d", "#f83", "##ff8a3d", "#ff8a3", "#+f+8+3"})
        EXPECT_FALSE(leer_color(texto)) << texto;
    // Packing takes the alpha back out, so red returns to 0xFF in the lowest byte, with alpha 0x80
    // in the highest.
    EXPECT_EQ(leer_color("#ff000080")->empaquetado(), 0x800000FFu);

    const Estilo oscuro = estilo_de(Tema::oscuro());
    // Premultiplied too: red equals alpha in this colour and the next, so both are one full-red
    // tone at about 45 % and 70 %.
    EXPECT_EQ(oscuro.seleccion, (Color{115, 60, 32, 115}));
    EXPECT_EQ(oscuro.borde_encima, (Color{179, 93, 50, 179}));
    EXPECT_EQ(oscuro.relleno_pulsado, (Color{74, 74, 74, 255}));

    const Estilo claro = estilo_de(
        bien(Tema::desde_toml("base = 'claro'\nespaciado = {densidad = 'amplia', redondeo = 30}")));
    EXPECT_EQ(claro.relleno_encima, (Color{214, 214, 214, 255}));
    // The file asks for 30 and is accepted, but the style carries no more than 24.
    EXPECT_EQ(claro.redondeo, 24);
    EXPECT_EQ(claro.relleno_boton.x, 12);
}

TEST(Theme, SwitchingBaseChangesOnlyTheValues) {
    const std::string original(texto_incluido(Base::oscuro));
    const std::string claro = bien(con_colores_de(original, Base::claro));
    // The whole line is compared, so the spacing and the comment after the value must survive the
    // edit.
    EXPECT_THAT(claro, HasSubstr("fondo = \"#f5f5f5\"        # detrás de todo\n"));
    // Going back must give the same bytes, which proves that nothing but the values was touched.
    EXPECT_EQ(bien(con_colores_de(claro, Base::oscuro)), original);
}

TEST(Theme, SwitchingBaseAddsWhatIsMissingHoweverTheFileIsWritten) {
    // A comment and a list over two lines, placed after each beginning, that must come through the
    // edit untouched.
    const std::string propio = "[atajos] # míos\nnota = [ 'N',\n 'F2' ]";
    // Each beginning writes colours in another form: none at all, a byte order mark with CRLF, a
    // multiline string before a table, a subtable alone, dotted keys, an inline table, and a mix
    // of table and dotted key. The missing colours have to be added in a place where that form
    // still parses.
    for (const std::string principio : {
             "",
             "\xEF\xBB\xBFnombre = 'ñandú' # él\r\n",
             "nombre = '''\nvarias\nlíneas'''\n[colores] # año\nacento='#123456'#x\n",
             "[colores.pistas]\nvideo = 5\n",
             "colores.fondo = '#111111'\ncolores.pistas.audio = '#111111'\n",
             "colores = { 'ñ' = 1, fondo = '#111111', pistas = {} }\n",
             "[colores]\npistas.video = '#111111'\n",
         }) {
        SCOPED_TRACE(principio);
        const std::string editado = bien(con_colores_de(principio + propio, Base::negro));
        // Equal to the plain black theme but for the shortcut: a colour the text had set, such as
        // '#111111', gives way to that of the new base.
        Tema esperado = Tema::incluido(Base::negro);
        esperado.atajos["nota"] = {"N", "F2"};
        EXPECT_EQ(bien(Tema::desde_toml(editado)), esperado);
        EXPECT_THAT(editado, HasSubstr(propio));
    }
}

TEST(LiveTheme, FollowsItsFileAndClearsAMendedError) {
    const Ruta ruta = apoyo::carpeta_datos() / "tema.toml";
    TemaVivo vivo(ruta);
    // The test has written nothing yet, so the constructor itself put the dark theme's text there.
    EXPECT_EQ(apoyo::leer(ruta), texto_incluido(Base::oscuro));
    EXPECT_FALSE(vivo.revisar());

    apoyo::escribir(ruta,
                    "base = 'claro'\ntipografia = {fuente = 'a.ttf', monoespaciada = '/b'}\n"
                    "[atajos]\nzoom = 'Z'\nagrupar = ['G', 'Ctrl+']\ndividir = []");
    EXPECT_TRUE(vivo.revisar());
    // A relative font path is taken from the theme's folder, while the absolute one below stays as
    // it is.
    EXPECT_EQ(vivo.tema().tipografia.fuente, apoyo::carpeta_datos() / "a.ttf");
    EXPECT_EQ(vivo.tema().tipografia.monoespaciada, "/b");
    EXPECT_EQ(vivo.mensaje(),
              "tema.toml: atajos.agrupar = «Ctrl+» · no hay una acción «zoom». "
              "Esas acciones siguen con sus teclas de siempre.");
    // One bad key discards the whole list: 'G' was valid, yet `agrupar` keeps its default. An
    // empty list is no error and leaves `dividir` without keys.
    EXPECT_EQ(vivo.atajos().texto_de(Accion::agrupar), "Ctrl+G");
    EXPECT_EQ(vivo.atajos().texto_de(Accion::dividir), "");

    apoyo::escribir(ruta, "colores.fondo = '#12'");
    // False here means that no new theme was taken, not that the file is unchanged: the message is
    // set and the light theme from before stays in force.
    EXPECT_FALSE(vivo.revisar());
    EXPECT_THAT(vivo.mensaje(), Optional(HasSubstr(ruta.string() + ": colores.fondo")));
    EXPECT_EQ(vivo.base(), Base::claro);

    apoyo::escribir(ruta, "");
    // An empty file is a valid theme, so it loads, clears the message and brings back the default
    // shortcuts.
    EXPECT_TRUE(vivo.revisar());
    EXPECT_EQ(vivo.mensaje(), std::nullopt);
    EXPECT_EQ(vivo.atajos(), Atajos::por_defecto());
}

TEST(LiveTheme, SwitchingBaseNeverLosesTheFile) {
    // Four ways to be unusable: broken syntax, a wrong type, a value out of range, and a byte that
    // is not UTF-8 even though it sits in a comment.
    for (const std::string roto :
         {"nombre = \"", "colores = 3", "tipografia.tamano = 1", "# se\xF1or"}) {
        TemaVivo vivo(apoyo::escribir("tema.toml", roto));
        vivo.cambiar_base(Base::negro);
        EXPECT_TRUE(vivo.mensaje());
        // The first load failed, so there was no earlier theme to keep and the dark one is used.
        EXPECT_EQ(vivo.base(), Base::oscuro);
        EXPECT_EQ(apoyo::leer("tema.toml"), roto);
    }
    TemaVivo vivo(apoyo::escribir("tema.toml", ""));
    // With the file gone there is nothing to preserve, so the switch may write a new one, which
    // `revisar` then finds.
    apoyo::bien(plataforma::borrar(vivo.ruta()));
    vivo.cambiar_base(Base::negro);
    EXPECT_TRUE(vivo.revisar());
    EXPECT_EQ(vivo.tema(), Tema::incluido(Base::negro));
}

}  // namespace
}  // namespace tovel::tema
