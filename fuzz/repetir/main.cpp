// Runs a fuzz target on every file of a folder, without libFuzzer.

#include <cstdint>

#include "plataforma/archivos.hpp"

// Defined by the fuzz target that is linked with this runner.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);

int main(int argc, char** argv) {
    using namespace tovel;
    const auto casos = plataforma::listar(argc == 2 ? argv[1] : "");
    if (!casos || casos->empty()) {
        fmt::print(stderr, "usage: {} <folder with at least one case>\n", argv[0]);
        return 1;
    }
    for (const Ruta& caso : *casos) {
        // Printed before the case runs, so that after a crash the last name shown is the culprit.
        fmt::print(stderr, "{}\n", caso);
        // A case that cannot be read stops the run instead of being skipped.
        const std::string bytes = plataforma::leer_bytes(caso).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
