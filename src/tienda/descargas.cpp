/*
 * Installs styles from the store and tells which revision of one is on this machine. An
 * installation asks the store for the package's address and digest, streams the package into a
 * hidden file beside the installed styles while hashing it, and unpacks it into the folder named
 * by the id only if the digests agree. Ids and revisions come from the store, so they are checked
 * or rewritten before they become part of a path. The cache path of a style's pictures is built
 * from the same fields.
 */
#include "tienda/descargas.hpp"

#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/estilos/importar.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "plataforma/archivos.hpp"
#include "red/descarga.hpp"

namespace tovel::tienda {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// The shift is done in 64 bits because 2 << 30 does not fit in a 32-bit signed int; the limit is
// 2,147,483,648 bytes.
constexpr uint64_t maximo_de_archivo = uint64_t{2} << 30;
// The `sv` literal counts the zero byte as a fourth character, where a plain C string would end
// before it.
constexpr auto separadores = "/\\:\0"sv;

/// The store's ids name folders, so one must not be able to name any other.
bool es_id_usable(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find_first_of(separadores) == id.npos;
}

bool es_alfanumerico_ascii(char32_t caracter) {
    return caracter < 0x80 && base::es_alfanumerico(caracter);
}

// Gives one output byte for each character, so "v1.2/é" becomes "v1-2--". No separator or dot
// survives, which lets the result stand anywhere in a file name.
std::string revision_segura(std::string_view revision) {
    std::string segura;
    for (const char32_t caracter : base::a_caracteres(revision)) {
        segura += es_alfanumerico_ascii(caracter) ? static_cast<char>(caracter) : '-';
    }
    return segura;
}

Ruta carpeta_de_estilos() {
    return catalogo::carpeta_nube() / catalogo::carpeta_estilos;
}

std::unexpected<ErrorNube> fallo_de_descarga(const red::Error& error) {
    using enum red::Error::Causa;
    // The size limit gets its own message; of the other causes, just the ones about the file keep
    // that type, and the rest count as a lost connection.
    if (error.causa == Exceso)
        return fallo(ErrorNube{ErrorNube::Inesperada, "el archivo pasa de 2 GB"});
    return fallo(ErrorNube{error.causa == Archivo ? ErrorNube::Archivo : ErrorNube::SinConexion,
                           error.detalle});
}

}  // namespace

Intento<std::string> bajar_archivo(const std::string& url, const Ruta& destino, uint64_t total,
                                   const base::Progreso& avance, std::stop_token parar) {
    red::Cliente cliente({.cabeceras = 120s, .inactividad = 120s, .redirecciones = true});
    auto respuesta = cliente.enviar({.url = url}, parar);
    if (!respuesta) return fallo_de_descarga(respuesta.error());
    if (!respuesta->exito()) {
        // A body that cannot be read counts as empty, so the status is still reported.
        return fallo(error_de_respuesta(respuesta->estado(), respuesta->texto().value_or("")));
    }
    base::Sha256 resumen;
    const auto al_recibir = [&](std::string_view trozo, uint64_t recibido) {
        // Hashing each piece as it arrives spares a second reading of the file, and the digest
        // covers the same bytes that are handed over for writing.
        resumen.anadir(trozo);
        if (avance) avance(recibido, total);
    };
    const auto bajado = red::descargar(*respuesta, destino, {maximo_de_archivo, al_recibir});
    if (!bajado) return fallo_de_descarga(bajado.error());
    return base::a_hex(resumen.resumen());
}

Intento<catalogo::EstiloInstalado> ClienteNube::instalar(std::string_view id,
                                                         const base::Progreso& avance,
                                                         std::stop_token parar) const {
    if (!es_id_usable(id)) {
        return fallo(ErrorNube{ErrorNube::Archivo, fmt::format("«{}» no es un id de estilo", id)});
    }
    const auto descarga = INTENTAR(pedir_descarga(id, parar));
    const Ruta carpeta = carpeta_de_estilos();
    if (const auto creada = plataforma::crear_carpetas_de_datos(catalogo::carpeta_datos(), carpeta);
        !creada) {
        return fallo(ErrorNube{ErrorNube::Archivo, creada.error().texto()});
    }

    const Ruta paquete =
        carpeta / fmt::format(".{}-{}.zip", id, revision_segura(descarga.revision));
    // Set up before the download, so each way out from here on deletes the package: a failed
    // transfer, a wrong digest or a finished installation. The result is ignored because there may
    // be no file yet.
    const base::AlSalir limpiar([&] { std::ignore = plataforma::borrar(paquete); });
    // A negative size would turn into a huge unsigned number, so it becomes 0 first.
    const auto total = static_cast<uint64_t>(std::max<int64_t>(descarga.tamano, 0));
    const auto resumen = INTENTAR(bajar_archivo(descarga.url, paquete, total, avance, parar));
    // Has to come before the unpacking, which writes into the style's own folder.
    if (!base::iguales_ascii(resumen, descarga.sha256))
        return fallo(ErrorNube{ErrorNube::PaqueteDistinto});

    auto instalado = catalogo::instalar_paquete(paquete, carpeta / id, {}, parar);
    if (!instalado) return fallo(ErrorNube{ErrorNube::Archivo, instalado.error()});
    return std::move(*instalado);
}

EstadoInstalado revision_instalada(const EstiloNube& estilo) {
    // Such an id is refused by `instalar` too, and must not reach the path below.
    if (!es_id_usable(estilo.id)) return EstadoInstalado::NoInstalado;
    const auto instalado = catalogo::leer_carpeta_estilo(carpeta_de_estilos() / estilo.id);
    if (!instalado) return EstadoInstalado::NoInstalado;
    return instalado->revision == estilo.revision ? EstadoInstalado::AlDia
                                                  : EstadoInstalado::OtraRevision;
}

Ruta ruta_cache_imagen(const EstiloNube& estilo, std::string_view clase, std::string_view url) {
    // Without a '?', `find` gives `npos` and the whole address is kept.
    url = url.substr(0, url.find('?'));
    // "foto.png" gives "png" and "foto_webp" gives "webp". With neither mark, `npos + 1` wraps to
    // 0 and the whole address is tested; a piece that is too long or holds other characters, such
    // as "b/foto", becomes "bin".
    auto extension = url.substr(url.find_last_of("._") + 1);
    if (extension.size() > 5 || !std::ranges::all_of(extension, es_alfanumerico_ascii))
        extension = "bin";
    // Works on a copy and replaces separators instead of refusing the id, since this function has
    // no way to fail.
    auto id = estilo.id;
    std::ranges::replace_if(
        id, [](char letra) { return separadores.contains(letra); }, '-');
    return catalogo::carpeta_nube() / "cache" /
           fmt::format("{}-{}-{}.{}", id, revision_segura(estilo.revision), clase, extension);
}

}  // namespace tovel::tienda
