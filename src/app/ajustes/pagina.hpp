#pragma once

#include <array>
#include <optional>

#include "app/ajustes/salidas.hpp"

namespace tovel::app {

class Actualizador;
class CuentaTienda;
class SeccionCuentas;
struct Servicios;

/// In page order.
enum class SeccionAjustes : uint8_t {
    Idioma,
    Tema,
    Audio,
    Editor,
    ModoIa,
    Avisos,
    Cuentas,
    Tienda,
    Actualizaciones,
    Atajos,
};

inline constexpr size_t total_secciones = static_cast<size_t>(SeccionAjustes::Atajos) + 1;

/// The settings: one scrolling column of sections, and their index. There is nothing to confirm:
/// each control applies and saves its setting at once.
class PaginaAjustes {
public:
    PaginaAjustes(Servicios& servicios, SeccionCuentas& cuentas, CuentaTienda& cuenta_tienda,
                  Actualizador& actualizador);

    void dibujar();

private:
    /// Gives the scroll offset that a click asks for.
    std::optional<float> indice();
    void columna();
    void seccion(SeccionAjustes cual);

    Servicios& servicios_;
    SeccionCuentas& cuentas_;
    CuentaTienda& cuenta_tienda_;
    Actualizador& actualizador_;
    ajustes::Salidas salidas_;
    std::optional<std::vector<double>> shuttle_en_curso_;  ///< While a speed is dragged or typed.

    std::array<float, total_secciones> alturas_{};  ///< The offset that puts each one at the top.
    float desplazado_ = 0;
    size_t visible_ = 0;             ///< The section at the top of the view.
    std::optional<size_t> marcada_;  ///< The one last clicked, until the person scrolls.
};

}  // namespace tovel::app
