#include "actualizar/descarga.hpp"

#include <condition_variable>

#include "actualizar/manifiesto.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "red/descarga.hpp"

namespace tovel::actualizar {
namespace {

using namespace std::chrono_literals;

constexpr int maximo_de_reintentos = 4;

bool es_pasajero(const Error& fallido) {
    if (fallido.causa == Causa::Http)
        return red::es_pasajero(base::leer_entero<uint16_t>(fallido.detalle).value_or(0));
    return fallido.causa == Causa::Red || fallido.causa == Causa::Incompleta;
}

void pausar(std::chrono::milliseconds cuanto, const std::stop_token& parar) {
    std::mutex mutex;
    std::unique_lock cierre(mutex);
    std::condition_variable_any().wait_for(cierre, parar, cuanto, [] { return false; });
}

/// Completes `parcial`, and tells whether all of it came in this one transfer.
Desenlace<bool> transferir(Agente& agente, const Paquete& paquete, const Ruta& parcial,
                           const base::Progreso& progreso) {
    uint64_t desde = plataforma::sello(parcial).value_or(plataforma::Sello{}).bytes;
    if (paquete.bytes != 0 && desde == paquete.bytes) return false;
    if (paquete.bytes != 0 && desde > paquete.bytes) {
        INTENTAR(en_disco(plataforma::borrar(parcial)));
        desde = 0;
    }

    red::Campos cabeceras;
    if (desde > 0) cabeceras.emplace_back("Range", fmt::format("bytes={}-", desde));
    auto respuesta = INTENTAR(agente.pedir(paquete.url, cabeceras));
    if (respuesta.estado() == 416) {
        INTENTAR(en_disco(plataforma::borrar(parcial)));
        return error(Causa::Incompleta);
    }
    if (respuesta.estado() == 200) {
        desde = 0;
    } else if (respuesta.estado() != 206 || desde == 0) {
        return error_http(respuesta.estado());
    }

    uint64_t total = paquete.bytes;
    if (const auto largo = respuesta.largo(); largo && total == 0) total = desde + *largo;
    const auto avisar = [&](std::string_view, uint64_t recibido) {
        if (progreso) progreso(desde + recibido, total);
    };
    red::Volcado como{.al_recibir = avisar, .anadir = desde > 0};
    if (total != 0) como.maximo = total - desde;
    avisar({}, 0);
    const auto recibido = red::volcar(respuesta, parcial, como);
    if (!recibido && recibido.error().causa == red::Error::Causa::Exceso)
        return error(Causa::Formato, recibido.error().detalle);
    if (!recibido) return error_de_red(recibido.error());
    if (desde + *recibido < total) return error(Causa::Incompleta);
    return desde == 0;
}

Desenlace<> traer_verificado(const Actualizacion& actualizacion, const Ruta& parcial,
                             const base::Progreso& progreso, const std::stop_token& parar) {
    const Paquete& paquete = actualizacion.paquete;
    Agente agente(actualizacion.firmada, parar);
    bool repetida = false;
    for (int reintentos = 0; !parar.stop_requested();) {
        const auto entera = transferir(agente, paquete, parcial, progreso);
        if (!entera) {
            if (!es_pasajero(entera.error()) || reintentos == maximo_de_reintentos)
                return fallo(entera.error());
            pausar(++reintentos * 250ms, parar);
            continue;
        }
        const std::string obtenido = INTENTAR(sha256_archivo(parcial));
        if (obtenido == paquete.sha256) return {};
        std::ignore = plataforma::borrar(parcial);
        // What was resumed may have begun as another file: that earns one fresh start.
        if (*entera || std::exchange(repetida, true))
            return error(Causa::Sha256, obtenido, paquete.sha256);
    }
    return error(Causa::Cancelada);
}

void limpiar_carpeta(const Ruta& carpeta, const std::string& archivo) {
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
        const std::string nombre = ruta.filename().string();
        if (nombre != archivo && !nombre.starts_with(archivo + '.') && plataforma::es_archivo(ruta))
            std::ignore = plataforma::borrar(ruta);
    }
}

}  // namespace

Desenlace<Ruta> descargar(const Actualizacion& actualizacion, const Ruta& carpeta,
                          const base::Progreso& progreso, std::stop_token parar) {
    const Paquete& paquete = actualizacion.paquete;
    INTENTAR(exigir_nombre_seguro(paquete.archivo));
    INTENTAR(en_disco(plataforma::crear_carpetas(carpeta)));
    const Ruta destino = carpeta / paquete.archivo;
    if (plataforma::es_archivo(destino) && INTENTAR(sha256_archivo(destino)) == paquete.sha256) {
        if (progreso) progreso(paquete.bytes, paquete.bytes);
        return destino;
    }
    const Ruta parcial = Ruta(destino) += ".parcial";
    INTENTAR(traer_verificado(actualizacion, parcial, progreso, parar));
    INTENTAR(en_disco(plataforma::renombrar(parcial, destino)));
    limpiar_carpeta(carpeta, paquete.archivo);
    return destino;
}

Desenlace<std::string> sha256_archivo(const Ruta& ruta) {
    using plataforma::Archivo;
    auto archivo = INTENTAR(en_disco(Archivo::abrir(ruta, Archivo::Modo::Leer)));
    base::Sha256 sha;
    for (std::vector<char> bloque(65536);;) {
        const size_t leidos = INTENTAR(en_disco(archivo.leer(bloque)));
        if (leidos == 0) return base::a_hex(sha.resumen());
        sha.anadir({bloque.data(), leidos});
    }
}

}  // namespace tovel::actualizar
