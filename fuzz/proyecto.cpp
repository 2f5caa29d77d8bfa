// usa: proyecto

#include <cstdlib>

#include "proyecto/archivo.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/edicion.hpp"

/// Whatever loads, valid or not, must save and load again the same, and survive queries and edits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel::proyecto;
    auto p = de_bytes({reinterpret_cast<const char*>(datos), largo}, "p.tovel");
    if (!p) return 0;
    if (de_bytes(a_bytes(*p).value(), "p.tovel").value() != *p) std::abort();

    p->validar();
    p->capitulos("Intro");
    p->capas_en_tiempo(0.25);
    p->clips_audibles(0, 1);
    p->tramos_en_linea("m2", std::array{Tramo{0, 2}});
    (void)edicion::agrupar(*p, {"c1", "c2"});
    (void)edicion::dividir_con_grupo(*p, "c1", 1);
    (void)edicion::recortar_inicio_con_grupo(*p, "c1", 0.5);
    (void)edicion::mover_con_grupo(*p, "c2", "s1", 7);
    (void)edicion::quitar_tramo(*p, 0.6, 0.8);
    (void)edicion::poner_bucle(*p, "c1", false);
    (void)edicion::quitar_clips(*p, "c1", true);
    return 0;
}
