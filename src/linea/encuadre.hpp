#pragma once

#include <optional>

#include "linea/disposicion.hpp"
#include "linea/entrada.hpp"

namespace tovel::linea {

/// Which part of the project is in view: zoom and scroll. It starts by fitting the whole project.
class Encuadre {
public:
    static constexpr float zoom_minimo = 0.02F;
    static constexpr float zoom_maximo = 4000;

    /// Takes the frame's wheel and scroll bar, follows the playhead when it has moved out of view
    /// and `seguir` allows it, and gives the layout. When the project gets shorter, a view that
    /// would go past its new end moves back over what is left.
    DisposicionLinea disponer(const EntradaLinea& entrada, const proyecto::Proyecto& proyecto,
                              double duracion, bool seguir);
    /// The scroll bar's thumb in that layout.
    Rect pulgar() const { return pulgar_; }

    // These take effect in the next layout.

    void ajustar() { ajustar_pendiente_ = true; }
    /// Scrolls to a time that is out of view.
    void mostrar(double t) { por_mostrar_ = t; }
    void desplazar(Punto puntos);
    bool pendiente() const { return ajustar_pendiente_ || por_mostrar_; }

private:
    void atender_rueda(const EntradaLinea& entrada, const DisposicionLinea& regiones,
                       bool sobran_filas);
    void atender_barra(const EntradaLinea& entrada, const Rect& barra, double visible,
                       double duracion);

    double desplazamiento_ = 0;
    float desplazamiento_vertical_ = 0;
    float zoom_ = 40;
    bool ajustar_pendiente_ = true;
    std::optional<double> por_mostrar_;
    std::optional<double> cursor_visto_;
    std::optional<double> duracion_vista_;
    Rect pulgar_;
};

}  // namespace tovel::linea
