/*
 * Hands out the current surface's input and lets its keys be consumed: whoever takes a key first
 * removes it, so the order of calls decides who reacts.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {
namespace {

using interno::superficie;

// One list shared by all callers, so nothing may ever add a key to it.
std::vector<tema::EventoTecla>& ninguna_tecla() {
    static std::vector<tema::EventoTecla> ninguna;
    return ninguna;
}

}  // namespace

const Entrada& entrada() {
    return superficie().entrada;
}

std::vector<tema::EventoTecla>& teclas() {
    // With a modal present, code outside it gets the empty list.
    return superficie().habia_modal && !superficie().en_modal ? ninguna_tecla()
                                                              : superficie().teclas;
}

std::vector<tema::EventoTecla>& teclas_de_atajo() {
    return escribiendo() ? ninguna_tecla() : teclas();
}

bool escribiendo() {
    return superficie().escribia;
}

// Modifiers must match exactly: asking for S alone leaves Ctrl+S in the list.
bool tomar_tecla(Tecla tecla, tema::Modificadores modificadores) {
    return std::erase_if(teclas(), [&](const tema::EventoTecla& una) {
               return una.tecla == tecla && una.modificadores == modificadores;
           }) > 0;
}

void poner_cursor(Cursor cursor) {
    superficie().cursor = cursor;
}

void arrastrar(const Respuesta& origen, const std::any& carga, const Rotulo& texto) {
    if (!origen.empieza_arrastre) return;
    superficie().carga = carga;
    superficie().texto_de_carga = texto.texto;
}

const std::any& carga_arrastrada() {
    return superficie().carga;
}

// Counts only the part of `rect` in view, and an active item, as in a drag, does not block it.
bool puntero_en(const Rect& rect) {
    return entrada().puntero && rect.cortado(visible()).contiene(*entrada().puntero) &&
           ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                  ImGuiHoveredFlags_NoPopupHierarchy |
                                  ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

}  // namespace tovel::ui
