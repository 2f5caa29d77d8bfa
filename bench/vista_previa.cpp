// usa: app conductor
//
// The whole editor, rasterised in software, plays a 1080p30 take: whole, and with half a second cut
// out after every two. A frame is dropped unless the window showed it, final, during its own turn.

#include <ctime>
#include <set>

#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "app/app.hpp"
#include "conductor/pantalla.hpp"
#include "importar/sondear.hpp"
#include "medir.hpp"
#include "ui/anfitrion.hpp"

using namespace tovel;
using apoyo::bien;

namespace {

constexpr int segundos = 30;
constexpr int fps = 30;

Ruta crear_proyecto(const Ruta& toma, int trozos) {
    auto proyecto = proyecto::Proyecto::nuevo("toma");
    const auto medio = proyecto.anadir_medio(bien(importar::tipo_de_medio(toma)));
    const double largo = static_cast<double>(segundos) / trozos;
    for (int i = 0; i < trozos; ++i) {
        bien(proyecto::edicion::anadir_clip_al_final(
            proyecto, "v1", proyecto::Clip::de_medio(medio, i * (largo + .5), largo)));
    }
    const Ruta ruta = apoyo::carpeta() / fmt::format("en-{}.tovel", trozos);
    bien(proyecto.guardar(ruta));
    return ruta;
}

struct Pase {
    double perdidos = 0;  ///< Per cent.
    double tardios = 0;   ///< Per cent: the window was drawn in time, but the picture had not come.
    double dibujos_por_segundo = 0;
    double cpu_por_dibujo = 0;  ///< Milliseconds, of all threads.
};

Pase reproducir(const Ruta& proyecto) {
    auto arranque = app::Arranque::preparar();
    arranque.abrir = proyecto.string();
    const auto ventana =
        bien(ui::Anfitrion::abrir({.tamano = {1500, 900}, .tema = arranque.tema.tema()}));
    app::App app(std::move(arranque));
    const auto cuadro = [&] {
        ventana->esperar();
        ventana->cuadro([&] { app.cuadro(); });
    };
    const app::Visor& visor = app.editor().visor();
    while (!visor.al_dia()) cuadro();

    app::Transporte& transporte = app.servicios().transporte;
    std::set<int> dibujados{0};
    std::set<int> vistos{0};
    int dibujos = 0;
    const std::clock_t inicio = std::clock();
    transporte.reproducir();
    for (cuadro(); transporte.reproduciendo(); cuadro()) {
        const int turno = static_cast<int>(transporte.cursor() * fps);
        dibujados.insert(turno);
        if (visor.al_dia()) vistos.insert(turno);
        ++dibujos;
    }
    const double cpu = 1000. * static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
    app.al_salir();
    const auto por_ciento = [](size_t cuadros) { return 100. * cuadros / (segundos * fps); };
    return {100 - por_ciento(vistos.size()), por_ciento(dibujados.size() - vistos.size()),
            static_cast<double>(dibujos) / segundos, cpu / dibujos};
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    apoyo::poner_variable("LIBGL_ALWAYS_SOFTWARE", "1");
    const apoyo::Pantalla pantalla(1500, 900);
    const apoyo::ServidorDeSonido sonido;
    const Ruta toma = apoyo::ffmpeg(
        "-f lavfi -i testsrc2=s=1920x1080:r=30:d=38 -f lavfi -i sine=d=38 -c:v libx264 -preset "
        "veryfast -g 60 -pix_fmt yuv420p",
        "toma.mp4");

    const Pase entera = reproducir(crear_proyecto(toma, 1));
    const Pase cortada = reproducir(crear_proyecto(toma, segundos / 2));
    medir::dato("preview of a whole 1080p30 take: frames dropped", entera.perdidos, "%");
    medir::como_mucho("preview with a cut every 2 s: frames dropped", cortada.perdidos, 1, "%");
    medir::dato("preview with a cut every 2 s: dropped waiting for a decoder", cortada.tardios,
                "%");
    medir::dato("preview with a cut every 2 s: window redraws", cortada.dibujos_por_segundo, "/s");
    medir::dato("preview with a cut every 2 s: CPU for each redraw", cortada.cpu_por_dibujo, "ms");
}
