/*
 * Fetches the manifest of a release and picks from it the package for one platform.
 * `pedir_manifiesto` checks the signature, when there is a key, and only then parses;
 * `oferta_para` checks the fields that later steps rely on and builds the offer. A platform
 * without a package is a normal, empty answer, while a malformed entry is an error.
 */
#include "actualizar/manifiesto.hpp"

#include "actualizar/firma.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::actualizar {

JSON_DEFINIR(Paquete, json::registro("Paquete", json::obligatorio("url", &Paquete::url),
                                     json::obligatorio("archivo", &Paquete::archivo),
                                     json::obligatorio("sha256", &Paquete::sha256),
                                     json::campo("bytes", &Paquete::bytes)))

JSON_DEFINIR(Latest,
             json::registro("Latest", json::obligatorio("version", &Latest::version),
                            json::campo("tag", &Latest::tag), json::campo("fecha", &Latest::fecha),
                            json::campo("notas", &Latest::notas),
                            json::obligatorio("plataformas", &Latest::plataformas)))

Desenlace<Latest> pedir_manifiesto(Agente& agente, const std::string& url,
                                   const std::optional<std::string>& url_firma,
                                   std::string_view clave) {
    const std::string texto = INTENTAR(agente.pedir_texto(url));
    if (!clave.empty()) {
        // The key is read before the signature is requested, so an unreadable key fails without a
        // second download.
        const auto publica = INTENTAR(ClavePublica::leer(clave));
        if (!url_firma) return error(Causa::SinFirma);
        const auto firma = agente.pedir_texto(*url_firma);
        // A 404 means that the release has no signature; other failures, such as a lost
        // connection, are passed on as they are.
        if (!firma && firma.error() == error_http(404).error()) return error(Causa::SinFirma);
        if (!firma) return fallo(firma.error());
        // The signature covers the text exactly as received, so `texto` must not be altered before
        // this.
        INTENTAR(publica.verificar(texto, *firma));
    }
    auto manifiesto = json::leer<Latest>(texto);
    if (!manifiesto) return error(Causa::Formato, "latest.json: " + manifiesto.error());
    return std::move(*manifiesto);
}

Desenlace<std::optional<Actualizacion>> oferta_para(const Latest& manifiesto,
                                                    const std::string& plataforma, bool firmado) {
    const Paquete* paquete = base::buscar(manifiesto.plataformas, plataforma);
    if (!paquete) return std::nullopt;
    INTENTAR(exigir_nombre_seguro(paquete->archivo));
    // Hexadecimal digits may come in either case; the offer always holds the 64 in lower case, so
    // it can be compared as text.
    const std::string sha256 = base::minusculas_ascii(paquete->sha256);
    if (sha256.size() != 64 || sha256.find_first_not_of("0123456789abcdef") != sha256.npos)
        return error(Causa::Formato, "sha256: " + paquete->sha256);
    // The offer carries the version as `Version` writes it, not the manifest's own spelling.
    const Version version = INTENTAR(Version::leer(manifiesto.version));
    return Actualizacion{.version = version.texto(),
                         .tag = manifiesto.tag,
                         .fecha = manifiesto.fecha,
                         .notas = manifiesto.notas,
                         .plataforma = plataforma,
                         .paquete = {paquete->url, paquete->archivo, sha256, paquete->bytes},
                         .firmada = firmado};
}

Desenlace<> exigir_nombre_seguro(const std::string& archivo) {
    // The explicit length keeps the final null character in the set; without it the view would end
    // before it.
    constexpr std::string_view prohibidos("/\\:\0", 4);
    // The leading dot rules out ".." as well as hidden names. Both slashes and the colon are
    // refused on every system, so "a/b.zip" and "C:b.zip" fail everywhere.
    if (archivo.empty() || archivo.front() == '.' ||
        archivo.find_first_of(prohibidos) != archivo.npos) {
        return error(Causa::Formato, "archivo: " + archivo);
    }
    return {};
}

}  // namespace tovel::actualizar
