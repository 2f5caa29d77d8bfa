/*
 * Draws the inbox panel: a header row, an explanation, a checkbox for moving files, an error line
 * when there is one, and a scrolling list with a row per entry. Drawing and input handling happen
 * in the same pass, so a press on a button turns straight into a call on the Bandeja. What a row
 * shows and allows depends on the reading the Bandeja has for that file, which may be absent,
 * failed or good.
 */
#include "app/comun/vistas.hpp"
#include "app/ia/adjuntos/vistas.hpp"
#include "app/ia/bandeja/vistas.hpp"
#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"
#include "linea/cargas.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app::ia {
namespace {

struct Descripcion {
    std::string icono;
    std::string texto;
};

// Reads three states from one pointer: null is a reading still under way, an error inside it is a
// failed one, and a value is a known medium. The null test must come first, because the next one
// dereferences.
Descripcion describir(const Resultado<proyecto::Medio>* lectura) {
    if (!lectura) return {"…", i18n::t("bandeja-leyendo")};
    if (!*lectura) return {"⚠", i18n::t("bandeja-no-se-lee")};
    const proyecto::Medio& medio = **lectura;
    using enum proyecto::TipoMedio;
    // What is neither video nor audio gets the picture icon.
    Descripcion descripcion =
        medio.tipo == Video   ? Descripcion{"🎞", i18n::t("bandeja-tipo-video")}
        : medio.tipo == Audio ? Descripcion{"🔊", i18n::t("bandeja-tipo-audio")}
                              : Descripcion{"🖼", i18n::t("bandeja-tipo-imagen")};
    if (medio.duracion)
        descripcion.texto += " · " + linea::formatear_tiempo(*medio.duracion, 1, false);
    return descripcion;
}

void ayuda_de_fila(const Ruta& archivo, const Resultado<proyecto::Medio>* lectura) {
    ui::etiqueta(archivo.string());
    ui::etiqueta(describir(lectura).texto, ui::letra::suave());
    if (lectura) {
        ui::etiqueta(*lectura ? i18n::t("bandeja-arrastrar-ayuda") : lectura->error(),
                     ui::letra::suave());
    }
}

void fila(Bandeja& bandeja, const Ruta& archivo, bool mover) {
    const auto* lectura = bandeja.buscar_archivo(archivo);
    // Both tests are needed: the reading has arrived, and it holds a medium. Importing, double
    // click and dragging all depend on this.
    const bool legible = lectura && *lectura;
    const Descripcion descripcion = describir(lectura);
    // A file name on disk need not be valid UTF-8. The cleaned copy is for display and the card's
    // name only; every action below uses `archivo`.
    const std::string nombre = base::sanear_utf8(archivo.filename().string());

    const auto estado = [&] {
        // A file already in the project shows that label in place of the import button and
        // description. Its double click and drag still work, as they depend only on `legible`.
        if (bandeja.medio_de(archivo)) {
            ui::etiqueta(ui::t("bandeja-en-el-proyecto"),
                         ui::letra::pequena().en(ui::paleta().exito));
            return;
        }
        if (legible && boton_con_ayuda("bandeja-importar", {.pequeno = true}))
            bandeja.importar(archivo, mover);
        // The danger colour is kept for a reading that came back as an error; one still pending
        // has the plain note style.
        ui::etiqueta(descripcion.texto, lectura && !legible
                                            ? ui::letra::pequena().en(ui::paleta().peligro)
                                            : ui::letra::nota());
    };
    const ui::Respuesta respuesta =
        ui::tarjeta(nombre, {.margen = 2, .pulsable = legible, .plana = true}, [&] {
            ui::extremos([&] { ui::etiqueta(descripcion.icono + " " + nombre); }, estado);
        }).ayuda_con([&] { ayuda_de_fila(archivo, lectura); });

    if (!legible) return;
    if (respuesta.doble_clic) bandeja.poner_al_final(archivo, mover);
    if (!respuesta.empieza_arrastre) return;
    // The drag carries the imported medium rather than the path, so the import happens as the drag
    // starts. If it gives nothing, no drag begins.
    if (const auto medio = bandeja.importar_archivo(archivo, mover))
        ui::arrastrar(respuesta, linea::ArrastreMedio{*medio}, nombre);
}

void cabecera(Bandeja& bandeja, bool& visible) {
    ui::extremos([&] { ui::etiqueta(ui::t("bandeja-titulo"), ui::letra::fuerte()); },
                 [&] {
                     // Written on each pass: it stays true until the button is pressed.
                     visible = !boton_de_icono("✕", ui::t("bandeja-plegar"));
                     if (boton_de_icono("⟳", ui::t("bandeja-releer"))) bandeja.releer();
                     if (boton_de_icono(
                             "📂", ui::t("bandeja-abrir-carpeta", {{"carpeta", bandeja.carpeta()}})))
                         escritorio::abrir_archivo(bandeja.carpeta());
                 });
}

}  // namespace

void panel_de_bandeja(Bandeja& bandeja, Ajustes& ajustes, bool& visible) {
    const i18n::Argumento entrantes{"carpeta", Bandeja::entrantes};
    cabecera(bandeja, visible);
    ui::etiqueta(ui::t("bandeja-explicacion", {entrantes}), ui::letra::nota());
    // The checkbox edits a local copy, and the setting is stored through `ajustes` only when the
    // checkbox reports a change.
    bool mover = ajustes->bandeja_mover;
    if (ui::casilla(ui::t("bandeja-mover", {{"carpeta", Bandeja::generados}}), mover)
            .ayuda(ui::t("bandeja-mover-ayuda", {entrantes}))) {
        ajustes.poner(&escritorio::Config::bandeja_mover, mover);
    }
    if (bandeja.error()) ui::etiqueta(*bandeja.error(), {.color = ui::paleta().peligro});
    ui::desplazable("bandeja", {.alto_maximo = 200}, [&] {
        if (bandeja.entradas().empty())
            ui::etiqueta(ui::t("bandeja-vacia", {entrantes}), ui::letra::suave());
        ui::columna({.separacion = 0}, [&] {
            for (const EntradaBandeja& entrada : bandeja.entradas())
                ui::con_id(entrada.ruta.native(),
                           [&] { fila(bandeja, entrada.ruta, ajustes->bandeja_mover); });
        });
    });
}

}  // namespace tovel::app::ia
