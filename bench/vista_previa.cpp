// usa: app conductor; programas: tovel-app
//
// The whole editor, rasterised in software, plays a 1080p30 take: whole, and with half a second cut
// out after every two. A frame is dropped unless the window showed it, final, during its own turn.
// Then the editor, as the program it is, plays an edit of a hundred cuts of the take, beside a bare
// player that shows the take at the size of the editor's picture, the two taking turns. The shares
// compared are the programs' own; the X server's, which the display's extensions make differ for
// the same pixels, is printed beside them.

#include <algorithm>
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
#include "plataforma/rutas.hpp"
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
    /// The pictures shown, and those decoded only to decode others from, over those shown.
    double decodificados_por_visto = 0;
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
    const size_t decodificados = visor.decodificados();
    const std::clock_t inicio = std::clock();
    transporte.reproducir();
    for (cuadro(); transporte.reproduciendo(); cuadro()) {
        const int turno = static_cast<int>(transporte.cursor() * fps);
        dibujados.insert(turno);
        if (visor.al_dia()) vistos.insert(turno);
        ++dibujos;
    }
    const double cpu = 1000. * static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
    const double por_visto = static_cast<double>(visor.decodificados() - decodificados) /
                             static_cast<double>(vistos.size());
    app.al_salir();
    const auto por_ciento = [](size_t cuadros) { return 100. * cuadros / (segundos * fps); };
    return {100 - por_ciento(vistos.size()), por_ciento(dibujados.size() - vistos.size()),
            static_cast<double>(dibujos) / segundos, cpu / dibujos, por_visto};
}

Ruta crear_proyecto(const Ruta& toma, int trozos) {
    return crear_proyecto(toma, trozos, static_cast<double>(segundos) / trozos, .5);
}

/// The editor's picture in a 1500×900 window, in pixels.
constexpr int ancho_de_la_imagen = 810, alto_de_la_imagen = 456;
constexpr int vueltas = 3;
constexpr auto arranque = std::chrono::seconds(6);
constexpr double medida = 15;

/// Shares of a core, once a program has been playing for a while: its own, and the X server's
/// meanwhile, which shows what it costs to put its pictures on the screen.
struct Gasto {
    double propio = 0;
    double servidor = 0;
    double decodificando = 0;  ///< The editor's video decoders', of its own.
};

/// The threads that decode the editor's video ahead of the playhead.
constexpr std::string_view decodificadores = "tovel-precarga";

Gasto mientras_suena(const plataforma::Comando& comando, bool es_el_editor, uint32_t servidor) {
    auto programa = bien(plataforma::Proceso::lanzar(comando));
    std::this_thread::sleep_for(arranque);
    if (es_el_editor) medir::pulsar_en_el_editor("space");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double antes = medir::procesador_de(programa.id());
    const double antes_servidor = medir::procesador_de(servidor);
    const double antes_decodificando = medir::procesador_de_hilos(programa.id(), decodificadores);
    std::this_thread::sleep_for(std::chrono::duration<double>(medida));
    const double gastado = medir::procesador_de(programa.id()) - antes;
    const double gastado_servidor = medir::procesador_de(servidor) - antes_servidor;
    const double decodificando =
        medir::procesador_de_hilos(programa.id(), decodificadores) - antes_decodificando;
    kill(static_cast<pid_t>(programa.id()), SIGTERM);
    programa.esperar({.plazo = std::chrono::seconds(10)});
    return {100 * gastado / medida, 100 * gastado_servidor / medida, 100 * decodificando / medida};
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

struct Lado {
    std::string nombre;
    plataforma::Comando comando;
    bool es_el_editor = false;
    std::vector<double> propio, con_el_servidor, decodificando;

    double menor() const { return std::ranges::min(propio); }
    double mediana() const { return mediana_de(propio); }
    static double mediana_de(std::vector<double> valores) {
        std::ranges::sort(valores);
        return valores[valores.size() / 2];
    }
};

/// The editor, beside the bare player, and beside another build of the editor where
/// TOVEL_OTRO_EDITOR names its program: all of them taking turns, under the same load.
void junto_a_un_reproductor(const Ruta& toma, uint32_t servidor,
                            const std::optional<std::string>& otro_editor) {
    auto config = escritorio::Config::cargar();
    config.modo_ia = false;
    bien(config.guardar());
    const Ruta proyecto = crear_proyecto(toma, 100, .4, .2);
    std::vector<Lado> lados{{.nombre = "editor playing 100 cuts, 1080p30",
                             .comando = {apoyo::programa("tovel-app"), {proyecto.string()}},
                             .es_el_editor = true}};
    const plataforma::Comando desnudo = reproductor_desnudo(toma);
    lados.push_back({.nombre = fmt::format("bare {} at {}x{}", desnudo.programa.string(),
                                           ancho_de_la_imagen, alto_de_la_imagen),
                     .comando = desnudo});
    if (otro_editor) {
        lados.push_back({.nombre = "the other editor, " + *otro_editor,
                         .comando = {*otro_editor, {proyecto.string()}},
                         .es_el_editor = true});
    }
    const double carga = medir::carga();
    for (int i = 0; i < vueltas; ++i) {
        for (Lado& lado : lados) {
            const Gasto gasto = mientras_suena(lado.comando, lado.es_el_editor, servidor);
            lado.propio.push_back(gasto.propio);
            lado.con_el_servidor.push_back(gasto.propio + gasto.servidor);
            lado.decodificando.push_back(gasto.decodificando);
        }
    }
    for (const Lado& lado : lados) {
        medir::dato(lado.nombre + ": share of a core, least", lado.menor(), "%");
        medir::dato("  median", lado.mediana(), "%");
        medir::dato("  median, with the X server's share meanwhile",
                    Lado::mediana_de(lado.con_el_servidor), "%");
        // What decoding takes, which the bare player does too, and what the window takes.
        if (lado.es_el_editor) {
            std::vector<double> resto;
            for (size_t i = 0; i < lado.propio.size(); ++i)
                resto.push_back(lado.propio[i] - lado.decodificando[i]);
            medir::dato("  median, of its video decoders", Lado::mediana_de(lado.decodificando),
                        "%");
            medir::dato("  median, of the rest", Lado::mediana_de(resto), "%");
        }
    }
    const Lado& editor = lados[0];
    const Lado& otro = lados[1];
    medir::dato("editor / bare player, least", editor.menor() / otro.menor(), "x");
    medir::como_mucho("editor / bare player, median", editor.mediana() / otro.mediana(), 1.2, "x");
    medir::dato("  median, each with the X server's share",
                Lado::mediana_de(editor.con_el_servidor) / Lado::mediana_de(otro.con_el_servidor),
                "x");
    if (lados.size() > 2) {
        medir::dato("editor / the other editor, least", editor.menor() / lados[2].menor(), "x");
        medir::dato("  median", editor.mediana() / lados[2].mediana(), "x");
    }
    medir::dato("  the machine's load, over the last minute, before", carga, "tasks");
    medir::dato("  the machine's load, over the last minute, after", medir::carga(), "tasks");
}

}  // namespace

int main() {
    // Read before the environment is made the tests' own.
    const auto otro_editor = plataforma::variable_de_entorno("TOVEL_OTRO_EDITOR");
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
    medir::dato("preview of a whole 1080p30 take: pictures decoded for each shown",
                entera.decodificados_por_visto, "");
    medir::dato("preview with a cut every 2 s: pictures decoded for each shown",
                cortada.decodificados_por_visto, "");
    junto_a_un_reproductor(toma, pantalla.id(), otro_editor);
}
