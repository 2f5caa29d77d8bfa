#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/tienda/cuenta.hpp"
#include "plataforma/archivos.hpp"
#include "tienda/descargas.hpp"

namespace tovel::app {

/// What the style store offers, and the downloads from it. No two jobs ever write one file.
class Tienda {
public:
    struct Oferta {
        tienda::EstiloNube estilo;
        tienda::EstadoInstalado estado{};
        std::optional<Ruta> portada;  ///< Once it is on this machine.
        plataforma::Sello sello;      ///< Of `portada`.
    };
    using Ofertas = Resultado<std::vector<Oferta>>;

    static constexpr double vigencia = 300;  ///< Of the catalogue, in seconds.

    Tienda(const CuentaTienda& cuenta, Trabajos& trabajos, Mensajes& mensajes,
           const Peticiones& peticiones);
    Tienda(const Tienda&) = delete;

    /// In each frame that shows the store: fetches the catalogue when it is old or was fetched for
    /// another address or session, and opens a demo that has arrived.
    void al_dia();
    /// What is shown stays until the answer comes.
    void pedir_catalogo();

    bool con_direccion() const { return !cuenta_.direccion().empty(); }
    bool con_sesion() const { return con_sesion_; }
    /// None until the first answer.
    const std::optional<Ofertas>& ofertas() const { return ofertas_; }
    const Oferta* buscar(std::string_view id) const;

    void ver_demo(const tienda::EstiloNube& estilo);
    bool bajando_demo(const tienda::EstiloNube& estilo) const;

    /// Ignored while another style is being installed.
    void descargar(const std::string& id);
    const Trabajo& descarga() const { return descarga_; }
    bool descargando(std::string_view id) const { return descarga_.activo() && id_descarga_ == id; }

    std::optional<std::string> abierto;  ///< The style whose detail is shown.
    Senal<std::string> al_instalar;

private:
    struct Pedido {
        std::string direccion;
        uint64_t sesion = 0;

        bool operator==(const Pedido&) const = default;
    };

    Pedido pedido_actual() const { return {cuenta_.direccion(), cuenta_.cambios_de_sesion()}; }
    void recibir(Ofertas ofertas);
    void siguiente_portada();
    void cambiar(std::string_view id, void (*cambio)(Oferta&));

    const CuentaTienda& cuenta_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    const Peticiones& peticiones_;

    std::optional<Ofertas> ofertas_;
    bool con_sesion_ = false;
    Pedido pedido_;
    base::Instante pedido_en_;
    std::deque<tienda::EstiloNube> sin_portada_;
    std::optional<Ruta> demo_esperada_;
    std::string id_descarga_;

    Trabajo catalogo_;
    Trabajo portada_;
    Trabajo descarga_;
    std::map<Ruta, Trabajo> demos_;
};

}  // namespace tovel::app
