#pragma once

#include <map>

#include "app/comun/consulta.hpp"
#include "app/exportar/capitulos.hpp"
#include "app/exportar/exportacion.hpp"
#include "app/publicar/formulario.hpp"
#include "app/publicar/subidas.hpp"

namespace tovel::app {

/// The publish window's state: its form, and the way from there to an upload. The form lasts the
/// whole run, across projects.
class Publicacion {
public:
    /// What the disk says about the form.
    struct Revision {
        std::optional<uint64_t> bytes;  ///< Of its file, when that is a regular one.
        std::optional<publicar::Registro> ya_subida;
        std::vector<std::string> problemas;
    };

    Publicacion(ServicioPublicar& servicio, Exportacion& exportacion, const Sesion& sesion,
                Trabajos& trabajos, Mensajes& mensajes);
    Publicacion(const Publicacion&) = delete;

    bool abierta() const { return abierta_; }
    /// Proposes the last rendered video, unless the form has a file.
    void abrir();
    void cerrar() { abierta_ = false; }

    /// Created on first use, with the open project's name as its title.
    FormularioPublicar& formulario();
    /// The open project's, when some marker has a name.
    std::optional<proyecto::Capitulos> capitulos() const;
    ListaDeSubidas& subidas() { return subidas_; }

    /// False until the service is open, which all that follows needs.
    bool preparada() { return servicio_.subidas() != nullptr; }
    std::vector<publicar::Cuenta> cuentas_ofrecidas();
    const Revision& revisar();

    void subir();
    /// Sets the form aside until the export that has just started ends, and uploads its video.
    void subir_tras_el_render();
    bool esperando_render() const { return aparcado_.has_value(); }

    void cargar_listas(const std::string& cuenta);
    bool cargando_listas(std::string_view cuenta) const;
    /// Empty until they are loaded.
    const std::vector<publicar::ListaReproduccion>& listas(const std::string& cuenta) {
        return listas_[cuenta];
    }

private:
    /// By the time the render ends, another project may be open.
    struct Aparcado {
        FormularioPublicar formulario;
        publicar::NuevaSubida pedido;
    };

    publicar::NuevaSubida pedido();
    void al_terminar_el_render(const std::optional<Ruta>& video);

    ServicioPublicar& servicio_;
    const Exportacion& exportacion_;
    const Sesion& sesion_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    bool abierta_ = false;
    std::optional<FormularioPublicar> formulario_;
    std::optional<Aparcado> aparcado_;
    ConsultaAlDisco<std::tuple<std::string, Ruta, publicar::Destino>, Revision> revision_;
    ListaDeSubidas subidas_;
    std::map<std::string, std::vector<publicar::ListaReproduccion>> listas_;
    std::string cuenta_de_listas_;
    Trabajo carga_de_listas_;
};

}  // namespace tovel::app
