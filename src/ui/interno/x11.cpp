#include <atomic>
#include <cstdio>

#include <X11/Xlib.h>

#include "ui/interno/estado.hpp"

namespace tovel::ui::interno {
namespace {

/// Enough to see what went wrong, and never a flood.
constexpr int errores_contados = 8;

std::atomic<int> errores = 0;

/// Xlib's own handler ends the program. A window manager that starts, ends or refuses the focus
/// makes requests about our windows fail in passing (a focus on a window that is not mapped yet,
/// a window that its frame took with it), and none of that is worth the person's work: such an
/// error is told and let go, as the other toolkits do. A lost connection still ends the program,
/// through the handler of input and output errors.
int dejar_pasar(Display* pantalla, XErrorEvent* error) {
    if (errores.fetch_add(1) < errores_contados) {
        char texto[160] = {};
        XGetErrorText(pantalla, error->error_code, texto, sizeof texto);
        std::fprintf(stderr, "tovel: X error ignored: %s (request %d.%d)\n", texto,
                     error->request_code, error->minor_code);
    }
    return 0;
}

}  // namespace

void tolerar_errores_de_x() {
    // SDL puts a handler of its own in place as it starts, which ends in Xlib's.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && std::string_view(driver) == "x11")
        XSetErrorHandler(dejar_pasar);
}

}  // namespace tovel::ui::interno
