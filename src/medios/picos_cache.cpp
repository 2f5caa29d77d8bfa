/*
 * Stores the peaks of a file on disk, so that the sound need not be decoded again while the file
 * stays the same. picos_de_archivo works out the cache path, tries to read it, and otherwise
 * decodes the sound through a ConstructorPicos and writes the result. A cache that cannot be read,
 * or whose contents fail a check, counts as absent. a_bytes and desde_bytes must agree field by
 * field; a change of layout needs a new `version`, which is both in the bytes and in the key of
 * the file name.
 */
#include <bit>
#include <cmath>
#include <cstring>

#include "base/hash.hpp"
#include "base/texto.hpp"
#include "medios/audio.hpp"
#include "medios/info.hpp"
#include "medios/picos.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

// A cache file is little-endian and unpadded: the signature, u32 version, u32 channels, f64
// duration and u32 level count; then, for each level, f64 rate, u64 pair count and the pairs.
namespace tovel::medios {
namespace {

// Numbers and pairs are copied to and from memory as they stand, so the format relies on this byte
// order and on pairs without padding.
static_assert(std::endian::native == std::endian::little && sizeof(ParPicos) == 4);

constexpr std::string_view firma{"TVPICOS\0", 8};
constexpr uint32_t version = 1;
// Far above what terminar makes: even from `max_tasa`, dividing by 8 down to a rate of at least 2
// gives seven levels.
constexpr uint32_t max_niveles = 16;
constexpr double max_tasa = 1e6;

template <class Numero>
void poner(std::string& bytes, Numero valor) {
    bytes.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// Reads from the front of `bytes` and moves it on. When too few bytes are left, it changes neither
// argument.
template <class Numero>
bool tomar(std::string_view& bytes, Numero& valor) {
    if (bytes.size() < sizeof valor) return false;
    std::memcpy(&valor, bytes.data(), sizeof valor);
    bytes.remove_prefix(sizeof valor);
    return true;
}

std::optional<Nivel> tomar_nivel(std::string_view& bytes, uint32_t canales) {
    Nivel nivel{.canales = canales};
    uint64_t pares = 0;
    // The rate test is written as a negated range so that NaN fails it. The pair count is checked
    // against the bytes left before any memory is taken for it, and by dividing, as a product
    // could overflow: 20 bytes allow 5 pairs.
    if (!tomar(bytes, nivel.tasa) || !(nivel.tasa >= 1 && nivel.tasa <= max_tasa) ||
        !tomar(bytes, pares) || pares > bytes.size() / sizeof(ParPicos)) {
        return std::nullopt;
    }
    nivel.pares.resize(pares);
    // The results can be ignored because the check above made sure that all the pairs are there.
    for (ParPicos& par : nivel.pares) tomar(bytes, par);
    return nivel;
}

std::optional<Picos> leer_cache(const Ruta& cache, double tasa) {
    const auto bytes = plataforma::leer_bytes(cache);
    auto picos = bytes ? Picos::desde_bytes(*bytes) : std::nullopt;
    // ConstructorPicos raises the rate to at least 1, so the one asked for is raised alike before
    // comparing. front() is valid because desde_bytes refuses a file with no levels.
    if (picos && picos->niveles.front().tasa != std::max(1.0, tasa)) return std::nullopt;
    return picos;
}

ResultadoMedios<Picos> calcular(const Ruta& ruta, double tasa, std::stop_token parar,
                                const std::function<void(double)>& progreso) {
    const auto [video, audio, duracion] = INTENTAR(leer_info(ruta));
    if (!audio) return fallo(ErrorMedios{ErrorMedios::Tipo::SinAudio});
    // Stands in when the rate is not known, as the reader and the builder need the same positive
    // one.
    const uint32_t frecuencia = audio->frecuencia > 0 ? audio->frecuencia : 48000;
    auto lector = INTENTAR(LectorAudio::abrir(ruta, frecuencia));
    ConstructorPicos constructor(audio->canales == 1 ? 1 : 2, frecuencia, tasa);
    double leido = 0;
    INTENTAR(lector.recorrer(
        [&](std::span<const float> muestras) {
            constructor.agregar(muestras);
            // The samples are interleaved stereo even for a mono file, so two of them make one
            // frame.
            leido += static_cast<double>(muestras.size() / 2) / frecuencia;
            if (progreso && lector.duracion() > 0)
                progreso(std::min(leido / lector.duracion(), 1.0));
        },
        std::move(parar)));
    return std::move(constructor).terminar();
}

}  // namespace

std::string Picos::a_bytes() const {
    std::string bytes(firma);
    poner(bytes, version);
    poner(bytes, canales);
    poner(bytes, duracion);
    poner(bytes, static_cast<uint32_t>(niveles.size()));
    for (const Nivel& nivel : niveles) {
        poner(bytes, nivel.tasa);
        // The width is fixed at 64 bits here, so the format does not depend on the size of size_t.
        poner(bytes, uint64_t{nivel.pares.size()});
        for (const ParPicos par : nivel.pares) poner(bytes, par);
    }
    return bytes;
}

std::optional<Picos> Picos::desde_bytes(std::string_view bytes) {
    if (!bytes.starts_with(firma)) return std::nullopt;
    bytes.remove_prefix(firma.size());
    Picos picos;
    uint32_t su_version = 0, cuantos = 0;
    // The order matters: && stops at the first failure, so a field is read after those before it
    // passed, and nothing past the version is read under another layout.
    const bool cabecera_buena =
        tomar(bytes, su_version) && su_version == version && tomar(bytes, picos.canales) &&
        (picos.canales == 1 || picos.canales == 2) && tomar(bytes, picos.duracion) &&
        std::isfinite(picos.duracion) && picos.duracion >= 0 && tomar(bytes, cuantos) &&
        cuantos >= 1 && cuantos <= max_niveles;
    if (!cabecera_buena) return std::nullopt;
    while (picos.niveles.size() < cuantos) {
        auto nivel = tomar_nivel(bytes, picos.canales);
        if (!nivel) return std::nullopt;
        picos.niveles.push_back(std::move(*nivel));
    }
    // Bytes left over mean that the file is not what a_bytes wrote, so it is refused whole.
    if (!bytes.empty()) return std::nullopt;
    return picos;
}

std::optional<Ruta> ruta_de_cache(const Ruta& ruta, double tasa) {
    const auto sello = plataforma::sello(ruta);
    const auto datos = plataforma::carpeta_datos_locales();
    if (!sello || !datos) return std::nullopt;
    base::Fnv1a clave;
    // The key takes in the resolved path, the size and the time of change, so an edited file gets
    // another name and its old peaks are no longer found. The rate is part of it too, which lets
    // peaks at several rates live side by side.
    clave.bytes(base::sanear_utf8(plataforma::resuelta(ruta).string())).numero(sello->bytes);
    clave.numero(std::max<int64_t>(sello->modificado_ns, 0)).numero(uint64_t{0});  // 128 bits.
    clave.numero(tasa).numero(version);
    return *datos / "tovel" / "picos" / fmt::format("{:016x}.bin", clave.valor());
}

ResultadoMedios<Picos> picos_de_archivo(const Ruta& ruta, std::stop_token parar,
                                        const std::function<void(double)>& progreso, double tasa) {
    const auto cache = ruta_de_cache(ruta, tasa);
    // Without a cache path this goes straight to decoding, and nothing is written afterwards.
    if (auto guardados = cache ? leer_cache(*cache, tasa) : std::nullopt)
        return std::move(*guardados);
    Picos picos = INTENTAR(calcular(ruta, tasa, std::move(parar), progreso));
    // Without the cache the peaks are only slower to come the next time.
    if (cache && plataforma::crear_carpetas(cache->parent_path())) {
        std::ignore = plataforma::escribir_atomico(*cache, picos.a_bytes());
    }
    return picos;
}

}  // namespace tovel::medios
