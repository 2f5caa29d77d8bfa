#pragma once

#include "proyecto/estado.hpp"
#include "render/exportar.hpp"

namespace tovel::cli {

/// Announces a running render to the other programs, and logs how it ended. None of that can fail
/// the render. One that is destroyed before `terminar` is logged as interrupted.
class TareaEnCurso {
public:
    TareaEnCurso(bool audio, const Ruta& proyecto, const Ruta& salida);
    TareaEnCurso(const TareaEnCurso&) = delete;
    TareaEnCurso& operator=(const TareaEnCurso&) = delete;
    ~TareaEnCurso();

    /// Publishes at most once a second, and drops the rest.
    void avance(double fraccion, double velocidad, base::Instante ahora = base::Reloj::now());
    void terminar(const render::ResultadoExport& resultado);

private:
    void cerrar(std::string resultado, std::optional<std::string> detalle);

    proyecto::EstadoPrograma estado_;
    Ruta carpeta_;
    base::Instante ultima_escritura_;
    bool terminada_ = false;
};

}  // namespace tovel::cli
