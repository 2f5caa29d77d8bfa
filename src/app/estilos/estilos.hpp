#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "escritorio/config.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::app {

struct VistaReglas {
    std::string nombre;
    Ruta ruta;
    std::string texto;
};

/// The installed styles, what the Styles tab shows of them, and what can be done with one.
class Estilos {
public:
    Estilos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones, Trabajos& trabajos,
            const escritorio::Config& config);
    Estilos(const Estilos&) = delete;

    static constexpr double vigencia = 5;  ///< Of a listing, in seconds.

    /// Lists them again if the listing is old or was made for other folders. Nothing else
    /// invalidates references into it.
    void refrescar();
    /// The next `refrescar` reads the disk, and so does the catalogue.
    void recargar();

    const catalogo::ListaEstilos& lista() const { return lista_; }
    const catalogo::Estilo* buscar(std::string_view id) const;
    /// Of a cover or of a scene's picture, as it was when they were listed.
    plataforma::Sello sello(const Ruta& imagen) const;
    /// The file of one of its fonts, if it was there when they were listed.
    std::optional<Ruta> archivo_de(const catalogo::Estilo& estilo,
                                   const catalogo::FuenteEstilo& fuente) const;
    std::optional<std::string> del_proyecto() const;

    /// Shows its detail.
    void mostrar(std::string id);
    /// The same, with its demo in the source monitor.
    void ver_estilo(const std::string& id);
    void ver_reglas(const std::string& id);
    void abrir_carpeta();

    /// A ZIP archive or a folder. Ignored while another is being imported.
    void importar(const Ruta& paquete);
    const Trabajo& importacion() const { return importacion_; }

    /// Makes it the project's style; with none, removes that.
    void elegir_estilo(const std::optional<std::string>& id);
    /// Uses it, gives an empty project its script and canvas, and opens the recorder.
    void grabar_con_referencia(const std::string& id);

    bool vista_tienda = false;
    std::optional<std::string> abierto;  ///< Kept while that style is missing from the listing.
    std::optional<VistaReglas> reglas;

private:
    Ruta carpeta_del_proyecto() const;
    /// Where new styles go.
    Ruta destino() const;

    Sesion& sesion_;
    Mensajes& mensajes_;
    const Peticiones& peticiones_;
    Trabajos& trabajos_;
    const escritorio::Config& config_;

    catalogo::ListaEstilos lista_;
    std::map<Ruta, plataforma::Sello> sellos_;
    std::optional<base::Instante> listados_en_;
    std::vector<Ruta> raices_;
    Ruta carpeta_proyecto_;
    Trabajo importacion_;
};

/// "3 s" or "7,5–10 s"; empty for a section without a start.
std::string tiempo_de_tramo(const catalogo::Tramo& tramo);
/// A style's structure as a teleprompter script; empty when it has none.
std::string guion_de_referencia(const catalogo::Estilo& estilo);

}  // namespace tovel::app
