/*
 * Draws the uploads as one card each and turns the clicks on them into calls. The alternative held
 * in `estado` decides which buttons and texts a row gets. A row reports a wish to be forgotten to
 * dibujar, while cancelling and continuing are handled in the row itself.
 */
#include "app/publicar/subidas.hpp"
#include "base/numeros.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "publicar/textos.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

void ver_progreso(const publicar::Progreso& progreso) {
    // The bar takes the fraction itself and the text a percentage: 0.5 becomes 50, without
    // decimals.
    const double fraccion = fraccion_de(progreso);
    const auto por_segundo = base::saturar<uint64_t>(progreso.velocidad);
    ui::barra_de_progreso(
        fraccion,
        ui::t("publicar-progreso", {{"porcentaje", i18n::decimal(fraccion * 100, 0)},
                                    {"velocidad", escritorio::texto_tamano(por_segundo) + "/s"}}),
        200);
}

}  // namespace

void ListaDeSubidas::dibujar() {
    if (subidas_.empty()) return;
    ui::separador();
    ui::etiqueta(ui::t("publicar-subidas"), ui::letra::fuerte());
    // A copy of the id, acted on after the loop: removing the entry inside it would invalidate the
    // iterator and the reference that the card is using.
    std::optional<std::string> olvidada;
    for (SubidaEnCurso& subida : subidas_) {
        ui::tarjeta(subida.id, {.margen = 8}, [&] {
            if (fila_subida(subida)) olvidada = subida.id;
        });
    }
    if (olvidada) olvidar(*olvidada);
}

bool ListaDeSubidas::fila_subida(SubidaEnCurso& subida) {
    // At most one of these three is not null; when all are, the upload is one left half done.
    const auto* progreso = std::get_if<publicar::Progreso>(&subida.estado);
    const auto* hecha = std::get_if<publicar::ResultadoSubida>(&subida.estado);
    const auto* error = std::get_if<publicar::Error>(&subida.estado);
    // The buttons only set these flags. lanzar overwrites `estado`, into which `hecha` and `error`
    // point, so it has to wait until the row no longer reads them.
    bool seguir = false;
    bool olvidar = false;
    const auto acciones = [&] {
        if (hecha) {
            ui::etiqueta("✓", ui::letra::fuerte().en(ui::paleta().acento));
        } else if (progreso) {
            // Cancelling leaves `estado` alone; the row changes when the job's final callback
            // stores its outcome.
            if (ui::boton({"✕", "cancelar_subida"}).ayuda(ui::t("publicar-cancelar-ayuda")))
                subida.trabajo.cancelar();
            ver_progreso(*progreso);
        } else {
            olvidar =
                ui::boton({"✕", "olvidar_subida"}).ayuda(ui::t("publicar-olvidar-ayuda")).clic;
            // An upload left half done can be continued, and a failed one only if its error allows
            // it; otherwise forgetting is all that is offered.
            if (!error || error->se_puede_seguir())
                seguir = ui::boton(ui::t("publicar-seguir")).clic;
            if (!error) ui::etiqueta(ui::t("publicar-estado-a-medias"), ui::letra::suave());
        }
    };
    ui::extremos([&] { ui::etiqueta_corta(con_icono(subida.servicio, subida.titulo)); }, acciones);
    if (hecha) ver_hecha(*hecha);
    if (error)
        ui::etiqueta(publicar::texto_error(*error), ui::letra::pequena().en(ui::paleta().peligro));
    if (seguir) lanzar(subida);
    return olvidar;
}

void ListaDeSubidas::ver_hecha(const publicar::ResultadoSubida& resultado) {
    ui::extremos(
        [&] {
            if (ui::enlace(resultado.enlace)) escritorio::abrir_url(resultado.enlace);
        },
        [&] {
            if (!ui::boton(ui::t("publicar-copiar-enlace"))) return;
            ui::copiar_texto(resultado.enlace);
            mensajes_.informar(i18n::t("publicar-enlace-copiado"));
        });
    // These come with an upload that did finish: each names a step and the error it met.
    for (const publicar::AvisoPaso& aviso : resultado.avisos) {
        ui::etiqueta(fmt::format("⚠ {}: {}", publicar::texto_paso(aviso.paso),
                                 publicar::texto_error(aviso.error)),
                     ui::letra::pequena().en(ui::paleta().aviso));
    }
}

}  // namespace tovel::app
