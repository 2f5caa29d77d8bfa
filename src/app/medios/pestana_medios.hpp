#pragma once

#include "app/biblioteca/recuerdo.hpp"
#include "app/comun/graficos.hpp"
#include "app/medios/tarjeta.hpp"
#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "escritorio/config.hpp"

namespace tovel::app {

/// The side panel's Media tab: the open project's media, as tiles or as rows.
class PestanaMedios {
public:
    PestanaMedios(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones, Ajustes ajustes,
                  Miniaturas& miniaturas)
        : sesion_(sesion),
          mensajes_(mensajes),
          peticiones_(peticiones),
          ajustes_(std::move(ajustes)),
          miniaturas_(miniaturas) {}

    /// `mas_botones` draws what goes beside the import button.
    void dibujar(ui::Cuerpo mas_botones);

private:
    struct Elemento {
        std::string id;
        TarjetaMedio tarjeta;
        std::string detalle;
    };

    std::vector<Elemento> listar() const;
    void cabecera(ui::Cuerpo mas_botones);
    void atender(const Elemento& elemento, const ui::Respuesta& control);
    void menu(const Elemento& elemento);
    void ver(const Elemento& elemento);

    Sesion& sesion_;
    Mensajes& mensajes_;
    Peticiones& peticiones_;
    Ajustes ajustes_;
    Miniaturas& miniaturas_;
    /// By the project's revision and the clock's second: files come and go without notice.
    Recuerdo<std::vector<Elemento>, uint64_t, double> elementos_;
};

}  // namespace tovel::app
