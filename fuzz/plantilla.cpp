// usa: catalogo

#include "../tests/catalogo/medidor.hpp"

/// Templates come from other people: whatever reads must also draw, at any moment of its clip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel::catalogo;
    const auto plantilla = leer_plantilla({reinterpret_cast<const char*>(datos), largo});
    if (!plantilla) return 0;
    MedidorFijo medidor;
    for (const double parte : {0.0, 0.05, 0.5, 0.98}) {
        dibujar_plantilla(*plantilla, plantilla->valores_campos(), parte * plantilla->duracion,
                          plantilla->duracion, 1920, 1080, {}, medidor);
    }
    return 0;
}
