/*
 * Lays out docked panels, scrolled regions, and lists or grids that draw just the cells in sight.
 * A docked panel cuts a strip from one side of the box's free area and leaves the rest in the box,
 * so the order of calls shapes the layout and the central panel takes what remains at the end.
 * Panels and scrolled regions are child windows of the toolkit with a box of their own. Sizes that
 * come from dragging or from content are remembered under an identifier and take effect the next
 * time the region is drawn.
 */
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::a_imgui;
using interno::ancho_pedido;
using interno::anunciar;
using interno::Caja;
using interno::caja;
using interno::colocar;
using interno::en_caja;
using interno::id_de;
using interno::recordado;
using interno::recordar;
using interno::redondeado;

namespace {

constexpr Punto margen_de_panel{10, 8};
constexpr float menor_resto = 120;  ///< What a resizable panel leaves for the centre.
constexpr float medio_tirador = 3;

/// A clipped region with a column of its own; gives the size of its content.
Punto region(ImGuiID id, const Rect& rect, Punto margen, ImGuiWindowFlags banderas, Caja caja,
             Cuerpo cuerpo) {
    ImGui::SetCursorScreenPos(a_imgui(rect.min));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, a_imgui(margen));
    // At least 1 each way, because the toolkit takes a size of zero as a request to fill the space
    // left.
    ImGui::BeginChild(id, {std::max(rect.ancho(), 1.F), std::max(rect.alto(), 1.F)},
                      ImGuiChildFlags_AlwaysUseWindowPadding, banderas);
    ImGui::PopStyleVar();
    // Its content runs even when none of it can be seen, as it may have more to do than draw.
    ImGui::GetCurrentWindow()->SkipItems = false;
    const Punto usado = llenar_ventana(caja, cuerpo);
    ImGui::EndChild();
    return usado;
}

Punto dibujar_panel(ImGuiID id, const Rect& rect, const OpcionesDePanel& opciones, Cuerpo cuerpo) {
    const Punto margen = opciones.margen.value_or(margen_de_panel);
    if (opciones.relleno) pintar::relleno(rect, *opciones.relleno);
    // The flags hide the bar and ignore the wheel, but the toolkit can still scroll a window for
    // other reasons, such as to show a focused item. This holds the panel at its top.
    ImGui::SetNextWindowScroll({0, 0});
    return region(id, rect, margen,
                  ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse, {}, cuerpo) +
           margen * 2;
}

/// A box split into a panel, the line along its edge, and the rest.
struct Corte {
    Rect panel, linea, resto;

    Corte(const Rect& libre, Lado lado, float tamano) : panel(libre), linea(libre), resto(libre) {
        // Picks the axis once, so the same lines serve both directions. In a width of 1000, a left
        // panel of 200 gives a line from 200 to 201 and a rest from 201; a right one gives a panel
        // from 800, a line from 799 to 800 and a rest up to 799.
        float Punto::*eje =
            lado == Lado::Izquierda || lado == Lado::Derecha ? &Punto::x : &Punto::y;
        if (lado == Lado::Izquierda || lado == Lado::Arriba) {
            linea.min.*eje = panel.max.*eje = libre.min.*eje + tamano;
            resto.min.*eje = linea.max.*eje = linea.min.*eje + 1;
        } else {
            linea.max.*eje = panel.min.*eje = libre.max.*eje - tamano;
            resto.max.*eje = linea.min.*eje = linea.max.*eje - 1;
        }
    }
};

