#pragma once

#include <map>

#include "motor/error.hpp"
#include "motor/escena.hpp"
#include "motor/gl/objetos.hpp"

namespace tovel::motor {

/// The transition shaders by name: the files of `transiciones/`, each compiled when it is first
/// drawn, and those registered, which may replace them.
class Transiciones {
public:
    /// A failure leaves what the name had.
    ResultadoMotor<> registrar(std::string_view nombre, std::string_view cuerpo);

    /// Blends the two pictures into the target. When the transition leaves no layer, `desde` must
    /// hold what the target shows. An unknown name is a cross-fade.
    void dibujar(const TransicionCapa& transicion, Tamano lienzo, const Textura& desde,
                 const Textura& hacia, const Destino& destino);

private:
    struct TransicionMotor {
        std::optional<Programa> programa;   ///< Of the last body that compiled.
        std::optional<std::string> cuerpo;  ///< The last one tried.
        ResultadoMotor<> resultado;
    };

    const Programa* programa_de(std::string_view nombre);

    std::map<std::string, TransicionMotor, std::less<>> transiciones_;
};

}  // namespace tovel::motor
