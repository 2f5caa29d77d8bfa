#pragma once

#include <deque>
#include <memory>

#include "app/nucleo/trabajos.hpp"
#include "app/voz/comparacion.hpp"
#include "app/voz/espectros.hpp"

namespace tovel::app {

/// The spectrogram window's state: which pair it shows, and the last few stretches computed.
class Espectrograma {
public:
    struct Calculo {
        PeticionEspectro peticion;
        Resultado<Espectros> espectros;
    };

    struct Vista {
        const proyecto::Clip* clip = nullptr;
        proyecto::Tramo tramo;  ///< Of the files.
        bool acortado = false;  ///< More is in view than is analysed.
        bool calculando = false;
        std::shared_ptr<const Calculo> calculo;  ///< While calculating, the one before, if any.
    };

    Espectrograma(Sesion& sesion, Trabajos& trabajos);

    /// What to show of the timeline's `visible` stretch, that many pixels wide, or else a text that
    /// says why there is nothing. Starts the job that it takes.
    Resultado<Vista> consultar(const proyecto::Tramo& visible, float pixeles);

    bool abierto = false;
    std::optional<ParAB> par;

private:
    void mirar_archivos(const std::array<Ruta, 2>& archivos);
    bool buscar_o_calcular();

    Sesion& sesion_;
    Trabajos& trabajos_;
    PeticionEspectro peticion_;
    base::Instante sellado_;
    std::deque<std::shared_ptr<const Calculo>> cache_;  ///< Oldest first.
    std::shared_ptr<const Calculo> mostrado_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
