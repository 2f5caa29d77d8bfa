/*
 * Runs the microphone and the take as a state machine whose phase is worked out from `grabacion_`
 * and `cuenta_hasta_` rather than stored. `avanzar()` opens the microphone and ends the
 * count-down; a request for a take passes through the question if needed, then the count-down if
 * it is on, to `empezar()`. Ending a take, changing device and failing all go through
 * `soltar_microfono()`, after which a later `avanzar()` opens the microphone again unless the
 * panel is closed or an error stands.
 */
#include "app/grabar/grabadora.hpp"

#include <cmath>

#include "app/grabar/microfonos.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {

Grabadora::Grabadora(Sesion& sesion, Transporte& transporte, Mensajes& mensajes, Ajustes ajustes,
                     Tomas& tomas)
    : sesion_(sesion),
      transporte_(transporte),
      mensajes_(mensajes),
      ajustes_(std::move(ajustes)),
      tomas_(tomas) {
    // The take is saved while its project is still there. The second call covers a microphone that
    // is open without a take, where `detener()` does nothing.
    sesion.antes_de_cerrar.conectar([this] {
        detener();
        soltar_microfono();
    });
}

void Grabadora::avanzar(double ahora) {
    ahora_ = ahora;
    // `error_` blocks this, or a failing device would be tried again in every frame.
    if (abierta_ && sesion_.abierta() && !grabacion_ && !error_) abrir_microfono();
    if (cuenta_hasta_ && ahora >= *cuenta_hasta_) empezar();
    avisar_al_transporte();
}

void Grabadora::cerrar() {
    if (ocupada()) return;
    abierta_ = false;
    // Dropping the list as well makes the next opening look for devices afresh.
    buscar_microfonos();
}

Grabadora::Fase Grabadora::fase() const {
    if (!grabacion_) return Fase::SinMicrofono;
    if (!hay_toma()) return cuenta_hasta_ ? Fase::CuentaAtras : Fase::Lista;
    return grabacion_->capturando() ? Fase::Grabando : Fase::EnPausa;
}

int Grabadora::segundos_para_empezar() const {
    // Rounded up, so 2.3 seconds left shows 3. The floor of 1 covers a frame that comes at or
    // after the end.
    return std::max(static_cast<int>(std::ceil(cuenta_hasta_.value_or(0) - ahora_)), 1);
}

std::span<const audio::Microfono> Grabadora::microfonos() const {
    return microfonos_ ? std::span(*microfonos_) : std::span<const audio::Microfono>();
}

void Grabadora::abrir_microfono() {
    if (!microfonos_) microfonos_ = audio::listar_microfonos();
    // The take gets its name when it starts.
    auto abierto =
        audio::Grabacion::abrir({}, {.microfono = microfono_elegido(*ajustes_, microfonos())});
    if (!abierto) return fallar(abierto.error());
    grabacion_ = std::move(*abierto);
    // Set by the answer that switches to the preferred microphone. The flag is used up here, so it
    // starts one take at most.
    if (std::exchange(grabar_al_abrir_, false)) pedir_toma();
}

void Grabadora::soltar_microfono() {
    grabacion_.reset();
    error_.reset();
    pregunta_.reset();
    cuenta_hasta_.reset();
    grabar_al_abrir_ = confirmar_descarte = false;
    avisar_al_transporte();
}

void Grabadora::fallar(std::string error) {
    soltar_microfono();
    // Must follow the release, which clears `error_`.
    error_ = std::move(error);
}

void Grabadora::elegir_microfono(std::optional<std::string> id) {
    // Choosing the current one again must not close and reopen it.
    if (ocupada() || id == microfono_elegido(*ajustes_, microfonos())) return;
    ajustes_.poner(&escritorio::Config::microfono, std::move(id));
    soltar_microfono();
}

void Grabadora::buscar_microfonos() {
    if (ocupada()) return;
    microfonos_.reset();
    soltar_microfono();
}

void Grabadora::marcar_preferido() {
    if (fase() != Fase::Lista) return;
    recordar_microfono(ajustes_, grabacion_->dispositivo_id(), grabacion_->dispositivo());
}

