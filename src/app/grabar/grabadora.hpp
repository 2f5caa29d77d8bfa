#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/grabar/tomas.hpp"
#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/transporte.hpp"

namespace tovel::app {

/// The recording panel's state. While it is open so is a microphone, so that the level can be set
/// before a take. A running take is saved into the project before that is left.
class Grabadora {
public:
    enum class Fase { SinMicrofono, Lista, CuentaAtras, Grabando, EnPausa };

    /// Asked before recording with a microphone that is not the preferred one.
    struct Pregunta {
        std::optional<std::string> preferido;  ///< Its name; none when there is none yet.
        std::optional<std::string> conectado;  ///< Its id, when it could be used instead.
    };
    enum class Respuesta { Cancelar, MarcarYGrabar, GrabarConEste, UsarPreferido };

    Grabadora(Sesion& sesion, Transporte& transporte, Mensajes& mensajes, Ajustes ajustes,
              Tomas& tomas);

    /// In every frame, drawn or not: opens the microphone when one is due, and runs the count-down.
    void avanzar(double ahora);

    bool abierta() const { return abierta_; }
    void abrir() { abierta_ = true; }
    /// Refused while it is busy.
    void cerrar();
    void alternar() { abierta_ ? cerrar() : abrir(); }

    Fase fase() const;
    /// A take is counting down, running or paused.
    bool ocupada() const { return fase() > Fase::Lista; }
    int segundos_para_empezar() const;
    /// The open microphone, or null.
    const audio::Grabacion* grabacion() const { return grabacion_ ? &*grabacion_ : nullptr; }
    /// Why there is none. It is not tried again until the person acts.
    const std::optional<std::string>& error() const { return error_; }

    std::span<const audio::Microfono> microfonos() const;
    // These do nothing while it is busy.
    void elegir_microfono(std::optional<std::string> id);
    void buscar_microfonos();
    void marcar_preferido();

    /// Starts, counts down or asks first.
    void pedir_toma();
    const std::optional<Pregunta>& pregunta() const { return pregunta_; }
    void responder(Respuesta respuesta);
    void cancelar_cuenta();
    void alternar_pausa();
    void detener();
    /// Deletes the take.
    void descartar();
    /// What the record key does where it drives the take: start, cancel the count-down, or stop.
    void grabar_o_detener();

    bool escuchar = false;            ///< The project plays along with a take.
    bool confirmar_descarte = false;  ///< The person is being asked; the take goes on meanwhile.

private:
    bool hay_toma() const { return grabacion_ && grabacion_->grabando(); }
    void abrir_microfono();
    void soltar_microfono();
    void fallar(std::string error);
    void contar_o_empezar();
    void empezar();
    void acompanar();
    void avisar_al_transporte();

    Sesion& sesion_;
    Transporte& transporte_;
    Mensajes& mensajes_;
    Ajustes ajustes_;
    Tomas& tomas_;

    bool abierta_ = false;
    double ahora_ = 0;
    std::optional<std::vector<audio::Microfono>> microfonos_;  ///< None until they are listed.
    std::optional<audio::Grabacion> grabacion_;
    std::optional<std::string> error_;
    std::optional<Pregunta> pregunta_;
    bool grabar_al_abrir_ = false;
    std::optional<double> cuenta_hasta_;
    std::optional<bool> con_el_preferido_;
    double inicio_toma_ = 0;
};

}  // namespace tovel::app
