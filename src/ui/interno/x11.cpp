#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <sys/ipc.h>
#include <sys/shm.h>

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

/// Whether the server took the segment: one on another machine cannot, and says so only in an
/// error, which this waits for.
bool atar(Display* pantalla, XShmSegmentInfo& segmento) {
    static std::atomic<bool> fallo = false;
    fallo = false;
    XSync(pantalla, False);
    auto* anterior = XSetErrorHandler([](Display*, XErrorEvent*) {
        fallo = true;
        return 0;
    });
    XShmAttach(pantalla, &segmento);
    XSync(pantalla, False);
    XSetErrorHandler(anterior);
    return !fallo;
}

}  // namespace

struct EnvioX {
    Display* pantalla = nullptr;
    ::Window ventana = 0;
    GC contexto = nullptr;
    Visual* visual = nullptr;
    int profundidad = 0;
    bool invertir = false;  ///< The renderer can read rows top first, as X takes them.
    std::vector<uint8_t> pixeles;
    std::vector<uint8_t> fila;  ///< One row, while rows swap.

    /// The window's pixels in memory that the server reads too, where it offers that: its
    /// pixels then never pass through the socket.
    bool compartir = false;
    XShmSegmentInfo segmento{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = False};
    XImage* compartida = nullptr;
    bool en_vuelo = false;  ///< The server may still be reading it.
};

namespace {

void soltar_compartida(EnvioX& envio) {
    if (!envio.compartida) return;
    XShmDetach(envio.pantalla, &envio.segmento);
    XSync(envio.pantalla, False);
    envio.compartida->data = nullptr;  // The segment's.
    XDestroyImage(envio.compartida);
    shmdt(envio.segmento.shmaddr);
    envio.compartida = nullptr;
    envio.en_vuelo = false;
}

/// The shared image, of the window's size; none when the server cannot share one, from then on.
XImage* compartida(EnvioX& envio, int ancho, int alto) {
    if (envio.compartida && envio.compartida->width == ancho && envio.compartida->height == alto)
        return envio.compartida;
    soltar_compartida(envio);
    if (!envio.compartir) return nullptr;
    envio.compartir = false;
    XImage* imagen = XShmCreateImage(
        envio.pantalla, envio.visual, static_cast<unsigned>(envio.profundidad), ZPixmap, nullptr,
        &envio.segmento, static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
    if (!imagen) return nullptr;
    XShmSegmentInfo& segmento = envio.segmento;
    segmento.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(imagen->bytes_per_line) * alto, IPC_CREAT | 0600);
    void* memoria = segmento.shmid < 0 ? nullptr : shmat(segmento.shmid, nullptr, 0);
    if (memoria == reinterpret_cast<void*>(-1)) memoria = nullptr;
    segmento.shmaddr = imagen->data = static_cast<char*>(memoria);
    const bool atada = memoria && atar(envio.pantalla, segmento);
    // Marked for removal now, it goes once both sides let it go, however the program ends.
    if (segmento.shmid >= 0) shmctl(segmento.shmid, IPC_RMID, nullptr);
    if (!atada) {
        if (memoria) shmdt(memoria);
        imagen->data = nullptr;
        XDestroyImage(imagen);
        return nullptr;
    }
    envio.compartir = true;
    return envio.compartida = imagen;
}

/// Reads a part of what the context drew, in pixels from the top left, into `destino`, top row
/// first and rows `paso` bytes apart.
void leer(EnvioX& envio, const ImRect& parte, int alto_total, uint8_t* destino, size_t paso) {
    const auto x = static_cast<int>(parte.Min.x);
    const auto y = static_cast<int>(parte.Min.y);
    const auto ancho = static_cast<int>(parte.GetWidth());
    const auto alto = static_cast<int>(parte.GetHeight());
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(paso / 4));
    if (envio.invertir) glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    glReadPixels(x, alto_total - y - alto, ancho, alto, GL_BGRA, GL_UNSIGNED_BYTE, destino);
    if (envio.invertir) {
        glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
        return;
    }
    // OpenGL gives the bottom row first.
    const size_t fila = size_t{4} * static_cast<size_t>(ancho);
    envio.fila.resize(fila);
    for (int i = 0; i < alto / 2; ++i) {
        uint8_t* arriba = destino + paso * static_cast<size_t>(i);
        uint8_t* abajo = destino + paso * static_cast<size_t>(alto - 1 - i);
        std::memcpy(envio.fila.data(), arriba, fila);
        std::memcpy(arriba, abajo, fila);
        std::memcpy(abajo, envio.fila.data(), fila);
    }
}

