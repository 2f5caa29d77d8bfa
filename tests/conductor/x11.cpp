#include "conductor/conductor.hpp"

// Last: its macros spoil names in other headers.
#include <X11/Xlib.h>

namespace tovel::apoyo {

void Conductor::arrastre_de_programa_ido() {
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) throw std::runtime_error("no X server to talk to");
    const Window ida =
        XCreateSimpleWindow(servidor, DefaultRootWindow(servidor), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(servidor, ida);
    XEvent entrada{};
    entrada.xclient.type = ClientMessage;
    entrada.xclient.window = static_cast<Window>(ventana_x());
    entrada.xclient.message_type = XInternAtom(servidor, "XdndEnter", False);
    entrada.xclient.format = 32;
    entrada.xclient.data.l[0] = static_cast<long>(ida);
    // Version 5, with more kinds of data than the message holds: they are to be read from it.
    entrada.xclient.data.l[1] = (5L << 24) | 1;
    XSendEvent(servidor, entrada.xclient.window, False, NoEventMask, &entrada);
    XSync(servidor, False);
    XCloseDisplay(servidor);
    cuadros(3);
}

}  // namespace tovel::apoyo
