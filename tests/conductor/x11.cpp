#include <SDL3/SDL.h>

#include "conductor/conductor.hpp"

// Last: its macros spoil names in other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

ui::Pixeles Conductor::en_el_servidor() const {
    // The window's own connection, which asks after what it sent.
    auto* servidor = static_cast<Display*>(
        SDL_GetPointerProperty(SDL_GetWindowProperties(SDL_GetWindowFromID(sonda_.ventana)),
                               SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr));
    if (!servidor) throw std::runtime_error("the window is not on an X server");
    const auto ventana = static_cast<Window>(ventana_x());
    XWindowAttributes atributos{};
    XGetWindowAttributes(servidor, ventana, &atributos);
    XImage* imagen = XGetImage(servidor, ventana, 0, 0, static_cast<unsigned>(atributos.width),
                               static_cast<unsigned>(atributos.height), AllPlanes, ZPixmap);
    ui::Pixeles vistos{static_cast<uint32_t>(atributos.width),
                       static_cast<uint32_t>(atributos.height)};
    for (int y = 0; imagen && y < atributos.height; ++y) {
        for (int x = 0; x < atributos.width; ++x) {
            const unsigned long pixel = XGetPixel(imagen, x, y);
            vistos.rgba.insert(vistos.rgba.end(),
                               {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                                static_cast<uint8_t>(pixel), 255});
        }
    }
    if (imagen) XDestroyImage(imagen);
    return vistos;
}

}  // namespace tovel::apoyo
