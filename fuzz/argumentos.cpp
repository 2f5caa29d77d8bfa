// usa: argumentos

#include <cstdint>

#include "base/texto.hpp"
#include "cli/argumentos/analizador.hpp"
#include "cli/argumentos/tabla.hpp"

// Splits the fuzzed bytes at spaces and passes the words to the language lookup and the command
// parser. Results are ignored: only a crash or sanitizer report fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    const auto partes = base::partir({reinterpret_cast<const char*>(datos), largo}, ' ');
    const std::vector<std::string> palabras(partes.begin(), partes.end());
    cli::Cli linea;
    cli::idioma_de_argumentos(palabras);
    cli::analizar(cli::tabla_de_ordenes(linea), palabras);
    return 0;
}
