/*
 * Remembers two kinds of local facts in line logs under the data root, the render folders chosen
 * for a project and the processed voices written from a take, and answers questions about them
 * later. Both writers bring their paths to a fixed form and append through `anotar`; both
 * questions bring theirs to the same form and search backwards with `buscar`. For voices the
 * answer also depends on the file as it is now, which `contenido` measures in the same way when
 * noting and when asking.
 */
#include "proyecto/hechos_aqui.hpp"

#include <ranges>
#include <vector>

#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/json/esquema.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::proyecto {

// clang-format off
JSON_DEFINIR(CarpetaElegida, json::registro("CarpetaElegida",
    json::obligatorio("proyecto", &CarpetaElegida::proyecto),
    json::obligatorio("carpeta", &CarpetaElegida::carpeta)))

JSON_DEFINIR(VozHecha, json::registro("VozHecha",
    json::obligatorio("toma", &VozHecha::toma),
    json::obligatorio("salida", &VozHecha::salida),
    json::obligatorio("bytes", &VozHecha::bytes),
    json::obligatorio("sha256", &VozHecha::sha256)))
// clang-format on

namespace hechos_aqui {
namespace {

constexpr unsigned permisos_de_registro = 0600;

Ruta archivo_carpetas(const Ruta& raiz) {
    return raiz / "estado" / "carpetas-de-render.jsonl";
}

Ruta archivo_voces(const Ruta& raiz) {
    return raiz / "estado" / "voces-procesadas.jsonl";
}

Resultado<> anotar(const Ruta& raiz, const Ruta& archivo, const auto& registro) {
    const std::string linea = INTENTAR(json::a_texto_fiel(registro, json::Formato::Compacto));
    INTENTAR(plataforma::crear_carpetas_de_datos(raiz, archivo.parent_path()));
    INTENTAR(plataforma::anadir_linea(archivo, linea, permisos_de_registro));
    return {};
}

/// The records of a file, newest first, up to the first that `buscado` takes.
template <class T>
std::optional<T> buscar(const Ruta& archivo, auto buscado) {
    // A log that cannot be read counts as empty, so both questions are then answered with no.
    const std::string bytes = plataforma::leer_bytes(archivo).value_or("");
    for (const std::string_view linea : base::lineas(bytes) | std::views::reverse) {
        if (!base::es_utf8(linea)) continue;
        auto registro = json::leer<T>(base::recortar(linea));
        // A line that does not parse is passed over, and the search goes on to older ones.
        if (registro && buscado(*registro)) return std::move(*registro);
    }
    return std::nullopt;
}

// Made absolute first, then resolved. Noting and asking must both use this, because the folders
// are compared for plain equality.
Ruta como_la_alcanza_una_escritura(const Ruta& carpeta) {
    return plataforma::resuelta(plataforma::absoluta(carpeta));
}

/// The size and digest of a file that is not a link; none when it cannot be read.
std::optional<std::pair<uint64_t, std::string>> contenido(const Ruta& ruta) {
    // Looks at the entry itself and not at a link's target, so a link gives none even when it
    // leads to a regular file.
    const auto datos = plataforma::metadatos_sin_seguir(ruta);
    if (!datos || datos->tipo != plataforma::TipoDeEntrada::Archivo) return std::nullopt;
    auto archivo = plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Leer);
    if (!archivo) return std::nullopt;
    base::Sha256 suma;
    uint64_t bytes = 0;
    std::vector<char> trozo(1 << 20);
    for (;;) {
        const auto leidos = archivo->leer(trozo);
        if (!leidos) return std::nullopt;
        if (*leidos == 0) break;
        // Only the part just filled is hashed: after a short read the rest of the buffer still
        // holds bytes from the read before.
        suma.anadir({trozo.data(), *leidos});
        bytes += *leidos;
    }
    return std::pair{bytes, base::a_hex(suma.resumen())};
}

}  // namespace

Resultado<> anotar_carpeta(const Ruta& raiz, const Ruta& archivo_proyecto, const Ruta& carpeta) {
    return anotar(raiz, archivo_carpetas(raiz),
                  CarpetaElegida{plataforma::absoluta(archivo_proyecto),
                                 como_la_alcanza_una_escritura(carpeta)});
}

bool carpeta_elegida(const Ruta& raiz, const Ruta& archivo_proyecto, const Ruta& carpeta) {
    const Ruta proyecto = plataforma::absoluta(archivo_proyecto);
    const Ruta llegada = como_la_alcanza_una_escritura(carpeta);
    return buscar<CarpetaElegida>(archivo_carpetas(raiz),
                                  [&](const CarpetaElegida& elegida) {
                                      // Any line may match, not just the newest, so choosing a
                                      // second folder for a project does not cancel the first.
                                      return misma_ruta(elegida.proyecto, proyecto) &&
                                             elegida.carpeta == llegada;
                                  })
        .has_value();
}

Resultado<> anotar_voz(const Ruta& raiz, const Ruta& toma, const Ruta& salida) {
    // Reads the file back from disk, so the voice must be completely written before this is
    // called.
    const auto hecho = contenido(salida);
    if (!hecho) return fallo("{}: no se pudo leer lo escrito", salida);
    return anotar(raiz, archivo_voces(raiz),
                  VozHecha{plataforma::absoluta(toma), plataforma::absoluta(salida), hecho->first,
                           hecho->second});
}

bool voz_intacta(const Ruta& raiz, const Ruta& toma, const Ruta& salida) {
    const Ruta de = plataforma::absoluta(salida);
    // The newest record of that file says what tovel last left there.
    const auto hecha = buscar<VozHecha>(
        archivo_voces(raiz), [&](const VozHecha& voz) { return misma_ruta(voz.salida, de); });
    // The search looked at the output alone, and the take is compared afterwards. If take A wrote
    // a file and take B later replaced it, asking about A finds B's line and gives false, where a
    // search for both would have found A's older line.
    if (!hecha || !misma_ruta(hecha->toma, plataforma::absoluta(toma))) return false;
    const auto ahora = contenido(salida);
    return ahora && ahora->first == hecha->bytes && ahora->second == hecha->sha256;
}

}  // namespace hechos_aqui
}  // namespace tovel::proyecto
