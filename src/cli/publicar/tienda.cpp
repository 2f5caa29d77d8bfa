/*
 * Lists the styles of the store that the person's settings name, or installs one of them.
 * `manejar` builds the client from that address and the system's credential store, so both paths
 * fail early when no address is set. The list marks each style as available, current or old, and
 * works without a session, which it then mentions.
 */
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/manejadores.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"
#include "tienda/descargas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

// In characters, the width of the list's first column.
constexpr size_t ancho_del_id = 22;

/// There is no default store: the person's settings name it.
Resultado<std::string> url_nube() {
    const auto config = plataforma::leer_archivo_json(catalogo::carpeta_datos() / "config.json");
    // A settings file that can't be read ends in the same message as a blank address.
    const auto url = config ? (*config)["nube_url"].texto_o() : "";
    if (base::recortar(url).empty()) return fallo(t("cli-tienda-sin-nube"));
    return url;
}

std::string texto_estado(tienda::EstadoInstalado estado) {
    using enum tienda::EstadoInstalado;
    if (estado == NoInstalado) return t("cli-tienda-disponible");
    // Whatever is installed and not up to date is shown as old.
    return t(estado == AlDia ? "cli-tienda-al-dia" : "cli-tienda-viejo");
}

Respuesta listar(const tienda::ClienteNube& cliente) {
    const auto estilos = INTENTAR(cliente.catalogo()).estilos;
    // Either this notice or the loop below fills the text, since an empty catalogue has nothing to
    // go through.
    std::string texto = estilos.empty() ? t("cli-tienda-vacia") : "";
    for (const auto& estilo : estilos) {
        // An id of 4 characters gets 18 blanks, so the names line up after the column.
        const std::string relleno(base::restar(ancho_del_id, base::contar_caracteres(estilo.id)),
                                  ' ');
        texto += fmt::format("{}{} {}{} · {}\n", estilo.id, relleno, estilo.nombre,
                             estilo.lienzo ? " · " + *estilo.lienzo : "",
                             texto_estado(tienda::revision_instalada(estilo)));
    }
    // After a list, which ends in a newline, this one leaves an empty line before the note.
    if (!cliente.tiene_sesion()) texto += '\n' + t("cli-tienda-sin-sesion");
    return SalidaOrden{
        std::string(base::recortar_fin(texto)),
        json::Objeto{{"estilos", json::a_valor(estilos)}, {"sesion", cliente.tiene_sesion()}}};
}

}  // namespace

Respuesta manejar(const orden::Tienda& orden) {
    const auto cliente =
        tienda::ClienteNube::nuevo(INTENTAR(url_nube()), *plataforma::almacen_del_sistema());
    // Without a style to download, the order is a request for the list.
    if (!orden.descargar) return listar(cliente);
    const auto estilo = INTENTAR(cliente.instalar(*orden.descargar));
    const auto valor = INTENTAR(catalogo::estilo_a_valor(estilo));
    return SalidaOrden{
        t("cli-tienda-instalado", {{"nombre", estilo.nombre}, {"carpeta", estilo.carpeta}}),
        json::Objeto{{"estilo", valor}}};
}

}  // namespace tovel::cli
