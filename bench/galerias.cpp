// usa: conductor
// A frame with a gallery in view. The engine draws the previews; the window is not rasterised.

#include "conductor/editor.hpp"
#include "medir.hpp"

int main() {
    using namespace tovel;
    using escritorio::PanelEditor;
    const apoyo::Entorno entorno;
    const Ruta ruta = apoyo::carpeta() / "galerias.tovel";
    apoyo::bien(proyecto::Proyecto::nuevo("galerias").guardar(ruta));
    apoyo::Editor editor({.abrir = ruta});

    const auto ms_por_cuadro = [&](PanelEditor panel) {
        editor.servicios().config.panel_editor = panel;
        editor.cuadros(40);
        int cuadros = 0;
        const auto inicio = base::Reloj::now();
        for (; base::segundos_desde(inicio) < 4.4; ++cuadros) editor.cuadros();
        return base::segundos_desde(inicio) * 1000 / cuadros;
    };
    medir::como_mucho("frame with the transitions playing", ms_por_cuadro(PanelEditor::efectos), 33,
                      "ms");
    medir::como_mucho("frame with the titles at rest", ms_por_cuadro(PanelEditor::titulos), 16,
                      "ms");
}
