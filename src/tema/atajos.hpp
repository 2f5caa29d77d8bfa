#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "tema/teclas.hpp"

namespace tovel::tema {

/// What a shortcut can do, under its name in the theme file and in the order of the settings page.
// clang-format off
enum class Accion : uint8_t {
    dividir, cuchilla, quitar, quitar_cerrar, deshacer, rehacer, ajustar,
    marcador, marcador_anterior, marcador_siguiente, agrupar, desagrupar,
    reproducir, shuttle_atras, shuttle_parar, shuttle_adelante, nota, entrada, salida, grabar,
    audio_anterior, audio_siguiente, ir_al_inicio, ir_al_final,
    ir_proyectos, ir_biblioteca, ir_skills, ir_editor, ir_ajustes, ir_ayuda,
};
// clang-format on

inline constexpr size_t total_acciones = static_cast<size_t>(Accion::ir_ayuda) + 1;

std::array<Accion, total_acciones> todas_las_acciones();
std::string_view id_de(Accion accion);

/// The keys of every action. It never acts: each consumer asks, once a frame, which of its own
/// actions the frame's key presses mean.
class Atajos {
public:
    using Candidatas = std::initializer_list<Accion>;

    /// A table with no keys at all.
    Atajos() = default;
    static const Atajos& por_defecto();

    /// Replaces the keys of the action of that name; an unknown name changes nothing.
    Resultado<> asignar(std::string_view accion, std::vector<Combinacion> combinaciones);
    std::span<const Combinacion> de(Accion accion) const;

    /// The action that a press means. An extra Alt or Shift is tolerated, an extra Ctrl is not;
    /// the combination with more modifiers wins, and then the action whose name sorts first.
    std::optional<Accion> mejor_accion(const EventoTecla& evento, Candidatas candidatas) const;
    /// Each action once, in the order of the presses.
    std::vector<Accion> acciones_pulsadas(std::span<const EventoTecla> eventos,
                                          Candidatas candidatas, bool con_repeticion) const;
    /// The same with repeats, removing the presses so that nothing drawn later sees them.
    std::vector<Accion> tomar_acciones(std::vector<EventoTecla>& eventos,
                                       Candidatas candidatas) const;
    /// Whether one of the action's keys is down, whatever the modifiers.
    bool mantenida(const std::function<bool(Tecla)>& esta_abajo, Accion accion) const;

    /// "Supr o Retroceso"; empty when the action has no key.
    std::string texto_de(Accion accion) const;
    /// Only its first combination, for tooltips and menus.
    std::string texto_primero(Accion accion) const;

    bool operator==(const Atajos&) const = default;

private:
    std::array<std::vector<Combinacion>, total_acciones> teclas_;
};

}  // namespace tovel::tema
