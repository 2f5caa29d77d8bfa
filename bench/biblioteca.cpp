// usa: conductor
// A frame must cost the same whatever the size of the library. The driver's window does not
// rasterise, so these are the times of the editor's own work.

#include "conductor/editor.hpp"
#include "medir.hpp"

using namespace tovel;

namespace {

// Compares a library of 200 files with one of 20,000, so that a frame whose cost grows with the
// library shows up as a ratio. Each size gets its own folder, project and editor; the editor's tab
// is timed first, then the library page after clicking through to it. The scan time is reported by
// itself, without a limit.
struct Milisegundos {
    double escaneo, pagina, pestana;
};

Milisegundos medir_con(int archivos) {
    const Ruta raiz = apoyo::carpeta() / std::to_string(archivos);
    // The files spread over 100 folders: 2 in each for 200 files, 200 in each for 20,000.
    for (int i = 0; i < archivos; ++i)
        apoyo::escribir(raiz / fmt::format("Library/{}/Toma {}.png", i % 100, i), "");
    apoyo::bien(proyecto::Proyecto::nuevo("Demo").guardar(raiz / "demo.tovel"));

    apoyo::Editor editor({.abrir = raiz / "demo.tovel", .ajustar = [&](auto& config) {
                              config.bibliotecas = {raiz / "Library"};
                              config.panel_editor = escritorio::PanelEditor::library;
                          }});
    const auto cuadro = [&](const char* buscador) {
        editor.rellenar(buscador, "toma png");
        editor.control("Toma 0.png");
        // Each run draws ten frames, so milliseconds a frame are the seconds times 1000 / 10.
        return medir::segundos(20, [&] { editor.cuadros(10); }) * 100;
    };
    const double pestana = cuadro("buscar_en_library");
    editor.clic("app-pestana-biblioteca");
    editor.clic("biblioteca-orden-nombre");
    editor.clic("Toma 0.png");
    // Braces evaluate from left to right in the order of the fields, and the page is timed here,
    // after the clicks that open it.
    return {static_cast<double>(editor.servicios().biblioteca.indice().ms), cuadro("buscar"),
            pestana};
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const Milisegundos pocos = medir_con(200);
    const Milisegundos muchos = medir_con(20'000);
    medir::dato("Scanning a library of 20,000 files", muchos.escaneo, "ms");
    medir::dato("A frame of the library page, 20,000 files", muchos.pagina, "ms");
    medir::como_mucho("  against 200 files", muchos.pagina / pocos.pagina, 2, "x");
    medir::dato("A frame of the editor's Library tab, 20,000 files", muchos.pestana, "ms");
    medir::como_mucho("  against 200 files", muchos.pestana / pocos.pestana, 2, "x");
}
