#include <cstdio>
#include <cstdlib>

#include "actualizar/informes.hpp"
#include "base/texto.hpp"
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
        // Input that is not text ends the conversation, without a word on the channel.
        if (!linea->cortada && !base::es_utf8(linea->bytes)) break;
        // An agent that no longer listens still gets what it asked for done.
        const auto respuesta = linea->cortada ? respuesta_a_linea_larga() : responder(linea->bytes);
        if (respuesta) (void)flujos.escribir_linea(*respuesta);
        // A call that was stopped has cleared up and answered; the stop still ends the server.
        plataforma::terminar_si_se_pidio();
    }
    return {};
}

}  // namespace
}  // namespace tovel::mcp

// Arguments are ignored: an agent starts the server, and speaks to it only on its input.
int main() {
    using namespace tovel;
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
