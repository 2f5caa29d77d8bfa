/*
 * Works the interface by pushing SDL events and running the frames that consume them. A name is
 * looked up among the controls the probe holds, its visible centre becomes a point, and the
 * pointer methods send their events there. The probe is the shared state: the host receives it on
 * opening, and what it tells is as fresh as the last frame. The events also depend on two things
 * that outlast a call: the modifiers being held, and whether the target is the main window or the
 * separate one.
 */
#include "conductor/conductor.hpp"

#include <SDL3/SDL.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "medios/imagen.hpp"
#include "plataforma/rutas.hpp"
#include "tema/teclas.hpp"

namespace tovel::apoyo {
namespace {

/// Enough for an event to be taken, acted on, and laid out.
constexpr int cuadros_de_reposo = 3;

SDL_Keymod bits_de(tema::Modificadores pulsados) {
    return static_cast<SDL_Keymod>((pulsados.ctrl ? SDL_KMOD_LCTRL : 0) |
                                   (pulsados.alt ? SDL_KMOD_LALT : 0) |
                                   (pulsados.mayus ? SDL_KMOD_LSHIFT : 0));
}

SDL_Keycode codigo_de(std::string_view combinacion) {
    // Without a "+", rfind gives npos, and npos + 1 wraps to 0, so "Space" is taken whole.
    // "Ctrl+ArrowLeft" ends as "Left", the name SDL knows.
    std::string nombre =
        base::reemplazar(combinacion.substr(combinacion.rfind('+') + 1), "Arrow", "");
    const SDL_Keycode codigo = SDL_GetKeyFromName(nombre == "Enter" ? "Return" : nombre.c_str());
    if (codigo == SDLK_UNKNOWN) throw std::runtime_error("no such key: " + nombre);
    return codigo;
}

void enviar(SDL_Event evento) {
    // SDL copies the event but not the text it points to, so a caller must keep such text alive
    // until a frame has taken the event.
    SDL_PushEvent(&evento);
}

}  // namespace

Conductor::Conductor(ui::Punto tamano, tema::Base tema, OpcionesPantalla pantalla)
    : Conductor(tamano, tema::Tema::incluido(tema), pantalla) {}

Conductor::Conductor(ui::Punto tamano, const tema::Tema& tema, OpcionesPantalla pantalla)
    : pantalla_(static_cast<int>(tamano.x), static_cast<int>(tamano.y), pantalla) {
    // SDL reads this hint when it starts, so it has to be set before the host opens. Otherwise SDL
    // would catch interrupt and termination signals and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    anfitrion_ = bien(ui::Anfitrion::abrir(
        {.titulo = "tovel", .tamano = tamano, .tema = tema, .sonda = &sonda_}));
    // The server's own pointer, which rests on the window, must not disturb ours.
    SDL_SetEventFilter(
        [](void*, SDL_Event* evento) {
            // False drops the event. mover() marks its motion with SDL_PEN_MOUSEID, and that mark
            // is what lets it through here.
            return evento->type != SDL_EVENT_WINDOW_MOUSE_LEAVE &&
                   (evento->type != SDL_EVENT_MOUSE_MOTION ||
                    evento->motion.which == SDL_PEN_MOUSEID);
        },
        nullptr);
}

// Members are destroyed in reverse order of declaration, so the host goes first, while the probe
// it points to and the screen its window is on still exist.
Conductor::~Conductor() = default;

int64_t Conductor::ventana_x() const {
    // Gives 0 when the window has no X11 number.
    return SDL_GetNumberProperty(SDL_GetWindowProperties(SDL_GetWindowFromID(sonda_.ventana)),
                                 SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0);
}

void Conductor::mostrar(std::function<void()> dibujar) {
    dibujar_ = std::move(dibujar);
    cuadros(cuadros_de_reposo);
}

void Conductor::cuadros(int cuantos) {
    while (cuantos-- > 0) anfitrion_->cuadro(dibujar_);
}

bool Conductor::esperar(const std::function<bool()>& condicion) {
    return apoyo::esperar([&] {
        // The frame comes before the test, so the condition judges what was just drawn.
        cuadros();
        return condicion();
    });
}

std::optional<Conductor::Control> Conductor::buscar(std::string_view nombre, size_t cual) const {
    // Names are tried on all the controls before any text is, so a control with that name beats an
    // earlier one that merely reads the same. The count starts again for the texts: with one match
    // by name and two by text, `cual` = 1 gives the second by text.
    for (const auto campo : {&Control::nombre, &Control::texto}) {
        for (size_t vistos = 0; const Control& uno : sonda_.controles) {
            if (uno.*campo == nombre && vistos++ == cual) return uno;
        }
    }
    return std::nullopt;
}

bool Conductor::se_lee(std::string_view texto) const {
    return std::ranges::any_of(sonda_.controles,
                               [&](const Control& uno) { return uno.texto.contains(texto); });
}

