/*
 * Starts the program and runs its window until it is closed. `main` first gives the hook and the
 * terminal queries their chance to answer and end the process, and only then calls `correr`. That
 * secures the single instance, applies a pending update, gathers what the application needs and
 * loops over frames. Failures travel back as a `Resultado`, which becomes the exit code.
 */
#include <cstring>

#include "app/app.hpp"
#include "app/ia/ganchos.hpp"
#include "base/version.hpp"
#include "catalogo/carpetas.hpp"
#include "escritorio/config.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"
#include "ui/anfitrion.hpp"

namespace tovel::app {
namespace {

ui::Pixeles pixeles_del_icono() {
    const auto icono = icono_ventana();
    return icono ? ui::Pixeles{icono->ancho, icono->alto, icono->rgba()} : ui::Pixeles{};
}

/// Whether a managed installation has just been updated, and its new program started.
bool ceder_a_la_version_nueva(const Ruta& carpeta, escritorio::Instancia& instancia,
                              const std::optional<std::string>& abrir) {
    auto nueva = actualizar::aplicar_pendiente(carpeta);
    // A failed update is printed and the present version starts as usual.
    if (!nueva) fmt::print(stderr, "tovel: {}\n", nueva.error().texto());
    if (!nueva || !*nueva) return false;
    // The file that was to be opened is passed on to the new program.
    if (abrir) (*nueva)->reiniciar.argumentos = {*abrir};
    // The instance is released before the new program is set to start, so that it does not find
    // this one still holding it.
    instancia = {};
    actualizar::lanzar_al_salir(**nueva, true);
    return true;
}

Resultado<> correr(const std::optional<std::string>& abrir) {
    const auto inicio = base::Reloj::now();
    const auto distribucion = actualizar::Distribucion::detectar();
    // Shared, because the application gets a copy in `arranque`, while this function still needs
    // it to record a failure after the loop.
    const auto informes =
        std::make_shared<actualizar::Informes>(catalogo::carpeta_datos(), distribucion);
    const actualizar::GanchoDeFallos gancho(*informes);

    auto instancia = escritorio::Instancia::asegurar(catalogo::carpeta_datos(), abrir);
    // No instance to hold means nothing more to do here, and it counts as success: the exit code
    // is 0. `abrir` was already given to `asegurar`.
    if (!instancia) return {};
    if (distribucion.gestionada &&
        ceder_a_la_version_nueva(*distribucion.gestionada, *instancia, abrir)) {
        return {};
    }

    Arranque arranque = Arranque::preparar();
    arranque.instancia = std::move(*instancia);
    arranque.abrir = abrir;
    arranque.inicio = inicio;
    arranque.actualizar = {distribucion, informes};
    const auto ventana = INTENTAR(ui::Anfitrion::abrir({.titulo = "tovel",
                                                        .tamano = {1500, 900},
                                                        .minimo = {900, 560},
                                                        .maximizada = true,
                                                        .icono = pixeles_del_icono(),
                                                        .tema = arranque.tema.tema()}));
    // Declared after the window, so it is destroyed before it.
    App app(std::move(arranque));
    // Whatever goes wrong in a frame, a take or an edit in progress is still saved.
    const auto fin = plataforma::sin_excepciones([&] {
        while (!ventana->cierre_pedido()) {
            ventana->cuadro([&] { app.cuadro(); });
            ventana->esperar();
        }
    });
    // The failure is recorded before `al_salir`, which runs whether or not the loop failed.
    if (!fin)
        informes->guardar_fallo(fin.error(), "main", {}, fmt::format("app/main.cpp:{}", __LINE__));
    app.al_salir();
    return fin;
}

/// `--help` and `--version` are answered on the terminal, with no window.
std::optional<int> atender_consulta(std::span<char*> linea) {
    // Only a lone argument is a query; with a second one, `--help` is treated like any other first
    // argument.
    if (linea.size() != 2) return std::nullopt;
    const bool ayuda = std::strcmp(linea[1], "--help") == 0 || std::strcmp(linea[1], "-h") == 0;
    const bool version =
        std::strcmp(linea[1], "--version") == 0 || std::strcmp(linea[1], "-V") == 0;
    if (!ayuda && !version) return std::nullopt;
    if (version) {
        fmt::print("tovel-app {}\n", base::version());
        return 0;
    }
    (void)i18n::iniciar(escritorio::Config::cargar().idioma, catalogo::carpeta_datos());
    // The help text is translated, so the language is loaded first; the version above needs none
    // of that.
    fmt::print("{}\n", i18n::t("app-uso"));
    return 0;
}

}  // namespace
}  // namespace tovel::app

int main(int argc, char** argv) {
    // The hook goes first, so its arguments are never taken for a query or for a file to open.
    if (const auto codigo = tovel::app::ia::atender_gancho({argv, argv + argc})) return *codigo;
    if (const auto codigo = tovel::app::atender_consulta({argv, argv + argc})) return *codigo;

    // Only the first argument is opened; any others are ignored.
    const auto fin =
        tovel::app::correr(argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt);
    if (!fin) fmt::print(stderr, "Error: {}\n", fin.error());
    return fin ? 0 : 1;
}
