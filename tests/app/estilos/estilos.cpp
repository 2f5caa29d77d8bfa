/*
 * Checks how style packages are imported, shown, used and removed, where their files end up, and
 * how a style shapes a new project. One helper writes a package to disk and another a saved
 * project with the styles panel open; most tests import the first into the second through the
 * folder dialog. The last test builds the styles object without a window and follows its effects
 * through the session, the messages and a signal.
 */
#include <filesystem>

#include "apoyo/medios.hpp"
#include "conductor/editor.hpp"
#include "ui/sistema.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using apoyo::Editor;
using testing::HasSubstr;

// Writes a package and returns its absolute path. The manifest mixes full and awkward entries:
// "#2ee" is a short colour, "red" is no hex value, "o.ttf" is not written here, and "Cierre" has
// no end.
Ruta paquete_de_estilo(const Ruta& carpeta) {
    apoyo::escribir(carpeta / "estilo.json", R"({
        "formato": "tovel-estilo", "version": 1, "id": "neon", "nombre": "Neón nocturno",
        "descripcion": "Fondos oscuros, rótulos de neón y cortes al ritmo de la voz.",
        "autor": "Ana", "lienzo": "9 : 16", "licencia": "CC BY", "etiquetas": ["noche", "short"],
        "paleta": [{"nombre": "Noche", "hex": "#120b2e"}, {"nombre": "Rosa", "hex": "#ff3d9a"},
                   {"nombre": "Cian", "hex": "#2ee"}, {"nombre": "Mal", "hex": "red"}],
        "fuentes": [{"familia": "Inter", "uso": "textos"}, {"familia": "Otra", "archivo": "o.ttf"}],
        "estructura": [{"nombre": "Gancho", "desde": 0, "hasta": 3.5, "que": "Una pregunta."},
                       {"nombre": "Cierre", "desde": 12}],
        "recetas": [{"nombre": "Fondo", "tipo": "imagen", "prompt": "calle mojada de noche"}]})");
    apoyo::escribir(carpeta / "ESTILO.md", "# Reglas\n\nUn solo **acento** por plano.\n");
    return apoyo::carpeta() / carpeta;
}

Editor::Opciones en_estilos() {
    const Ruta ruta = apoyo::carpeta() / "demo.tovel";
    apoyo::bien(proyecto::Proyecto::nuevo("Demo").guardar(ruta));
    return {.abrir = ruta, .ajustar = [](escritorio::Config& config) {
                config.panel_editor = escritorio::PanelEditor::estilos;
                // The library lies inside the test's folder, so a test can look for installed
                // files under the relative path "library".
                config.bibliotecas = {apoyo::carpeta() / "library"};
            }};
}

TEST(Estilos, AStyleIsImportedUsedAndRemoved) {
    const Ruta paquete = paquete_de_estilo("descargas/neon");
    apoyo::escribir(paquete / "escenas/portada.html", "<p>Hola</p>");
    apoyo::crear_imagen(paquete / "escenas/portada.png", "purple", 90, 160);
    apoyo::crear_video(paquete / "demo.mp4");
    Editor editor(en_estilos());
    EXPECT_TRUE(editor.hay("estilos-vacio"));
    // A file that is no zip archive has to end in a message. The import does not finish within the
    // drop, hence the wait.
    editor.soltar_archivos({apoyo::escribir("roto.zip", "no")}, {700, 400});
    ASSERT_TRUE(
        editor.esperar([&] { return editor.mensaje().starts_with("No se pudo importar"); }));

    // The answer is queued first because the click opens the folder dialog.
    editor.responder({paquete});
    editor.clic("estilos-importar-carpeta");
    editor.clic("estilos-usar");
    EXPECT_EQ(editor.guardado().estilo, "neon");
    // The package has no portada.png at its root, just one in escenas, so the installed cover
    // comes from the import.
    EXPECT_TRUE(plataforma::es_archivo("library/estilos/neon/portada.png"));
    editor.capturar("estilo-detalle");
    editor.clic("estilos-ver-reglas");
    EXPECT_TRUE(editor.hay("estilos-reglas-copiar-ruta"));
    editor.control("estilos-fuentes");
    editor.clic("color:#ff3d9a");
    // A click on a colour of the palette copies its hex value.
    EXPECT_EQ(ui::texto_del_portapapeles(), "#ff3d9a");
    editor.rueda(-30);
    editor.control("escena:portada");
    editor.capturar("estilo-reglas");

    editor.clic("estilos-volver");
    EXPECT_TRUE(editor.hay("estilo:neon"));
    editor.capturar("estilos");
    // The style's canvas is 9 : 16, so the horizontal filter leaves nothing to list.
    editor.clic("estilos-lienzo-horizontal");
    EXPECT_TRUE(editor.hay("estilos-vacio-filtro"));
    editor.clic("editor-pestana-titulos");
    EXPECT_EQ(editor.control("editor-estilo-etiqueta").texto, "Estilo: Neón nocturno");
    editor.clic("editor-estilo-etiqueta");
    editor.clic("estilos-quitar");
    // Removing the style also clears it from the project that was using it.
    EXPECT_EQ(editor.guardado().estilo, std::nullopt);
}

