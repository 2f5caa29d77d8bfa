/*
 * Keeps the list of uploads and runs each one as a background job. An entry comes from the scan
 * for half-done uploads or from a new request, and its `estado` variant is the one record of how
 * it stands. lanzar sets that to Progreso, the job's callbacks then replace it with newer progress
 * and at last with a result or an error, and the drawing code only reads it.
 */
#include "app/publicar/subidas.hpp"

#include "i18n/i18n.hpp"
#include "publicar/textos.hpp"

namespace tovel::app {

double fraccion_de(const publicar::Progreso& progreso) {
    if (progreso.total == 0) return 0;
    // The cast keeps the division in floating point, so 50 of 200 gives 0.25; 120 of 100 is held
    // at 1.
    return std::min(static_cast<double>(progreso.enviado) / progreso.total, 1.0);
}

void ListaDeSubidas::buscar_a_medias() {
    // The flag is set before the search, so this can be called every frame, and an empty result is
    // not searched for again.
    if (std::exchange(buscadas_, true)) return;
    for (const publicar::Registro& registro : publicar::subidas_a_medias(servicio_.raiz()))
        subidas_.push_back({registro.id, registro.titulo, registro.servicio});
    if (!subidas_.empty())
        mensajes_.informar(i18n::t("publicar-hay-a-medias", {{"n", subidas_.size()}}));
}

ListaDeSubidas::Resumen ListaDeSubidas::progreso_de_subidas() const {
    Resumen resumen;
    // Adding amounts weighs uploads by size: 50 of 100 and 0 of 300 make 50 of 400, an eighth, not
    // a quarter.
    for (const SubidaEnCurso& subida : subidas_) {
        if (const auto* progreso = std::get_if<publicar::Progreso>(&subida.estado)) {
            ++resumen.cuantas;
            resumen.progreso.enviado += progreso->enviado;
            resumen.progreso.total += progreso->total;
        }
    }
    return resumen;
}

void ListaDeSubidas::empezar(publicar::NuevaSubida nueva) {
    const auto registro = servicio_.subidas()->preparar(std::move(nueva));
    if (!registro) return mensajes_.error(publicar::texto_error(registro.error()));
    // A notice, unlike a refusal, does not stop the upload.
    if (const auto aviso = servicio_.subidas()->aviso()) mensajes_.error(*aviso);
    subidas_.push_front({registro->id, registro->titulo, registro->servicio});
    lanzar(subidas_.front());
}

void ListaDeSubidas::lanzar(SubidaEnCurso& subida) {
    subida.estado = publicar::Progreso{};
    subida.trabajo = trabajos_.lanzar(
        "subir",
        [&subida, id = subida.id, registro = servicio_.subidas()](Encargo& encargo) {
            const auto avanzar = [&](const publicar::Progreso& progreso) {
                // The job does not write `estado` itself but hands the write to en_gui, with its
                // own copy of the progress, since the drawing code reads `estado` without a lock.
                encargo.en_gui([&subida, progreso] { subida.estado = progreso; });
            };
            return registro->ejecutar(id, avanzar, encargo.parar());
        },
        [this, &subida](auto desenlace) {
            const auto resultado = como_intento(std::move(desenlace));
            if (!resultado) {
                subida.estado = resultado.error();
                return;
            }
            subida.estado = *resultado;
            mensajes_.informar(i18n::t(
                "publicar-subido",
                {{"titulo", subida.titulo}, {"servicio", publicar::nombre_de(subida.servicio)}}));
        });
}

void ListaDeSubidas::olvidar(const std::string& id) {
    // A job, since its session is in the credential store.
    trabajos_
        .lanzar(
            "olvidar",
            [id, registro = servicio_.subidas()](Encargo&) { (void)registro->olvidar(id); },
            [](const Resultado<>&) {})
        .soltar();
    // The row goes at once, without waiting for the job, whose result is ignored.
    subidas_.remove_if([&](const SubidaEnCurso& subida) { return subida.id == id; });
}

}  // namespace tovel::app
