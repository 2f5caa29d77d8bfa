#pragma once

#include "apoyo/apoyo.hpp"
#include "apoyo/colores.hpp"
#include "apoyo/medios.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::render {

/// A project of 64 by 48 in the test's folder, built clip by clip.
class ConProyecto : public testing::Test {
protected:
    enum Pista { v1, s1, a1 };

    ConProyecto() { proyecto.ajustes = {.ancho = 64, .alto = 48}; }

    /// A medium whose id is its file's name.
    std::string medio(const Ruta& ruta, proyecto::TipoMedio tipo = proyecto::TipoMedio::Video,
                      bool suena = false) {
        const std::string nombre = ruta.filename().string();
        proyecto.medios[nombre] = {.ruta = nombre, .tipo = tipo, .tiene_audio = suena};
        return nombre;
    }

    /// After the track's last clip. The reference lasts until the next one is added.
    proyecto::Clip& poner(Pista pista, proyecto::Contenido contenido, double duracion) {
        auto& clips = proyecto.pistas[pista].clips;
        return clips.emplace_back(proyecto::Clip{.id = fmt::format("c{}", ++clips_puestos),
                                                 .inicio = clips.empty() ? 0 : clips.back().fin(),
                                                 .duracion = duracion,
                                                 .contenido = std::move(contenido)});
    }

    proyecto::Clip& cortar(const std::string& id, double entrada, double duracion,
                           Pista pista = v1) {
        return poner(pista, proyecto::ContenidoMedio{id, entrada}, duracion);
    }

    proyecto::Proyecto proyecto = proyecto::Proyecto::nuevo("prueba");
    int clips_puestos = 0;
};

}  // namespace tovel::render
