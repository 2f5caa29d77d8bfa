/*
 * Opens the program's window and decides when it draws. The state sits in one global that `abrir`
 * fills and the destructor empties, and the code between uses it without checking. `esperar`
 * sleeps until there is input, a wake-up or a deadline; `cuadro` clears the wake-up and the
 * deadline, then draws, and code that runs while drawing asks for a further frame through
 * `repintar_en`. `despertar` touches just atomics and SDL's event queue, so another thread may
 * call it.
 */
#include "ui/anfitrion.hpp"

#include <atomic>

#include <epoxy/gl.h>

#include "ui/interno/estado.hpp"

namespace tovel::ui {

std::optional<interno::Estado> interno::estado;

namespace {

using interno::estado;

// The shortest time between the starts of two frames, about 16.7 ms.
constexpr double entre_cuadros = 1.0 / 60;

// Raised last in `abrir` and lowered first in the destructor, so `despertar` does nothing outside
// that span.
std::atomic<bool> abierta = false;
std::atomic<bool> despertada = false;

double ahora() {
    return base::segundos_desde(estado->inicio);
}

// SDL applies these attributes to windows and contexts created later, so this must run before the
// first surface is made.
void pedir_opengl() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Resultado<std::unique_ptr<Anfitrion>> Anfitrion::abrir(Opciones opciones) {
    // The metadata and hints go before `SDL_InitSubSystem`, which is when SDL chooses and sets up
    // its video driver.
    SDL_SetAppMetadata(opciones.titulo.c_str(), nullptr, opciones.titulo.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The render engine shares this context, and works on EGL.
    SDL_SetHint(SDL_HINT_VIDEO_FORCE_EGL, "1");
    // Left to itself, SDL would fall back to a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_DRIVER, "wayland,x11", SDL_HINT_DEFAULT);
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
        return fallo("no se pudo abrir la ventana: {}", SDL_GetError());
    interno::tolerar_errores_de_x();
    pedir_opengl();

    // Made before the window, so that an early return below runs the destructor, which drops the
    // state and stops SDL's video.
    std::unique_ptr<Anfitrion> anfitrion(new Anfitrion);
    estado.emplace();
    estado->tipografia = opciones.tema.tipografia;
    estado->estilo = tema::estilo_de(opciones.tema);
    estado->icono = std::move(opciones.icono);
    estado->sonda = opciones.sonda;
    estado->principal =
        INTENTAR(interno::crear_superficie(opciones.titulo, opciones.tamano, opciones.minimo,
                                           opciones.maximizada ? SDL_WINDOW_MAXIMIZED : 0));
    estado->actual = estado->principal.get();

    SDL_Window* ventana = estado->principal->ventana.get();
    if (opciones.sonda) opciones.sonda->ventana = SDL_GetWindowID(ventana);
    abierta = true;
    return anfitrion;
}

Anfitrion::~Anfitrion() {
    abierta = false;
    // The order matters: surfaces go while the OpenGL context still exists, the context goes
    // before the state that holds its handle, and SDL's video goes last.
    estado->aparte.reset();
    estado->principal.reset();
    if (estado->gl) SDL_GL_DestroyContext(estado->gl);
    estado.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Anfitrion::esperar() {
    const auto hay_motivo = [] {
        return despertada || estado->cuadros_pendientes > 0 ||
               !estado->principal->pendientes.empty() ||
               (estado->aparte && !estado->aparte->pendientes.empty()) ||
               ahora() >= estado->proximo_cuadro;
    };
    while (!hay_motivo() && !cierre_pedido()) {
        // With no deadline the difference is infinite, and the clamp makes it 60 seconds, which
        // fits the cast to int. The extra millisecond below rounds up: with 0.4 ms left it waits 1
        // ms instead of spinning on a timeout of 0.
        const double segundos = std::clamp(estado->proximo_cuadro - ahora(), 0.0, 60.0);
        SDL_Event evento;
        if (SDL_WaitEventTimeout(&evento, static_cast<int>(segundos * 1000) + 1))
            interno::encolar(evento);
    }
    // Swapping may not wait for the display: without a GPU, or while minimised.
    const double sobra = estado->ultimo_cuadro + entre_cuadros - ahora();
    // If the last frame began 5 ms ago, this sleeps the remaining 11.7 ms or so.
    if (sobra > 0) SDL_DelayNS(static_cast<Uint64>(sobra * 1e9));
}

void Anfitrion::cuadro(Cuerpo dibujar) {
    // Lowered before drawing, so a wake-up that arrives during the frame causes another one.
    despertada = false;
    estado->ultimo_cuadro = ahora();
    // Cleared before drawing too, since `repintar_en` keeps the smaller deadline and an old one
    // would win.
    estado->proximo_cuadro = std::numeric_limits<double>::infinity();
    estado->cuadros_pendientes = std::max(estado->cuadros_pendientes - 1, 0);
    for (SDL_Event evento; SDL_PollEvent(&evento);) interno::encolar(evento);
    if (estado->sonda) estado->sonda->controles.clear();

    interno::dibujar_superficie(*estado->principal, dibujar);

    // The second window lives only as long as it is drawn: a frame that leaves its flag down
    // closes it, and the exchange lowers the flag for the next frame.
    if (estado->aparte && !std::exchange(estado->aparte->dibujada, false)) estado->aparte.reset();
    // Waits until the drawing is over, so the frame could still use these textures.
    glDeleteTextures(static_cast<GLsizei>(estado->texturas_sueltas.size()),
                     estado->texturas_sueltas.data());
    estado->texturas_sueltas.clear();
}

bool Anfitrion::cierre_pedido() const {
    return estado->principal->cierre_pedido;
}

void repintar() {
    repintar_en(0);
}

void repintar_en(double segundos) {
    // Counts from the start of the last frame, not from now, and the earliest request wins: after
    // .06, a request for .5 changes nothing.
    estado->proximo_cuadro = std::min(estado->proximo_cuadro, estado->ultimo_cuadro + segundos);
}

void despertar() {
    // The exchange lets one event through until the next frame, however many calls come. The event
    // is needed because `esperar` may be blocked inside SDL, which does not watch the flag.
    if (!abierta || despertada.exchange(true)) return;
    SDL_Event evento{};
    evento.type = SDL_EVENT_USER;
    SDL_PushEvent(&evento);
}

}  // namespace tovel::ui
