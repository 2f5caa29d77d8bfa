/*
 * Answers whether a newer version is published and, if so, what to download. comprobar settles
 * which manifest to read, the fixed one or, for beta, the one attached to the newest listed
 * release; it then compares versions and has oferta_para pick the platform's package. One Agente
 * serves the whole check, so its requests share the https rule and the stop token. An empty
 * optional means there is nothing to offer, an error that the check could not tell.
 */
#include "actualizar/comprobar.hpp"

#include "actualizar/manifiesto.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::actualizar {

struct AssetApi {
    std::string name, browser_download_url;
};

struct ReleaseApi {
    std::string tag_name;
    std::optional<std::string> body;
    bool draft = false;
    std::vector<AssetApi> assets;

    std::optional<std::string> url_de(std::string_view nombre) const {
        const AssetApi* asset = base::buscar(assets, nombre, &AssetApi::name);
        return asset ? std::optional(asset->browser_download_url) : std::nullopt;
    }
};

JSON_DEFINIR(AssetApi, json::registro("AssetApi", json::obligatorio("name", &AssetApi::name),
                                      json::obligatorio("browser_download_url",
                                                        &AssetApi::browser_download_url)))

JSON_DEFINIR(ReleaseApi,
             json::registro("ReleaseApi", json::obligatorio("tag_name", &ReleaseApi::tag_name),
                            json::campo("body", &ReleaseApi::body),
                            json::campo("draft", &ReleaseApi::draft),
                            json::campo("assets", &ReleaseApi::assets)))

namespace {

Desenlace<std::vector<ReleaseApi>> pedir_publicaciones(Agente& agente, const std::string& url) {
    const std::string texto = INTENTAR(agente.pedir_texto(url));
    auto lista = json::leer<std::vector<ReleaseApi>>(texto);
    if (!lista) return error(Causa::Formato, "releases: " + lista.error());
    return std::move(*lista);
}

std::optional<ReleaseApi> la_mas_nueva(const std::vector<ReleaseApi>& publicaciones) {
    std::optional<ReleaseApi> elegida;
    Version mayor;
    // mayor counts only once elegida is set. With tags that read as 1.4.0, 1.6.0 and 1.5.0, the
    // second replaces the first and the third is skipped; of two equal versions the later in the
    // list wins.
    for (const ReleaseApi& una : publicaciones) {
        const auto version = Version::leer(una.tag_name);
        if (una.draft || !una.url_de("latest.json") || !version) continue;
        if (elegida && *version < mayor) continue;
        elegida = una;
        mayor = *version;
    }
    return elegida;
}

std::string notas_de_version(Agente& agente, const std::string& url, const std::string& tag) {
    // The notes are an extra: an empty address, a failed request, an unknown tag or a release
    // without a body all give an empty text, and the offer still goes out.
    if (url.empty()) return {};
    const auto lista = pedir_publicaciones(agente, url);
    const ReleaseApi* suya = lista ? base::buscar(*lista, tag, &ReleaseApi::tag_name) : nullptr;
    return suya ? suya->body.value_or("") : "";
}

std::string recortar_cambios(std::string_view texto) {
    if (const auto partes = base::partir_en_dos(texto, "## Cambios")) texto = partes->second;
    auto lineas = base::lineas(texto);
    std::erase_if(lineas, [](auto linea) { return linea.starts_with("Todos los cambios:"); });
    return std::string(base::recortar(base::unir(lineas, "\n")));
}

}  // namespace

std::string Actualizacion::pagina() const {
    return red::Url::leer(notas) ? notas : "";
}

std::string Actualizacion::que_trae() const {
    // notas serves here only when it is a text; an address is left to pagina, and the result is
    // then empty.
    return cambios.empty() && pagina().empty() ? notas : cambios;
}

Desenlace<std::optional<Actualizacion>> comprobar(const Fuentes& fuentes, bool beta,
                                                  std::string_view version_actual,
                                                  const std::string& plataforma,
                                                  std::stop_token parar) {
    const Version actual = INTENTAR(Version::leer(version_actual));
    const bool firmado = !fuentes.clave.empty();
    Agente agente(firmado, std::move(parar));

    std::string url = fuentes.manifiesto;
    std::optional<std::string> url_firma = url + ".minisig";
    std::optional<ReleaseApi> elegida;
    if (beta && !fuentes.publicaciones.empty()) {
        elegida = la_mas_nueva(INTENTAR(pedir_publicaciones(agente, fuentes.publicaciones)));
        if (!elegida) return std::nullopt;
        // la_mas_nueva elects only releases that carry latest.json, so this optional has a value.
        // The signature's may be empty.
        url = *elegida->url_de("latest.json");
        url_firma = elegida->url_de("latest.json.minisig");
    }
    if (url.empty()) return std::nullopt;

    const Latest manifiesto = INTENTAR(pedir_manifiesto(agente, url, url_firma, fuentes.clave));
    const Version version = INTENTAR(Version::leer(manifiesto.version));
    // The manifest's version decides, not the tag. From 1.4.0, another 1.4.0 is no offer, and a
    // pre-release of 1.5.0 is one only in beta.
    if (version <= actual || (!beta && !version.previa.empty())) return std::nullopt;
    auto oferta = INTENTAR(oferta_para(manifiesto, plataforma, firmado));
    // Done last, so that the extra request for notes is made only when there is an offer.
    if (oferta) {
        oferta->cambios = recortar_cambios(
            elegida ? elegida->body.value_or("")
                    : notas_de_version(agente, fuentes.publicaciones, manifiesto.tag));
    }
    return oferta;
}

}  // namespace tovel::actualizar
