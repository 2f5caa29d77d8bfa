/*
 * Turns a named rectangle into a control that reports within the same frame what the pointer did
 * to it. The name becomes an id, ImGui judges the rectangle under that id, and the result comes
 * back as a `Respuesta`, to which help, a menu or a scroll can be chained. Drag and tooltip state
 * lives in the current surface, so the outcome depends on which surface and ImGui window are
 * current. With a probe set, announced controls are also recorded in call order.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::a_imgui;
using interno::anunciar;
using interno::dibujar_menu;
using interno::globo;
using interno::id_de;
using interno::interactuar;
using interno::superficie;

namespace {

constexpr double espera_de_ayuda = .4;
constexpr float ancho_de_ayuda = 400;

bool deshabilitado() {
    return ImGui::GetCurrentContext()->CurrentItemFlags & ImGuiItemFlags_Disabled;
}

}  // namespace

// The id stack seeds the hash, so equal names in different scopes differ. `| 1` keeps a first use
// from giving 0, which stands for no id. Repeats are told apart by count: the second hashes the id
// with 1, the third with 2, so swapping them swaps their ids.
ImGuiID interno::id_de(std::string_view nombre) {
    const ImGuiID id =
        ImHashData(nombre.data(), nombre.size(), ImGui::GetCurrentWindow()->IDStack.back()) | 1;
    const int veces = superficie().repetidos[id]++;
    return veces == 0 ? id : ImHashData(&veces, sizeof veces, id);
}

Respuesta interno::interactuar(ImGuiID id, const Rect& rect, bool debajo_de_otros) {
    Respuesta respuesta{rect, id};
    // Must be read before `ButtonBehavior`, which changes the active id; press and end of drag
    // come from comparing the two.
    const bool estaba_sujeto = ImGui::GetActiveID() == id;
    if (!ImGui::ItemAdd(a_imgui(rect), id, nullptr, ImGuiItemFlags_NoNav)) return respuesta;
    if (deshabilitado()) {
        // ImGui answers no hover for a disabled item, so `encima` is taken from the pointer itself
        // and help still works.
        ImGui::ItemHoverable(a_imgui(rect), id, ImGuiItemFlags_Disabled);
        respuesta.encima = puntero_en(rect);
        return respuesta;
    }
    const bool soltado_encima =
        ImGui::ButtonBehavior(a_imgui(rect), id, &respuesta.encima, &respuesta.sujeto,
                              debajo_de_otros ? ImGuiButtonFlags_AllowOverlap : 0);
    const bool arrastre = superficie().arrastre;
    respuesta.presion = respuesta.sujeto && !estaba_sujeto;
    // A hand that slips a little on a button still means to click it.
    respuesta.clic =
        soltado_encima && !(arrastre && (debajo_de_otros || superficie().carga.has_value()));
    respuesta.doble_clic = respuesta.clic && superficie().doble;
    respuesta.clic_secundario = respuesta.encima && entrada().secundario.soltado;
    respuesta.arrastrando = respuesta.sujeto && arrastre;
    respuesta.termina_arrastre = estaba_sujeto && !respuesta.sujeto && arrastre;
    // The exchange runs only during a drag, so the start is reported once; a press sets it back to
    // 0, or a second drag of the same control would have no start.
    respuesta.empieza_arrastre =
        respuesta.arrastrando && std::exchange(superficie().arrastrado, id) != id;
    if (respuesta.presion) superficie().arrastrado = 0;
    return respuesta;
}

void interno::anunciar(const Rotulo& rotulo, const Respuesta& respuesta, bool elegido) {
    Sonda* sonda = estado->sonda;
    if (!sonda || ImGui::GetCurrentWindow()->Hidden) return;
    // `mostrar` is an index: with 3 controls recorded, a value of 3 scrolls to the one about to be
    // added.
    if (sonda->mostrar == sonda->controles.size()) respuesta.mostrar();
    sonda->controles.push_back({rotulo.id(), rotulo.texto, respuesta.rect,
                                respuesta.rect.cortado(visible()), respuesta.id != 0,
                                !deshabilitado(), elegido, estado->actual == estado->aparte.get()});
}

void interno::globo(Cuerpo contenido) {
    if (std::exchange(superficie().ayuda_mostrada, true)) return;
    const bool atenuado = deshabilitado();
    // Otherwise the help of a disabled control would be drawn dimmed too.
    if (atenuado) ImGui::BeginDisabledOverrideReenable();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10, 7));
    ImGui::PushStyleColor(ImGuiCol_PopupBg, a_vector(paleta().panel_alto));
    const bool abierto = ImGui::BeginTooltip();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    if (abierto) {
        llenar_ventana(
            {.limites = {{}, {ancho_de_ayuda, 0}}, .alto_libre = true, .ancho_libre = true},
            contenido);
        ImGui::EndTooltip();
    }
    if (atenuado) ImGui::EndDisabledOverrideReenable();
}

const Respuesta& Respuesta::ayuda(const Rotulo& texto) const {
    if (encima && !texto.texto.empty()) ayuda_con([&] { etiqueta(texto); });
    return *this;
}

const Respuesta& Respuesta::ayuda_con(Cuerpo contenido) const {
    if (!encima || entrada().primario.abajo || editando) return *this;
    // Still since second 10 and now at 10.3, 0.1 is left, so a repaint is booked: without it no
    // frame might come to show the help.
    const double falta = superficie().quieto_desde + espera_de_ayuda - entrada().tiempo;
    falta > 0 ? repintar_en(falta) : globo(contenido);
    return *this;
}

const Respuesta& Respuesta::menu(Cuerpo opciones) const {
    // A `zona` has id 0, so its menu is named from the window instead.
    const ImGuiID id_menu = id != 0 ? ImHashStr("menu", 0, id) : id_de("menu");
    if (clic_secundario) ImGui::OpenPopupEx(id_menu);
    dibujar_menu(id_menu, opciones);
    return *this;
}

const Respuesta& Respuesta::mostrar() const {
    ImGui::ScrollToRect(ImGui::GetCurrentWindow(), a_imgui(rect),
                        ImGuiScrollFlags_KeepVisibleEdgeY);
    repintar();
    return *this;
}

Respuesta area(std::string_view nombre, const Rect& rect) {
    const Respuesta respuesta = interactuar(id_de(nombre), rect, true);
    anunciar({"", nombre}, respuesta);
    return respuesta;
}

Respuesta area_rotulada(const Rotulo& rotulo, const Rect& rect, bool elegido) {
    const Respuesta respuesta = interactuar(id_de(rotulo.id()), rect, true);
    anunciar(rotulo, respuesta, elegido);
    return respuesta;
}

// Adds no ImGui item, so it takes no press from the controls around it and never reports a `clic`.
Respuesta zona(const Rect& rect) {
    const bool encima = puntero_en(rect);
    return {
        .rect = rect, .encima = encima, .clic_secundario = encima && entrada().secundario.soltado};
}

}  // namespace tovel::ui
