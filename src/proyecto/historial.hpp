#pragma once

#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/utiles.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::proyecto {

/// The editor's undo history: a whole copy of the project for each step, in memory only.
class Historial {
public:
    explicit Historial(size_t limite = 200) : limite_(limite) {}

    /// Runs `cambio(proyecto)`, which returns a `Resultado`, as one step. A change that fails or
    /// throws is taken back; neither it nor one that changes nothing is recorded.
    template <class Cambio>
    std::invoke_result_t<Cambio, Proyecto&> aplicar(std::string etiqueta, Proyecto& proyecto,
                                                    Cambio&& cambio) {
        Proyecto antes = proyecto;
        bool hecho = false;
        const base::AlSalir restaurar([&] {
            if (!hecho) proyecto = std::move(antes);
        });
        auto resultado = std::forward<Cambio>(cambio)(proyecto);
        hecho = resultado.has_value();
        if (hecho && proyecto != antes) registrar(std::move(etiqueta), std::move(antes));
        return resultado;
    }

    /// Records a change that is already made, given the project as it was.
    void registrar(std::string etiqueta, Proyecto antes);

    /// The label of the step taken; nothing when there was none.
    std::optional<std::string> deshacer(Proyecto& proyecto);
    std::optional<std::string> rehacer(Proyecto& proyecto);
    std::optional<std::string> etiqueta_deshacer() const;
    std::optional<std::string> etiqueta_rehacer() const;

private:
    struct Paso {
        std::string etiqueta;
        Proyecto proyecto;
    };
    using Pasos = std::deque<Paso>;

    static std::optional<std::string> pasar(Pasos& desde, Pasos& hacia, Proyecto& proyecto);

    Pasos deshacer_;
    Pasos rehacer_;
    size_t limite_;
};

}  // namespace tovel::proyecto
