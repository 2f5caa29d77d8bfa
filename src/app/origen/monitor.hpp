#pragma once

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/transporte.hpp"
#include "linea/medios.hpp"

namespace tovel::app {

/// A project that holds nothing but the whole of one medium, to see or hear it on its own. `fps`
/// serves when the medium has no rate.
proyecto::Proyecto proyecto_de_un_medio(const proyecto::Medio& medio, double fps = 30);

/// The in and out points of a file, in its own seconds. They never cross.
struct MarcasOrigen {
    std::optional<double> entrada, salida;

    bool alguna() const { return entrada || salida; }
    void poner_entrada(double t);
    void poner_salida(double t);
    /// What they mark of a file of that length. None stands for all of it.
    std::optional<linea::TrozoMedio> trozo(double duracion) const;
};

/// The source monitor: one file, played apart from the timeline, and the piece of it to use.
/// It answers `Peticiones::abrir_en_origen`; its position and playback are the transport's.
class MonitorOrigen {
public:
    struct Archivo {
        Ruta ruta;  ///< Absolute.
        std::string nombre;
        proyecto::TipoMedio tipo = proyecto::TipoMedio::Video;
        proyecto::Proyecto proyecto;
        double duracion = 0;
        uint64_t serie = 0;  ///< Tells one opening from another.
        MarcasOrigen marcas;

        bool es_imagen() const { return tipo == proyecto::TipoMedio::Imagen; }
        std::optional<linea::TrozoMedio> trozo() const { return marcas.trozo(duracion); }
    };

    MonitorOrigen(Sesion& sesion, Transporte& transporte, Mensajes& mensajes,
                  Peticiones& peticiones);
    MonitorOrigen(const MonitorOrigen&) = delete;

    /// Makes it the active view. On failure the status line says why, and nothing changes.
    void abrir(const Ruta& ruta);
    void cerrar();

    const std::optional<Archivo>& archivo() const { return archivo_; }
    bool a_la_vista() const { return archivo_ && transporte_.en_origen(); }

    // These need it to be in view. A picture takes no marks.
    void marcar_entrada();
    void marcar_salida();
    void quitar_marcas() { archivo_->marcas = {}; }
    /// The marked piece, at the timeline's playhead, as one undo step.
    void anadir_a_la_linea();

private:
    double fps_del_proyecto() const;

    Sesion& sesion_;
    Transporte& transporte_;
    Mensajes& mensajes_;
    std::optional<Archivo> archivo_;
    uint64_t aperturas_ = 0;
};

}  // namespace tovel::app