// Without a library a style goes into the project's folder, where a planted link must not lead it
// elsewhere.
TEST(Estilos, AStyleNeverGoesOutThroughALinkInTheProjectsFolder) {
    const Ruta paquete = paquete_de_estilo("descargas/neon");
    const Ruta ruta = apoyo::carpeta() / "p/demo.tovel";
    bien(plataforma::crear_carpetas("fuera"));
    bien(plataforma::crear_carpetas("p"));
    bien(proyecto::Proyecto::nuevo("Demo").guardar(ruta));
    // A link's target is resolved from the folder that holds the link: from p, "../fuera" is the
    // folder fuera beside it.
    std::filesystem::create_symlink("../fuera", "p/estilos");
    Editor editor({.abrir = ruta, .ajustar = [](escritorio::Config& config) {
                       config.panel_editor = escritorio::PanelEditor::estilos;
                       // With no library, the import has to go through p/estilos, which is the
                       // link.
                       config.bibliotecas = {};
                   }});
    editor.responder({paquete});
    editor.clic("estilos-importar-carpeta");
    ASSERT_TRUE(
        editor.esperar([&] { return editor.mensaje().starts_with("No se pudo importar"); }));
    EXPECT_THAT(editor.mensaje(), HasSubstr("un enlace lleva a otro sitio"));
    // The message alone would not show that nothing was written before the refusal; the empty
    // folder does.
    EXPECT_TRUE(std::filesystem::is_empty("fuera"));
}

TEST(Estilos, TheRulesKeepTheirSizeWhereThereIsRoomAndLeaveTheTopBarInView) {
    for (const ui::Punto tamano : {ui::Punto{1280, 720}, ui::Punto{1500, 900}}) {
        SCOPED_TRACE(tamano.y);
        // The height is part of both the package's and the library's folder, so the second round
        // does not start with the style installed by the first.
        const Ruta paquete = paquete_de_estilo(fmt::format("descargas/neon-{}", tamano.y));
        auto opciones = en_estilos();
        opciones.tamano = tamano;
        // The earlier function is captured by copy, because this one replaces it in opciones. It
        // runs first; called last, it would put the shared library back.
        opciones.ajustar = [=, ajustar = opciones.ajustar](escritorio::Config& config) {
            ajustar(config);
            config.bibliotecas = {apoyo::carpeta() / fmt::format("library-{}", tamano.y)};
        };
        Editor editor(opciones);
        editor.responder({paquete});
        editor.clic("estilos-importar-carpeta");
        editor.clic("estilos-ver-reglas");
        const ui::Rect reglas = editor.control("estilos-reglas-titulo_ventana").rect;
        // The rules window has to start below the top bar and end inside the editor, whatever the
        // height.
        EXPECT_GE(reglas.min.y, editor.control("editor-abrir").rect.max.y);
        EXPECT_LE(reglas.max.y, tamano.y);
        // At 900 there is room for the full 620. At 720 just the limits above are required, so the
        // window may shrink.
        if (tamano.y == 900) {
            EXPECT_EQ(reglas.alto(), 620);
        }
        editor.capturar(fmt::format("estilo-reglas-{}", tamano.y));
    }
}

TEST(Estilos, AReferenceShapesOnlyAnEmptyProject) {
    paquete_de_estilo("estilos/neon");
    Mensajes mensajes;
    Sesion sesion(mensajes);
    Peticiones peticiones;
    Trabajos trabajos;
    const escritorio::Config config;
    Estilos estilos(sesion, mensajes, peticiones, trabajos, config);
    std::string referencia;
    // Connected before the call, so that the id is caught when the signal fires.
    peticiones.grabar_con_referencia.conectar([&](const std::string& id) { referencia = id; });
    // en_estilos() is called for the project it saves as well as for the path it returns.
    apoyo::bien(sesion.abrir(*en_estilos().abrir));
    estilos.refrescar();

    estilos.grabar_con_referencia("neon");
    EXPECT_EQ(referencia, "neon");
    EXPECT_EQ(sesion.proyecto().ajustes.alto, 1920U);
    // The script is built from the manifest: "Gancho" runs from 0 to 3.5 and gives "(0–3,5 s)" and
    // its text, while "Cierre", with no end and no text, gives a bare heading.
    EXPECT_EQ(sesion.proyecto().guion,
              "# Neón nocturno\n\nSigue la estructura de la referencia: cada tramo, con tus "
              "palabras.\n\n## Gancho (0–3,5 s)\nUna pregunta.\n\n## Cierre\n");

    // One undo takes back the shaping, height included. The edit then gives the project a script
    // and a clip of its own, so it no longer counts as empty.
    sesion.deshacer();
    ASSERT_TRUE(sesion.editar("", [](proyecto::Proyecto& p) {
        p.guion = "El mío";
        return sin_valor(p.anadir_clip("s1", proyecto::Clip::de_texto("Hola", 1)));
    }));
    estilos.grabar_con_referencia("neon");
    EXPECT_THAT(mensajes.estado()->texto, HasSubstr("Graba siguiendo «Neón nocturno»"));
    // 1080 is the height from before the first call: the second one still starts the recording but
    // changes neither the canvas nor the script.
    EXPECT_EQ(sesion.proyecto().ajustes.alto, 1080U);
    EXPECT_EQ(sesion.proyecto().guion, "El mío");
}

}  // namespace
}  // namespace tovel::app
