#pragma once

#include <map>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/trabajos.hpp"
#include "app/proyectos/carpetas.hpp"
#include "base/tiempo.hpp"
#include "escritorio/config.hpp"
#include "escritorio/recientes.hpp"

namespace tovel::app::proyectos {

/// The projects of this computer, and the one that is selected. They are looked for in the
/// background, first when this is made.
class ListaProyectos {
public:
    ListaProyectos(const escritorio::Config& config, escritorio::Recientes& recientes,
                   Trabajos& trabajos, const Peticiones& peticiones);
    ListaProyectos(const ListaProyectos&) = delete;

    /// Scans again. Requests made during a scan come to one more scan after it.
    void buscar_proyectos();
    bool buscando() const { return exploracion_.activo(); }
    /// Once a frame: scans on coming to the page, or back to the window there, but not within three
    /// seconds of the last scan. Gives the seconds left when one is waiting for that.
    std::optional<double> revisar(bool en_pagina, bool recobra_el_foco, base::Instante ahora);

    const std::vector<EntradaProyecto>& proyectos() const { return proyectos_; }
    /// Those whose name holds `busqueda`, in any letter case.
    const std::vector<const EntradaProyecto*>& filtrados();

    // These two need not be in the list. They are valid until it changes.
    const EntradaProyecto* seleccionado();
    /// The project opened last, while it is still there.
    const EntradaProyecto* para_continuar();

    void seleccionar(const Ruta& carpeta);
    bool esta_seleccionado(const Ruta& carpeta) const { return seleccionado_ == carpeta; }
    /// Selects the folder and opens its project, if it has one.
    void abrir(Ruta carpeta);
    /// Records a project that has just been made, and shows it first and selected.
    void anotar_creado(const Ruta& carpeta);

    /// Whether it is listed only because the person asked for it.
    bool es_extra(const Ruta& carpeta) const;
    void quitar_de_la_lista(const Ruta& carpeta);
    /// Its folder has been deleted.
    void olvidar(const Ruta& carpeta);
    /// The video that was last worked on in that folder.
    std::optional<Ruta> ultimo_video(const Ruta& carpeta) const;

    std::string busqueda;
    std::optional<std::string> mensaje;  ///< What went wrong, until it is dismissed.

private:
    void recibir(std::vector<EntradaProyecto> hallados);
    void sacar(const Ruta& carpeta);
    void descartar_lo_calculado();
    const EntradaProyecto& entrada_de(const Ruta& carpeta);

    const escritorio::Config& config_;
    escritorio::Recientes& recientes_;
    Trabajos& trabajos_;
    const Peticiones& peticiones_;

    std::vector<EntradaProyecto> proyectos_;
    std::optional<Ruta> seleccionado_;
    std::map<Ruta, EntradaProyecto> consultadas_;
    std::vector<const EntradaProyecto*> filtrados_;
    std::optional<std::string> filtrados_por_;

    Trabajo exploracion_;
    bool repetir_ = false;
    base::Instante ultima_busqueda_;
    bool busqueda_pendiente_ = false;
    bool en_pagina_ = false;
};

}  // namespace tovel::app::proyectos
