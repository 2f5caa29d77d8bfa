/*
 * Rewrites a progress line on standard error and passes the same text, trimmed, to a listener kept
 * per thread. `AvanceDurante` installs its listener in a thread-local pointer and puts the former
 * one back at its end, so nested ones must end in reverse order on their own thread. `mostrado_`
 * decides both whether to write and whether there is a line to end.
 */
#include "cli/progreso.hpp"

#include <cstdio>
#include <utility>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

thread_local const AvisoDeAvance* aviso_del_hilo = nullptr;

}  // namespace

// The thread's pointer leads to this object's own member, so the object must stay where it was
// built.
AvanceDurante::AvanceDurante(AvisoDeAvance aviso)
    : aviso_(std::move(aviso)), anterior_(std::exchange(aviso_del_hilo, &aviso_)) {}

AvanceDurante::~AvanceDurante() {
    aviso_del_hilo = anterior_;
}

void LineaDeProgreso::mostrar(std::string_view texto) {
    const std::string inofensivo = base::sanear_terminal(texto);
    if (inofensivo == mostrado_) return;
    mostrado_ = inofensivo;
    // The blanks erase what a longer line left.
    std::fprintf(stderr, "\r%s   ", mostrado_.c_str());
    if (aviso_del_hilo && *aviso_del_hilo) (*aviso_del_hilo)(base::recortar(mostrado_));
}

void LineaDeProgreso::mostrar_paso(std::string_view etiqueta, size_t ancho, double fraccion) {
    // Counted in characters, not bytes: `Guardado` with `ancho` 10 gets two blanks.
    const std::string relleno(base::restar(ancho, base::contar_caracteres(etiqueta)), ' ');
    mostrar(fmt::format("{}{} {:>3} %", etiqueta, relleno, base::saturar<int>(fraccion * 100)));
}

bool LineaDeProgreso::terminar() {
    // Emptying `mostrado_` here keeps the destructor from writing a second newline.
    if (std::exchange(mostrado_, {}).empty()) return false;
    std::fputc('\n', stderr);
    return true;
}

std::string texto_porcentaje(double fraccion) {
    return fmt::format("{:>5}", i18n::decimal(fraccion * 100, 1));
}

}  // namespace tovel::cli
