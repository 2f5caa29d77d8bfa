/*
 * Draws the notes panel: a title with its fold button, the checkbox for resuming playback, and a
 * card for each note of the open project. Pressing a note's time or text selects it at once, while
 * removing and answering are only noted down in a `Pedidos` and carried out after the loop. The
 * notes are reached through pointers into the queue, which a write would leave dangling.
 */
#include "app/ia/adjuntos/vistas.hpp"
#include "app/ia/notas/vistas.hpp"
#include "escritorio/enlaces.hpp"
#include "linea/medios.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app::ia {
namespace {

using cola::NotaCola;

/// Writing to the queue reads it again, so it has to wait until the list is drawn.
struct Pedidos {
    // Holds a copy of the id, not a pointer to the note, so it outlives a rereading of the queue.
    std::optional<std::string> quitar;
    std::optional<std::string> responder;
};

// Needs a time; the caller tests `nota.t` first.
std::string texto_de_tramo(const NotaCola& nota) {
    const std::string desde = linea::formatear_tiempo(*nota.t, 1, false);
    return nota.fin ? desde + " → " + linea::formatear_tiempo(*nota.fin, 1, false) : desde;
}

std::string texto_de_clip(const proyecto::Proyecto& proyecto, const NotaCola& nota) {
    // Needs a clip id. If the project no longer has that clip, the text says so and names the id
    // instead.
    const proyecto::Clip* clip = proyecto.clip(*nota.clip);
    std::string texto = clip ? linea::nombre_de_clip(proyecto, *clip)
                             : i18n::t("notas-clip-ya-no-esta", {{"clip", *nota.clip}});
    if (nota.pista) texto += " · " + *nota.pista;
    return nota.solo_clip ? i18n::t("notas-sobre-clip", {{"clip", texto}}) : texto;
}

void cabecera_de_nota(Notas& notas, const NotaCola& nota, Pedidos& pedidos) {
    ui::extremos(
        [&] {
            ui::etiqueta({"● " + cola::texto_de_estado(nota.estado), "estado_de_nota"},
                         ui::letra::fuerte().en(color_de_estado(nota.estado)));
            // A note without a time gets no link here, so only its text can select it.
            if (nota.t && ui::enlace({texto_de_tramo(nota), "tiempo_de_nota"},
                                     ui::letra::mono().en(ui::paleta().texto))
                              .ayuda(ui::t("notas-anotada", {{"fecha", nota.en}}))) {
                notas.seleccionar_clip(nota);
            }
        },
        [&] {
            // The bin is drawn only while the note is pending; in other states the button does not
            // exist.
            if (nota.estado == cola::EstadoNota::Pendiente &&
                boton_de_icono("🗑", ui::t("notas-quitar-de-la-cola"))) {
                pedidos.quitar = nota.id;
            }
            if (nota.captura && boton_de_icono("📷", ui::t("notas-abrir-captura")))
                escritorio::abrir_archivo(*nota.captura);
        });
}

void ver_nota(Notas& notas, Adjuntos& adjuntos, const NotaCola& nota, Pedidos& pedidos) {
    cabecera_de_nota(notas, nota, pedidos);
    if (nota.clip)
        ui::etiqueta_corta(texto_de_clip(notas.sesion().proyecto(), nota), ui::letra::nota());
    // The label is drawn first and its rectangle then becomes the pressable area, so an empty text
    // offers nothing to press.
    if (!nota.texto.empty() && ui::area("texto", ui::etiqueta(nota.texto).rect))
        notas.seleccionar_clip(nota);
    ver_adjuntos(adjuntos, nota);
    if (nota.detalle) {
        ui::etiqueta(ui::t("notas-agente-dice", {{"texto", *nota.detalle}}),
                     {.color = color_de_estado(nota.estado)});
    }
    for (const std::string& respuesta : nota.respuestas)
        ui::etiqueta(ui::t("notas-tu-respuesta", {{"texto", respuesta}}), ui::letra::suave());
    // The order matters: indexing the map creates an entry, so only notes that are asking
    // something get one. References into a `std::map` survive later insertions, so each reply
    // being typed stays in place as other cards add theirs.
    if (nota.estado == cola::EstadoNota::Pregunta &&
        campo_respuesta(adjuntos, notas.respuestas_en_curso[nota.id])) {
        pedidos.responder = nota.id;
    }
}

void lista_de_notas(Notas& notas, Adjuntos& adjuntos) {
    const auto lista = notas.notas_del_proyecto();
    if (lista.empty()) ui::etiqueta(ui::t("notas-sin-notas"), ui::letra::suave());
    const tema::Paleta& paleta = ui::paleta();
    Pedidos pedidos;
    for (const NotaCola* nota : lista) {
        const bool elegida = nota->id == notas.nota_elegida;
        // The cards reuse the same inner names, such as "nota" and "texto", so the note's id is
        // what tells them apart.
        ui::con_id(nota->id, [&] {
            ui::tarjeta("nota",
                        {.margen = 8,
                         .relleno = elegida ? paleta.panel_alto : paleta.panel,
                         .borde = elegida ? color_de_estado(nota->estado) : paleta.borde},
                        [&] { ver_nota(notas, adjuntos, *nota, pedidos); });
        });
    }
    // From the first of these calls on, `lista` may dangle and must not be read. Both can run in
    // one pass, because each works from its own copied id.
    if (pedidos.quitar) notas.quitar(*pedidos.quitar);
    if (pedidos.responder) notas.responder(*pedidos.responder);
}

}  // namespace

void panel_de_notas(Notas& notas, Adjuntos& adjuntos, Ajustes& ajustes, bool& visible) {
    // Folding takes effect through `visible` alone; the rest of the panel is still drawn in this
    // pass.
    ui::extremos([&] { ui::etiqueta(ui::t("notas-titulo"), ui::letra::fuerte()); },
                 [&] { visible = !boton_de_icono("✕", ui::t("notas-plegar")); });
    ui::etiqueta(ui::t("notas-explicacion"), ui::letra::nota());
    // A copy for the checkbox to edit; the stored setting changes only through `ajustes.poner`.
    bool reanudar = ajustes->reanudar_al_encolar;
    if (ui::casilla(ui::t("notas-seguir-al-encolar"), reanudar))
        ajustes.poner(&escritorio::Config::reanudar_al_encolar, reanudar);
    lista_de_notas(notas, adjuntos);
}

}  // namespace tovel::app::ia
