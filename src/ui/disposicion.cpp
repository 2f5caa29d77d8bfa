/*
 * Lays out controls in one pass over a stack of boxes, the top one current, each with a cursor
 * that moves as items are placed. `colocar` places a control and `anidar` a nested box; both find
 * a corner with `esquina_para` and take the room with `ocupar`, which also grows the box's used
 * area. `en_caja` runs a box's body and gives the size it used. Where a place depends on a size
 * not yet known, the one stored by `recordar` serves, and a change in it asks for another frame.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::ancho_maximo;
using interno::ancho_pedido;
using interno::anunciar;
using interno::Caja;
using interno::caja;
using interno::colocar;
using interno::en_caja;
using interno::estado;
using interno::Flujo;
using interno::fuente_de;
using interno::id_de;
using interno::interactuar;
using interno::pintar_flecha;
using interno::recordado;
using interno::recordar;
using interno::redondeado;
using interno::superficie;

namespace {

constexpr float sangria = 18;

// False at the left edge, so an item wider than the whole box stays there instead of leaving an
// empty line above it.
bool linea_empezada(const Caja& actual) {
    return actual.cursor.x > actual.limites.min.x;
}

// The half point absorbs rounding: with the right edge at 100 and the cursor at 60, a width of
// 40.3 stays and 41 wraps. A started line has `usado` set, since `ocupar` and `espacio` both set
// it, so it can be read here.
void envolver_si_no_cabe(Caja& actual, float ancho) {
    if (actual.flujo == Flujo::FilaEnvuelta && linea_empezada(actual) &&
        actual.cursor.x + ancho > actual.limites.max.x + .5F) {
        actual.cursor = {actual.limites.min.x, actual.usado->max.y + actual.separacion.y};
    }
}

/// Where an item of that size would go.
Punto esquina_para(const Caja& actual, Punto tamano) {
    if (actual.flujo == Flujo::Columna) {
        const float sobra = actual.centrada ? std::max(actual.limites.ancho() - tamano.x, 0.F) : 0;
        return redondeado({actual.limites.min.x + sobra / 2, actual.cursor.y});
    }
    const float x =
        actual.flujo == Flujo::FilaInversa ? actual.cursor.x - tamano.x : actual.cursor.x;
    return redondeado({x, actual.cursor.y + std::max(actual.alto_de_linea - tamano.y, 0.F) / 2});
}

void ocupar(Caja& actual, const Rect& rect) {
    // A separator in a row is painted only once an item follows it on the same line; if that item
    // wraps below it, the rule is dropped.
    if (const auto raya = std::exchange(actual.raya, {}); raya && rect.min.y < raya->max.y) {
        pintar::relleno(*raya, paleta().borde);
    }
    Rect ocupado = rect;
    switch (actual.flujo) {
        case Flujo::Columna: actual.cursor.y = rect.max.y + actual.separacion.y; break;
        case Flujo::FilaInversa: actual.cursor.x = rect.min.x - actual.separacion.x; break;
        default: actual.cursor.x = rect.max.x + actual.separacion.x;
    }
    // Short items still use the whole line height, so that a wrapped line or the next box starts
    // below it.
    if (actual.flujo != Flujo::Columna)
        ocupado.max.y = std::max(rect.max.y, actual.cursor.y + actual.alto_de_linea);
    actual.usado = actual.usado ? actual.usado->unido(ocupado) : ocupado;
}

// Children are numbered in order of creation, so a box drawn only in some frames shifts the
// numbers, and the remembered sizes, of those after it. The ID stack is mixed in, so `con_id`
// keeps list items apart.
ImGuiID id_de_hija() {
    const int numero = caja().hijas++;
    return ImHashData(&numero, sizeof numero,
                      caja().id ^ ImGui::GetCurrentWindow()->IDStack.back());
}

/// A box inside the current one. Its size is only known afterwards, so where its place depends on
/// it (centred, wrapped, from the right), the size from the last frame is used.
Rect anidar(Flujo flujo, const OpcionesDeCaja& opciones, Cuerpo cuerpo) {
    Caja& madre = caja();
    const ImGuiID id = id_de_hija();
    const float ancho = ancho_pedido(opciones.ancho);
    const Punto previsto{ancho > 0 ? ancho : recordado(id).x,
                         opciones.alto > 0 ? opciones.alto : recordado(id).y};
    // Comes before `disponible`, which reads the cursor that this may move to a new line.
    envolver_si_no_cabe(madre, previsto.x);

    const Rect libre = disponible();
    Punto esquina = esquina_para(madre, previsto);
    const bool fila_centrada = opciones.centrada && flujo != Flujo::Columna;
    if (fila_centrada)
        esquina.x = std::round(libre.min.x + std::max(libre.ancho() - previsto.x, 0.F) / 2);
    // In a reversed row the corner already lies to the left by last frame's width, so the limit is
    // the full free width from there, and content that has grown is not held to its old size.
    const float derecha = ancho > 0                           ? esquina.x + ancho
                          : madre.flujo == Flujo::FilaInversa ? esquina.x + libre.ancho()
                                                              : libre.max.x;

    Caja nueva{.flujo = flujo,
               .id = id,
               .limites = {esquina,
                           {derecha, opciones.alto > 0 ? esquina.y + opciones.alto : libre.max.y}},
               .alto_de_linea = opciones.alto > 0 ? opciones.alto : alto_de_control(),
               .centrada = opciones.centrada,
               .alto_libre = madre.alto_libre && opciones.alto <= 0,
               .ancho_libre = madre.ancho_libre && ancho <= 0};
    if (opciones.separacion) nueva.separacion = {*opciones.separacion, *opciones.separacion};
    Punto tamano = en_caja(nueva, cuerpo);
    if (ancho > 0) tamano.x = ancho;
    tamano.y = std::max(tamano.y, opciones.alto);

    // Only in these cases does the place depend on the stored size; elsewhere storing it would ask
    // for needless repaints.
    if (madre.flujo != Flujo::Columna || madre.centrada || fila_centrada) recordar(id, tamano);
    const Rect rect = Rect::en(esquina, tamano);
    if (tamano != Punto{}) ocupar(madre, rect);
    return rect;
}

}  // namespace

Rect interno::colocar(Punto tamano) {
    envolver_si_no_cabe(caja(), tamano.x);
    const Rect rect = Rect::en(esquina_para(caja(), tamano), tamano);
    ocupar(caja(), rect);
    return rect;
}

// Negative means the rest of the box, in whole points and at least 1. Where the content decides
// the box's width there is no such rest, so a fixed width stands in. 0 passes through unchanged.
float interno::ancho_pedido(float ancho) {
    constexpr float todo_en_un_menu = 220;
    if (ancho >= 0) return ancho;
    return caja().ancho_libre ? todo_en_un_menu : std::max(std::floor(disponible().ancho()), 1.F);
}

// An item in a wrapped row may still move to the next line, so the whole line counts, not just
// what is left of this one.
float interno::ancho_maximo() {
    return std::max(
        caja().flujo == Flujo::FilaEnvuelta ? caja().limites.ancho() : disponible().ancho(), 1.F);
}

Punto interno::en_caja(Caja nueva, Cuerpo cuerpo) {
    nueva.cursor = {nueva.flujo == Flujo::FilaInversa ? nueva.limites.max.x : nueva.limites.min.x,
                    nueva.limites.min.y};
    if (nueva.separacion.x < 0) nueva.separacion = {estilo().separacion.x, estilo().separacion.y};
    superficie().cajas.push_back(nueva);
    // The box leaves the stack only on return, after `usado` has been read from it.
    const base::AlSalir cerrar([] { superficie().cajas.pop_back(); });
    cuerpo();
    if (!caja().usado) return {};
    // Measured from the box's corner, not from the first item: in a reversed row 200 wide whose
    // buttons fill the last 50, the width is 200.
    const Punto tamano = caja().usado->max - nueva.limites.min;
    return {nueva.centrada && nueva.flujo == Flujo::Columna ? nueva.limites.ancho() : tamano.x,
            tamano.y};
}

Punto interno::llenar_ventana(Caja nueva, Cuerpo cuerpo) {
    ImGuiWindow* ventana = ImGui::GetCurrentWindow();
    Punto tamano = de_imgui(ImGui::GetContentRegionAvail());
    if (nueva.ancho_libre) tamano.x = nueva.limites.ancho();
    if (nueva.alto_libre) tamano.y = entrada().pantalla.alto() * .75F;
    nueva.id = ventana->ID;
    nueva.limites = Rect::en(de_imgui(ImGui::GetCursorScreenPos()), tamano);
    const Punto usado = en_caja(nueva, cuerpo);
    ImGui::SetCursorScreenPos(a_imgui(nueva.limites.min));
    ImGui::Dummy(a_imgui(usado));
    // The toolkit fits windows and scroll bars to their content one frame later.
    recordar(ImHashStr("contenido", 0, ventana->ID), usado);
    return usado;
}

// Asks for another frame when a value moves by more than half a point, so layouts settle while
// tiny rounding differences do not keep redrawing.
void interno::recordar(ImGuiID id, Punto tamano) {
    if ((std::exchange(superficie().memoria[id], tamano) - tamano).largo() > .5F) repintar();
}

Punto interno::recordado(ImGuiID id, Punto defecto) {
    const Punto* guardado = base::buscar(superficie().memoria, id);
    return guardado ? *guardado : defecto;
}

Rect columna(Cuerpo cuerpo) {
    return columna({}, cuerpo);
}
Rect columna(const OpcionesDeCaja& opciones, Cuerpo cuerpo) {
    return anidar(Flujo::Columna, opciones, cuerpo);
}
Rect fila(Cuerpo cuerpo) {
    return fila({}, cuerpo);
}
Rect fila(const OpcionesDeCaja& opciones, Cuerpo cuerpo) {
    return anidar(Flujo::Fila, opciones, cuerpo);
}
// The outer row holds the width and the inner one measures the controls. While `ocupada` nothing
// is stored, so controls that were last 140 wide keep 140 however long that lasts.
Rect hueco(std::string_view nombre, bool ocupada, float minimo, Cuerpo cuerpo) {
    const ImGuiID id = id_de(nombre);
    const float ancho = std::max(recordado(id).x, minimo);
    return fila({.ancho = ancho}, [&] {
        const Rect dentro = fila({.ancho = ocupada ? ancho : 0}, cuerpo);
        if (!ocupada) recordar(id, {dentro.ancho(), 0});
    });
}

Rect fila_envuelta(Cuerpo cuerpo) {
    return fila_envuelta({}, cuerpo);
}
Rect fila_envuelta(const OpcionesDeCaja& opciones, Cuerpo cuerpo) {
    return anidar(Flujo::FilaEnvuelta, opciones, cuerpo);
}

Rect a_la_derecha(Cuerpo cuerpo) {
    const float alto = caja().flujo == Flujo::Columna ? 0 : caja().alto_de_linea;
    return anidar(Flujo::FilaInversa, {.ancho = todo, .alto = alto}, cuerpo);
}

// `derecha` runs first, from the right edge leftwards, because only then is the width left for
// `izquierda` known.
Rect extremos(Cuerpo izquierda, Cuerpo derecha) {
    return a_la_derecha([&] {
        derecha();
        fila({.ancho = todo, .alto = caja().alto_de_linea}, izquierda);
    });
}

void dentro_de(const Rect& rect, Cuerpo cuerpo) {
    en_caja({.id = id_de_hija(), .limites = rect}, cuerpo);
}

void sangrado(Cuerpo cuerpo) {
    anidar(Flujo::Fila, {.separacion = 0}, [&] {
        // Without a line height, the row is just as high as its content and the column starts at
        // its top.
        caja().alto_de_linea = 0;
        espacio(sangria);
        columna(cuerpo);
    });
}

void formulario(Cuerpo propiedades) {
    const ImGuiID id = id_de_hija();
    // The labels' column never narrows, so that controls stay put when a row with a long label
    // goes: a form that shows other rows at other times keeps its controls where they were.
    const float ancho = recordado(id).x;
    // A stack, since forms can nest; each `propiedad` widens `medido` of the innermost one, which
    // sets the labels' common width from the next frame on.
    superficie().formularios.push_back({ancho, 0});
    columna(propiedades);
    recordar(id, {std::max(ancho, superficie().formularios.back().medido), 0});
    superficie().formularios.pop_back();
}

Respuesta propiedad(const Rotulo& nombre, Cuerpo controles) {
    float ancho = std::ceil(medir_texto(nombre.texto).x);
    if (auto& abiertos = superficie().formularios; !abiertos.empty()) {
        abiertos.back().medido = std::max(abiertos.back().medido, ancho);
        ancho = std::max(ancho, abiertos.back().ancho);
    }
    Respuesta respuesta;
    fila([&] {
        // The label takes at most 45% of the row, 180 of 400. The floor of 1 keeps the clamp's
        // bounds in order and avoids 0, which would mean the content's width.
        fila({.ancho = std::clamp(ancho, 1.F, std::max(ancho_maximo() * .45F, 1.F))},
             [&] { respuesta = etiqueta(nombre, letra::suave()); });
        con_id(nombre.id(), controles);
    });
    return respuesta;
}

Respuesta tarjeta(std::string_view nombre, const OpcionesDeTarjeta& opciones, Cuerpo cuerpo) {
    const ImGuiID id = id_de(nombre);
    ImDrawList* lista = ImGui::GetWindowDrawList();
    // The content comes first, since it decides the size, yet must end up above the fill.
    ImDrawListSplitter capas;
    capas.Split(lista, 2);
    capas.SetCurrentChannel(lista, 1);
    ImGui::PushOverrideID(id);
    const Rect rect = columna({.ancho = opciones.ancho, .alto = opciones.alto}, [&] {
        Caja interior{.id = id,
                      .limites = disponible().ampliado(-opciones.margen),
                      .alto_libre = caja().alto_libre};
        // `en_caja` does not move the column's cursor, so `colocar` takes the room afterwards:
        // content of 100 by 40 with a margin of 10 takes 120 by 60.
        const Punto tamano = en_caja(interior, cuerpo) + Punto{2, 2} * opciones.margen;
        colocar({tamano.x, opciones.alto > 0 ? opciones.alto : tamano.y});
    });
    ImGui::PopID();

    const Respuesta respuesta = opciones.pulsable ? interactuar(id, rect) : zona(rect);
    // Looks only at the rectangle and the window, so the card stays lit while the pointer is over
    // a control inside it.
    const bool resaltada = opciones.pulsable && puntero_en(rect);
    const Color nada{0, 0, 0, 0};
    Color relleno =
        opciones.relleno.value_or(opciones.plana && !resaltada ? nada : paleta().panel_alto);
    if (opciones.elegida) relleno = mezcla(relleno, paleta().acento, .14F);
    const Color borde = opciones.elegida ? paleta().acento
                        : opciones.plana ? opciones.borde.value_or(nada)
                        : resaltada      ? estilo().borde_encima
                                         : opciones.borde.value_or(paleta().borde);
    // The fill goes to the lower channel, under the content already drawn; the border comes after
    // the merge and so lies over it.
    capas.SetCurrentChannel(lista, 0);
    pintar::relleno(rect, relleno, estilo().redondeo);
    capas.Merge(lista);
    pintar::borde(rect, borde, estilo().redondeo);
    anunciar({"", nombre}, respuesta, opciones.elegida);
    return respuesta;
}

bool plegable(const Rotulo& titulo, bool abierto_al_principio, Cuerpo cuerpo) {
    const ImGuiID id = id_de(titulo.id());
    // Openness is kept in the same memory as the sizes, as 1 or 0 in `x`; the default holds until
    // the first click stores a value.
    bool abierto = recordado(id, {abierto_al_principio ? 1.F : 0.F, 0}).x > 0;
    const Respuesta cabecera = interactuar(id, colocar({ancho_pedido(todo), alto_de_control()}));
    if (cabecera.clic) recordar(id, {(abierto = !abierto) ? 1.F : 0.F, 0});

    if (cabecera.encima) pintar::relleno(cabecera.rect, paleta().panel_alto, estilo().redondeo);
    const Punto inicio = cabecera.rect.lugar(ancla::izquierda);
    pintar_flecha(inicio + Punto{sangria / 2, 0}, abierto, paleta().texto_suave);
    pintar::texto(
        inicio + Punto{sangria + 2, 0}, ancla::izquierda,
        texto_que_cabe(titulo.texto, letra::fuerte(), cabecera.rect.ancho() - sangria - 2),
        letra::fuerte());
    anunciar(titulo, cabecera, abierto);
    if (abierto) con_id(titulo.id(), cuerpo);
    return abierto;
}

void espacio(float puntos) {
    Caja& actual = caja();
    if (actual.flujo == Flujo::Columna) {
        actual.cursor.y += puntos;
    } else {
        actual.cursor.x += actual.flujo == Flujo::FilaInversa ? -puntos : puntos;
    }
    // Space before the first item counts towards the box's size; space after the last one does
    // not, since `usado` is then left alone.
    actual.usado = actual.usado.value_or(Rect{actual.cursor, actual.cursor});
}

void separador() {
    if (caja().flujo != Flujo::Columna) {
        if (disponible().ancho() >= 1) caja().raya = colocar({1, alto_de_control() - 6});
        return;
    }
    const Rect hueco = colocar({0, 5});
    const float derecha =
        caja().ancho_libre ? ImGui::GetCurrentWindow()->WorkRect.Max.x : caja().limites.max.x;
    pintar::relleno({{caja().limites.min.x, hueco.min.y + 2}, {derecha, hueco.min.y + 3}},
                    paleta().borde);
}

Rect reservar(Punto tamano) {
    return colocar({ancho_pedido(tamano.x), tamano.y});
}

Rect disponible() {
    const Caja& actual = caja();
    Rect libre{actual.cursor, actual.limites.max};
    if (actual.flujo == Flujo::Columna) libre.min.x = actual.limites.min.x;
    if (actual.flujo == Flujo::FilaInversa)
        libre = {{actual.limites.min.x, actual.cursor.y}, {actual.cursor.x, libre.max.y}};
    libre.max = {std::max(libre.max.x, libre.min.x), std::max(libre.max.y, libre.min.y)};
    return libre;
}

float alto_de_control() {
    return fuente_de({}).second + 2 * estilo().relleno_boton.y + 2;
}

void con_id(std::string_view id, Cuerpo cuerpo) {
    ImGui::PushID(static_cast<int>(ImHashData(id.data(), id.size())));
    cuerpo();
    ImGui::PopID();
}

void compacto(Cuerpo cuerpo) {
    // The whole style is copied before the changes and put back on leaving, so calls nest: inside
    // two, letters have .93 times .93, about .86, of their size.
    const base::AlSalir restaurar([holgado = estilo()] { estado->estilo = holgado; });
    tema::Estilo& apretado = estado->estilo;
    apretado.letra *= .93F;
    apretado.relleno_boton = {std::round(apretado.relleno_boton.x * .7F),
                              std::round(apretado.relleno_boton.y * .75F)};
    apretado.separacion = {std::round(apretado.separacion.x * .65F),
                           std::round(apretado.separacion.y * .7F)};
    cuerpo();
}

void compacto_bajo(Cuerpo cuerpo) {
    compacto([&] {
        const base::AlSalir restaurar([holgado = estilo()] { estado->estilo = holgado; });
        tema::Estilo& apretado = estado->estilo;
        apretado.relleno_boton.y = std::min(apretado.relleno_boton.y, 2.F);
        apretado.separacion.y = std::min(apretado.separacion.y, 2.F);
        cuerpo();
    });
}

// ImGui only lets nested blocks add to being disabled: `true` inside a `false` does not enable
// anything.
void habilitado(bool activo, Cuerpo cuerpo) {
    ImGui::BeginDisabled(!activo);
    cuerpo();
    ImGui::EndDisabled();
}

}  // namespace tovel::ui
