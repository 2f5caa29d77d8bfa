/*
 * Paints the notes over the timeline's tracks: a mark for each note with a time, the start of the
 * stretch being marked, and the span of the open draft. Times become positions through the
 * timeline's own layout, and everything is clipped to the track area. A click on a mark selects
 * its note; the other shapes take no input.
 */
#include "app/ia/adjuntos/vistas.hpp"
#include "app/ia/notas/vistas.hpp"
#include "base/texto.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app::ia {
namespace {

constexpr float alcance = 6;  ///< Of a mark, to either side.
// Pointer travel, from press to release, at which a gesture stops being a click.
constexpr float holgura_de_clic = 3;
constexpr size_t caracteres_en_ayuda = 160;

// The note must have a time, since `nota.t` is dereferenced unchecked; `marcas_de_notas` skips
// those without one.
void ayuda_de_marca(const cola::NotaCola& nota) {
    ui::etiqueta(fmt::format("● {} · {}", cola::texto_de_estado(nota.estado),
                             linea::formatear_tiempo(*nota.t, 1, false)),
                 {.color = color_de_estado(nota.estado)});
    // The ellipsis appears only when the prefix is shorter than the whole text. Line breaks become
    // spaces, to keep the excerpt in one run.
    const std::string_view inicio = base::primeros_caracteres(nota.texto, caracteres_en_ayuda);
    ui::etiqueta(base::reemplazar(inicio, "\n", " ") +
                 (inicio.size() < nota.texto.size() ? "…" : ""));
}

/// From a time to another, never under two points wide.
ui::Rect franja(const linea::DisposicionLinea& disposicion, double desde, double hasta) {
    // A stretch that would be 0.5 points wide, or one with equal ends, is drawn 2 points wide.
    const float x = disposicion.x_de_tiempo(desde);
    return {{x, disposicion.pistas.min.y},
            {std::max(disposicion.x_de_tiempo(hasta), x + 2), disposicion.pistas.max.y}};
}

/// Whether it was clicked.
bool marca(const cola::NotaCola& nota, bool elegida, const linea::DisposicionLinea& disposicion) {
    const ui::Rect& area = disposicion.pistas;
    const ui::Color color = color_de_estado(nota.estado);
    // Drawn before the test on the start's position, because a stretch that starts off to the left
    // may still reach into view.
    if (nota.fin) {
        ui::Rect banda = franja(disposicion, *nota.t, *nota.fin);
        banda.min.y = banda.max.y - 5;
        ui::pintar::relleno(banda, ui::atenuado(color, .45F), 1);
    }
    const float x = disposicion.x_de_tiempo(*nota.t);
    // The margin keeps a mark whose line is just outside the area but whose triangle still shows.
    if (x < area.min.x - alcance || x > area.max.x + alcance) return false;

    const float radio = elegida ? 6 : 4.5F;
    const float arriba = area.min.y + 1;
    ui::pintar::triangulo({x - radio, arriba}, {x + radio, arriba}, {x, arriba + 1.6F * radio},
                          color);
    ui::pintar::linea({x, arriba}, {x, area.max.y}, color, elegida ? 2 : 1);
    // A mark often lies on a clip's edge, which must still be draggable under it.
    const ui::Rect cerca{{x - alcance, area.min.y}, {x + alcance, area.max.y}};
    const ui::Entrada& entrada = ui::entrada();
    // The click is worked out by hand from a release over the zone: moving 2 points counts, moving
    // 3 or more does not. `encima` comes first, so the pointer's position is read only when it is
    // over the mark.
    return ui::zona(cerca).ayuda_con([&] { ayuda_de_marca(nota); }).encima &&
           entrada.primario.soltado &&
           (*entrada.puntero - entrada.origen).largo() < holgura_de_clic;
}

}  // namespace

void marcas_de_notas(Notas& notas, const linea::DisposicionLinea& disposicion) {
    const ui::Rect& area = disposicion.pistas;
    ui::pintar::recortado(area, [&] {
        for (const cola::NotaCola* nota : notas.notas_del_proyecto()) {
            // Each mark is tested, so where several overlap the last one in time order ends up
            // selected.
            if (nota->t && marca(*nota, nota->id == notas.nota_elegida, disposicion))
                notas.seleccionar_clip(*nota);
        }
        if (notas.marca_entrada) {
            const float x = disposicion.x_de_tiempo(*notas.marca_entrada);
            ui::pintar::linea({x, area.min.y}, {x, area.max.y}, ui::azul(), 2);
            ui::pintar::texto({x + 3, area.min.y}, ui::ancla::arriba_izquierda, "I",
                              ui::letra::mono().de(10).en(ui::azul()));
        }
        // A draft with no end uses its start twice, which `franja` turns into the 2-point minimum.
        if (const auto& borrador = notas.borrador) {
            ui::pintar::relleno(
                franja(disposicion, borrador->t, borrador->fin.value_or(borrador->t)),
                ui::atenuado(ui::azul(), .4F), 1);
        }
    });
}

}  // namespace tovel::app::ia