Conductor::Control Conductor::control(std::string_view nombre, size_t cual) {
    std::optional<Control> hallado;
    // Holds once the control has the same rectangle in two frames running and its centre is in
    // view. A click aimed at a control that is still sliding or scrolling would land beside it.
    const auto quieto_y_a_la_vista = [&] {
        cuadros();
        const auto antes = std::exchange(hallado, buscar(nombre, cual));
        // A request to scroll lasts one frame, and is made again below if the control is still out
        // of view.
        sonda_.mostrar.reset();
        if (!hallado || !antes || antes->rect != hallado->rect) return false;
        if (hallado->visible.contiene(hallado->rect.centro()) && !hallado->visible.vacio())
            return true;
        // The probe wants a position in its list, and buscar() returned a copy, so the original is
        // found again by its rectangle.
        sonda_.mostrar =
            base::buscar(sonda_.controles, hallado->rect, &Control::rect) - sonda_.controles.data();
        return false;
    };
    if (apoyo::esperar(quieto_y_a_la_vista, std::chrono::seconds(30))) return *hallado;

    std::string lista;
    for (const Control& uno : sonda_.controles) lista += fmt::format(" [{}]", uno.nombre);
    // `hallado` keeps the last look, so "out of sight" also covers a control that was there but
    // did not stop moving.
    throw std::runtime_error(
        fmt::format("{} is {}; there is:{}", nombre, hallado ? "out of sight" : "missing", lista));
}

ui::Punto Conductor::apuntar(std::string_view nombre, size_t cual) {
    Control uno = control(nombre, cual);
    if (!uno.activo) {
        // If the control vanishes meanwhile, value_or falls back on the old disabled copy, and the
        // wait goes on.
        if (!esperar([&] { return buscar(nombre, cual).value_or(uno).activo; })) {
            throw std::runtime_error(fmt::format("{} stays disabled", nombre));
        }
        // Looked up again, because the layout may have moved while it was disabled.
        uno = control(nombre, cual);
    }
    // Must be set before any event is sent, since ventana() reads it to choose the window.
    en_aparte_ = uno.aparte;
    // The centre of the visible part, as the full rectangle may be partly cut off by a scrolled
    // area.
    return uno.visible.centro();
}

void Conductor::clic(std::string_view nombre, size_t cual) {
    clic_en(apuntar(nombre, cual));
}

void Conductor::doble_clic(std::string_view nombre, size_t cual) {
    doble_clic_en(apuntar(nombre, cual));
}

void Conductor::clic_secundario(std::string_view nombre, size_t cual) {
    clic_secundario_en(apuntar(nombre, cual));
}

void Conductor::rellenar(std::string_view nombre, std::string_view texto, size_t cual) {
    clic(nombre, cual);
    // Lets the field take the keyboard before Ctrl+A arrives.
    cuadros(cuadros_de_reposo);
    tecla("Ctrl+A");
    // The typed text replaces the selection. Empty text would replace nothing, hence the key.
    texto.empty() ? tecla("Backspace") : teclear(texto);
}

void Conductor::mover(ui::Punto donde) {
    // Once no control of the separate window is left, events go back to the main one.
    if (!base::buscar(sonda_.controles, true, &Control::aparte)) en_aparte_ = false;
    enviar({.motion = {.type = SDL_EVENT_MOUSE_MOTION,
                       .windowID = ventana(),
                       .which = SDL_PEN_MOUSEID,
                       .x = donde.x,
                       .y = donde.y}});
    cuadros(2);
}

void Conductor::boton(int cual, bool abajo, int veces) {
    enviar({.button = {.type = abajo ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP,
                       .windowID = ventana(),
                       .button = static_cast<Uint8>(cual),
                       .down = abajo,
                       .clicks = static_cast<Uint8>(veces)}});
    cuadros(abajo ? 2 : cuadros_de_reposo);
}

void Conductor::pulsar() {
    boton(SDL_BUTTON_LEFT, true);
}

void Conductor::soltar() {
    boton(SDL_BUTTON_LEFT, false);
}

void Conductor::clic_en(ui::Punto donde) {
    mover(donde);
    pulsar();
    soltar();
}

void Conductor::doble_clic_en(ui::Punto donde) {
    clic_en(donde);
    // The count of 2 is what marks a double click. SDL does not count clicks for events that are
    // pushed by hand.
    for (const bool abajo : {true, false}) boton(SDL_BUTTON_LEFT, abajo, 2);
}

void Conductor::clic_secundario_en(ui::Punto donde) {
    mover(donde);
    for (const bool abajo : {true, false}) boton(SDL_BUTTON_RIGHT, abajo);
}

void Conductor::arrastrar(ui::Punto desde, ui::Punto hasta) {
    mover(desde);
    pulsar();
    // The steps in between let the drag be noticed before it ends: from x = 100 to 300 the pointer
    // passes 150 and 200.
    for (const float parte : {.25F, .5F, 1.F}) mover(desde + (hasta - desde) * parte);
    soltar();
}

void Conductor::rueda(float muescas) {
    // The event carries no position of its own, so the pointer should be placed first.
    enviar({.wheel = {.type = SDL_EVENT_MOUSE_WHEEL, .windowID = ventana(), .y = muescas}});
    cuadros(cuadros_de_reposo);
}

