#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lienzo/subtitulos.hpp"
#include "app/nucleo/sesion.hpp"

namespace tovel::app {

/// The transcript panel's state: what is said on the timeline, and what can be made of it.
class PanelTranscripcion {
public:
    using Frase = voz::LineaSubtitulo;

    struct Plantilla {
        std::string id;
        std::string nombre;
    };

    PanelTranscripcion(Sesion& sesion, Mensajes& mensajes, SubtitulosEnLinea& subtitulos)
        : sesion_(sesion), mensajes_(mensajes), subtitulos_(subtitulos) {}

    const voz::Subtitulos& subtitulos() { return subtitulos_.al_dia(); }
    /// The phrases that match `busqueda`, in any letter case. Valid until the next call here.
    std::vector<const Frase*> halladas();
    /// None in a pause.
    std::optional<double> inicio_de_la_frase_en(double t);

    /// The catalogue's subtitle templates, and the chosen one or else the default.
    std::vector<Plantilla> plantillas() const;
    Plantilla plantilla() const;
    void elegir_plantilla(std::string id) { plantilla_ = std::move(id); }

    // Both take every phrase, whatever the search, and report in the status line.
    void crear_subtitulos();
    void exportar(const Ruta& destino);
    Ruta destino_propuesto() const { return Ruta(sesion_.ruta()).replace_extension(".srt"); }

    std::string busqueda;

private:
    Sesion& sesion_;
    Mensajes& mensajes_;
    SubtitulosEnLinea& subtitulos_;
    std::string plantilla_;
};

}  // namespace tovel::app
