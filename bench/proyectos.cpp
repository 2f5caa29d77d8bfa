// usa: app conductor
// The projects page must stay responsive while it scans, however many projects there are. The
// driver's window does not rasterise, so these are the times of the editor's own work.

#include "app/proyectos/carpetas.hpp"
#include "conductor/editor.hpp"
#include "medir.hpp"

using namespace tovel;

namespace {

struct Milisegundos {
    double escaneo, cuadro, peor_cuadro;
};

Milisegundos medir_con(int proyectos) {
    const Ruta raiz = apoyo::carpeta() / std::to_string(proyectos);
    for (int i = 0; i < proyectos; ++i) {
        const Ruta carpeta = raiz / fmt::format("Proyecto {}", i);
        apoyo::escribir(carpeta / "proyecto.tovel", "");
        for (int toma = 0; toma < 20; ++toma)
            apoyo::escribir(carpeta / fmt::format("grabaciones/{}.wav", toma), "");
    }
    apoyo::Editor editor({.ajustar = [&](auto& config) { config.carpeta_proyectos = raiz; }});
    editor.control("proyectos-cuantos");
    const double cuadro = medir::segundos(20, [&] { editor.cuadros(10); }) * 100;

    editor.clic("volver_a_buscar");
    double peor = 0;
    do {
        peor = std::max(peor, medir::segundos(1, [&] { editor.cuadros(); }));
    } while (!editor.servicios().trabajos.ocioso());
    const double escaneo = medir::segundos(3, [&] { app::proyectos::listar_proyectos(raiz, {}); });
    return {escaneo * 1000, cuadro, peor * 1000};
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const Milisegundos pocos = medir_con(25);
    const Milisegundos muchos = medir_con(500);
    medir::dato("Scanning 500 projects of 21 files", muchos.escaneo, "ms");
    medir::como_mucho("The slowest frame during that scan", muchos.peor_cuadro, 33, "ms");
    medir::dato("A frame of the projects page, 500 projects", muchos.cuadro, "ms");
    medir::como_mucho("  against 25 projects", muchos.cuadro / pocos.cuadro, 2, "x");
}
