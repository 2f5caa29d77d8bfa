#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/sesion.hpp"

namespace tovel::app {

/// A script in Markdown as the plain lines that are read aloud.
std::string texto_para_leer(std::string_view guion);

/// The project's script in large type, which scrolls by itself during a take.
class Teleprompter {
public:
    Teleprompter(Sesion& sesion, Ajustes ajustes);

    /// Once a frame. The first time that a project with a script is about to be recorded it opens
    /// by itself, unless the person once closed it there.
    void avanzar(double ahora, bool panel_de_grabacion, bool grabando);

    bool abierto() const { return abierto_; }
    /// The person's choice, which is remembered for the project.
    void mostrar(bool abierto);
    bool grabando() const { return grabando_; }

    bool hay_guion() const;
    const std::string& texto();

    /// The script being typed; null while it is being read. It becomes an undo step when editing
    /// ends, however it ends.
    std::string* borrador() { return borrador_ ? &*borrador_ : nullptr; }
    void empezar_edicion() { borrador_ = original_ = sesion_.proyecto().guion; }
    void terminar_edicion();

    double velocidad = 40;  ///< Points a second.
    double tamano = 34;
    double desplazamiento = 0;
    bool acoplado = false;  ///< In the preview's place rather than in a window.

private:
    void recordar_eleccion();

    Sesion& sesion_;
    Ajustes ajustes_;
    bool abierto_ = false;
    bool ofrecido_ = false;
    bool grabando_ = false;
    std::optional<double> ultimo_tiempo_;
    std::optional<std::string> borrador_;
    std::string original_;  ///< The script as editing found it.
    std::string texto_;
    std::optional<uint64_t> revision_del_texto_;
};

}  // namespace tovel::app
