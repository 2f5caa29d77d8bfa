/*
 * Draws the editor's floating windows, its modals and one separate desktop window, each filled by
 * the body that the caller passes. Floating windows and modals go through the same steps: size and
 * position are set for the next ImGui window, it is begun, its shadow painted and its content laid
 * out. The functions return whether the window should stay open, so the caller keeps calling while
 * they give true. What must outlast a frame, such as the top of a modal, is kept in the surface's
 * memory.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::a_imgui;
using interno::anunciar;
using interno::crear_superficie;
using interno::de_imgui;
using interno::estado;
using interno::fuente_de;
using interno::llenar_ventana;
using interno::recordado;
using interno::recordar;
using interno::superficie;

namespace {

constexpr float ancho_de_modal = 460;
constexpr float margen_de_pantalla = 12;

/// Always whole on the screen; a window that fits its content scrolls when that is too high.
void preparar(const OpcionesDeVentana& opciones) {
    const Rect pantalla = entrada().pantalla.ampliado(-margen_de_pantalla);
    const float alto = opciones.alto_maximo > 0 ? std::min(opciones.alto_maximo, pantalla.alto())
                                                : pantalla.alto();
    const Punto maximo{std::max(pantalla.ancho(), 100.F), std::max(alto, 100.F)};
    const float ancho = std::min(opciones.ancho, maximo.x);
    // With a height the person can resize the window, and this size counts only the first time.
    // Without one the width is fixed and the height follows the content up to the limit.
    if (opciones.alto > 0) {
        ImGui::SetNextWindowSize({ancho, opciones.alto}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSizeConstraints({std::min(ancho, 260.F), 100}, a_imgui(maximo));
    } else {
        ImGui::SetNextWindowSizeConstraints({ancho, 0}, {ancho, maximo.y});
    }
    ImGui::SetNextWindowPos(a_imgui(opciones.posicion.value_or(pantalla.centro())),
                            opciones.fija ? ImGuiCond_Always : ImGuiCond_Appearing,
                            a_imgui(opciones.ancla));
}

void mantener_en_pantalla() {
    const Rect rect = de_imgui(ImGui::GetCurrentWindow()->Rect());
    const Punto tope = entrada().pantalla.max - rect.tamano();
    // The lower bound goes last, so a window larger than the screen shows its top left corner. On
    // a screen 1000 wide, a window of 300 at 800 moves to 700; one of 1200 has a limit of -200 and
    // goes to 0.
    const Punto dentro{std::max(std::min(rect.min.x, tope.x), 0.F),
                       std::max(std::min(rect.min.y, tope.y), 0.F)};
    // Waits for the button to be released, so as not to fight a window being dragged.
    if (dentro == rect.min || entrada().primario.abajo) return;
    ImGui::SetWindowPos(a_imgui(dentro));
    repintar();
}

void pintar_sombra() {
    const Rect rect = de_imgui(ImGui::GetCurrentWindow()->Rect());
    // The rings lie outside the window, whose own clip would hide them.
    ImGui::GetWindowDrawList()->PushClipRectFullScreen();
    constexpr int anillos = 10;
    for (int i = 1; i <= anillos; ++i) {
        const auto fuera = static_cast<float>(i);
        // Fades with the square of the distance: in the dark style 60 at the first ring, 21 at the
        // fifth and 0 at the tenth. Multiplying before dividing matters, as these are integers.
        const int alfa = (anillos - i + 1) * (anillos - i + 1) * (estilo().oscuro ? 60 : 24) /
                         (anillos * anillos);
        pintar::borde(rect.ampliado(fuera), rgba(0, 0, 0, alfa), estilo().redondeo + fuera);
    }
    ImGui::GetWindowDrawList()->PopClipRect();
}

}  // namespace

bool ventana(const Rotulo& titulo, const OpcionesDeVentana& opciones, Cuerpo cuerpo) {
    ImGuiWindowFlags banderas = ImGuiWindowFlags_NoCollapse;
    if (opciones.alto <= 0) banderas |= ImGuiWindowFlags_AlwaysAutoResize;
    if (!opciones.con_titulo) banderas |= ImGuiWindowFlags_NoTitleBar;
    if (opciones.fija) banderas |= ImGuiWindowFlags_NoMove;
    preparar(opciones);

    bool abierta = true;
    const auto [fuente, tamano] = fuente_de(letra::fuerte());
    ImGui::PushFont(fuente, tamano);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12, 8));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, opciones.margen
                                                         ? a_imgui(*opciones.margen)
                                                         : ImGui::GetStyle().WindowPadding);
    // ImGui takes the id from what follows "###", so the visible title can change without the
    // window losing its place. The font and padding pushed above serve the title bar and are
    // popped before the content.
    ImGui::Begin(fmt::format("{}###{}", titulo.texto, titulo.id()).c_str(),
                 opciones.cerrable ? &abierta : nullptr, banderas);
    ImGui::PopStyleVar(2);
    ImGui::PopFont();
    pintar_sombra();
    // The title bar is outside the content's clip; without this, what is announced below would
    // count as cut off.
    ImGui::PushClipRect({}, ImGui::GetIO().DisplaySize, false);
    const Rect barra = de_imgui(ImGui::GetCurrentWindow()->TitleBarRect());
    anunciar(titulo, {.rect = barra});
    anunciar(
        {"", titulo.id() + "_cerrar"},
        {.rect = Rect::anclado(barra.lugar(ancla::derecha) - Punto{20, 0}, {8, 8}, ancla::centro),
         .id = 1});
    // For what is asked about the whole window, as whether it covers something.
    anunciar({"", titulo.id() + "_ventana"}, {.rect = de_imgui(ImGui::GetCurrentWindow()->Rect())});
    ImGui::PopClipRect();
    llenar_ventana({.alto_libre = opciones.alto <= 0}, cuerpo);
    mantener_en_pantalla();
    ImGui::End();
    return abierta;
}

bool modal(const Rotulo& titulo, Cuerpo cuerpo) {
    return modal(titulo, ancho_de_modal, cuerpo);
}

// To be called in every frame while it is wanted; gives false in the frame in which Escape closes
// it.
bool modal(const Rotulo& titulo, float ancho, Cuerpo cuerpo) {
    // A second one waits its turn.
    if (std::exchange(superficie().hay_modal, true)) return true;
    const std::string id = "###" + titulo.id();
    if (!ImGui::IsPopupOpen(id.c_str())) ImGui::OpenPopup(id.c_str());
    // Centred when it appears, and then its top stays: a section that unfolds in it moves nothing
    // above it, unless it would leave the window.
    const ImGuiID arriba = ImHashStr("arriba", 0, ImGui::GetID(id.c_str()));
    const Punto* puesta = base::buscar(superficie().memoria, arriba);
    OpcionesDeVentana opciones{.ancho = ancho, .fija = true};
    if (puesta) {
        opciones.posicion = Punto{entrada().pantalla.centro().x, puesta->y};
        opciones.ancla = ancla::arriba;
    }
    preparar(opciones);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(20, 18));
    const bool dibujada = ImGui::BeginPopupModal(
        id.c_str(), nullptr,
        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleVar();
    if (!dibujada) return true;
    // Its content takes a frame or two to settle, in which it stays centred.
    const ImGuiID alto = ImHashStr("alto", 0, arriba);
    const Rect rect = de_imgui(ImGui::GetCurrentWindow()->Rect());
    // Forgets the last showing, so that it is centred afresh. `puesta` may point to the erased
    // entry and must not be read after this.
    if (ImGui::IsWindowAppearing()) {
        superficie().memoria.erase(arriba);
        superficie().memoria.erase(alto);
    } else if (puesta || recordado(alto).y == rect.alto()) {
        const float tope = entrada().pantalla.max.y - margen_de_pantalla - rect.alto();
        recordar(arriba, {0, std::max(std::min(puesta ? puesta->y : rect.min.y, tope),
                                      margen_de_pantalla)});
    } else {
        recordar(alto, {0, rect.alto()});
    }

    pintar_sombra();
    superficie().en_modal = true;
    llenar_ventana({.alto_libre = true}, [&] {
        etiqueta(titulo, letra::fuerte().de(18));
        espacio(4);
        cuerpo();
    });
    // Asked after the content, so that a control inside has the first chance at Escape.
    const bool cerrar = tomar_tecla(Tecla::Escape);
    superficie().en_modal = false;
    ImGui::EndPopup();
    return !cerrar;
}

bool ventana_aparte(const Rotulo& titulo, Punto tamano, Punto minimo, bool siempre_encima,
                    Cuerpo cuerpo) {
    // Title, sizes and `siempre_encima` count only when the window is created; later calls reuse
    // it. A failure to create it looks to the caller like a closed window.
    if (!estado->aparte) {
        auto nueva = crear_superficie(titulo.texto, tamano, minimo,
                                      siempre_encima ? SDL_WINDOW_ALWAYS_ON_TOP : 0);
        if (!nueva) return false;
        estado->aparte = std::move(*nueva);
        if (estado->sonda)
            estado->sonda->ventana_aparte = SDL_GetWindowID(estado->aparte->ventana.get());
    }
    dibujar_superficie(*estado->aparte, [&] { panel_central(cuerpo); });
    // Reading the request also clears it, or the next call would report closing again.
    return !std::exchange(estado->aparte->cierre_pedido, false);
}

}  // namespace tovel::ui
