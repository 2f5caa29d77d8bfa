/*
 * Lays out the settings page: an index in the left panel and one scrolling column of cards. While
 * drawing, the column records each section's offset and which one is in view, and the index uses
 * both in the next frame. A click in the index travels the other way, as the offset that the
 * column scrolls to in the same frame.
 */
#include "app/actualizar/vistas.hpp"
#include "app/ajustes/pagina.hpp"
#include "app/ajustes/secciones.hpp"
#include "app/publicar/cuentas.hpp"
#include "app/servicios.hpp"
#include "app/tienda/cuenta.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

constexpr float ancho_de_columna = 640;
constexpr float margen = 16;
/// A section counts as the one in view from this far below the top.
constexpr float asomo = 48;

struct Encabezado {
    std::string_view icono, clave;
};

// Indexed by the value of `SeccionAjustes`, so the order must match the enum. A missing entry
// would compile and leave an empty heading at the end.
constexpr std::array<Encabezado, total_secciones> encabezados{{
    {"🌐", "ajustes-idioma"},
    {"🎨", "ajustes-tema"},
    {"🔊", "ajustes-audio"},
    {"✂", "ajustes-editor"},
    {"✨", "ajustes-modo-ia"},
    {"🔔", "ajustes-avisos"},
    {"☁", "ajustes-cuentas"},
    {"🎨", "ajustes-tienda"},
    {"⟳", "ajustes-actualizaciones"},
    {"⌨", "ajustes-atajos"},
}};

/// The icons differ in width, so they are painted in a gutter to keep the titles in line.
bool entrada_del_indice(const Encabezado& encabezado, bool elegida) {
    // The button has no text of its own, just an identity made from the key. Icon and title are
    // painted over it, the icon centred at 17 and the title starting at 34, with 4 left free on
    // the right.
    const auto entrada = ui::boton(
        {"", fmt::format("indice:{}", encabezado.clave)},
        {.aspecto = ui::Aspecto::Plano, .elegido = elegida, .ancho = ui::todo, .alto = 30});
    const ui::Punto inicio = entrada.rect.lugar(ui::ancla::izquierda);
    ui::pintar::texto(inicio + ui::Punto{17, 0}, ui::ancla::centro, encabezado.icono);
    ui::pintar::texto(inicio + ui::Punto{34, 0}, ui::ancla::izquierda,
                      ui::texto_que_cabe(i18n::t(encabezado.clave), {}, entrada.rect.ancho() - 38));
    return entrada.clic;
}

}  // namespace

// Keeps references, so the objects passed in must outlive the page.
PaginaAjustes::PaginaAjustes(Servicios& servicios, SeccionCuentas& cuentas,
                             CuentaTienda& cuenta_tienda, Actualizador& actualizador)
    : servicios_(servicios),
      cuentas_(cuentas),
      cuenta_tienda_(cuenta_tienda),
      actualizador_(actualizador),
      salidas_(servicios.ajustes) {}

void PaginaAjustes::dibujar() {
    // What the index is about to highlight. The column is drawn after it and may change the
    // answer, in which case the last line asks for another frame.
    const size_t resaltada = marcada_.value_or(visible_);
    std::optional<float> ir_a;
    ui::panel("indice_ajustes", ui::Lado::Izquierda, {.tamano = 200}, [&] { ir_a = indice(); });
    ui::panel_central({.margen = ui::Punto{}}, [&] {
        const float antes = desplazado_;
        desplazado_ = ui::desplazable("ajustes", {.ir_a = ir_a}, [&] {
            // At most 640 wide. In a view 500 wide it is 500 - 32 = 468.
            const float ancho = std::min(ancho_de_columna, ui::disponible().ancho() - 2 * margen);
            ui::columna({.centrada = true}, [&] {
                ui::columna({.ancho = ancho, .separacion = 12}, [&] { columna(); });
            });
        });
        // The jump that a click causes must not clear its own mark, hence the test of `ir_a`. The
        // wheel counts even when the offset stays put, as at either end of the page.
        if (!ir_a && (desplazado_ != antes || ui::entrada().rueda != ui::Punto{})) marcada_.reset();
    });
    if (marcada_.value_or(visible_) != resaltada) ui::repintar();
}

std::optional<float> PaginaAjustes::indice() {
    ui::espacio(10);
    ui::etiqueta(ui::t("ajustes-titulo"), ui::letra::fuerte().de(16));
    ui::espacio(8);
    std::optional<float> ir_a;
    ui::columna({.separacion = 2}, [&] {
        for (size_t i = 0; i < total_secciones; ++i) {
            if (!entrada_del_indice(encabezados[i], i == marcada_.value_or(visible_))) continue;
            marcada_ = i;
            // The offset was measured when the column was last drawn, and is 0 before the first
            // time.
            ir_a = alturas_[i];
        }
    });
    return ir_a;
}

void PaginaAjustes::columna() {
    const ui::Rect vista = ui::visible();
    ui::espacio(margen);
    const float origen = ui::disponible().min.y;
    for (size_t i = 0; i < total_secciones; ++i) {
        const float arriba = ui::tarjeta(fmt::format("seccion:{}", encabezados[i].clave),
                                         {.margen = margen, .relleno = ui::paleta().panel},
                                         [&] { seccion(static_cast<SeccionAjustes>(i)); })
                                 .rect.min.y;
        // Both positions move together as the page scrolls, so their difference does not depend on
        // the current offset. As `origen` lies below the top margin, a jump leaves that margin
        // above the card.
        alturas_[i] = arriba - origen;
        // The cards run downwards, so the last one to pass wins. With tops at -300, 40 and 400
        // from the top of the view, the second is chosen, since 40 is within 48.
        if (arriba <= vista.min.y + asomo) visible_ = i;
    }
    // The last section may be too short ever to reach the top.
    if (vista.max.y >= ui::reservar({1, 4}).min.y) visible_ = total_secciones - 1;
}

void PaginaAjustes::seccion(SeccionAjustes cual) {
    using enum SeccionAjustes;
    Ajustes& ajustes = servicios_.ajustes;
    // These three bring their own heading.
    if (cual != Cuentas && cual != Tienda && cual != Actualizaciones)
        ui::etiqueta(ui::t(encabezados[static_cast<size_t>(cual)].clave), ui::letra::fuerte());
    switch (cual) {
        case Idioma: return ajustes::seccion_idioma(ajustes, servicios_.raiz / "idiomas");
        case Tema: return ajustes::seccion_tema(servicios_.tema);
        // `salidas_` belongs to the page so that its list of outputs lasts from one frame to the
        // next.
        case Audio: return ajustes::seccion_audio(salidas_);
        case Editor:
            // A speed being edited is kept in the page, as it must survive between frames.
            return ajustes::seccion_shuttle(ajustes, shuttle_en_curso_, servicios_.tema.atajos());
        case ModoIa: return ajustes::seccion_modo_ia(servicios_.modo_ia);
        case Avisos: return ajustes::seccion_avisos(ajustes, servicios_.mensajes);
        case Cuentas: return cuentas_.dibujar();
        case Tienda: return cuenta_tienda_.dibujar();
        case Actualizaciones: actualizaciones::seccion_de_ajustes(actualizador_); return;
        case Atajos: return ajustes::seccion_atajos(servicios_.tema.atajos());
    }
}

}  // namespace tovel::app
