#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "cli/archivos.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "proyecto/modelo.hpp"
#include "render/imagenes_de_campos.hpp"

namespace tovel::cli {

Respuesta manejar(const orden::Validar& orden) {
    const auto p = INTENTAR(proyecto::Proyecto::cargar(orden.proyecto));
    const Ruta carpeta = carpeta_de_ruta(orden.proyecto);
    auto problemas = p.validar();
    for (const auto& [id, medio] : p.medios) {
        const auto ruta = p.ruta_medio(carpeta, id);
        if (!ruta) continue;
        const auto falla = importar::falla_de_medio(*ruta, medio.tipo);
        if (!falla) continue;
        static constexpr std::array claves{"cli-medio-no-existe", "cli-medio-no-es-archivo",
                                           "cli-medio-no-abre"};
        problemas.push_back(
            i18n::t(claves.at(static_cast<size_t>(*falla)), {{"id", id}, {"ruta", *ruta}}));
    }
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(orden.proyecto);
    for (const auto& mala : render::imagenes_de_campos_malas(p, carpeta, local)) {
        problemas.push_back(render::texto_de(mala));
    }
    for (const proyecto::Pista& pista : p.pistas) {
        for (const proyecto::Clip& clip : pista.clips) {
            const auto* transicion =
                clip.transicion ? local.buscar_transicion(clip.transicion->tipo) : nullptr;
            if (!transicion || !transicion->error) continue;
            problemas.push_back(
                i18n::t("cli-transicion-no-compila", {{"clip", clip.id},
                                                      {"transicion", transicion->id},
                                                      {"error", *transicion->error}}));
        }
    }
    return SalidaOrden{
        problemas.empty() ? i18n::t("cli-sin-problemas") : base::unir(problemas, "\n"),
        json::Objeto{{"problemas", problemas}}};
}

}  // namespace tovel::cli
