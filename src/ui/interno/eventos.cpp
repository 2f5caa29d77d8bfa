/*
 * Sorts the system's events by window and turns them, frame by frame, into the input that controls
 * read. As events arrive, encolar stores them with a copy of their text; once a frame,
 * tomar_eventos clears what lasted for one frame and takes as many waiting events as that frame
 * can tell apart. Those update the window's Entrada, the toolkit's ImGuiIO or both, so the
 * window's context must be current. The text queue holds one string for each waiting text or
 * dropped file event, in the same order, and both queues must be filled and emptied together.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui::interno {
namespace {

constexpr float puntos_por_muesca = 50;
// In points from where the primary button went down; a move of exactly 5 is not yet a drag.
constexpr float umbral_de_arrastre = 5;

// With ImGuiKey_None in en_campos the toolkit is not told of the key, which then reaches controls
// through Entrada and the window's teclas.
struct TeclaEspecial {
    SDL_Keycode codigo;
    Tecla tecla;
    ImGuiKey en_campos = ImGuiKey_None;
};

// Escape is kept from the toolkit, which would throw away what was typed in a field.
constexpr TeclaEspecial especiales[] = {
    {SDLK_DOWN, Tecla::Abajo, ImGuiKey_DownArrow},
    {SDLK_LEFT, Tecla::Izquierda, ImGuiKey_LeftArrow},
    {SDLK_RIGHT, Tecla::Derecha, ImGuiKey_RightArrow},
    {SDLK_UP, Tecla::Arriba, ImGuiKey_UpArrow},
    {SDLK_TAB, Tecla::Tab, ImGuiKey_Tab},
    {SDLK_BACKSPACE, Tecla::Retroceso, ImGuiKey_Backspace},
    {SDLK_RETURN, Tecla::Intro, ImGuiKey_Enter},
    {SDLK_KP_ENTER, Tecla::Intro, ImGuiKey_Enter},
    {SDLK_INSERT, Tecla::Insertar, ImGuiKey_Insert},
    {SDLK_DELETE, Tecla::Suprimir, ImGuiKey_Delete},
    {SDLK_HOME, Tecla::Inicio, ImGuiKey_Home},
    {SDLK_END, Tecla::Fin, ImGuiKey_End},
    {SDLK_PAGEUP, Tecla::RePag, ImGuiKey_PageUp},
    {SDLK_PAGEDOWN, Tecla::AvPag, ImGuiKey_PageDown},
    {SDLK_ESCAPE, Tecla::Escape},
    {SDLK_COPY, Tecla::Copiar},
    {SDLK_CUT, Tecla::Cortar},
    {SDLK_PASTE, Tecla::Pegar},
    {SDLK_KP_PLUS, Tecla::Mas},
    {SDLK_KP_MINUS, Tecla::Menos},
    {SDLK_AC_BACK, Tecla::NavegarAtras},
    {SDLK_AC_FORWARD, Tecla::NavegarAdelante},
    {SDLK_LSHIFT, Tecla::MayusIzquierda},
    {SDLK_RSHIFT, Tecla::MayusDerecha},
    {SDLK_LCTRL, Tecla::CtrlIzquierda},
    {SDLK_RCTRL, Tecla::CtrlDerecha},
    {SDLK_LALT, Tecla::AltIzquierda},
    {SDLK_RALT, Tecla::AltDerecha},
    {SDLK_LGUI, Tecla::SuperIzquierda},
    {SDLK_RGUI, Tecla::SuperDerecha},
    {SDLK_CAPSLOCK, Tecla::BloqMayus},
    {SDLK_NUMLOCKCLEAR, Tecla::BloqNum},
    {SDLK_SCROLLLOCK, Tecla::BloqDespl},
    {SDLK_PRINTSCREEN, Tecla::ImprPant},
    {SDLK_PAUSE, Tecla::Pausa},
    {SDLK_APPLICATION, Tecla::Menu},
};

// Tries the table, then the ranges, then the theme's characters; an empty result is a key with no
// Tecla. The ranges add the distance from their first key, so Tecla must keep F1 to F12, F13 to
// F24 and A to Z in unbroken runs: F5 is F1 plus 4.
std::optional<TeclaEspecial> traducir(SDL_Keycode codigo) {
    const auto sumar = [](Tecla tecla, uint32_t cuanto) {
        return static_cast<Tecla>(static_cast<uint32_t>(tecla) + cuanto);
    };
    if (const auto* especial = base::buscar(especiales, codigo, &TeclaEspecial::codigo))
        return *especial;
    if (codigo >= SDLK_F1 && codigo <= SDLK_F12)
        return {{codigo, sumar(Tecla::F1, codigo - SDLK_F1)}};
    // SDL's codes for F13 onwards do not follow on from F12, so they need a range of their own.
    if (codigo >= SDLK_F13 && codigo <= SDLK_F24)
        return {{codigo, sumar(Tecla::F13, codigo - SDLK_F13)}};
    // Letters also carry a toolkit key, which a field needs for shortcuts such as Ctrl+C; the
    // letter itself arrives as a text event.
    if (codigo >= SDLK_A && codigo <= SDLK_Z) {
        return {{codigo, sumar(Tecla::A, codigo - SDLK_A),
                 static_cast<ImGuiKey>(ImGuiKey_A + (codigo - SDLK_A))}};
    }
    if (const auto tecla = tema::tecla_de_caracter(codigo)) return {{codigo, *tecla}};
    return std::nullopt;
}

void tomar_tecla(Superficie& ventana, const SDL_KeyboardEvent& evento) {
    const tema::Modificadores modificadores{(evento.mod & SDL_KMOD_CTRL) != 0,
                                            (evento.mod & SDL_KMOD_LALT) != 0,
                                            (evento.mod & SDL_KMOD_SHIFT) != 0};
    ImGuiIO& io = ImGui::GetIO();
    // Set before the key is looked up, so that a key with no Tecla still brings the modifiers up
    // to date.
    ventana.entrada.modificadores = modificadores;
    io.AddKeyEvent(ImGuiMod_Ctrl, modificadores.ctrl);
    io.AddKeyEvent(ImGuiMod_Shift, modificadores.mayus);

    const auto tecla = traducir(evento.key);
    if (!tecla) return;
    ventana.entrada.teclas_abajo[static_cast<size_t>(tecla->tecla)] = evento.down;
    // Repeats are listed too, marked as such; a release shows only in teclas_abajo.
    if (evento.down) ventana.teclas.push_back({tecla->tecla, modificadores, evento.repeat});
    // Shift+Enter reaches the toolkit as a typed line feed instead of as Enter. Other keys go down
    // for it only while a field is being edited, but their releases always pass: otherwise a key
    // that was pressed in a field and let go after leaving it would stay down.
    if (evento.down && tecla->tecla == Tecla::Intro && modificadores.mayus) {
        io.AddInputCharacter('\n');
    } else if (tecla->en_campos != ImGuiKey_None && (ventana.escribia || !evento.down)) {
        io.AddKeyEvent(tecla->en_campos, evento.down);
    }
}

void mover_puntero(Superficie& ventana, float x, float y) {
    SDL_Window* nativa = ventana.ventana.get();
    // From SDL's window units to pixels, then to points: with a density of 1 and a scale of 2, x =
    // 300 becomes 150.
    const Punto nuevo = Punto{x, y} * (SDL_GetWindowPixelDensity(nativa) /
                                       ImGui::GetIO().DisplayFramebufferScale.x);
    Entrada& entrada = ventana.entrada;
    if (entrada.puntero == nuevo) return;
    // Adds up over the events of a frame. A pointer that has just entered has no earlier place and
    // counts as not having moved.
    entrada.movimiento = entrada.movimiento + nuevo - entrada.puntero.value_or(nuevo);
    entrada.puntero = nuevo;
    ventana.quieto_desde = entrada.tiempo;
    // Once set it stays, even if the pointer comes back to its origin, until the next press clears
    // it.
    ventana.arrastre |=
        entrada.primario.abajo && (nuevo - entrada.origen).largo() > umbral_de_arrastre;
    ImGui::GetIO().AddMousePosEvent(nuevo.x, nuevo.y);
}

void tomar_boton(Superficie& ventana, const SDL_MouseButtonEvent& evento) {
    // The side buttons have higher numbers than the right one and are ignored.
    if (evento.button > SDL_BUTTON_RIGHT) return;
    Entrada& entrada = ventana.entrada;
    const int indice = evento.button == SDL_BUTTON_LEFT    ? 0
                       : evento.button == SDL_BUTTON_RIGHT ? 1
                                                           : 2;
    EstadoBoton& boton = indice == 0   ? entrada.primario
                         : indice == 1 ? entrada.secundario
                                       : entrada.central;
    (evento.down ? boton.pulsado : boton.soltado) = boton.abajo != evento.down;
    // Must follow the comparison above, which needs the old state: an event that changes nothing
    // is no press or release.
    boton.abajo = evento.down;
    if (indice == 0 && evento.down) {
        entrada.origen = entrada.puntero.value_or(Punto{});
        ventana.arrastre = false;
        ventana.doble = evento.clicks == 2;
    }
    ImGui::GetIO().AddMouseButtonEvent(indice, evento.down);
}

// Zoom is a factor, so notches multiply and opposite ones cancel out: one gives exp(50 / 200),
// about 1.28, and two about 1.65. With Ctrl the toolkit hears nothing, so nothing scrolls as well.
void tomar_rueda(Entrada& entrada, const SDL_MouseWheelEvent& evento) {
    if (entrada.modificadores.ctrl) {
        entrada.zoom *= std::exp(evento.y * puntos_por_muesca / 200);
        return;
    }
    const Punto muescas =
        entrada.modificadores.mayus ? Punto{evento.y - evento.x, 0} : Punto{-evento.x, evento.y};
    entrada.rueda = entrada.rueda + muescas * puntos_por_muesca;
    ImGui::GetIO().AddMouseWheelEvent(-evento.x, evento.y);
}

// Call it exactly once for each text or dropped file event taken: a missed call would hand its
// string to the next such event, and the queue must not be empty.
std::string sacar_texto(Superficie& ventana) {
    std::string texto = std::move(ventana.textos.front());
    ventana.textos.pop_front();
    return texto;
}

void tomar(Superficie& ventana, const SDL_Event& evento) {
    Entrada& entrada = ventana.entrada;
    // Shown, uncovered, resized or moved to another screen.
    if (evento.type >= SDL_EVENT_WINDOW_FIRST && evento.type <= SDL_EVENT_WINDOW_LAST)
        ventana.expuesta = true;
    switch (evento.type) {
        case SDL_EVENT_MOUSE_MOTION:
            return mover_puntero(ventana, evento.motion.x, evento.motion.y);
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
        case SDL_EVENT_MOUSE_BUTTON_UP: return tomar_boton(ventana, evento.button);
        case SDL_EVENT_MOUSE_WHEEL: return tomar_rueda(entrada, evento.wheel);
        case SDL_EVENT_KEY_DOWN:
        case SDL_EVENT_KEY_UP: return tomar_tecla(ventana, evento.key);
        case SDL_EVENT_TEXT_INPUT:
            return ImGui::GetIO().AddInputCharactersUTF8(sacar_texto(ventana).c_str());
        case SDL_EVENT_DROP_BEGIN:
        case SDL_EVENT_DROP_POSITION:
            entrada.arrastrando_archivos = true;
            return mover_puntero(ventana, evento.drop.x, evento.drop.y);
        case SDL_EVENT_DROP_FILE:
            ventana.archivos_llegando.emplace_back(sacar_texto(ventana));
            return;
        case SDL_EVENT_DROP_COMPLETE:
            entrada.arrastrando_archivos = false;
            // The files of a drop gather until it completes, then are handed over together for one
            // frame.
            entrada.archivos_soltados = std::exchange(ventana.archivos_llegando, {});
            return;
        case SDL_EVENT_WINDOW_MOUSE_LEAVE:
            // A drag goes on past the window's edge, so the pointer keeps its last place while the
            // primary button is down.
            if (entrada.primario.abajo) return;
            entrada.puntero.reset();
            return ImGui::GetIO().AddMousePosEvent(-FLT_MAX, -FLT_MAX);
        case SDL_EVENT_WINDOW_FOCUS_GAINED: entrada.recobra_el_foco = true; return;
        case SDL_EVENT_WINDOW_CLOSE_REQUESTED: ventana.cierre_pedido = true; return;
        default: return;
    }
}

/// A frame can only tell one state of each button and key, so these events each end one.
bool cambia_estado(const SDL_Event& evento) {
    // A completed drop stands alone too, since a second one in the same frame would replace the
    // files of the first.
    return evento.type == SDL_EVENT_MOUSE_BUTTON_DOWN || evento.type == SDL_EVENT_MOUSE_BUTTON_UP ||
           evento.type == SDL_EVENT_DROP_COMPLETE;
}

/// Keys that a text field acts on, and so must see in order with what is typed.
bool es_tecla_de_edicion(const Superficie& ventana, const SDL_Event& evento) {
    if (!ventana.escribia || (evento.type != SDL_EVENT_KEY_DOWN && evento.type != SDL_EVENT_KEY_UP))
        return false;
    // With "ab", Backspace and "c" waiting, "ab" goes in one frame, the press and the release of
    // Backspace in one each, and "c" after them.
    return (evento.key.mod & SDL_KMOD_CTRL) ||
           base::buscar(especiales, evento.key.key, &TeclaEspecial::codigo);
}

}  // namespace

void encolar(const SDL_Event& evento) {
    if (evento.type == SDL_EVENT_QUIT) estado->principal->cierre_pedido = true;
    // Null for an event that belongs to no window, which is then not queued.
    const SDL_Window* destino = SDL_GetWindowFromEvent(&evento);
    for (Superficie* ventana : {estado->principal.get(), estado->aparte.get()}) {
        if (!ventana || ventana->ventana.get() != destino) continue;
        ventana->pendientes.push_back(evento);
        // SDL owns the event's text and may free it before the frame that takes the event, hence
        // the copy.
        if (evento.type == SDL_EVENT_TEXT_INPUT) ventana->textos.emplace_back(evento.text.text);
        if (evento.type == SDL_EVENT_DROP_FILE) ventana->textos.emplace_back(evento.drop.data);
    }
}

// Needs escribia and the frame's time already set, and must run before the toolkit's new frame.
// Buttons held, keys down, modifiers and the pointer's place carry over from the last frame.
void tomar_eventos(Superficie& ventana) {
    Entrada& entrada = ventana.entrada;
    for (EstadoBoton* boton : {&entrada.primario, &entrada.secundario, &entrada.central}) {
        boton->pulsado = boton->soltado = false;
    }
    entrada.movimiento = entrada.rueda = {};
    entrada.zoom = 1;
    entrada.archivos_soltados.clear();
    entrada.recobra_el_foco = false;
    ventana.teclas.clear();

    // However slow the frames are, a click gets one of its own, after the one that sees the
    // pointer arrive.
    for (bool primero = true; !ventana.pendientes.empty(); primero = false) {
        const SDL_Event evento = ventana.pendientes.front();
        const bool a_solas = cambia_estado(evento) || es_tecla_de_edicion(ventana, evento);
        // A move, a press and a release that wait together take three frames.
        if (a_solas && !primero) break;
        ventana.pendientes.pop_front();
        tomar(ventana, evento);
        // What an event changes may only show in the frames after it.
        estado->cuadros_pendientes = 2;
        if (a_solas) break;
    }
}

}  // namespace tovel::ui::interno
