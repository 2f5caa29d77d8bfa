// usa: conductor
// The editor with nobody at it. The driver's window does not rasterise, so that is left out.

#include <ctime>

#include "conductor/editor.hpp"
#include "medir.hpp"

int main() {
    using namespace tovel;
    const apoyo::Entorno entorno;
    const Ruta ruta = apoyo::carpeta() / "quieto.tovel";
    apoyo::bien(proyecto::Proyecto::nuevo("quieto").guardar(ruta));
    apoyo::Editor editor({.abrir = ruta});

    const auto dejar_pasar = [&](double segundos) {
        int cuadros = 0;
        for (const auto inicio = base::Reloj::now(); base::segundos_desde(inicio) < segundos;
             ++cuadros) {
            editor.anfitrion().esperar();
            editor.cuadros();
        }
        return cuadros;
    };
    dejar_pasar(3);
    constexpr double segundos = 10;
    const std::clock_t antes = std::clock();
    const int cuadros = dejar_pasar(segundos);
    const double cpu = static_cast<double>(std::clock() - antes) / CLOCKS_PER_SEC;
    medir::como_mucho("idle editor, frames a second (the theme's timer is 1)", cuadros / segundos,
                      1.2, "fps");
    medir::como_mucho("idle editor, share of a core", 100 * cpu / segundos, 1, "%");
}
