/*
 * Takes addresses apart and translates form fields. `Url::leer` leaves the parsing to libcurl, and
 * `origen`, `es_local` and `es_segura` work on the parts it stored. In the form functions each key
 * and value is encoded or decoded separately from the "&" and "=" that join them.
 */
#include "red/url.hpp"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/codificacion.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::red {
namespace {

std::string parte(CURLU* url, CURLUPart cual) {
    char* texto = nullptr;
    // The flag yields the scheme's port, 443 for https, when the address has none. A missing part
    // leaves `texto` null and becomes an empty string.
    curl_url_get(url, cual, &texto, CURLU_DEFAULT_PORT);
    const base::Dueno<char, curl_free> dueno(texto);
    return texto ? texto : "";
}

std::string decodificar_campo(std::string_view texto) {
    // The order matters: "a+b%2Bc" must give "a b+c", and decoding first would turn the real plus
    // into a space as well.
    return base::sanear_utf8(base::decodificar_porcentajes(base::reemplazar(texto, "+", " ")));
}

}  // namespace

std::optional<Url> Url::leer(std::string_view texto) {
    const base::Dueno<CURLU, curl_url_cleanup> leida(curl_url());
    // `c_str()` would end at a NUL, and only the text before it would be examined.
    if (!leida || texto.contains('\0')) return std::nullopt;
    // Without flags libcurl guesses no scheme, so "example.org" alone is refused.
    if (curl_url_set(leida.get(), CURLUPART_URL, std::string(texto).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{
        .esquema = parte(leida.get(), CURLUPART_SCHEME),
        .host = base::minusculas_ascii(parte(leida.get(), CURLUPART_HOST)),
        .puerto = base::leer_entero<uint16_t>(parte(leida.get(), CURLUPART_PORT)).value_or(0),
        .ruta = parte(leida.get(), CURLUPART_PATH),
    };
    // libcurl's parser also takes other schemes, such as ftp.
    if (url.esquema != "http" && url.esquema != "https") return std::nullopt;
    return url;
}

std::string Url::origen() const {
    return fmt::format("{}://{}:{}", esquema, host, puerto);
}

bool Url::es_local() const {
    if (host == "localhost" || host == "[::1]") return true;
    // Every part must be a number: "127.0.0.1.example.org" is somebody else's machine.
    const auto partes = base::partir(host, '.');
    return partes.size() == 4 && partes[0] == "127" && std::ranges::all_of(partes, [](auto una) {
               return base::leer_entero<uint8_t>(una).has_value();
           });
}

bool es_segura(std::string_view url) {
    const auto leida = Url::leer(url);
    return leida && (leida->esquema == "https" || leida->es_local());
}

std::string codificar_campo(std::string_view texto) {
    // The space is left for the last step, where it becomes "+": "a b~" gives "a+b%7E".
    const auto codificado = base::codificar_porcentajes(texto, "* ");
    return base::reemplazar(base::reemplazar(codificado, "~", "%7E"), " ", "+");
}

std::string codificar_formulario(const Campos& campos) {
    std::vector<std::string> pares;
    for (const auto& [clave, valor] : campos) {
        pares.push_back(codificar_campo(clave) + '=' + codificar_campo(valor));
    }
    return base::unir(pares, "&");
}

std::map<std::string, std::string> leer_formulario(std::string_view texto) {
    std::map<std::string, std::string> campos;
    for (const auto par : base::partir(texto, '&')) {
        if (par.empty()) continue;
        // A field without "=" is a key with an empty value: "a&b=1" gives "a" as "" and "b" as
        // "1".
        const auto [clave, valor] = base::partir_en_dos(par, "=").value_or(std::pair(par, ""));
        campos[decodificar_campo(clave)] = decodificar_campo(valor);
    }
    return campos;
}

}  // namespace tovel::red
