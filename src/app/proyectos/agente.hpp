#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/proyectos/carpetas.hpp"
#include "cola/cola.hpp"
#include "proyecto/estado.hpp"

// What a project's card says at a glance: its age, and what the coding agent is doing with it.
namespace tovel::app::proyectos {

/// What the running programs and the agents say that they are doing.
struct TrabajoEnCurso {
    std::vector<proyecto::Tarea> tareas;
    std::vector<proyecto::Actividad> actividades;
    std::optional<base::Instante> leido;

    /// From the data root, at most once a second.
    void releer(const Ruta& raiz);
    bool vacio() const { return tareas.empty() && actividades.empty(); }
};

struct EstadoAgente {
    enum Tipo { Pregunta, Renderizando, Voz, Trabajando, Esperando, EnCola, Error, Hecho };

    Tipo tipo = Hecho;
    double fraccion = 0;                 ///< Of `Renderizando`.
    size_t cuantas = 0;                  ///< Notes, of `EnCola` and `Error`.
    std::optional<std::string> detalle;  ///< Of `Trabajando` and `Esperando`.

    std::string texto(bool con_detalle) const;
};

/// In queue order.
std::vector<const cola::NotaCola*> notas_del_proyecto(std::span<const cola::NotaCola> notas,
                                                      const Ruta& carpeta);

/// None when nothing was ever asked about the project and nothing is being done with it.
std::optional<EstadoAgente> estado_agente(const Ruta& carpeta,
                                          std::span<const cola::NotaCola> notas,
                                          const TrabajoEnCurso& en_curso);

/// "hace 5 min".
std::string hace_cuanto(uint64_t ms, uint64_t ahora = base::ahora_ms());
/// "ayer · 2 versiones".
std::string texto_meta(const EntradaProyecto& entrada);

}  // namespace tovel::app::proyectos
