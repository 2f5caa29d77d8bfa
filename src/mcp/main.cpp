#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actualizar/informes.hpp"
#include "base/version.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "mcp/protocolo.hpp"
#include "plataforma/flujos.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::mcp {
namespace {

void avisar(const std::string& texto) {
    std::fputs(("tovel-mcp: " + texto + '\n').c_str(), stderr);
}

/// Answers line by line, until the input ends or cannot be read.
Resultado<> servir() {
    plataforma::FlujosReservados flujos;
    const std::string idioma = cli::idioma_del_entorno().value_or("auto");
    for (const auto& aviso : i18n::iniciar(idioma, catalogo::carpeta_datos())) avisar(aviso);

    while (const auto linea = INTENTAR(flujos.leer_linea(largo_maximo_de_linea))) {
        // An agent that no longer listens still gets what it asked for done.
        const auto respuesta =
            linea->cortada ? respuesta_a_linea_larga()
                           : responder(linea->bytes, cli::ejecutar, [&](std::string_view aviso) {
                                 (void)flujos.escribir_linea(std::string(aviso));
                             });
        if (respuesta) (void)flujos.escribir_linea(*respuesta);
        // A call that was stopped has cleared up and answered; the stop still ends the server.
        plataforma::terminar_si_se_pidio();
    }
    return {};
}

/// `--help` and `--version` are answered at once, instead of waiting for an agent on the input.
bool atender_consulta(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0) {
        fmt::print("tovel-mcp {}\n", base::version());
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "-h") != 0) return false;
    (void)i18n::iniciar(cli::idioma_del_entorno().value_or("auto"), catalogo::carpeta_datos());
    fmt::print("{}\n", i18n::t("mcp-uso"));
    return true;
}

}  // namespace
}  // namespace tovel::mcp

int main(int argc, char** argv) {
    using namespace tovel;
    if (mcp::atender_consulta(argc, argv)) return EXIT_SUCCESS;
    plataforma::tolerar_tuberias_cerradas();
    plataforma::atender_paradas();
    actualizar::Informes informes(catalogo::carpeta_datos(), actualizar::Distribucion::detectar());
    const actualizar::GanchoDeFallos gancho(informes);
    Resultado<> servido;
    const auto corrida = plataforma::sin_excepciones([&] { servido = mcp::servir(); });
    if (corrida && servido) return EXIT_SUCCESS;
    mcp::avisar(corrida ? servido.error() : corrida.error());
    return EXIT_FAILURE;
}