/// Lets the person drag a panel's edge, and gives the size that they ask for.
std::optional<float> arrastrar_borde(std::string_view nombre, Lado lado, const Corte& corte) {
    const bool lateral = lado == Lado::Izquierda || lado == Lado::Derecha;
    const Rect zona =
        lateral ? corte.linea.ampliado(medio_tirador, 0) : corte.linea.ampliado(0, medio_tirador);
    // The regions on both sides lie above this window, and would take the pointer from it.
    const ImGuiID id = id_de(nombre);
    Respuesta tirador{zona, id};
    ImGui::ItemAdd(a_imgui(zona), id, nullptr, ImGuiItemFlags_NoNav);
    ImGui::ButtonBehavior(a_imgui(zona), id, &tirador.encima, &tirador.sujeto,
                          ImGuiButtonFlags_FlattenChildren);
    anunciar({"", nombre}, tirador);
    if (!tirador.encima && !tirador.sujeto) return std::nullopt;

    poner_cursor(lateral ? Cursor::Horizontal : Cursor::Vertical);
    pintar::relleno(corte.linea, paleta().acento);
    // Hovering lights the edge, but a size is asked for only while it is held and the pointer is
    // known.
    if (!tirador.sujeto || !entrada().puntero) return std::nullopt;
    const Punto puntero = *entrada().puntero;
    switch (lado) {
        case Lado::Izquierda: return puntero.x - corte.panel.min.x;
        // Measured from the side that stays put: an outer edge at 1000 and a pointer at 750 ask
        // for 250. The limits are applied by panel().
        case Lado::Derecha: return corte.panel.max.x - puntero.x;
        case Lado::Arriba: return puntero.y - corte.panel.min.y;
        case Lado::Abajo: break;
    }
    return corte.panel.max.y - puntero.y;
}

void celdas(size_t cuantos, size_t columnas, Punto celda, Punto hueco, CuerpoCon<size_t> elemento) {
    if (cuantos == 0) return;
    const Punto paso = celda + hueco;
    // Rounds up, so 10 cells in 4 columns take 3 rows. There must be at least one column.
    const size_t filas = (cuantos + columnas - 1) / columnas;
    // Reserves the height of all rows, drawn or not, so that scrolling sees the full length; the
    // last row has no gap below it.
    const Rect total = colocar({ancho_pedido(todo), static_cast<float>(filas) * paso.y - hueco.y});
    const auto fila_en = [&](float y) {
        return static_cast<size_t>(std::max((y - total.min.y) / paso.y, 0.F));
    };
    // One past the last cell in sight. In one column with rows 20 apart, a view from 50 to 130
    // below the top runs cells 2 to 6.
    const size_t fin = std::min((fila_en(visible().max.y) + 1) * columnas, cuantos);
    for (size_t i = fila_en(visible().min.y) * columnas; i < fin; ++i) {
        const size_t fila = i / columnas;
        const Punto lugar{static_cast<float>(i % columnas) * paso.x,
                          static_cast<float>(fila) * paso.y};
        // Lets widgets with the same name in different cells keep separate identifiers.
        ImGui::PushID(static_cast<int>(i));
        en_caja({.id = caja().id, .limites = Rect::en(redondeado(total.min + lugar), celda)},
                [&] { elemento(i); });
        ImGui::PopID();
    }
}

}  // namespace

Rect panel(std::string_view nombre, Lado lado, const OpcionesDePanel& opciones, Cuerpo cuerpo) {
    const ImGuiID id = id_de(nombre);
    const Rect libre = disponible();
    const float sitio =
        lado == Lado::Izquierda || lado == Lado::Derecha ? libre.ancho() : libre.alto();
    const bool ajustable = opciones.maximo > opciones.minimo;
    const auto acotar = [&](float tamano) {
        // The minimum is applied last and wins over the room kept for the centre. With a minimum
        // of 150, a request for 350 in a space of 400 gives 280, and in a space of 250 gives 150
        // rather than 130.
        return std::round(
            std::max(std::min({tamano, opciones.maximo, sitio - menor_resto}), opciones.minimo));
    };
    // A resizable panel starts from its given size and then follows the remembered one. A size of
    // zero or less means the content height measured last time; other panels stay fixed.
    const float guardado =
        ajustable || opciones.tamano <= 0 ? recordado(id, {opciones.tamano, 0}).x : opciones.tamano;
    const Corte corte(libre, lado, std::min(ajustable ? acotar(guardado) : guardado, sitio));

    pintar::relleno(corte.linea, paleta().borde);
    if (const auto pedido = ajustable ? arrastrar_borde(nombre, lado, corte) : std::nullopt) {
        // The split for this frame is already made, so the new size shows in the next one.
        recordar(id, {acotar(*pedido), 0});
    }
    const Punto contenido = dibujar_panel(id, corte.panel, opciones, cuerpo);
    // It is the height that is kept, so fitting to content is for panels at the top or bottom.
    if (opciones.tamano <= 0) recordar(id, {std::ceil(contenido.y), 0});
    // The next panel is cut from what is left here, inside this one.
    caja().limites = corte.resto;
    caja().cursor = corte.resto.min;
    return corte.panel;
}

