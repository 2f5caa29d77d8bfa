/*
 * Hands a web address to xdg-open without waiting for it; the scheme is compared in lower case,
 * but the address is passed on as written.
 */
#include "plataforma/navegador.hpp"

#include "base/texto.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::plataforma {

Resultado<> abrir_url(std::string_view url) {
    url = base::recortar(url);
    const auto en_minusculas = base::minusculas_ascii(url);
    if (!en_minusculas.starts_with("http://") && !en_minusculas.starts_with("https://")) {
        return fallo("no es una dirección web");
    }
    return lanzar_suelto({"xdg-open", {std::string(url)}});
}

}  // namespace tovel::plataforma
