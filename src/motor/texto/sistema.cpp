/*
 * Layouts are made on demand, and their sizes and boxes are remembered under a hash of the text
 * and its layout style. `medir` and `cajas` measure at scale 1 through `maquetar`, which turns
 * away texts that could not be seen. Registering a font raises the generation and empties both
 * caches.
 */
#include "motor/texto/sistema.hpp"

#include <cmath>

#include "base/hash.hpp"
#include "base/texto.hpp"
#include "motor/texto/maqueta.hpp"
#include "motor/texto/tipografias.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::motor {
namespace {

constexpr size_t medidas_guardadas = 4096;
constexpr size_t cajas_guardadas = 1024;
constexpr float tamano_minimo = 0.5f;

// Returns a copy, so a later clearing cannot affect the caller. A result of none is remembered
// too, and blank texts are not tried again.
template <class Mapa, class Calcular>
auto recordar(Mapa& mapa, size_t maximo, uint64_t clave, Calcular&& calcular) {
    if (const auto* guardado = base::buscar(mapa, clave)) return *guardado;
    // The whole map is dropped rather than its oldest entries; up to `maximo` + 1 of them can be
    // held.
    if (mapa.size() > maximo) mapa.clear();
    return mapa[clave] = calcular();
}

}  // namespace

uint64_t clave_de_texto(std::string_view texto, const EstiloTextoCapa& estilo) {
    return base::Fnv1a()
        .texto(texto)
        .texto(estilo.fuente)
        .numero(estilo.tamano)
        .numero(estilo.ancho_max.value_or(-1))
        .numero(estilo.negrita)
        .numero(estilo.alineacion)
        .valor();
}

SistemaTexto::SistemaTexto() : tipografias_(std::make_unique<Tipografias>()) {}
// Defined here because the header only declares `Tipografias`, and the unique pointer needs the
// full type to delete it.
SistemaTexto::~SistemaTexto() = default;

void SistemaTexto::registrar_archivo_fuente(const Ruta& ruta) {
    // The path is noted before it is read, so a file that fails is not tried again.
    if (!registradas_.insert(ruta.lexically_normal()).second) return;
    if (const auto datos = plataforma::leer_bytes(ruta)) registrar_fuente(*datos);
}

void SistemaTexto::registrar_fuente(std::string_view datos) {
    tipografias_->anadir(datos);
    ++generacion_;
    // The cache keys do not include the generation, so old entries would go on answering with the
    // previous fonts.
    medidas_.clear();
    cajas_.clear();
}

std::optional<Tamano> SistemaTexto::medir(std::string_view texto, const EstiloTextoCapa& estilo) {
    return recordar(medidas_, medidas_guardadas, clave_de_texto(texto, estilo), [&] {
        const auto maqueta = maquetar(texto, estilo, 1);
        return maqueta ? std::optional(maqueta->tamano()) : std::nullopt;
    });
}

std::optional<std::vector<CajaTexto>> SistemaTexto::cajas(std::string_view texto,
                                                          const EstiloTextoCapa& estilo) {
    return recordar(cajas_, cajas_guardadas, clave_de_texto(texto, estilo), [&] {
        const auto maqueta = maquetar(texto, estilo, 1);
        return maqueta ? std::optional(maqueta->cajas()) : std::nullopt;
    });
}

std::optional<Maqueta> SistemaTexto::maquetar(std::string_view texto, const EstiloTextoCapa& estilo,
                                              float escala) {
    // `escala` only decides visibility and does not alter the layout: size 20 at scale 0.02 is 0.4
    // pixels, so there is none.
    const float tamano = estilo.tamano * escala;
    if (base::recortar(texto).empty() || !std::isfinite(tamano) || tamano < tamano_minimo) {
        return std::nullopt;
    }
    return Maqueta::de(*tipografias_, texto, estilo);
}

}  // namespace tovel::motor
