/*
 * Draws the remote side of the projects page: the row of tabs, and for the chosen source its
 * header, uploads and pieces. Everything is read afresh from FuentesRemotas on each draw, and
 * clicks call back into it or open a form in EditorFuente. Drawing a source's tab is also what
 * keeps its list up to date, since ver_fuente() calls mantener_al_dia() before anything else.
 */
#include <ranges>

#include "app/comun/vistas.hpp"
#include "app/proyectos/remotas/vistas.hpp"
#include "app/proyectos/vistas.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app::remotas {
namespace {

using fuentes::EstadoSubida;
using fuentes::Fuente;
using fuentes::Pieza;
using fuentes::Subida;

void cabecera(FuentesRemotas& remotas, EditorFuente& editor, const Fuente& fuente) {
    // estado() creates the entry if the source has none. The search field below edits its `buscar`
    // in place, and ver_fuente() filters by it later in the same draw.
    EstadoFuente& estado = remotas.estado(fuente.id);
    ui::extremos(
        [&] {
            ui::etiqueta(fuente.nombre, ui::letra::fuerte().de(16));
            if (estado.pendiente.activo()) ui::girando();
        },
        [&] {
            if (ui::boton({"⚙", "editar_fuente"}).ayuda(ui::t("fuentes-editar")))
                editor.editar(fuente);
            if (ui::boton({"⟳", "pedir_lista"}).ayuda(ui::t("fuentes-actualizar")))
                remotas.pedir_lista(fuente);
            ui::campo_texto("buscar_pieza", estado.buscar,
                            {.pista = i18n::t("fuentes-buscar"), .ancho = 220});
        });
}

std::pair<ui::Rotulo, ui::Color> estado_de(const Subida& subida, uint64_t ahora) {
    switch (subida.estado) {
        case EstadoSubida::Subiendo: return {ui::t("fuentes-subida-subiendo"), ui::azul()};
        case EstadoSubida::Hecha: return {ui::t("fuentes-subida-hecha"), ui::verde()};
        case EstadoSubida::Fallida: return {ui::t("fuentes-subida-fallida"), ui::rojo()};
        // Leaves the switch because a waiting upload has two faces: never tried, or tried and
        // counting down to the next attempt.
        case EstadoSubida::Pendiente: break;
    }
    if (subida.intentos == 0) return {ui::t("fuentes-subida-pendiente"), ui::gris()};
    // Milliseconds rounded up to whole seconds: 1500 left gives (1500 + 999) / 1000 = 2, and 1
    // left still gives 1, so the countdown does not show 0 while time remains.
    const uint64_t segundos = (base::restar(subida.proximo, ahora) + 999) / 1000;
    return {
        ui::t("fuentes-subida-reintento", {{"intento", subida.intentos}, {"segundos", segundos}}),
        ui::ambar()};
}

void fila_de_subida(fuentes::SubidasFuentes& cola, const Subida& subida, uint64_t ahora) {
    const bool hecha = subida.estado == EstadoSubida::Hecha;
    ui::extremos(
        [&] {
            const auto [texto, color] = estado_de(subida, ahora);
            ui::insignia(texto, color);
            ui::etiqueta(fmt::format("{} · {}", subida.titulo, subida.archivo.filename()));
            // An upload that succeeded after failed attempts may still carry an old error, which
            // would contradict its badge.
            if (subida.error && !hecha) ui::etiqueta(*subida.error, ui::letra::nota());
        },
        [&] {
            // No buttons while the file is being sent. After that, a finished upload can only be
            // removed, while a waiting or failed one can also be tried again.
            if (subida.estado == EstadoSubida::Subiendo) return;
            if (boton_con_ayuda("fuentes-quitar-subida", {.pequeno = true})) cola.quitar(subida.id);
            if (!hecha && ui::boton(ui::t("fuentes-reintentar"), {.pequeno = true}))
                cola.reintentar(subida.id);
        });
    // The countdown and the upload's progress change without any input, so these rows ask to be
    // drawn again. Finished and failed ones do not.
    if (!hecha && subida.estado != EstadoSubida::Fallida) ui::repintar_en(1);
}

void ver_subidas(fuentes::SubidasFuentes& cola, const Fuente& fuente) {
    // A vector of its own, so removing or retrying an upload from a row does not disturb the loop
    // over it.
    std::vector<Subida> subidas = cola.listar();
    std::erase_if(subidas, [&](const Subida& subida) { return subida.fuente != fuente.id; });
    if (subidas.empty()) return;
    // Read once, so that all the countdowns in this draw are measured from the same moment.
    const uint64_t ahora = base::ahora_ms();
    ui::etiqueta(ui::t("fuentes-subidas"), ui::letra::fuerte());
    for (const Subida& subida : subidas | std::views::reverse)
        ui::con_id(subida.id, [&] { fila_de_subida(cola, subida, ahora); });
    ui::separador();
}

void acciones_de_pieza(FuentesRemotas& remotas, const Fuente& fuente, const Pieza& pieza) {
    // The link to the web page does not depend on what can be done with the piece. Below it comes
    // exactly one of three: record, download, or a note that there is no action.
    if (pieza.url_panel && ui::boton({"🌐", "abrir_web"}).ayuda(ui::t("fuentes-abrir-web")))
        escritorio::abrir_url(*pieza.url_panel);
    if (se_puede_grabar(pieza)) {
        if (boton_con_ayuda("fuentes-grabar")) remotas.grabar(fuente, pieza);
    } else if (se_puede_bajar(pieza)) {
        // `bajando()` covers every source, so one download disables this button on all the pieces.
        if (ui::boton(ui::t("fuentes-descargar"), {.activo = !remotas.bajando()})
                .ayuda(ui::t("fuentes-descargar-ayuda", {{"n", pieza.audio.size()}}))) {
            remotas.descargar(fuente, pieza);
        }
    } else {
        ui::etiqueta(ui::t("fuentes-sin-accion"), ui::letra::nota());
    }
}

void tarjeta_de_pieza(FuentesRemotas& remotas, const Fuente& fuente, const Pieza& pieza) {
    // The length of a date written as YYYY-MM-DD, so a time that follows it is not drawn.
    constexpr size_t largo_de_una_fecha = 10;
    ui::tarjeta(pieza.id, {.margen = 12, .relleno = ui::paleta().panel}, [&] {
        ui::extremos(
            [&] {
                ui::etiqueta(titulo_de(pieza), ui::letra::fuerte().de(15));
                if (pieza.estado && !pieza.estado->nombre.empty())
                    ui::insignia(pieza.estado->nombre, ui::gris());
                if (const auto& fecha = pieza.fecha_grabacion)
                    ui::etiqueta(base::primeros_caracteres(*fecha, largo_de_una_fecha),
                                 ui::letra::nota());
            },
            [&] { acciones_de_pieza(remotas, fuente, pieza); });
        // A script of only blanks adds no line to the card. Otherwise its first 160 characters are
        // shown, with line breaks turned into spaces so that it reads as running text.
        if (!base::recortar(pieza.guion).empty()) {
            ui::etiqueta(base::reemplazar(base::primeros_caracteres(pieza.guion, 160), "\n", " "),
                         ui::letra::suave());
        }
    });
}

}  // namespace

