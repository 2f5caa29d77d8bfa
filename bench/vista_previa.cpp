// usa: app conductor; programas: tovel-app
//
// The whole editor, rasterised in software, plays a 1080p30 take: whole, and with half a second cut
// out after every two. A frame is dropped unless the window showed it, final, during its own turn.
// Then the editor, as the program it is, plays an edit of a hundred cuts of the take, beside a bare
// player that shows the take at the size of the editor's picture, the two taking turns.

#include <csignal>
#include <ctime>
#include <set>
#include <thread>

#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "app/app.hpp"
#include "conductor/pantalla.hpp"
#include "escritorio/config.hpp"
#include "importar/sondear.hpp"
#include "medir.hpp"
#include "ui/anfitrion.hpp"

using namespace tovel;
using apoyo::bien;

namespace {

constexpr int segundos = 30;
constexpr int fps = 30;

/// `trozos` clips of `largo` seconds, with `hueco` seconds of the take left out after each.
Ruta crear_proyecto(const Ruta& toma, int trozos, double largo, double hueco) {
    auto proyecto = proyecto::Proyecto::nuevo("toma");
    const auto medio = proyecto.anadir_medio(bien(importar::tipo_de_medio(toma)));
    for (int i = 0; i < trozos; ++i) {
        bien(proyecto::edicion::anadir_clip_al_final(
            proyecto, "v1", proyecto::Clip::de_medio(medio, i * (largo + hueco), largo)));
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

Ruta crear_proyecto(const Ruta& toma, int trozos) {
    return crear_proyecto(toma, trozos, static_cast<double>(segundos) / trozos, .5);
}

/// The editor's picture in a 1500×900 window, in pixels.
constexpr int ancho_de_la_imagen = 810, alto_de_la_imagen = 456;
constexpr int vueltas = 3;
constexpr auto arranque = std::chrono::seconds(6);
constexpr double medida = 15;

/// Share of a core that a program takes, once it has been playing for a while.
double mientras_suena(const plataforma::Comando& comando, bool es_el_editor) {
    auto programa = bien(plataforma::Proceso::lanzar(comando));
    std::this_thread::sleep_for(arranque);
    if (es_el_editor) medir::pulsar_en_el_editor("space");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double antes = medir::procesador_de(programa.id());
    std::this_thread::sleep_for(std::chrono::duration<double>(medida));
    const double gastado = medir::procesador_de(programa.id()) - antes;
    kill(static_cast<pid_t>(programa.id()), SIGTERM);
    programa.esperar({.plazo = std::chrono::seconds(10)});
    return 100 * gastado / medida;
}

/// A player of the system's, else a bare decode-and-show of the same libraries, at that size.
plataforma::Comando reproductor_desnudo(const Ruta& toma) {
    const std::string tamano = fmt::format("{}x{}", ancho_de_la_imagen, alto_de_la_imagen);
    if (bien(plataforma::ejecutar({"sh", {"-c", "command -v mpv"}})).bien()) {
        return {"mpv",
                {"--no-config", "--really-quiet", "--loop-file=inf", "--geometry=" + tamano,
                 "--ao=pulse", toma.string()}};
    }
    return {"ffplay",
            {"-loglevel", "quiet", "-loop", "0", "-x", std::to_string(ancho_de_la_imagen), "-y",
             std::to_string(alto_de_la_imagen), toma.string()}};
}

void junto_a_un_reproductor(const Ruta& toma) {
    auto config = escritorio::Config::cargar();
    config.modo_ia = false;
    bien(config.guardar());
    const Ruta proyecto = crear_proyecto(toma, 100, .4, .2);
    const plataforma::Comando editor{apoyo::programa("tovel-app"), {proyecto.string()}};
    const plataforma::Comando desnudo = reproductor_desnudo(toma);
    std::vector<double> suyo, del_otro;
    const double carga = medir::carga();
    for (int i = 0; i < vueltas; ++i) {
        suyo.push_back(mientras_suena(editor, true));
        del_otro.push_back(mientras_suena(desnudo, false));
    }
    std::ranges::sort(suyo);
    std::ranges::sort(del_otro);
    const auto mediana = [](const std::vector<double>& valores) {
        return valores[valores.size() / 2];
    };
    medir::dato(fmt::format("editor playing 100 cuts, 1080p30: share of a core, least"), suyo[0],
                "%");
    medir::dato("  median", mediana(suyo), "%");
    medir::dato(fmt::format("bare {} at {}x{}: share of a core, least", desnudo.programa.string(),
                            ancho_de_la_imagen, alto_de_la_imagen),
                del_otro[0], "%");
    medir::dato("  median", mediana(del_otro), "%");
    medir::dato("editor / bare player, least", suyo[0] / del_otro[0], "x");
    medir::como_mucho("editor / bare player, median", mediana(suyo) / mediana(del_otro), 1.2, "x");
    medir::dato("  the machine's load, over the last minute, before", carga, "tasks");
    medir::dato("  the machine's load, over the last minute, after", medir::carga(), "tasks");
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    apoyo::poner_variable("LIBGL_ALWAYS_SOFTWARE", "1");
    const apoyo::Pantalla pantalla(1500, 900);
    const apoyo::ServidorDeSonido sonido;
    const Ruta toma = apoyo::ffmpeg(
        "-f lavfi -i testsrc2=s=1920x1080:r=30:d=62 -f lavfi -i sine=d=62 -c:v libx264 -preset "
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
    junto_a_un_reproductor(toma);
}