void Grabadora::pedir_toma() {
    if (fase() != Fase::Lista) return;
    if (es_preferido(*ajustes_, grabacion_->dispositivo_id(), grabacion_->dispositivo()))
        return contar_o_empezar();
    pregunta_ = Pregunta{.conectado = preferido_conectado(*ajustes_, microfonos())};
    if (ajustes_->microfono_preferido) pregunta_->preferido = ajustes_->microfono_preferido->nombre;
}

void Grabadora::responder(Respuesta respuesta) {
    // Taken out first, so a question is answered once and the handlers below find it gone.
    const auto pregunta = std::exchange(pregunta_, {});
    if (!pregunta) return;
    switch (respuesta) {
        case Respuesta::Cancelar: return;
        case Respuesta::MarcarYGrabar: marcar_preferido(); return contar_o_empezar();
        case Respuesta::GrabarConEste: return contar_o_empezar();
        case Respuesta::UsarPreferido:
            ajustes_.poner(&escritorio::Config::microfono, pregunta->conectado);
            soltar_microfono();
            // Set after the release, which would clear it.
            grabar_al_abrir_ = true;
    }
}

void Grabadora::contar_o_empezar() {
    constexpr double segundos_de_cuenta = 3;
    // Has three states: none without a preferred microphone, otherwise whether this is the one. It
    // is settled now and kept for the end of the take.
    con_el_preferido_.reset();
    if (ajustes_->microfono_preferido)
        con_el_preferido_ =
            es_preferido(*ajustes_, grabacion_->dispositivo_id(), grabacion_->dispositivo());
    if (!ajustes_->grabar_conteo) return empezar();
    cuenta_hasta_ = ahora_ + segundos_de_cuenta;
    avisar_al_transporte();
}

void Grabadora::cancelar_cuenta() {
    cuenta_hasta_.reset();
    avisar_al_transporte();
}

void Grabadora::empezar() {
    cuenta_hasta_.reset();
    if (const auto hecho = empezar_toma(*grabacion_, sesion_.proyecto(), sesion_.ruta()); !hecho)
        return fallar(hecho.error());
    transporte_.volver_a_linea();
    // Read after the call above, so it is the cursor as that leaves it; `detener()` places the
    // take there.
    inicio_toma_ = transporte_.cursor();
    acompanar();
    avisar_al_transporte();
}

/// The project sounds only while sound is being taken, and never starts over from its end.
void Grabadora::acompanar() {
    const bool grabando = fase() == Fase::Grabando;
    if (grabando) transporte_.volver_a_linea();
    // The margin treats a cursor at 9.9995 of 10 as being at the end, where there is nothing left
    // to play.
    const bool queda_algo = transporte_.cursor() < transporte_.fin() - 0.001;
    grabando&& escuchar&& queda_algo ? transporte_.reproducir() : transporte_.parar();
}

void Grabadora::alternar_pausa() {
    if (!hay_toma()) return;
    // Must come before `acompanar()`, which goes by the resulting phase.
    grabacion_->fijar_captura(!grabacion_->capturando());
    acompanar();
}

void Grabadora::detener() {
    if (!hay_toma()) return;
    // The recording is moved out here, so the release below only clears what is left.
    // `inicio_toma_` survives it for the saving.
    const auto toma = terminar_toma(std::move(*grabacion_), con_el_preferido_);
    soltar_microfono();
    transporte_.parar();
    tomas_.guardar(toma, inicio_toma_);
}

void Grabadora::descartar() {
    if (!hay_toma()) return;
    grabacion_->cancelar();
    soltar_microfono();
    transporte_.parar();
    mensajes_.informar(i18n::t("editor-toma-descartada"));
}

void Grabadora::grabar_o_detener() {
    // While the person is asked about discarding, the key must not end the take.
    if (confirmar_descarte) return;
    if (cuenta_hasta_) return cancelar_cuenta();
    hay_toma() ? detener() : pedir_toma();
}

void Grabadora::avisar_al_transporte() {
    // The transport holds a copy, so changes of phase must be sent again. `avanzar()` does so in
    // each frame, which also picks up a change of `escuchar`.
    transporte_.toma = {ocupada(), escuchar};
}

}  // namespace tovel::app
