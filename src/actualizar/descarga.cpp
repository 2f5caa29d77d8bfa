/*
 * Downloads a package under a provisional name and gives it its final one only after its SHA-256
 * matches the manifest's. descargar prepares the folder and reuses a finished file;
 * traer_verificado alternates transferir, which resumes and retries, with a digest of the whole
 * file on disk. A transfer that fails leaves the partial file for a later call, while a wrong
 * digest deletes it.
 */
#include "actualizar/descarga.hpp"

#include "actualizar/manifiesto.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "red/descarga.hpp"

namespace tovel::actualizar {
namespace {

using namespace std::chrono_literals;

constexpr int maximo_de_reintentos = 4;

/// Completes `parcial`, and tells whether all of it came in one answer.
Desenlace<bool> transferir(Agente& agente, const Paquete& paquete, const Ruta& parcial,
                           const base::Progreso& progreso, const std::stop_token& parar) {
    // The agent's own refusals (an address it will not follow) are its errors, not the network's.
    std::optional<Error> propio;
    const auto pedir = [&](const red::Campos& cabeceras) -> Resultado<red::Respuesta, red::Error> {
        // An error from an earlier try must not be blamed for a later failure of another kind.
        propio.reset();
        auto respuesta = agente.pedir(paquete.url, cabeceras);
        if (respuesta) return std::move(*respuesta);
        propio = respuesta.error();
        // Only what the network did may pass with another try.
        const auto causa = propio->causa == Causa::Red ? red::Error::Causa::Transporte
                                                       : red::Error::Causa::Archivo;
        return fallo(red::Error{causa, propio->detalle});
    };
    // The pause grows with the try: 250 ms for intento 0, 1000 ms for intento 3.
    const auto hecho = red::completar(parcial,
                                      {.pedir = pedir,
                                       .total = paquete.bytes,
                                       .progreso = progreso,
                                       .reintentos = maximo_de_reintentos,
                                       .pausa = [](int intento) { return (intento + 1) * 250ms; }},
                                      parar);
    if (hecho) return hecho->de_una_vez;
    // The order matters. A stop comes first because it can surface as any other failure, and
    // propio goes before the rest because it keeps the cause that red::Error had to flatten.
    if (parar.stop_requested()) return error(Causa::Cancelada);
    if (propio) return fallo(*propio);
    const red::FalloDeDescarga& fallido = hecho.error();
    if (fallido.estado == 416 || fallido.incompleta) return error(Causa::Incompleta);
    if (fallido.estado != 0) return error_http(fallido.estado);
    if (fallido.error.causa == red::Error::Causa::Exceso)
        return error(Causa::Formato, fallido.error.detalle);
    return error_de_red(fallido.error);
}

Desenlace<> traer_verificado(const Actualizacion& actualizacion, const Ruta& parcial,
                             const base::Progreso& progreso, const std::stop_token& parar) {
    const Paquete& paquete = actualizacion.paquete;
    Agente agente(actualizacion.firmada, parar);
    for (bool repetida = false;;) {
        const bool entera = INTENTAR(transferir(agente, paquete, parcial, progreso, parar));
        const std::string obtenido = INTENTAR(sha256_archivo(parcial));
        if (obtenido == paquete.sha256) return {};
        std::ignore = plataforma::borrar(parcial);
        // What was resumed may have begun as another file: that earns one fresh start.
        if (entera || std::exchange(repetida, true))
            return error(Causa::Sha256, obtenido, paquete.sha256);
    }
}

void limpiar_carpeta(const Ruta& carpeta, const std::string& archivo) {
    // For "t-2.zip" this keeps "t-2.zip" and "t-2.zip.parcial" and deletes "t-1.zip". Folders
    // stay, and failures are ignored: tidying must not spoil a finished download.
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
    // The name is joined to carpeta below, where an absolute path would replace the folder
    // altogether, so it is checked before anything is touched.
    INTENTAR(exigir_nombre_seguro(paquete.archivo));
    INTENTAR(en_disco(plataforma::crear_carpetas(carpeta)));
    const Ruta destino = carpeta / paquete.archivo;
    if (plataforma::es_archivo(destino) && INTENTAR(sha256_archivo(destino)) == paquete.sha256) {
        if (progreso) progreso(paquete.bytes, paquete.bytes);
        return destino;
    }
    // += adds to the file name, where /= would add a folder level; the copy leaves destino as it
    // was.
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
        // Only the bytes just read count, since the last block may be short.
        sha.anadir({bloque.data(), leidos});
    }
}

}  // namespace tovel::actualizar
