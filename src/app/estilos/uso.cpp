// A style put into the project.

#include <cmath>

#include "app/estilos/estilos.hpp"
#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {
namespace {

std::string segundos(double valor) {
    // A whole number prints without decimals and any other with one, as in 12 against 12.5.
    return i18n::decimal(valor, valor == std::round(valor) ? 0 : 1);
}

// Runs only while no track holds a clip, so that work already laid out keeps its canvas. A project
// without tracks passes as well, since all_of holds on an empty range.
void poner_lienzo(proyecto::Proyecto& proyecto, const catalogo::Estilo& estilo) {
    struct Lienzo {
        std::string_view forma;
        uint32_t ancho, alto;
    };
    const bool vacio = std::ranges::all_of(
        proyecto.pistas, [](const proyecto::Pista& pista) { return pista.clips.empty(); });
    if (!vacio || proyecto.ajustes.solo_audio) return;
    // The loop has no break, so the last match wins: a style that takes both 1:1 and 16:9 ends at
    // 1920 by 1080. With no match the canvas keeps its size.
    for (const Lienzo& lienzo :
         {Lienzo{"1:1", 1080, 1080}, Lienzo{"9:16", 1080, 1920}, Lienzo{"16:9", 1920, 1080}}) {
        if (!estilo.lienzo_es(lienzo.forma)) continue;
        proyecto.ajustes.ancho = lienzo.ancho;
        proyecto.ajustes.alto = lienzo.alto;
    }
}

}  // namespace

std::string tiempo_de_tramo(const catalogo::Tramo& tramo) {
    if (!tramo.desde) return {};
    return segundos(*tramo.desde) + (tramo.hasta ? "–" + segundos(*tramo.hasta) : "") + " s";
}

std::string guion_de_referencia(const catalogo::Estilo& estilo) {
    if (estilo.estructura.empty()) return {};
    std::string guion = fmt::format("# {}\n\n{}\n", estilo.nombre, i18n::t("estilos-guion-intro"));
    for (const catalogo::Tramo& tramo : estilo.estructura) {
        guion += "\n## " + tramo.nombre;
        // The heading shows a time only when both ends are known; a lone start is left out here.
        if (tramo.desde && tramo.hasta) guion += fmt::format(" ({})", tiempo_de_tramo(tramo));
        guion += '\n';
        if (!tramo.que.empty()) guion += tramo.que + '\n';
    }
    return guion;
}

void Estilos::elegir_estilo(const std::optional<std::string>& id) {
    if (!sesion_.abierta()) return;
    if (!sesion_.editar(i18n::t(id ? "editor-op-estilo" : "editor-op-quitar-estilo"),
                        [&](proyecto::Proyecto& p) { return p.poner_estilo(id); })) {
        return;
    }
    catalogo::olvidar_catalogo();
    if (!id) return mensajes_.informar(i18n::t("estilos-quitado"));
    const catalogo::Estilo* estilo = buscar(*id);
    // An id that the lookup does not find is shown as it stands.
    mensajes_.informar(i18n::t("estilos-puesto", {{"nombre", estilo ? estilo->nombre : *id}}));
}

void Estilos::grabar_con_referencia(const std::string& id) {
    const catalogo::Estilo* estilo = buscar(id);
    if (!estilo) return;
    if (!sesion_.abierta()) return mensajes_.error(i18n::t("estilos-referencia-sin-proyecto"));
    // Style, script and canvas change within one edit, under one operation name.
    const auto preparar = [&](proyecto::Proyecto& p) -> Resultado<> {
        INTENTAR(p.poner_estilo(id));
        // A script that holds more than blanks is the person's own and stays.
        if (base::recortar(p.guion).empty() && !estilo->estructura.empty())
            p.guion = guion_de_referencia(*estilo);
        poner_lienzo(p, *estilo);
        return {};
    };
    if (!sesion_.editar(i18n::t("editor-op-referencia"), preparar)) return;
    catalogo::olvidar_catalogo();
    mensajes_.informar(i18n::t("estilos-referencia-lista", {{"nombre", estilo->nombre}}));
    peticiones_.grabar_con_referencia(id);
}

}  // namespace tovel::app
