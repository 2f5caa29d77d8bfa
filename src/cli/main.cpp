/*
 * Takes the program from its raw words to an exit code. `main` prepares the process and runs
 * `correr` on a stack of known size, with exceptions caught. `correr` starts the language, checks
 * the words, has them parsed into a `Cli` and passes its command to `ejecutar`; `responder` then
 * prints the result.
 */
#include <cstdio>

#include "actualizar/informes.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/argumentos/analizador.hpp"
#include "cli/argumentos/tabla.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::cli {
namespace {

// The process's exit codes. `mal_uso` is for words that the parser turns down; a word that is not
// UTF-8 and a command that fails both give `fallida`.
enum Codigo { bien = 0, fallida = 1, mal_uso = 2 };

/// Prints a line and gives `codigo`, or `fallida` when the line could not be written.
Codigo imprimir(std::FILE* destino, std::string linea, Codigo codigo) {
    linea += '\n';
    const bool escrita = std::fwrite(linea.data(), 1, linea.size(), destino) == linea.size();
    // The flush comes first in the test so that it runs even after a short write. Buffered output
    // may fail only at this point, for example on a full disk.
    return std::fflush(destino) == 0 && escrita ? codigo : fallida;
}

Codigo quejarse(const std::string& mensaje) {
    return imprimir(stderr, "tovel: " + mensaje, fallida);
}

Codigo responder(const Resultado<SalidaOrden>& salida, bool en_json) {
    if (!en_json) return salida ? imprimir(stdout, salida->texto, bien) : quejarse(salida.error());
    if (salida) return imprimir(stdout, json::a_texto(salida->json, json::Formato::Legible), bien);
    // In JSON mode a failure also goes to standard output, so a program reads a single stream and
    // the exit code still tells the two apart.
    return imprimir(stdout, json::a_texto(json::Objeto{{"error", salida.error()}}), fallida);
}

Codigo correr(const std::vector<std::string>& palabras) {
    // The language is looked for in the raw words, ahead of the parser, because the messages below
    // already need it. An argument wins over the environment, and `auto` is used when neither
    // gives one.
    auto idioma = idioma_de_argumentos(palabras);
    if (!idioma) idioma = idioma_del_entorno();
    for (const auto& aviso : i18n::iniciar(idioma.value_or("auto"), catalogo::carpeta_datos())) {
        quejarse(aviso);
    }
    proyecto::avisar_esperas(
        [](const std::string& texto) { quejarse(base::sanear_terminal(texto)); });
    for (const auto& palabra : palabras) {
        if (base::es_utf8(palabra)) continue;
        return quejarse(i18n::t("cli-uso-no-es-texto", {{"palabra", base::sanear_utf8(palabra)}}));
    }

    Cli cli;
    if (const auto parada = analizar(tabla_de_ordenes(cli), palabras)) {
        // A stop means that there is no command to run: a query is answered on standard output
        // with success, anything else is misuse.
        return parada->motivo == Parada::Motivo::Consulta
                   ? imprimir(stdout, parada->texto, bien)
                   : imprimir(stderr, parada->texto, mal_uso);
    }
    return responder(ejecutar(cli.orden), cli.json);
}

}  // namespace
}  // namespace tovel::cli

int main(int argc, char** argv) {
    using namespace tovel;
    // 8 << 20 is 8 × 1,048,576 = 8,388,608 bytes, that is 8 MiB.
    constexpr size_t pila_de_trabajo = size_t{8} << 20;
    plataforma::tolerar_tuberias_cerradas();
    plataforma::atender_paradas();
    actualizar::Informes informes(catalogo::carpeta_datos(), actualizar::Distribucion::detectar());
    // Declared after `informes`, so it is destroyed first, while the object it was given still
    // exists.
    const actualizar::GanchoDeFallos gancho(informes);
    // Starts as a failure, so a run that never reaches the assignment cannot end as a success.
    auto codigo = cli::fallida;
    // The main thread's stack is whatever the shell allows; a command gets the same one everywhere.
    const bool corrio = plataforma::correr_con_pila(pila_de_trabajo, [&] {
        const auto corrida = plataforma::sin_excepciones([&] {
            codigo = cli::correr({argv + 1, argv + argc});
        });
        if (!corrida) codigo = cli::quejarse(corrida.error());
    });
    // A stopped command has said what it stopped; the caller still learns that it was stopped.
    plataforma::terminar_si_se_pidio();
    return corrio ? codigo : cli::fallida;
}