/// Through the socket, for a server that shares no memory with us.
void poner(EnvioX& envio, const ImRect& parte, int alto_total) {
    const auto ancho = static_cast<unsigned>(parte.GetWidth());
    const auto alto = static_cast<unsigned>(parte.GetHeight());
    const size_t fila = size_t{4} * ancho;
    envio.pixeles.resize(fila * alto);
    leer(envio, parte, alto_total, envio.pixeles.data(), fila);
    XImage* imagen = XCreateImage(
        envio.pantalla, envio.visual, static_cast<unsigned>(envio.profundidad), ZPixmap, 0,
        reinterpret_cast<char*>(envio.pixeles.data()), ancho, alto, 32, static_cast<int>(fila));
    if (!imagen) return;
    XPutImage(envio.pantalla, envio.ventana, envio.contexto, imagen, 0, 0,
              static_cast<int>(parte.Min.x), static_cast<int>(parte.Min.y), ancho, alto);
    imagen->data = nullptr;  // Ours.
    XDestroyImage(imagen);
}

}  // namespace

void BorrarEnvioX::operator()(EnvioX* envio) const {
    soltar_compartida(*envio);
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
                                 .profundidad = atributos.depth,
                                 .invertir = epoxy_has_gl_extension("GL_MESA_pack_invert"),
                                 .compartir = XShmQueryExtension(pantalla) == True});
    if (!envio->contexto) return nullptr;
    return envio;
}

bool enviar(EnvioX& envio, const std::vector<ImRect>& partes, int ancho_total, int alto_total) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // What the server read last time must stay until it is done with it.
    if (envio.en_vuelo) XSync(envio.pantalla, False);
    envio.en_vuelo = false;
    XImage* imagen = compartida(envio, ancho_total, alto_total);
    for (const ImRect& entera : partes) {
        const ImRect parte(ImFloor(ImMax(entera.Min, ImVec2())),
                           ImFloor(ImMin(entera.Max, ImVec2(static_cast<float>(ancho_total),
                                                            static_cast<float>(alto_total)))));
        if (parte.GetWidth() <= 0 || parte.GetHeight() <= 0) continue;
        if (!imagen) {
            poner(envio, parte, alto_total);
            continue;
        }
        const auto x = static_cast<int>(parte.Min.x);
        const auto y = static_cast<int>(parte.Min.y);
        const auto paso = static_cast<size_t>(imagen->bytes_per_line);
        leer(envio, parte, alto_total,
             reinterpret_cast<uint8_t*>(imagen->data) + paso * static_cast<size_t>(y) +
                 size_t{4} * static_cast<size_t>(x),
             paso);
        XShmPutImage(envio.pantalla, envio.ventana, envio.contexto, imagen, x, y, x, y,
                     static_cast<unsigned>(parte.GetWidth()),
                     static_cast<unsigned>(parte.GetHeight()), False);
        envio.en_vuelo = true;
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    XFlush(envio.pantalla);
    return imagen != nullptr;
}

void tolerar_errores_de_x() {
    // SDL puts a handler of its own in place as it starts, which ends in Xlib's.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && std::string_view(driver) == "x11")
        XSetErrorHandler(dejar_pasar);
}

}  // namespace tovel::ui::interno
