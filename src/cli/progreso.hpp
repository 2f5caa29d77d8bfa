#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tovel::cli {

/// One line on standard error, rewritten in place. It never fails, and belongs to one thread.
class LineaDeProgreso {
public:
    LineaDeProgreso() = default;
    LineaDeProgreso(const LineaDeProgreso&) = delete;
    LineaDeProgreso& operator=(const LineaDeProgreso&) = delete;
    ~LineaDeProgreso() { terminar(); }

    /// Does nothing when that text is already shown.
    void mostrar(std::string_view texto);
    /// The label padded to `ancho` characters, then the whole percentage: "Guardado    45 %".
    void mostrar_paso(std::string_view etiqueta, size_t ancho, double fraccion);
    /// Ends the line, if one is shown, and says whether one was.
    bool terminar();

private:
    std::string mostrado_;
};

/// Told each progress line that a job shows, as a person reads it.
using AvisoDeAvance = std::function<void(std::string_view linea)>;

/// While it lives, the progress lines shown on the thread that made it are also told to its
/// `aviso`: those of one request among many, such as a tool call of the agent server.
class AvanceDurante {
public:
    explicit AvanceDurante(AvisoDeAvance aviso);
    ~AvanceDurante();
    AvanceDurante(const AvanceDurante&) = delete;
    AvanceDurante& operator=(const AvanceDurante&) = delete;

private:
    AvisoDeAvance aviso_;
    const AvisoDeAvance* anterior_;
};

/// A fraction from 0 to 1 as the `pct` of a progress message: " 45,7", always five wide.
std::string texto_porcentaje(double fraccion);

}  // namespace tovel::cli
