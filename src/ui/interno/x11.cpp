#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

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

/// Whether the current context is drawn by Mesa's software renderer, on EGL.
bool en_software() {
    const EGLDisplay pantalla = eglGetCurrentDisplay();
    if (pantalla == EGL_NO_DISPLAY || !epoxy_has_egl_extension(pantalla, "EGL_MESA_query_driver"))
        return false;
    const char* nombre = eglGetDisplayDriverName(pantalla);
    return nombre && std::string_view(nombre).ends_with("swrast");
}

}  // namespace

struct EnvioX {
    Display* pantalla = nullptr;
    ::Window ventana = 0;
    GC contexto = nullptr;
    Visual* visual = nullptr;
    int profundidad = 0;
    std::vector<uint8_t> pixeles;
};

void BorrarEnvioX::operator()(EnvioX* envio) const {
    if (envio->contexto) XFreeGC(envio->pantalla, envio->contexto);
    delete envio;
}

EnvioPropio crear_envio(SDL_Window* ventana) {
    const SDL_PropertiesID propiedades = SDL_GetWindowProperties(ventana);
    auto* pantalla = static_cast<Display*>(
        SDL_GetPointerProperty(propiedades, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr));
    const auto nativa = static_cast<::Window>(
        SDL_GetNumberProperty(propiedades, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
    if (!pantalla || nativa == 0 || !en_software()) return nullptr;
    XWindowAttributes atributos{};
    // Pixels of four bytes, blue first, as the renderer reads them out.
    if (XGetWindowAttributes(pantalla, nativa, &atributos) == 0 || atributos.depth < 24 ||
        atributos.visual->red_mask != 0xff0000 || atributos.visual->blue_mask != 0xff ||
        ImageByteOrder(pantalla) != LSBFirst)
        return nullptr;
    EnvioPropio envio(new EnvioX{.pantalla = pantalla,
                                 .ventana = nativa,
                                 .contexto = XCreateGC(pantalla, nativa, 0, nullptr),
                                 .visual = atributos.visual,
                                 .profundidad = atributos.depth});
    if (!envio->contexto) return nullptr;
    return envio;
}

void enviar(EnvioX& envio, const std::vector<ImRect>& partes, int ancho_total, int alto_total) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    for (const ImRect& parte : partes) {
        const int x = std::max(static_cast<int>(parte.Min.x), 0);
        const int y = std::max(static_cast<int>(parte.Min.y), 0);
        const int ancho = std::min(static_cast<int>(parte.Max.x), ancho_total) - x;
        const int alto = std::min(static_cast<int>(parte.Max.y), alto_total) - y;
        if (ancho <= 0 || alto <= 0) continue;
        const size_t fila = size_t{4} * static_cast<size_t>(ancho);
        envio.pixeles.resize(fila * static_cast<size_t>(alto + 1));
        uint8_t* datos = envio.pixeles.data();
        glReadPixels(x, alto_total - y - alto, ancho, alto, GL_BGRA, GL_UNSIGNED_BYTE, datos);
        // OpenGL gives the bottom row first; the spare row at the end holds one while it swaps.
        uint8_t* aparte = datos + fila * static_cast<size_t>(alto);
        for (int i = 0; i < alto / 2; ++i) {
            uint8_t* arriba = datos + fila * static_cast<size_t>(i);
            uint8_t* abajo = datos + fila * static_cast<size_t>(alto - 1 - i);
            std::memcpy(aparte, arriba, fila);
            std::memcpy(arriba, abajo, fila);
            std::memcpy(abajo, aparte, fila);
        }
        XImage* imagen =
            XCreateImage(envio.pantalla, envio.visual, static_cast<unsigned>(envio.profundidad),
                         ZPixmap, 0, reinterpret_cast<char*>(datos), static_cast<unsigned>(ancho),
                         static_cast<unsigned>(alto), 32, static_cast<int>(fila));
        if (!imagen) continue;
        XPutImage(envio.pantalla, envio.ventana, envio.contexto, imagen, 0, 0, x, y,
                  static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
        imagen->data = nullptr;  // Ours.
        XDestroyImage(imagen);
    }
    XFlush(envio.pantalla);
}

void tolerar_errores_de_x() {
    // SDL puts a handler of its own in place as it starts, which ends in Xlib's.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && std::string_view(driver) == "x11")
        XSetErrorHandler(dejar_pasar);
}

}  // namespace tovel::ui::interno
