#pragma once

#include "publicar/registros.hpp"

namespace tovel::app {

/// What the person has typed and chosen in the publish window.
struct FormularioPublicar {
    std::optional<Ruta> archivo;
    publicar::Servicio destino = publicar::Servicio::YouTube;
    std::string cuenta;

    std::string titulo;
    std::string descripcion;
    bool capitulos = true;  ///< Append them to the description.
    std::string etiquetas;  ///< Separated by commas.
    std::string categoria = "22";
    publicar::Visibilidad::Tipo visibilidad = publicar::Visibilidad::Tipo::Privado;
    std::string fecha;
    bool para_ninos = false;
    std::optional<Ruta> miniatura;
    std::optional<std::string> lista;
    std::optional<Ruta> subtitulos;
    std::string idioma = "es";

    std::string nombre;  ///< On the drive.
    std::string carpeta = "tovel";

    /// Brings it into line with the accounts offered for its destination, and gives the chosen
    /// one, or null. What that account may not do is dropped.
    const publicar::Cuenta* ajustar(const std::vector<publicar::Cuenta>& ofrecidas);

    publicar::Visibilidad visibilidad_elegida() const;
    /// What will be sent. `lineas_de_capitulos` is empty when the project has none.
    publicar::Destino datos_para_publicar(std::string_view lineas_de_capitulos) const;
};

/// Why the service would refuse it, in the current language. It looks at the disk.
std::vector<std::string> problemas_de(const publicar::Destino& destino);

}  // namespace tovel::app
