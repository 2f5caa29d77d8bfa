/*
 * Delivers one take to its upload address, directly or as a smaller converted copy. The file, the
 * token and the address are checked in that order before anything is uploaded. Servers named by
 * lists are remembered in memory behind a lock; both callers of `anotar_lista` and the address
 * check itself add to them.
 */
#include "fuentes/entrega.hpp"

#include "base/utiles.hpp"
#include "fuentes/cliente.hpp"
#include "plataforma/archivos.hpp"
#include "red/url.hpp"

namespace tovel::fuentes {
namespace {

/// Empty for an address to which no token may go.
std::string origen_seguro(std::string_view url) {
    return red::es_segura(url) ? red::Url::leer(url)->origen() : "";
}

}  // namespace

Entrega::Entrega(Ruta raiz_de_datos, plataforma::Almacen almacen, ConvertidorAudio convertidor)
    : raiz_(std::move(raiz_de_datos)),
      almacen_(std::move(almacen)),
      convertidor_(std::move(convertidor)) {}

Intento<> Entrega::enviar(std::string_view fuente, const Ruta& archivo, const std::string& url,
                          std::stop_token parar) {
    const auto sello = plataforma::sello(archivo);
    if (!sello || !plataforma::es_archivo(archivo)) {
        return fallar(ErrorFuentes::Archivo, fmt::format("{} no existe", archivo));
    }
    const auto token = INTENTAR(exigir_token(*almacen_, fuente));
    // Must come before either upload, as both hand the token to `url`.
    INTENTAR(comprobar_destino(fuente, token, url, parar));
    // The limit is 94,371,840 bytes, and a take of exactly that size still goes as it is.
    if (sello->bytes <= maximo_sin_convertir) {
        INTENTAR(subir_toma(url, token, archivo, parar));
        return {};
    }
    const Ruta copia = raiz_ / "subidas-tmp" / (archivo.stem() += ".m4a");
    // Set up before converting, so the copy is also removed when the conversion or the upload
    // fails.
    const base::AlSalir limpiar([&] { std::ignore = plataforma::borrar(copia); });
    INTENTAR(convertir(archivo, copia, parar));
    INTENTAR(subir_toma(url, token, copia, parar));
    return {};
}

Intento<> Entrega::convertir(const Ruta& archivo, const Ruta& copia, std::stop_token parar) const {
    if (const auto creada = plataforma::crear_carpetas(copia.parent_path()); !creada) {
        return fallar(ErrorFuentes::Archivo, creada.error().texto());
    }
    if (const auto convertido = convertidor_(archivo, copia, parar); !convertido) {
        return fallar(ErrorFuentes::Archivo, fmt::format("{}: {}", archivo, convertido.error()));
    }
    return {};
}

void Entrega::anotar_lista(const Fuente& fuente, const std::vector<Pieza>& piezas) {
    origenes_.con([&](auto& origenes) {
        for (const auto& pieza : piezas) {
            // An address unfit for a token is stored as an empty origin, which matches nothing
            // because `comprobar_destino` turns empty origins away first.
            if (pieza.url_subida) origenes[fuente.lista].insert(origen_seguro(*pieza.url_subida));
        }
    });
}

Intento<> Entrega::comprobar_destino(std::string_view id, const std::string& token,
                                     const std::string& url, std::stop_token parar) {
    // Read from disk on each attempt, so the check uses the list address saved now. An id no
    // longer there is reported as `SinToken`.
    const auto fuentes = Fuentes::cargar(raiz_);
    const auto* fuente = base::buscar(fuentes, id, &Fuente::id);
    if (!fuente) return fallar(ErrorFuentes::SinToken);
    const auto origen = origen_seguro(url);
    if (origen.empty() || !red::es_segura(fuente->lista)) {
        return fallar(ErrorFuentes::Formato, "la dirección debe empezar por https://");
    }
    // The lock is held for the lookup alone, never during the request below.
    const auto nombrado = [&] {
        return origenes_.con(
            [&](auto& origenes) { return origenes[fuente->lista].contains(origen); });
    };
    // The source's own server and the remembered ones need no request. Otherwise the list is
    // fetched once, its servers are added, and the same question is asked again.
    if (origen == origen_seguro(fuente->lista) || nombrado()) return {};
    anotar_lista(*fuente, INTENTAR(pedir_lista(fuente->lista, token, parar)));
    if (nombrado()) return {};
    return fallar(ErrorFuentes::Formato,
                  fmt::format("la lista de la fuente no nombra a {}", origen));
}

}  // namespace tovel::fuentes
