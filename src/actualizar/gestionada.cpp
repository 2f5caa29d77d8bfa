/*
 * Updates managed installations in two stages: comprobar_gestionada downloads a package into the
 * ".gestionada" folder, and aplicar_pendiente later installs it. What links them is a manifest
 * saved beside the package, which pendiente_en reads back; a package waits only while both files
 * exist. The presence of that folder is also what marks an installation as managed.
 */
#include "actualizar/gestionada.hpp"

#include "actualizar/descarga.hpp"
#include "actualizar/manifiesto.hpp"
#include "actualizar/portable.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::actualizar {
namespace {

Ruta almacen_de(const Ruta& carpeta) {
    return carpeta / ".gestionada";
}

/// The manifest of the package that is waiting.
Ruta ficha_de(const Ruta& carpeta) {
    return almacen_de(carpeta) / ".pendiente.json";
}

std::string plataforma_gestionada() {
    return prefijo_de_plataforma(este_sistema) + "-gestionada";
}

std::optional<Actualizacion> pendiente_en(const Ruta& carpeta) {
    const auto manifiesto = plataforma::leer_archivo_json<Latest>(ficha_de(carpeta));
    if (!manifiesto) return std::nullopt;
    // An unusable manifest counts as nothing pending, so the next check can download afresh
    // instead of failing each time.
    auto oferta = oferta_para(*manifiesto, plataforma_gestionada(), false).value_or(std::nullopt);
    if (oferta && !plataforma::es_archivo(almacen_de(carpeta) / oferta->paquete.archivo))
        oferta.reset();
    return oferta;
}

Desenlace<EstadoGestionada> traer(const Ruta& carpeta, const Fuentes& fuentes, bool beta,
                                  std::string_view version_actual, const std::stop_token& parar) {
    const bool firmado = !fuentes.clave.empty();
    Agente agente(firmado, parar);
    const std::string url = fmt::format("{}/{}.json", fuentes.versiones, beta ? "prueba" : "win");
    const auto manifiesto =
        INTENTAR(pedir_manifiesto(agente, url, url + ".minisig", fuentes.clave));
    const auto oferta = INTENTAR(oferta_para(manifiesto, plataforma_gestionada(), firmado));
    // Any version other than the current one is taken, older ones included: here the feed decides,
    // not the order of versions.
    if (!oferta || oferta->version == version_actual) return EstadoGestionada{};

    // The record is written after the download. Written before, it could name an unfinished
    // package, and descargar's tidying deletes files with other names from this folder.
    INTENTAR(descargar(*oferta, almacen_de(carpeta), {}, parar));
    if (const auto anotada = plataforma::guardar_archivo_json(ficha_de(carpeta), manifiesto);
        !anotada)
        return error(Causa::Archivo, anotada.error());
    return EstadoGestionada{EstadoGestionada::Descargada, oferta->version, oferta->notas};
}

}  // namespace

bool es_gestionada(const Ruta& carpeta) {
    // An empty path would turn the marker into a relative one, sought in the current directory.
    return !carpeta.empty() && plataforma::es_carpeta(almacen_de(carpeta));
}

Desenlace<EstadoGestionada> comprobar_gestionada(const Ruta& carpeta, const Fuentes& fuentes,
                                                 bool beta, std::string_view version_actual,
                                                 std::stop_token parar) {
    const std::string prefijo = "gestor: ";
    if (fuentes.versiones.empty())
        return error(Causa::Instalar, prefijo + "falta la URL de las versiones");
    if (!es_gestionada(carpeta))
        return error(Causa::Instalar, prefijo + "la instalación no es gestionada");
    // While a package waits nothing is fetched, not even the manifest.
    if (const auto pendiente = pendiente_en(carpeta))
        return EstadoGestionada{EstadoGestionada::Pendiente, pendiente->version};
    auto estado = traer(carpeta, fuentes, beta, version_actual, parar);
    // The original cause survives only in the text: a 404 reads "red: gestor: HTTP 404".
    if (!estado) return error(Causa::Red, prefijo + estado.error().texto());
    return estado;
}

Desenlace<std::optional<Reemplazada>> aplicar_pendiente(const Ruta& carpeta) {
    limpiar_restos_de_zip(carpeta);
    const auto pendiente = pendiente_en(carpeta);
    if (!pendiente) return std::nullopt;
    // First of all, or a package that cannot be forgotten would restart the program for ever.
    INTENTAR(en_disco(plataforma::borrar(ficha_de(carpeta))));
    const Ruta paquete = almacen_de(carpeta) / pendiente->paquete.archivo;
    // From here on the package is deleted on every way out. Its record is already gone, so after a
    // failure it has to be downloaded again.
    const base::AlSalir limpiar([&] { std::ignore = plataforma::borrar(paquete); });

    // Time has passed since the download, so the file is measured again against the saved digest
    // before it replaces anything.
    const std::string obtenido = INTENTAR(sha256_archivo(paquete));
    if (obtenido != pendiente->paquete.sha256)
        return error(Causa::Sha256, obtenido, pendiente->paquete.sha256);
    const Ruta programa =
        carpeta / (este_sistema == Sistema::Windows ? "tovel-app.exe" : "tovel-app");
    INTENTAR(instalar_zip(paquete, programa));
    // The new program gets up to 30 seconds for its own steps. It is already in place, so the
    // outcome does not change the result.
    std::ignore = plataforma::ejecutar({programa, {"--gancho", "actualizar"}},
                                       {.plazo = std::chrono::seconds(30)});
    return Reemplazada{{programa}};
}

}  // namespace tovel::actualizar
