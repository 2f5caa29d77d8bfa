/*
 * Makes the textures, icon and shared preview engine that the window needs, the last two on first
 * request and then kept.
 */
#include "app/comun/graficos.hpp"

#include "app/recursos_imagenes.hpp"
#include "ui/entrada.hpp"

namespace tovel::app {

std::shared_ptr<ui::Textura> textura_de(const medios::Cuadro& cuadro) {
    return ui::Textura::de_rgba(cuadro.ancho, cuadro.alto, cuadro.rgba());
}

std::optional<medios::Cuadro> icono_ventana() {
    auto icono = escritorio::dibujar_svg(base::recurso(recursos_imagenes(), "tovel.svg"), 128);
    return icono ? std::optional(std::move(*icono)) : std::nullopt;
}

Graficos::Graficos() : miniaturas(textura_de, ui::despertar) {}

motor::Motor* Graficos::motor() {
    // Failure is remembered, so callers that ask in every frame do not repeat a costly attempt.
    // The pointer given stays owned by this object.
    if (!motor_ && !sin_motor_) {
        if (auto nuevo = motor::Motor::con_dispositivo()) {
            motor_.emplace(std::move(*nuevo));
        } else {
            sin_motor_ = true;
        }
    }
    return motor_ ? &*motor_ : nullptr;
}

ui::Imagen Graficos::logo() {
    if (!logo_) {
        if (const auto icono = icono_ventana()) logo_ = textura_de(*icono);
    }
    return logo_ ? *logo_ : ui::Imagen{};
}

}  // namespace tovel::app