Rect panel_central(Cuerpo cuerpo) {
    return panel_central({}, cuerpo);
}

Rect panel_central(const OpcionesDePanel& opciones, Cuerpo cuerpo) {
    const Rect libre = disponible();
    dibujar_panel(id_de("centro"), libre, opciones, cuerpo);
    return libre;
}

float desplazable(std::string_view nombre, Cuerpo cuerpo) {
    return desplazable(nombre, {}, cuerpo);
}

float desplazable(std::string_view nombre, const OpcionesDeDesplazable& opciones, Cuerpo cuerpo) {
    const ImGuiID id = id_de(nombre);
    float alto = opciones.alto > 0          ? opciones.alto
                 : opciones.alto_maximo > 0 ? opciones.alto_maximo
                                            : disponible().alto();
    // A height given outright is kept; a mere maximum, or a box of free height, lets the region
    // shrink to its content.
    const bool encoge = opciones.alto <= 0 && (opciones.alto_maximo > 0 || caja().alto_libre);
    // Nothing is remembered at first, so the region starts at full height. With a maximum of 300
    // and content of 120, it is drawn at 300 once and at 120 from then on.
    if (encoge) alto = std::min(alto, recordado(id, {0, alto}).y);
    // Must come before the region begins, as it applies to the next window opened.
    if (opciones.ir_a) ImGui::SetNextWindowScroll({0, std::max(*opciones.ir_a, 0.F)});

    float desplazado = 0;
    const Rect rect = colocar({ancho_pedido(todo), alto});
    const Punto contenido = region(id, rect, {}, 0, {.alto_libre = true}, [&] {
        constexpr float junto_a_la_barra = 4;
        // A bar that is present has already narrowed the window, so only the gap is taken.
        // Otherwise its width can be set aside too, and the content does not shift when the bar
        // appears.
        if (ImGui::GetCurrentWindow()->ScrollbarY) {
            caja().limites.max.x -= junto_a_la_barra;
        } else if (opciones.sitio_para_la_barra) {
            caja().limites.max.x -= ImGui::GetStyle().ScrollbarSize + junto_a_la_barra;
        }
        desplazado = ImGui::GetScrollY();
        // Follows the end only when already there, so someone who has scrolled up is left in
        // place. The huge target is cut by the toolkit to the real end, including what the body
        // adds now.
        if (opciones.pegado_al_final && desplazado >= ImGui::GetScrollMaxY())
            ImGui::SetScrollY(1e7F);
        cuerpo();
    });
    if (encoge) recordar(id, {0, std::ceil(contenido.y)});
    return desplazado;
}

void lista_virtual(size_t cuantos, float alto, CuerpoCon<size_t> elemento) {
    // Each element must fit the given height, as positions are worked out from it without
    // measuring.
    celdas(cuantos, 1, {ancho_pedido(todo), alto}, {}, elemento);
}

void cuadricula(size_t cuantos, Punto celda, float alto_por_ancho, CuerpoCon<size_t> elemento) {
    const float hueco = estilo().separacion.x;
    // One extra gap makes every column count as a cell plus a gap. With cells of 100 and gaps of
    // 10, a width of 500 gives 510 / 110, so 4 columns, each widened to 117.
    const float sitio = ancho_pedido(todo) + hueco;
    const float columnas = std::max(std::floor(sitio / (celda.x + hueco)), 1.F);
    const float ancho = std::floor(sitio / columnas - hueco);
    // Height grows with the added width: 17 more at a ratio of .5 turns 80 into 88.5, rounded to
    // 89.
    celdas(cuantos, static_cast<size_t>(columnas),
           {ancho, std::round(celda.y + (ancho - celda.x) * alto_por_ancho)}, {hueco, hueco},
           elemento);
}

}  // namespace tovel::ui
