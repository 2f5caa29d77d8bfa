/*
 * Draws a project's detail page from top to bottom: heading, the order that started it, videos,
 * request box, last queue error and unfinished notes. The pieces that hold a text field return
 * whether it is to be sent, and `detalle_proyecto` acts on those answers only after everything is
 * drawn. Until then it works with pointers to the queue's notes, which a write would leave
 * dangling.
 */
#include <ranges>

#include "app/ia/adjuntos/vistas.hpp"
#include "app/proyectos/locales.hpp"
#include "app/proyectos/vistas.hpp"
#include "base/acortar.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

using cola::EstadoNota;
using cola::NotaCola;

// Caps the rows only; the section's heading still counts all the unfinished notes.
constexpr size_t notas_a_la_vista = 12;

void seccion(const ui::Rotulo& titulo) {
    ui::espacio(6);
    ui::separador();
    ui::espacio(2);
    ui::etiqueta(titulo, ui::letra::fuerte().en(ui::paleta().texto_suave));
}

void cabecera(const Locales& locales, const EntradaProyecto& entrada) {
    ui::etiqueta(entrada.nombre, ui::letra::fuerte().de(18));
    if (ui::enlace({entrada.carpeta.string(), "ruta_del_proyecto"}, ui::letra::nota()))
        escritorio::abrir_archivo(entrada.carpeta);
    ui::espacio(4);
    menu_proyecto_detalle(locales, entrada.carpeta);
}

/// Whether the reply to its question is to be sent.
bool encargo_inicial(const NotaCola& nota, PedidosAlAgente& pedidos, ia::Adjuntos& adjuntos) {
    seccion(ui::t("proyectos-encargo-inicial"));
    ui::insignia(cola::texto_de_estado(nota.estado), ia::color_de_estado(nota.estado));
    if (nota.detalle) ui::etiqueta(ui::t("proyectos-agente-dijo", {{"detalle", *nota.detalle}}));
    for (const std::string& texto : nota.respuestas)
        ui::etiqueta(ui::t("proyectos-tu-respuesta", {{"texto", texto}}), ui::letra::suave());
    ia::ver_adjuntos(adjuntos, nota);
    // The short circuit matters: `respuesta` makes a draft for any id it is asked about, so it is
    // reached only for a note that is a question.
    return nota.estado == EstadoNota::Pregunta &&
           ia::campo_respuesta(adjuntos, pedidos.respuesta(nota.id));
}

void fila_de_video(const VideoProyecto& video, const Ruta& carpeta, bool es_el_ultimo) {
    const ui::Letra letra{.color = ui::paleta().texto, .negrita = video.editado};
    ui::extremos(
        [&] {
            // The name is relative to the project's folder and shortened; the help text keeps the
            // full path.
            const auto nombre = base::acortar(proyecto::ruta_relativa(video.ruta, carpeta), 46);
            if (ui::enlace(nombre, letra).ayuda(video.ruta.string()))
                escritorio::abrir_archivo(video.ruta);
        },
        [&] {
            ui::etiqueta(escritorio::texto_tamano(video.sello.bytes) + " · " +
                             hace_cuanto(video.modificado_ms()),
                         ui::letra::nota());
            if (es_el_ultimo) ui::insignia(ui::t("proyectos-ultimo"), ui::paleta().acento);
        });
}

void videos(const ListaProyectos& lista, const EntradaProyecto& entrada) {
    seccion(ui::t("proyectos-videos", {{"n", entrada.videos.size()}}));
    if (entrada.videos.empty()) ui::etiqueta(ui::t("proyectos-sin-videos"), ui::letra::suave());
    // Null when no video is on record for the folder. No path equals null, so then no row gets the
    // badge.
    const auto ultimo = lista.ultimo_video(entrada.carpeta);
    ui::lista_virtual(entrada.videos.size(), ui::alto_de_control(), [&](size_t i) {
        fila_de_video(entrada.videos[i], entrada.carpeta, entrada.videos[i].ruta == ultimo);
    });
}

/// Whether it is to be sent.
bool pedido_nuevo(ia::Borrador& pedido, ia::Adjuntos& adjuntos) {
    seccion(ui::t("proyectos-pedido-titulo"));
    bool enviar =
        ia::campo_con_adjuntos(adjuntos, "pedido", pedido,
                               {.pista = i18n::t("proyectos-pedido-ejemplo"), .lineas = 3})
            .intro;
    ui::fila_envuelta([&] {
        // With `|=` the button is drawn even if the field has already asked to send; `||` would
        // skip it for that frame.
        enviar |= ui::boton(ui::t("proyectos-pedido-enviar")).ayuda("Ctrl+Enter").clic;
        ia::boton_adjuntar(pedido);
    });
    return adjuntos.hay_que_enviar(pedido, enviar);
}

// Takes the vector by value because the filter erases from it, and the caller's list must stay
// whole.
void notas_sin_terminar(std::vector<const NotaCola*> notas) {
    // Notes with an action go too, such as the "proyecto-nuevo" one, which has its own section
    // above.
    std::erase_if(notas, [](const NotaCola* nota) {
        return nota->accion || nota->estado == EstadoNota::Hecha;
    });
    if (notas.empty()) return;
    seccion(ui::t("proyectos-notas-sin-terminar", {{"n", notas.size()}}));
    for (const NotaCola* nota : notas | std::views::take(notas_a_la_vista)) {
        ui::fila({.alto = 20}, [&] {
            ui::etiqueta({"●", "nota"}, ui::letra::pequena().en(ia::color_de_estado(nota->estado)));
            if (nota->t) ui::etiqueta(tiempo_de_nota(*nota->t), ui::letra::nota());
            // Line breaks become spaces so that a note keeps to its single row.
            ui::etiqueta(base::reemplazar(base::acortar(nota->texto, 80), "\n", " "));
        });
    }
}

}  // namespace

void detalle_proyecto(const Locales& locales, const EntradaProyecto& entrada,
                      PedidosAlAgente& pedidos, ia::Adjuntos& adjuntos, bool modo_ia) {
    const auto notas = notas_del_proyecto(locales.cola.notas(), entrada.carpeta);
    cabecera(locales, entrada);
    // A copy of the id, not a reference to the note's: `PedidosAlAgente::responder` still uses it
    // to erase the draft after the queue has replaced its notes.
    std::optional<std::string> respondida;
    // `notas` holds pointers and the search gives a pointer to one of them, hence the double
    // dereference.
    if (const auto* inicial = base::buscar(notas, "proyecto-nuevo", &NotaCola::accion);
        inicial && encargo_inicial(**inicial, pedidos, adjuntos)) {
        respondida = (*inicial)->id;
    }
    videos(locales.lista, entrada);
    // Outside AI mode the box is not drawn and nothing is sent, but a draft already begun stays in
    // `pedidos`.
    const bool enviar = modo_ia && pedido_nuevo(pedidos.pedido, adjuntos);
    // The notice works on a copy of the error. Finding the copy emptied afterwards means that it
    // was dismissed, and only then is the stored one dropped.
    if (std::optional error = pedidos.error(entrada.carpeta)) {
        aviso_error(error);
        if (!error) pedidos.olvidar_error();
    }
    notas_sin_terminar(notas);

    // Last, since writing to the queue reads its notes anew.
    if (respondida) pedidos.responder(entrada.carpeta, *respondida);
    if (enviar) pedidos.enviar_pedido(entrada.carpeta);
}

}  // namespace tovel::app::proyectos
