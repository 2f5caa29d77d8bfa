/*
 * Brings files into the open project and puts them in clips. A file is first probed, or found
 * among the project's media; then an edit through the session registers it and changes the
 * timeline. Selection, chosen medium and success messages are touched only after the edit is
 * saved, so a failed one leaves them as they were.
 */
#include "app/comun/medios.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "proyecto/edicion.hpp"
#include "voz/toma.hpp"

namespace tovel::app {
namespace {

// Only recorded takes have their quality looked up; other files count as not muffled, as does a
// take whose quality is not known.
bool suena_apagada(const proyecto::Medio& medio, const Ruta& archivo) {
    const auto calidad =
        voz::toma::es_toma(medio.ruta) ? voz::toma::calidad(archivo) : std::nullopt;
    return calidad && calidad->apagada;
}

}  // namespace

bool anadir_clip_de_medio(Sesion& sesion, const linea::Fuente& medio,
                          const linea::Colocacion& donde) {
    proyecto::Ids nuevos;
    const auto aplicar = [&](proyecto::Proyecto& proyecto) -> Resultado<> {
        // The edit takes in what other programs saved since `medio` was looked up, and that may
        // hold the same file under another name.
        const auto* archivo = std::get_if<proyecto::Medio>(&medio);
        const linea::Fuente fuente =
            archivo ? linea::Fuente(proyecto.anadir_medio(*archivo, sesion.carpeta())) : medio;
        // Registering the medium and placing its clip happen in the same edit, so one undo removes
        // both. If the operation fails, its error leaves the edit and no ids are kept.
        nuevos = INTENTAR(linea::aplicar_operacion(proyecto, linea::AnadirMedio{fuente, donde}));
        return {};
    };
    if (!sesion.editar(i18n::t("editor-op-anadir-clip"), aplicar)) return false;
    sesion.seleccion = std::move(nuevos);
    return true;
}

std::optional<std::string> importar_medios(Sesion& sesion, Mensajes& mensajes,
                                           std::span<const Ruta> rutas) {
    if (!sesion.abierta()) {
        mensajes.error(i18n::t("editor-sin-proyecto-importar"));
        return std::nullopt;
    }
    std::vector<std::string> avisos;
    std::optional<std::string> ultimo;
    size_t importados = 0;
    for (const Ruta& ruta : rutas) {
        // Folders and missing paths are passed over without a warning.
        if (!plataforma::es_archivo(ruta)) continue;
        const auto medio = importar::medio_para_proyecto(ruta, sesion.carpeta());
        if (!medio) {
            // A file that cannot be probed does not stop the rest; its error waits for the
            // summary.
            avisos.push_back(medio.error());
            continue;
        }
        if (suena_apagada(*medio, ruta))
            avisos.push_back(i18n::t("editor-importada-apagada", {{"ruta", medio->ruta}}));
        const bool guardado =
            sesion.editar(i18n::t("editor-op-importar-medio"), [&](proyecto::Proyecto& proyecto) {
                // The id is taken inside the edit because only the project being edited can tell
                // it.
                ultimo = proyecto.anadir_medio(*medio, sesion.carpeta());
                return Resultado<>();
            });
        // A failed save ends the whole import without a summary. Files already added stay, since
        // each was its own edit.
        if (!guardado) return std::nullopt;
        sesion.medio_elegido = ultimo;
        ++importados;
    }
    // A single warning replaces the count, even if files were imported: a muffled take is added
    // and still reported this way.
    avisos.empty() ? mensajes.informar(i18n::t("editor-importados", {{"n", importados}}))
                   : mensajes.error(base::unir(avisos, " · "));
    return ultimo;
}

Resultado<proyecto::Medio> medio_del_proyecto(const Sesion& sesion, const Ruta& ruta) {
    // Looking in the project first spares probing a file it already has.
    if (const auto id = sesion.proyecto().medio_del_archivo(sesion.carpeta(), ruta))
        return *sesion.proyecto().medio(*id);
    return importar::medio_para_proyecto(ruta, sesion.carpeta());
}

bool reemplazar_clip(Sesion& sesion, Mensajes& mensajes, const std::string& clip,
                     const Ruta& ruta) {
    const auto medio = medio_del_proyecto(sesion, ruta);
    if (!medio) {
        mensajes.error(medio.error());
        return false;
    }
    const std::string etiqueta = i18n::t("editor-op-reemplazar-clip");
    const bool guardado = sesion.editar(etiqueta, [&](proyecto::Proyecto& proyecto) {
        // The medium is registered in the project that the edit hands over, so the id given to the
        // clip is valid there, whatever the session held before.
        return proyecto::edicion::reemplazar_medio(proyecto, clip,
                                                   proyecto.anadir_medio(*medio, sesion.carpeta()));
    });
    if (!guardado) return false;
    sesion.seleccion = {clip};
    mensajes.informar(etiqueta);
    return true;
}

}  // namespace tovel::app
