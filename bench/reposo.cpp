// usa: conductor; programas: tovel-app
//
// The editor with nobody at it: the whole program in a real window on a private X server, with an
// empty project and with one of a hundred clips, before anything played and after five seconds of
// playing and a pause, as the processor time that it and the server take.
#include <csignal>
#include <thread>

#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "conductor/pantalla.hpp"
#include "escritorio/config.hpp"
#include "medir.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/modelo.hpp"

using namespace tovel;

namespace {

constexpr auto asentarse = std::chrono::seconds(6);
constexpr double segundos = 20;

/// Whether the sound server has a stream that is playing.
bool suena() {
    const auto entradas =
        apoyo::bien(plataforma::ejecutar({"pactl", {"--format=json", "list", "sink-inputs"}}));
    return entradas.salida.find("\"corked\":false") != std::string::npos;
}

void en_reposo(const std::string& que, const Ruta& proyecto, uint32_t servidor,
               bool tras_reproducir = false) {
    auto editor = apoyo::bien(
        plataforma::Proceso::lanzar({apoyo::programa("tovel-app"), {proyecto.string()}}));
    std::this_thread::sleep_for(asentarse);
    if (tras_reproducir) {
        medir::pulsar_en_el_editor("space");
        if (!apoyo::esperar(suena)) throw std::runtime_error("the editor did not play");
        std::this_thread::sleep_for(std::chrono::seconds(5));
        medir::pulsar_en_el_editor("space");
        std::this_thread::sleep_for(asentarse);
    }
    const double suyo = medir::procesador_de(editor.id());
    const double del_servidor = medir::procesador_de(servidor);
    const double carga = medir::carga();
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
    const double editor_cpu = medir::procesador_de(editor.id()) - suyo;
    const double servidor_cpu = medir::procesador_de(servidor) - del_servidor;
    kill(static_cast<pid_t>(editor.id()), SIGTERM);
    editor.esperar({.plazo = std::chrono::seconds(10)});
    medir::como_mucho(fmt::format("idle editor, {}: share of a core", que),
                      100 * editor_cpu / segundos, 1, "%");
    medir::dato("  the X server's meanwhile", 100 * servidor_cpu / segundos, "%");
    medir::dato("  the machine's load, over the last minute", carga, "tasks");
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const apoyo::Pantalla pantalla(1500, 900);
    const apoyo::ServidorDeSonido sonido;
    auto config = escritorio::Config::cargar();
    config.modo_ia = false;
    apoyo::bien(config.guardar());
    const uint32_t servidor = pantalla.id();

    const Ruta vacio = apoyo::carpeta() / "quieto.tovel";
    apoyo::bien(proyecto::Proyecto::nuevo("quieto").guardar(vacio));
    en_reposo("an empty project", vacio, servidor);

    auto lleno = proyecto::Proyecto::nuevo("cien");
    apoyo::crear_video(apoyo::carpeta() / "toma.mp4", {.segundos = 2, .tono = 440});
    lleno.medios["toma"] = {.ruta = "toma.mp4", .tiene_audio = true};
    for (int i = 0; i < 100; ++i) {
        auto clip = proyecto::Clip::de_medio("toma", 0.5, 1);
        clip.inicio = i;
        apoyo::bien(lleno.anadir_clip("v1", clip));
    }
    apoyo::bien(lleno.guardar(apoyo::carpeta() / "cien.tovel"));
    en_reposo("100 clips", apoyo::carpeta() / "cien.tovel", servidor);
    en_reposo("100 clips, after 5 s of play", apoyo::carpeta() / "cien.tovel", servidor, true);
}