void pestanas_de_fuentes(FuentesRemotas& remotas, EditorFuente& editor) {
    ui::fila_envuelta({.separacion = 4}, [&] {
        const Fuente* elegida = remotas.elegida();
        // An empty id stands for this computer's projects, and that tab is lit when elegida()
        // gives null.
        if (ui::pestana(ui::t("fuentes-locales"), !elegida)) remotas.elegir({});
        for (const Fuente& fuente : remotas.lista()) {
            ui::con_id(fuente.id, [&] {
                // Comparing addresses works because lista() and elegida() both refer to the same
                // vector inside FuentesRemotas. If either gave a copy, no tab would be lit.
                const ui::Respuesta pestana = ui::pestana(fuente.nombre, &fuente == elegida);
                if (pestana.ayuda(fuente.lista)) remotas.elegir(fuente.id);
                pestana.menu([&] {
                    if (ui::opcion(ui::t("fuentes-editar"))) editor.editar(fuente);
                });
            });
        }
        if (boton_con_ayuda("fuentes-nueva",
                            {.aspecto = ui::Aspecto::Plano, .letra = ui::letra::suave()})) {
            editor.nueva();
        }
    });
}

void ver_fuente(FuentesRemotas& remotas, EditorFuente& editor, const Fuente& fuente) {
    remotas.mantener_al_dia(fuente, base::Reloj::now());
    // This reference stays good while other sources gain entries, as std::map does not move its
    // elements. It would dangle if olvidar_piezas() were called for this source during the draw.
    const EstadoFuente& estado = remotas.estado(fuente.id);
    cabecera(remotas, editor, fuente);
    if (const auto titulo = remotas.bajando())
        proyectos::aviso_en_marcha(ui::t("fuentes-bajando", {{"titulo", *titulo}}));
    proyectos::aviso_error(remotas.mensaje);
    if (estado.error) ui::etiqueta({*estado.error, "error_de_fuente"}, {.color = ui::rojo()});
    ui::espacio(6);
    ui::desplazable("piezas_" + fuente.id, [&] {
        ver_subidas(remotas.subidas(), fuente);
        // Pointers into `estado.piezas`, so nothing in the loop below may replace that list.
        const auto piezas = estado.filtradas();
        // Also shown when the search matches nothing, but held back while a request is running, as
        // pieces may be about to come.
        if (piezas.empty() && !estado.pendiente.activo()) ver_vacio(ui::t("fuentes-vacia"));
        for (const Pieza* pieza : piezas) tarjeta_de_pieza(remotas, fuente, *pieza);
    });
}

}  // namespace tovel::app::remotas
