#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/comun/graficos.hpp"
#include "app/nucleo/trabajos.hpp"
#include "catalogo/catalogo.hpp"

namespace tovel::app {

/// How far a transition's preview has gone at a time of the clock: it rests, plays and rests.
float progreso_de_vista(double reloj);
/// The moment of a title to show after that long under the pointer: it plays, holds, and repeats.
double tiempo_de_vista(double transcurrido, double duracion);

/// The pictures on the catalogue's cards, drawn by the engine. Only a picture that is asked for is
/// drawn, so cards out of view cost nothing. One that cannot be had, or not yet, is empty.
class VistasPlantillas {
public:
    VistasPlantillas(Graficos& graficos, Trabajos& trabajos)
        : graficos_(graficos), trabajos_(trabajos) {}
    VistasPlantillas(const VistasPlantillas&) = delete;

    /// In each frame, before any picture is asked for.
    void preparar(std::shared_ptr<const catalogo::CatalogoLocal> catalogo, const Ruta& carpeta);
    /// Everything is drawn and read again.
    void olvidar();

    /// In motion, except a stinger's.
    ui::Imagen transicion(const catalogo::TransicionCatalogo& transicion);
    /// Why its shader does not compile, as the catalogue or the engine found; none when it does.
    std::optional<std::string> error_de(const catalogo::TransicionCatalogo& transicion) const;
    /// For a card `ancho` points wide: a still, or with `t` that moment of it.
    ui::Imagen plantilla(const catalogo::Plantilla& plantilla, float ancho,
                         std::optional<double> t = {});

private:
    /// A scale about the canvas's centre, and then an offset in canvases.
    struct Encuadre {
        float escala = 1;
        motor::Punto desplazamiento;
    };
    struct Vista {
        motor::Salida salida;
        std::optional<double> mostrado;  ///< The time or the progress that `salida` holds.
        std::optional<Encuadre> encuadre;
    };
    struct DeArchivo {
        std::shared_ptr<ui::Textura> textura;
        Trabajo lectura;
    };

    Vista& vista(const std::string& clave, uint32_t aumento = 1);
    void dibujar(const catalogo::Plantilla& plantilla, double t, Vista& vista);
    Encuadre encuadrar(const catalogo::Plantilla& plantilla);
    std::optional<motor::CapaEscena> capa_de(const catalogo::Plantilla& plantilla, double t);
    ui::Imagen miniatura_archivo(const Ruta& ruta, const catalogo::Stinger* video = nullptr);

    Graficos& graficos_;
    Trabajos& trabajos_;
    motor::Motor* motor_ = nullptr;
    std::shared_ptr<const catalogo::CatalogoLocal> catalogo_;
    Ruta carpeta_;
    std::optional<tema::Paleta> paleta_de_muestras_;
    std::map<std::string, Vista> vistas_;
    std::map<Ruta, DeArchivo> archivos_;
    std::map<std::string, std::string> errores_;  ///< The engine's, by transition id.
    double segundos_gastados_ = 0;                ///< On stills, in this frame.
};

}  // namespace tovel::app