void Conductor::enviar_tecla(std::string_view combinacion, bool abajo) {
    const auto leida = tema::parsear_combinacion(combinacion);
    // The combination's own modifiers go with the press and not with the release: "Ctrl+Z" goes
    // down with Ctrl and comes up without it. Those held through modificadores() are added to
    // both.
    const auto pulsados = leida && abajo ? leida->modificadores : tema::Modificadores{};
    enviar({.key = {.type = abajo ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP,
                    .windowID = ventana(),
                    .key = codigo_de(combinacion),
                    .mod = static_cast<SDL_Keymod>(bits_de(pulsados) | bits_de(modificadores_)),
                    .down = abajo}});
    cuadros(2);
}

void Conductor::bajar(std::string_view combinacion) {
    enviar_tecla(combinacion, true);
}

void Conductor::subir(std::string_view combinacion) {
    enviar_tecla(combinacion, false);
}

void Conductor::tecla(std::string_view combinacion) {
    bajar(combinacion);
    subir(combinacion);
}

void Conductor::modificadores(tema::Modificadores pulsados) {
    modificadores_ = pulsados;
    // A release without a key, sent just to carry the new modifier state to the window before the
    // next pointer action.
    enviar({.key = {.type = SDL_EVENT_KEY_UP, .windowID = ventana(), .mod = bits_de(pulsados)}});
    cuadros();
}

void Conductor::teclear(std::string_view texto) {
    // A string_view need not end in a null character, which SDL expects. The copy also lives until
    // the frames below have taken the event.
    const std::string copia(texto);
    enviar({.text = {.type = SDL_EVENT_TEXT_INPUT, .windowID = ventana(), .text = copia.c_str()}});
    cuadros(cuadros_de_reposo);
}

void Conductor::soltar_archivos(const std::vector<Ruta>& rutas, ui::Punto donde) {
    const auto paso = [&](SDL_EventType tipo, const char* ruta) {
        enviar({.drop = {.type = tipo,
                         .windowID = sonda_.ventana,
                         .x = donde.x,
                         .y = donde.y,
                         .data = ruta}});
    };
    // The position goes ahead by two frames, so that the place under the pointer is known when the
    // files arrive.
    paso(SDL_EVENT_DROP_POSITION, nullptr);
    cuadros(2);
    // The files and the end of the drop are queued with no frame between them. The events point
    // into `rutas`, which outlives the frames below.
    for (const Ruta& ruta : rutas) paso(SDL_EVENT_DROP_FILE, ruta.c_str());
    paso(SDL_EVENT_DROP_COMPLETE, nullptr);
    cuadros(1 + cuadros_de_reposo);
}

void Conductor::poner_en_portapapeles(const std::string& tipo, std::string datos) {
    const char* tipos[] = {tipo.c_str()};
    const auto dar = [](void* guardados, const char*, size_t* largo) -> const void* {
        *largo = static_cast<std::string*>(guardados)->size();
        return static_cast<std::string*>(guardados)->data();
    };
    // SDL asks for the data later, when someone pastes, so the string lives on the heap and
    // belongs to the clipboard. The second callback frees it once the contents are replaced.
    SDL_SetClipboardData(
        dar, [](void* guardados) { delete static_cast<std::string*>(guardados); },
        new std::string(std::move(datos)), tipos, 1);
}

void Conductor::cerrar_ventana_aparte() {
    enviar(
        {.window = {.type = SDL_EVENT_WINDOW_CLOSE_REQUESTED, .windowID = sonda_.ventana_aparte}});
    // Cleared here because keys may follow without a pointer movement, and they would be sent to
    // the closed window.
    en_aparte_ = false;
    cuadros(cuadros_de_reposo);
}

void Conductor::cambiar_tamano(ui::Punto tamano) {
    SDL_Window* ventana = SDL_GetWindowFromID(sonda_.ventana);
    SDL_SetWindowSize(ventana, static_cast<int>(tamano.x), static_cast<int>(tamano.y));
    // The window system resizes in its own time, so without this wait the frames could still draw
    // the old size.
    SDL_SyncWindow(ventana);
    cuadros(cuadros_de_reposo);
}

const ui::Pixeles& Conductor::capturar() {
    // Settles the picture first, so that the one frame run with the flag set shows the final
    // state. The result lives in the probe, and a later capture overwrites it.
    cuadros(cuadros_de_reposo);
    sonda_.capturar = true;
    cuadros();
    sonda_.capturar = false;
    return sonda_.captura;
}

const ui::Pixeles& Conductor::capturar_entera() {
    // Set around the whole call, so the settling frames run with it too.
    sonda_.entera = true;
    capturar();
    sonda_.entera = false;
    return sonda_.captura;
}

void Conductor::capturar(std::string_view nombre) {
    // Refers to the probe's pixels without copying them, so no frame may run before the PNG is
    // encoded.
    const auto& [ancho, alto, rgba] = capturar();
    if (const auto destino = plataforma::variable_de_entorno("CAPTURAS")) {
        escribir(Ruta(*destino) / fmt::format("{}.png", nombre),
                 bien(medios::codificar_png(medios::Cuadro::de_rgba(rgba, ancho, alto))));
    }
}

}  // namespace tovel::apoyo
