#pragma once

#include <map>
#include <memory>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/picos.hpp"
#include "app/nucleo/transporte.hpp"
#include "linea/disposicion.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::linea {
class Linea;
struct SalidaLinea;
}  // namespace tovel::linea

namespace tovel::app {

/// The timeline of the open project, tied to the rest of the editor.
class PanelLinea {
public:
    PanelLinea(Sesion& sesion, Mensajes& mensajes, Transporte& transporte, Peticiones& peticiones,
               const tema::TemaVivo& tema, CachePicos& picos);
    ~PanelLinea();

    /// Fills the current box.
    void dibujar();

    /// As it was last drawn; it has no rows before that.
    const linea::DisposicionLinea& disposicion() const;

    /// For drawing over each waveform strip in view. Listeners must not edit the project.
    Senal<linea::PeticionOnda> sobre_onda;
    /// For drawing, and adding controls, over the whole timeline; clipped to it.
    Senal<linea::DisposicionLinea> sobre_linea;

private:
    void reiniciar();
    void atender(const linea::SalidaLinea& salida);
    void onda_de_clip(const linea::PeticionOnda& tira);

    Sesion& sesion_;
    Mensajes& mensajes_;
    Transporte& transporte_;
    Peticiones& peticiones_;
    const tema::TemaVivo& tema_;
    CachePicos& picos_;
    std::unique_ptr<linea::Linea> linea_;
    std::map<std::string, Ruta> archivos_;  ///< The absolute form of each stored media path.
};

}  // namespace tovel::app
