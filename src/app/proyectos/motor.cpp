/*
 * Imports a folder as a project in the background, then asks for it to be opened and reports how
 * it went. `empezar` launches the job, and its callback goes on to `abrir` with a summary, or
 * sends the error both to the messages and to `al_fallar`.
 */
#include "app/proyectos/motor.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "importar/montaje.hpp"

namespace tovel::app::proyectos {
namespace {

std::string texto_de(const importar::Importado& importado) {
    const std::string texto =
        i18n::t("editor-importado", {{"resumen", importar::texto_resumen(importado)}});
    return importado.avisos.empty() ? texto : texto + ". " + base::unir(importado.avisos, " ");
}

}  // namespace

void ImportacionDelMotor::empezar(const Ruta& carpeta) {
    mensajes_.informar(i18n::t("editor-importando"));
    trabajo_ = trabajos_.lanzar(
        "tovel-importar",
        [carpeta](Encargo& encargo) {
            return importar::importar_y_guardar(carpeta, {}, encargo.parar());
        },
        [this](const Resultado<importar::MontajeGuardado>& hecho) {
            if (hecho) return abrir(hecho->ruta, texto_de(hecho->importado));
            const std::string error = i18n::t("editor-error-importar", {{"error", hecho.error()}});
            mensajes_.error(error);
            al_fallar(error);
        });
}

void ImportacionDelMotor::abrir(const Ruta& archivo, std::string resumen) {
    peticiones_.abrir_proyecto(archivo);
    // Opening can leave an error of its own, which the summary must not cover. It is shown only if
    // the session now holds this file and no error stands.
    const bool con_error = mensajes_.estado() && mensajes_.estado()->error;
    if (sesion_.es(archivo) && !con_error) mensajes_.informar(std::move(resumen));
}

}  // namespace tovel::app::proyectos
