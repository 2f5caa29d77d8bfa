/*
 * Popup menus, the drop-down button that opens one, and the entries inside them. Opening merely
 * marks a popup as open under an identifier; the menu appears when a draw call with that same
 * identifier runs, and such a call does nothing while the popup is closed. A drop-down is placed
 * with the size remembered from an earlier drawing. Entries are the toolkit's own, fitted into the
 * lines of the box, and they answer like the other widgets.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::a_imgui;
using interno::ancho_maximo;
using interno::anunciar;
using interno::caja;
using interno::colocar;
using interno::dibujar_menu;
using interno::id_de;
using interno::interactuar;
using interno::llenar_ventana;
using interno::pintar_flecha;
using interno::pintar_marco;
using interno::recordado;
using interno::recordar;

namespace {

constexpr ImVec2 margen_de_menu{12, 6};
constexpr float ancho_maximo_de_menu = 420;
constexpr float sitio_de_flecha = 20;

void llenar_menu(Cuerpo opciones) {
    llenar_ventana({.limites = {{}, {ancho_maximo_de_menu, 0}},
                    .separacion = {estilo().separacion.x, 2},
                    .alto_libre = true,
                    .ancho_libre = true},
                   opciones);
}

/// Runs one of the toolkit's menu entries, which sizes itself, in the next line of the box.
bool entrada_nativa(const Rotulo& texto, Respuesta& respuesta,
                    const std::function<bool(const char*)>& dibujar) {
    const Rect linea = colocar({0, alto_de_control() - 2});
    // The toolkit widens an entry by half the item spacing above and below. With a control height
    // of 28 and a font of 16 the spacing is 12, and the text starts 5 down in a line of 26, which
    // centres it; the highlight then also covers the gap of 2 between lines.
    const float hueco = alto_de_control() - ImGui::GetFontSize();
    const ImRect util = ImGui::GetCurrentWindow()->WorkRect;
    respuesta = zona({{util.Min.x, linea.min.y}, {util.Max.x, linea.max.y}});
    respuesta.id = id_de(texto.id());
    ImGui::SetCursorScreenPos(a_imgui(linea.min + Punto{0, hueco / 2 - 1}));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(margen_de_menu.x, hueco));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margen_de_menu);
    // Taken before drawing, because an open submenu makes its own window the current one.
    ImGuiWindow* ventana = ImGui::GetCurrentWindow();
    const float alto_usado = ventana->DC.CursorMaxPos.y;
    // The toolkit takes the identifier from "###" onwards, so the entry keeps its identity when
    // its text changes.
    const bool hecho = dibujar(fmt::format("{}###{}", texto.texto, respuesta.id).c_str());
    // Puts back the lowest point reached, so that the entry's own spacing does not make the window
    // taller.
    ventana->DC.CursorMaxPos.y = alto_usado;
    ImGui::PopStyleVar(2);
    return hecho;
}

Respuesta con_menu_debajo(const Respuesta& boton, Cuerpo opciones) {
    // Derived from the button's identifier, so the popup follows its button without sharing its
    // identifier.
    const ImGuiID id = ImHashStr("desplegado", 0, boton.id);
    if (boton.clic) ImGui::OpenPopupEx(id);
    if (!ImGui::IsPopupOpen(id, 0)) return boton;

    const float alto = recordado(id).y + 2 * margen_de_menu.y;
    const Rect pantalla = entrada().pantalla;
    const float debajo = pantalla.max.y - boton.rect.max.y - 8;
    // Opens upwards only when the menu does not fit below and there is more room above. On a
    // screen 800 tall, a button from 700 to 728 has 64 below, so a menu of 200 goes up and ends at
    // 698.
    const bool hacia_arriba = alto > debajo && boton.rect.min.y > debajo;
    const float x = std::max(std::min(boton.rect.min.x, pantalla.max.x - recordado(id).x - 4), 0.F);
    ImGui::SetNextWindowPos({x, hacia_arriba ? boton.rect.min.y - 2 : boton.rect.max.y + 2}, 0,
                            {0, hacia_arriba ? 1.F : 0.F});
    ImGui::SetNextWindowSizeConstraints({boton.rect.ancho(), 0},
                                        {FLT_MAX, hacia_arriba ? boton.rect.min.y - 8 : debajo});
    dibujar_menu(id, [&] {
        opciones();
        // Measured inside the body, while the menu's window and box are the current ones, for the
        // next time it is placed.
        recordar(id, {ImGui::GetWindowWidth(), disponible().min.y - caja().limites.min.y});
    });
    return boton;
}

Respuesta con_flecha(const Rotulo& texto, float ancho) {
    const float margen = estilo().relleno_boton.x + 2;
    // Zero asks for the width of the text and arrow, held to the space at hand but not squeezed
    // below 60 by it.
    if (ancho == 0)
        ancho = std::min(medir_texto(texto.texto).x + margen + sitio_de_flecha + 4,
                         std::max(ancho_maximo(), 60.F));
    const Respuesta respuesta =
        interactuar(id_de(texto.id()), reservar({ancho, alto_de_control()}));
    const Rect rect = respuesta.rect;
    pintar_marco(respuesta, {});
    pintar::texto(rect.lugar(ancla::izquierda) + Punto{margen, 0}, ancla::izquierda,
                  texto_que_cabe(texto.texto, {}, rect.ancho() - margen - sitio_de_flecha));
    pintar_flecha(rect.lugar(ancla::derecha) - Punto{sitio_de_flecha / 2 + 2, 0}, true,
                  paleta().texto_suave);
    anunciar(texto, respuesta);
    return respuesta;
}

}  // namespace

bool interno::dibujar_menu(ImGuiID id, Cuerpo opciones) {
    if (!ImGui::IsPopupOpen(id, 0)) return false;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margen_de_menu);
    const bool abierto =
        ImGui::BeginPopupEx(id, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                    ImGuiWindowFlags_NoMove);
    // The window has taken its padding by now, so the entries do not inherit it.
    ImGui::PopStyleVar();
    if (!abierto) return false;
    llenar_menu(opciones);
    ImGui::EndPopup();
    return true;
}

void abrir_menu(std::string_view nombre) {
    // Hashes the name alone, as menu() does, so the two meet whatever window each is called from.
    ImGui::OpenPopupEx(ImHashData(nombre.data(), nombre.size()));
    repintar();
}

bool menu(std::string_view nombre, Cuerpo opciones) {
    return dibujar_menu(ImHashData(nombre.data(), nombre.size()), opciones);
}

Respuesta desplegable(std::string_view nombre, const Rotulo& actual, float ancho, Cuerpo opciones) {
    return con_menu_debajo(con_flecha({actual.texto, nombre}, ancho), opciones);
}

Respuesta opcion(const Rotulo& texto, const OpcionesDeOpcion& opciones) {
    Respuesta respuesta;
    habilitado(opciones.activa, [&] {
        const bool elegida = entrada_nativa(texto, respuesta, [&](const char* rotulo) {
            ImGui::PushStyleColor(ImGuiCol_Text,
                                  opciones.color.value_or(paleta().texto).empaquetado());
            // Runs after the entry is drawn and its answer is ready, which a plain call after the
            // return could not do.
            const base::AlSalir restaurar([] { ImGui::PopStyleColor(); });
            return ImGui::MenuItem(rotulo, opciones.atajo.c_str(), opciones.marcada);
        });
        // The toolkit's answer counts as the click, which includes choosing the entry from the
        // keyboard.
        respuesta.clic = elegida;
        anunciar(texto, respuesta, opciones.marcada);
    });
    return respuesta;
}

Respuesta submenu(const Rotulo& texto, Cuerpo opciones) {
    Respuesta respuesta;
    // True for as long as the submenu is open, and EndMenu may be called only then.
    if (entrada_nativa(texto, respuesta,
                       [](const char* rotulo) { return ImGui::BeginMenu(rotulo); })) {
        llenar_menu(opciones);
        ImGui::EndMenu();
    }
    anunciar(texto, respuesta);
    return respuesta;
}

}  // namespace tovel::ui
