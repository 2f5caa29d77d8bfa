#include "conductor/editor.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;

Ruta proyecto_nuevo(const std::string& nombre) {
    const Ruta ruta = apoyo::carpeta() / (nombre + ".tovel");
    apoyo::bien(proyecto::Proyecto::nuevo(nombre).guardar(ruta));
    return ruta;
}

TEST(Marco, TabsAndKeysChangeThePageButTheEditorNeedsAProject) {
    Editor editor;
    editor.clic("app-pestana-ajustes");
    editor.tecla("Ctrl+5");
    EXPECT_EQ(editor.app().pagina(), Pagina::Ajustes);
    EXPECT_FALSE(editor.hay("app-pestana-editor-de"));

    editor.soltar_archivos({proyecto_nuevo("Demo")}, {700, 400});
    EXPECT_EQ(editor.app().pagina(), Pagina::Editor);
    EXPECT_EQ(editor.control("app-pestana-editor-de").texto, "Editor · Demo");
    editor.capturar("editor-vacio");
    editor.tecla("F1");
    EXPECT_EQ(editor.app().pagina(), Pagina::Ayuda);
}

}  // namespace
}  // namespace tovel::app
