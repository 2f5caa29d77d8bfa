#pragma once

#include "catalogo/dibujo/dibujar.hpp"

namespace tovel::catalogo {

/// Round figures in place of fonts: each byte is half the text's size wide and each line is as high
/// as that size. The only image is "logo.png", of 200 by 100.
class MedidorFijo final : public MedidorPlantilla {
public:
    std::optional<motor::Tamano> medir(std::string_view texto,
                                       const motor::EstiloTextoCapa& estilo) override {
        motor::Tamano tamano;
        const auto todas = cajas(texto, estilo);
        for (const motor::CajaTexto& caja : *todas) {
            tamano = {std::max(tamano.ancho, caja.x + caja.ancho), caja.y + caja.alto};
        }
        return tamano;
    }

    std::optional<ImagenDeCampo> imagen_de_campo(std::string_view valor,
                                                 const std::optional<Ruta>&) override {
        return valor == "logo.png" ? std::optional(ImagenDeCampo{7, 200, 100}) : std::nullopt;
    }

    std::optional<std::vector<motor::CajaTexto>> cajas(
        std::string_view texto, const motor::EstiloTextoCapa& estilo) override {
        std::vector<motor::CajaTexto> todas;
        motor::CajaTexto caja{.ancho = estilo.tamano / 2, .alto = estilo.tamano};
        for (const char byte : texto) {
            caja.inicio = caja.fin++;
            todas.push_back(caja);
            caja.x += caja.ancho;
            if (byte != '\n') continue;
            ++caja.linea;
            caja.x = 0;
            caja.y += caja.alto;
        }
        return todas;
    }
};

}  // namespace tovel::catalogo
