// usa: i18n

#include <cstdint>

#include "i18n/fluent/catalogo.hpp"

// Loads the fuzzed text into a catalogue, then parses it again to list its entries and formats
// each one with a number and a text as arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel::i18n;
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    fluent::Catalogo catalogo("es");
    catalogo.anadir(texto, fluent::Catalogo::Repetida::Sustituye);
    const Argumento argumentos[] = {{"n", 1}, {"que", "algo"}};
    for (const auto& entrada : fluent::analizar(texto).entradas)
        catalogo.formatear(entrada.id, argumentos);
    return 0;
}
