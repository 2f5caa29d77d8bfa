/*
 * Shows the history of uploads, forgets one or resumes one. `orden_subidas` acts on the first
 * option present, forgetting before resuming, and lists the history when there is neither. Both
 * actions check that the id exists, and resuming goes through `subir_con_progreso`, as a new
 * upload does.
 */
#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "cli/publicar/comun.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using publicar::Registro;

// Picks the most useful thing to say: the link if there is one, else how far a halfway upload got,
// else the stored detail.
std::string ultima_columna(const Registro& registro) {
    if (registro.enlace) return *registro.enlace;
    // The test for zero bytes keeps the division below from having a zero divisor.
    if (registro.estado == publicar::EstadoRegistro::AMedias && registro.bytes != 0) {
        // Turned into a double before multiplying, so large sizes can't overflow: 300 of 1200
        // bytes gives 25.
        const double porcentaje =
            static_cast<double>(registro.subido) * 100 / static_cast<double>(registro.bytes);
        return base::texto_fijo(porcentaje, 0) + " %";
    }
    return registro.detalle.value_or("");
}

SalidaOrden listar(const std::vector<Registro>& historial) {
    std::vector<std::string> lineas;
    for (const auto& registro : historial) {
        lineas.push_back(fmt::format("{}  {}  {}  {}  «{}»  {}", registro.id, registro.creada,
                                     publicar::texto_estado(registro.estado),
                                     nombre_de(registro.servicio), registro.titulo,
                                     ultima_columna(registro)));
    }
    return {lineas.empty() ? t("cli-subidas-ninguna") : base::unir(lineas, "\n"),
            json::a_valor(historial)};
}

// Gives an unknown id a clear message before anything is tried with it.
Resultado<> exigir_subida(const publicar::Subidas& subidas, const std::string& id) {
    if (!subidas.buscar(id)) return fallo(t("cli-subidas-no-existe", {{"id", id}}));
    return {};
}

}  // namespace

Respuesta orden_subidas(const orden::Subidas& orden, publicar::Subidas& subidas) {
    if (const auto& id = orden.olvidar) {
        INTENTAR(exigir_subida(subidas, *id));
        INTENTAR(traducido(subidas.olvidar(*id)));
        return SalidaOrden{t("cli-subidas-olvidada", {{"id", *id}}),
                           json::Objeto{{"olvidada", *id}}};
    }
    if (const auto& id = orden.seguir) {
        // Resuming sends data in the person's name, so it needs a terminal like publishing;
        // listing and forgetting do not.
        INTENTAR(exigir_persona());
        INTENTAR(exigir_subida(subidas, *id));
        return subir_con_progreso(subidas, *id);
    }
    return listar(subidas.historial());
}

Respuesta manejar(const orden::Subidas& orden) {
    auto subidas = abrir_subidas();
    return orden_subidas(orden, subidas);
}

}  // namespace tovel::cli
