/*
 * Keeps the theme in force inside the shared `interno::estado`, dresses the toolkit's style from
 * it and does the arithmetic of colours. Reads go through `estilo()`, so a theme given to
 * `aplicar_estilo` counts from the next read on, but the toolkit holds copies, which change only
 * when `vestir_contexto` runs again. Colours are premultiplied throughout; `a_vector` undoes that
 * for the toolkit. `interno::estado` must exist before the theme is read.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {
namespace {

// Rounds to the nearest: 127.5 gives 128. The clamp must come before the cast, which is undefined
// for a float out of the byte's range.
uint8_t canal(float valor) {
    return static_cast<uint8_t>(std::clamp(valor + .5F, 0.F, 255.F));
}

Color segun_tema(Color en_oscuro, Color en_claro) {
    return estilo().oscuro ? en_oscuro : en_claro;
}

// Entries of `Colors` that are not named here keep the value they had.
void poner_colores(ImGuiStyle& toolkit) {
    const tema::Paleta& colores = paleta();
    const auto poner = [&](Color color, std::initializer_list<ImGuiCol> usos) {
        for (const ImGuiCol uso : usos) toolkit.Colors[uso] = interno::a_vector(color);
    };
    poner({0, 0, 0, 0},
          {ImGuiCol_ChildBg, ImGuiCol_BorderShadow, ImGuiCol_ScrollbarBg, ImGuiCol_NavCursor,
           ImGuiCol_ResizeGrip, ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive});
    poner(colores.texto, {ImGuiCol_Text, ImGuiCol_InputTextCursor});
    poner(atenuado(colores.texto_suave, .8F), {ImGuiCol_TextDisabled});
    poner(colores.panel, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    poner(colores.panel_alto, {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_Button});
    poner(colores.borde, {ImGuiCol_Border, ImGuiCol_Separator});
    poner(estilo().relleno_encima,
          {ImGuiCol_Header, ImGuiCol_HeaderHovered, ImGuiCol_ButtonHovered});
    poner(estilo().relleno_pulsado, {ImGuiCol_HeaderActive, ImGuiCol_ButtonActive});
    // A scroll bar's thumb must be seen at a glance on every panel of every theme.
    poner(atenuado(colores.texto_suave, .6F), {ImGuiCol_ScrollbarGrab});
    poner(colores.texto_suave, {ImGuiCol_ScrollbarGrabHovered});
    poner(colores.texto, {ImGuiCol_ScrollbarGrabActive});
    poner(estilo().seleccion,
          {ImGuiCol_TextSelectedBg, ImGuiCol_ResizeGripHovered, ImGuiCol_SeparatorHovered});
    poner(colores.acento,
          {ImGuiCol_CheckMark, ImGuiCol_ResizeGripActive, ImGuiCol_SeparatorActive});
    poner(rgba(0, 0, 0, 100), {ImGuiCol_ModalWindowDimBg});
}

}  // namespace

// Dividing by the alpha undoes the premultiplying and brings the channels to 0..1 at once: {64,
// 32, 0, 128} gives .5, .25, 0 and an alpha of about .502. Zero alpha leaves first, as it would
// divide by zero.
ImVec4 interno::a_vector(Color color) {
    if (color.a == 0) return {};
    const float alfa = color.a;
    return {color.r / alfa, color.g / alfa, color.b / alfa, alfa / 255};
}

// Writes to the toolkit's current context, so one must be current.
void interno::vestir_contexto() {
    ImGuiStyle& toolkit = ImGui::GetStyle();
    poner_colores(toolkit);
    toolkit.FontSizeBase = fuente_de({}).second;
    toolkit.WindowPadding = {14, 12};
    toolkit.WindowMinSize = {16, 16};
    toolkit.WindowMenuButtonPosition = ImGuiDir_None;
    toolkit.WindowRounding = toolkit.PopupRounding = toolkit.FrameRounding = estilo().redondeo;
    toolkit.ChildBorderSize = 0;
    toolkit.FramePadding = {estilo().relleno_boton.x, estilo().relleno_boton.y};
    toolkit.ItemSpacing = {estilo().separacion.x, estilo().separacion.y};
    // The toolkit draws the thumb 3 points inside its bar: 8 wide, and never shorter than a
    // finger's width, so that it can be seen and taken hold of.
    toolkit.ScrollbarSize = 14;
    toolkit.GrabMinSize = 32;
    toolkit.DisabledAlpha = .42F;
}

const tema::Estilo& estilo() {
    return interno::estado->estilo;
}

// Assigns into the same object, so references got from `estilo()` stay valid and show the new
// theme.
void aplicar_estilo(const tema::Estilo& nuevo) {
    interno::estado->estilo = nuevo;
    repintar();
}

// Starts opaque, where straight and premultiplied channels are equal, and then fades.
Color rgba(int rojo, int verde, int azul, int alfa) {
    const auto byte = [](int valor) { return static_cast<uint8_t>(std::clamp(valor, 0, 255)); };
    return atenuado({byte(rojo), byte(verde), byte(azul), 255}, static_cast<float>(alfa) / 255);
}

Color atenuado(Color color, float opacidad) {
    return color.al(opacidad);
}

// Mixing premultiplied channels keeps a transparent end from tinting the result: halfway from {0,
// 0, 0, 0} to {200, 100, 0, 255} is {100, 50, 0, 128}.
Color mezcla(Color desde, Color hacia, float fraccion) {
    const auto entre = [&](float a, float b) { return canal(std::lerp(a, b, fraccion)); };
    return {entre(desde.r, hacia.r), entre(desde.g, hacia.g), entre(desde.b, hacia.b),
            entre(desde.a, hacia.a)};
}

Color gris() {
    return segun_tema(rgba(160, 160, 160), paleta().texto_suave);
}
Color rojo() {
    return segun_tema(rgba(239, 91, 91), paleta().peligro);
}
Color verde() {
    return segun_tema(rgba(76, 201, 122), paleta().exito);
}
Color ambar() {
    return segun_tema(rgba(245, 176, 65), paleta().aviso);
}
// Fixed in both kinds of theme, where its neighbours take the light one from the palette.
Color azul() {
    return segun_tema(rgba(77, 163, 255), rgba(20, 96, 190));
}

}  // namespace tovel::ui
