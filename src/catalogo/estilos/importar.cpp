/*
 * Brings a style package from a folder or ZIP archive onto the disk, in two ways.
 * `importar_estilo` also takes design packages, which it converts first, and looks for a free id;
 * `instalar_paquete` fills the very folder it is given. Both read the package into memory, parse
 * its document and check it before they write, so a package that is refused never reaches the
 * styles folder. Reading reports the first half of the progress and writing the second.
 */
#include "catalogo/estilos/importar.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/estilos/diseno/convertir.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "catalogo/estilos/paquete.hpp"
#include "catalogo/nombres.hpp"
#include "plataforma/bloqueo.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/salida.hpp"

namespace tovel::catalogo {
namespace {

/// The part of the progress that reading takes; writing takes the rest.
constexpr double parte_de_leer = 0.5;

/// Refuses now what could not be read back once it is written.
Resultado<> comprobar(const Estilo& estilo) {
    // The kind of document is checked first, as a version number means nothing in a document of
    // another kind.
    if (const auto formato = comprobar_formato(estilo); !formato) {
        return fallo("{} {}", archivo_de_estilo, formato.error());
    }
    if (const auto version = comprobar_version(estilo); !version) {
        return fallo("{}: {}", archivo_de_estilo, version.error());
    }
    return {};
}

// Picks the first name that nothing in `destino` bears: with "neon" and "neon-2" taken it returns
// "neon-3". The name is not reserved, so the caller must hold the lock on `destino` until the
// folder is written.
std::string id_libre(const Ruta& destino, std::string_view deseado) {
    std::string primero = identificador(deseado);
    // A wish that leaves no usable characters still needs a folder name.
    if (primero.empty()) primero = "estilo";
    std::string id = primero;
    // Links are not followed, so a link whose target is gone still counts as taken.
    for (int n = 2; plataforma::metadatos_sin_seguir(destino / id); ++n)
        id = fmt::format("{}-{}", primero, n);
    return id;
}

/// The document with another id, keeping the members that the record does not know.
Resultado<std::string> con_id(std::string_view documento, const Estilo& leido,
                              std::string_view id) {
    // Parses the text again as a plain value, because `leido` holds only the members that the
    // record knows.
    json::Valor valor = INTENTAR(json::leer(documento));
    if (!valor.objeto()) valor = json::a_valor(leido);
    valor.poner("id", id);
    return json::a_texto(valor, json::Formato::Legible);
}

}  // namespace

Resultado<> crear_destino(const Ruta& destino) {
    // Comes before any folder is made, so a refused destination is left without new ones.
    INTENTAR(proyecto::comprobar_carpeta_de_salida(destino));
    INTENTAR(plataforma::crear_carpetas(destino));
    return {};
}

Resultado<EstiloImportado> importar_estilo(const Ruta& origen, const Ruta& destino,
                                           const AvanceImportar& avance, std::stop_token parar) {
    // Both readers are called in the same way and give the same kind of package, so nothing below
    // depends on where it came from.
    const auto leer = plataforma::es_carpeta(origen) ? leer_carpeta : leer_zip;
    ArchivosPaquete paquete = INTENTAR(leer(origen, {avance, parar, 0, parte_de_leer}));
    const std::string nombre_de_reserva = sin_extension(plataforma::absoluta(origen));
    const bool convertido = es_paquete_de_diseno(paquete);
    // Conversion comes before the search for the document, so a converted package passes the same
    // checks as any other.
    if (convertido) paquete = convertir_paquete_diseno(paquete, nombre_de_reserva);

    // Points into `paquete`: a change made through it is what gets written later, and `paquete`
    // must not be replaced from here on.
    std::string* documento = base::buscar(paquete, archivo_de_estilo);
    if (!documento) {
        return fallo(
            "no es un estilo: no trae estilo.json (tovel) ni manifest.json o tokens.json "
            "(/design)");
    }
    const auto estilo = json::leer<Estilo>(*documento);
    if (!estilo) return fallo("{}: {}", archivo_de_estilo, estilo.error());
    INTENTAR(comprobar(*estilo));

    // Two imports at once must not choose the same name.
    INTENTAR(crear_destino(destino));
    // Has to live until the return, so that choosing the id and writing the folder form one step
    // for other imports. It is taken on `destino`, which therefore must exist by now.
    const auto bloqueo = INTENTAR(proyecto::tomar_avisando(destino));
    // A blank id falls back to the name of the folder or archive: "mi-look.zip" gives "mi-look".
    const std::string id =
        id_libre(destino, base::recortar(estilo->id).empty() ? nombre_de_reserva : estilo->id);
    // Keeps the id in the document equal to the folder's name, for instance when "neon" was taken
    // and became "neon-2". If the id did not change, the document is written just as it came.
    if (id != estilo->id) *documento = INTENTAR(con_id(*documento, *estilo, id));
    INTENTAR(escribir_carpeta(destino / id, paquete, {avance, parar, parte_de_leer, 1}));
    return EstiloImportado{.id = id,
                           .nombre = base::recortar(estilo->nombre).empty() ? id : estilo->nombre,
                           .carpeta = destino / id,
                           .convertido = convertido};
}

Resultado<EstiloInstalado> instalar_paquete(const Ruta& archivo, const Ruta& carpeta,
                                            const AvanceImportar& avance, std::stop_token parar) {
    // No conversion and no new id here: the caller has chosen the folder, and the document stays
    // as it is.
    const ArchivosPaquete paquete = INTENTAR(leer_zip(archivo, {avance, parar, 0, parte_de_leer}));
    const std::string* documento = base::buscar(paquete, archivo_de_estilo);
    if (!documento) return fallo("el paquete no trae estilo.json");
    const auto estilo = json::leer<Estilo>(*documento);
    if (!estilo) return fallo("estilo.json no se puede leer");
    INTENTAR(comprobar(*estilo));
    // The old style is replaced only now, after the new document has been parsed and checked.
    INTENTAR(reemplazar_carpeta(carpeta, paquete, {avance, parar, parte_de_leer, 1}));
    // Read back from the disk, because the fields that hold paths are filled only there.
    return leer_carpeta_estilo(carpeta);
}

}  // namespace tovel::catalogo
