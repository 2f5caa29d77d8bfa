#pragma once

#include <map>
#include <string>

#include "app/nucleo/sesion.hpp"

namespace tovel::catalogo {
struct Campo;
struct CatalogoLocal;
}  // namespace tovel::catalogo

namespace tovel::app {

/// The inputs for the fields of the one selected template clip. What is typed reaches the project
/// as one undo step, when it is confirmed or its clip is left.
class EditorDeCampos {
public:
    EditorDeCampos(Sesion& sesion, Mensajes& mensajes);
    EditorDeCampos(const EditorDeCampos&) = delete;

    /// Draws nothing unless exactly one template clip is selected.
    void dibujar(const catalogo::CatalogoLocal& catalogo);

private:
    /// Follows the selection, and a change of the clip's values from elsewhere.
    void al_dia(const catalogo::CatalogoLocal& catalogo);
    /// A refusal leaves the inputs as they are, for the person to mend.
    void confirmar();
    void olvidar();
    void entrada_de(const catalogo::Campo& campo);

    Sesion& sesion_;
    Mensajes& mensajes_;
    std::string clip_;                       ///< Empty when there is none.
    proyecto::ContenidoPlantilla guardado_;  ///< The clip's content when the inputs were filled.
    std::map<std::string, std::string> valores_;
    bool editado_ = false;
};

}  // namespace tovel::app
