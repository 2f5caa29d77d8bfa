#pragma once

#include <list>

#include "app/nucleo/mensajes.hpp"
#include "app/publicar/servicio.hpp"

namespace tovel::app {

struct SubidaEnCurso {
    struct AMedias {};  ///< Left so by an earlier run.

    std::string id;
    std::string titulo;
    publicar::Servicio servicio = publicar::Servicio::YouTube;
    std::variant<AMedias, publicar::Progreso, publicar::ResultadoSubida, publicar::Error> estado;
    Trabajo trabajo;
};

/// The uploads of this run, newest first. They go on whatever window or page is shown.
class ListaDeSubidas {
public:
    struct Resumen {
        size_t cuantas = 0;
        publicar::Progreso progreso;  ///< Of all together.
    };

    ListaDeSubidas(ServicioPublicar& servicio, Trabajos& trabajos, Mensajes& mensajes)
        : servicio_(servicio), trabajos_(trabajos), mensajes_(mensajes) {}
    ListaDeSubidas(const ListaDeSubidas&) = delete;

    /// Lists, the first time, those that an earlier run left half done.
    void buscar_a_medias();
    /// Of those that are running.
    Resumen progreso_de_subidas() const;

    // These need the service to be open.
    /// A refusal is in the status line.
    void empezar(publicar::NuevaSubida nueva);
    void dibujar();

private:
    void lanzar(SubidaEnCurso& subida);
    void olvidar(const std::string& id);

    /// Whether the person asked to forget it.
    bool fila_subida(SubidaEnCurso& subida);
    void ver_hecha(const publicar::ResultadoSubida& resultado);

    ServicioPublicar& servicio_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    bool buscadas_ = false;
    std::list<SubidaEnCurso> subidas_;  ///< A job refers to its entry, so they must not move.
};

/// From 0 to 1; 0 while the total is unknown.
double fraccion_de(const publicar::Progreso& progreso);

}  // namespace tovel::app
