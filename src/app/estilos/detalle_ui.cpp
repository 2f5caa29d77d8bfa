/*
 * Draws the detail of one installed style, built anew in each frame from its record in the
 * listing: a heading, what can be done with it, and a section for each part that has contents.
 * Widgets report a click as they are drawn, so the action runs on the spot. It goes to `estilos_`
 * when it concerns the project's style or the rules, to `peticiones_` when a demo or a picture
 * opens in the source monitor, and to the desktop for files, folders and web pages. The file-local
 * functions work on one record and keep no state.
 */
#include "app/comun/ficha_de_estilo_ui.hpp"
#include "app/comun/galeria_ui.hpp"
#include "app/comun/vistas.hpp"
#include "app/estilos/panel.hpp"
#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app {
namespace {

using catalogo::Estilo;

/// Its title and its help, if it has one. A section with nothing in it is left out.
bool seccion(const std::string& clave, const auto& elementos) {
    // Callers draw the elements only on true, so a heading and its contents come and go together.
    if (elementos.empty()) return false;
    ui::espacio(10);
    ui::columna({.separacion = 2}, [&] {
        ui::etiqueta(ui::t(clave), ui::letra::fuerte());
        // The help's key is made from the section's: `estilos-paleta` has a help line exactly when
        // `estilos-paleta-ayuda` exists among the texts.
        if (i18n::existe(clave + "-ayuda"))
            ui::etiqueta(ui::t(clave + "-ayuda"), ui::letra::nota());
    });
    return true;
}

// A missing part is passed on as an empty string. The licence is tested first, because its label
// would otherwise stand with nothing after it.
std::string datos_de(const Estilo& estilo) {
    const std::string licencia = estilo.licencia.texto_o();
    return ficha_de_estilo::con_puntos(
        {estilo.lienzo.value_or(""), ficha_de_estilo::de_autor(estilo.autor),
         estilo.del_proyecto ? i18n::t("estilos-del-proyecto") : "",
         licencia.empty() ? "" : i18n::t("estilos-licencia", {{"licencia", licencia}})});
}

// With either text empty the sum is just the other one, so the dash only stands between two:
// "Sans" and "titles" give "Sans — titles", "Sans" alone stays "Sans".
std::string con_raya(const std::string& nombre, const std::string& uso) {
    return nombre.empty() || uso.empty() ? nombre + uso : nombre + " — " + uso;
}

void ver_tramo(const catalogo::Tramo& tramo) {
    ui::tarjeta("tramo", {.margen = 8}, [&] {
        ui::columna({.separacion = 0}, [&] {
            ui::extremos([&] { ui::etiqueta(tramo.nombre, ui::letra::fuerte()); },
                         [&] { ui::etiqueta(tiempo_de_tramo(tramo), ui::letra::nota()); });
            if (!tramo.que.empty()) ui::etiqueta(tramo.que, ui::letra::pequena());
        });
    });
}

void ver_receta(const catalogo::Receta& receta) {
    ui::tarjeta("receta", {.margen = 8}, [&] {
        ui::extremos(
            [&] {
                ui::etiqueta(ficha_de_estilo::con_puntos({receta.nombre, receta.tipo}),
                             ui::letra::fuerte());
            },
            [&] {
                // Copies the prompt alone, without the name and type in the card's heading.
                if (ui::boton(ui::t("estilos-copiar"), {.pequeno = true}))
                    ui::copiar_texto(receta.prompt);
            });
        ui::etiqueta(receta.prompt, ui::letra::mono().en(ui::paleta().texto_suave));
    });
}

}  // namespace

// `estilo` refers into the listing, which only `refrescar` replaces. `dibujar` calls that before
// it looks the style up, so the reference serves for this drawing and must not be kept for a later
// frame.
void PanelEstilos::detalle_estilo(const Estilo& estilo) {
    ficha_de_estilo::encabezado(estilo.nombre, datos_de(estilo), estilo.descripcion);
    uso(estilo);
    ui::fila_envuelta({.alto = 1, .separacion = 4}, [&] { enlaces(estilo); });
    if (seccion("estilos-estructura", estilo.estructura))
        std::ranges::for_each(estilo.estructura, ver_tramo);
    if (seccion("estilos-recetas", estilo.recetas))
        std::ranges::for_each(estilo.recetas, ver_receta);
    // The 46 of a cell's height hold the 28 of the swatch, a gap of 3 and one line of text of size
    // 10.
    if (seccion("estilos-paleta", estilo.paleta))
        ui::cuadricula(estilo.paleta.size(), {54, 46}, 0,
                       [&](size_t i) { muestra(estilo.paleta[i]); });
    if (seccion("estilos-fuentes", estilo.fuentes)) {
        for (const catalogo::FuenteEstilo& fuente : estilo.fuentes) {
            const auto archivo = estilos_.archivo_de(estilo, fuente);
            // Only a font that names a file can lack it; one that names none keeps the normal
            // colour. When this is true `fuente.archivo` has a value, which the help text below
            // relies on.
            const bool falta = fuente.archivo && !archivo;
            ui::etiqueta(con_raya(fuente.familia, fuente.uso),
                         {.color = falta ? ui::paleta().aviso : ui::paleta().texto})
                .ayuda(falta ? i18n::t("estilos-fuente-falta", {{"archivo", *fuente.archivo}})
                             : archivo.value_or(Ruta()).string());
        }
    }
    if (seccion("estilos-etiquetas", estilo.etiquetas))
        ficha_de_estilo::etiquetas(estilo.etiquetas);
    if (seccion("estilos-escenas", estilo.escenas)) escenas(estilo);
}

// Without a project, or with one that has no style, `del_proyecto` is empty and equals no id, so
// the button to use the style is shown. The one to record with it is there in both cases.
void PanelEstilos::uso(const Estilo& estilo) {
    if (estilos_.del_proyecto() == estilo.id) {
        ui::extremos([] { ui::etiqueta(ui::t("estilos-en-uso"), {.color = ui::paleta().exito}); },
                     [&] {
                         // An empty optional takes the style away from the project.
                         if (boton_con_ayuda("estilos-quitar")) estilos_.elegir_estilo({});
                     });
    } else if (boton_con_ayuda("estilos-usar", {.ancho = ui::todo})) {
        estilos_.elegir_estilo(estilo.id);
    }
    if (boton_con_ayuda("estilos-grabar-con",
                        {.aspecto = ui::Aspecto::Principal, .ancho = ui::todo}))
        estilos_.grabar_con_referencia(estilo.id);
}

void PanelEstilos::enlaces(const Estilo& estilo) {
    const ui::OpcionesDeBoton pequeno{.pequeno = true};
    // This button stays in place, disabled, when the style has no rules, and its help then says
    // so. The demo, reference and origin buttons are left out instead.
    if (ui::boton(ui::t("estilos-ver-reglas"),
                  {.activo = estilo.reglas.has_value(), .pequeno = true})
            .ayuda(ui::t(estilo.reglas ? "estilos-ver-reglas-ayuda" : "estilos-sin-reglas"))) {
        estilos_.ver_reglas(estilo.id);
    }
    if (estilo.demo && boton_con_ayuda("estilos-ver-demo", pequeno))
        peticiones_.abrir_en_origen(*estilo.demo);
    // The label counts the reference files, but the click opens the folder that holds them.
    if (!estilo.referencia.empty() &&
        ui::boton(ui::t("estilos-ver-referencia", {{"n", estilo.referencia.size()}}), pequeno)
            .ayuda(ui::t("estilos-ver-referencia-ayuda"))) {
        escritorio::abrir_archivo(estilo.carpeta / "referencia");
    }
    if (ui::boton(ui::t("estilos-abrir-su-carpeta"), pequeno).ayuda(estilo.carpeta.string()))
        escritorio::abrir_archivo(estilo.carpeta);
    const std::string origen = estilo.origen.value_or("");
    if ((origen.starts_with("http://") || origen.starts_with("https://")) &&
        ui::boton(ui::t("estilos-ver-origen"), pequeno).ayuda(origen)) {
        escritorio::abrir_url(origen);
    }
}

void PanelEstilos::muestra(const catalogo::ColorEstilo& color) {
    const tema::Paleta& paleta = ui::paleta();
    const std::string hex(base::recortar(color.hex));
    // The area takes the whole cell, so the text under the swatch answers to the pointer too; only
    // the top 28 points are painted with the colour.
    const ui::Respuesta celda = ui::area("color:" + hex, ui::disponible());
    const ui::Rect rect = ui::Rect::en(celda.rect.min, {celda.rect.ancho(), 28});
    const auto valido = ficha_de_estilo::color_de(color);
    // A colour that cannot be read shows the panel's colour and a question mark, and can still be
    // copied as written, without the spaces around it.
    ui::pintar::relleno(rect, valido.value_or(paleta.panel_alto), 4);
    if (!valido)
        ui::pintar::texto(rect.centro(), ui::ancla::centro, "?", ui::letra::suave().de(14));
    ui::pintar::borde(rect, celda.encima ? paleta.texto_suave : paleta.borde, 4);
    const ui::Letra letra = ui::letra::suave().de(10);
    ui::pintar::texto(rect.lugar(ui::ancla::abajo) + ui::Punto{0, 3}, ui::ancla::arriba,
                      ui::texto_que_cabe(hex, letra, rect.ancho() + 4), letra);
    if (!celda.ayuda(con_raya(color.nombre, color.uso))) return;
    ui::copiar_texto(hex);
    mensajes_.informar(i18n::t("estilos-copiado", {{"hex", hex}}));
}

void PanelEstilos::escenas(const Estilo& estilo) {
    constexpr float pie = 50;
    const float sitio = ui::disponible().ancho();
    // Two columns from 228 points up, one below that. With a separation of 8, 308 points give two
    // of 150, and 220 points give one of 220.
    const float ancho = std::floor(sitio >= 228 ? (sitio - ui::estilo().separacion.x) / 2 : sitio);
    // Height over width. A column of 150 gives 267 for "9:16", 150 for "1:1" and 84 for the rest,
    // which includes a style without a canvas.
    const float forma = estilo.lienzo_es("9:16")  ? 16.F / 9
                        : estilo.lienzo_es("1:1") ? 1
                                                  : 9.F / 16;
    const float alto = std::round(ancho * forma);
    // Cells share one size, so the 50 points of `pie` for the name and the button are kept even
    // where a scene has no HTML.
    ui::cuadricula(estilo.escenas.size(), {ancho - 1, alto + pie}, 0, [&](size_t i) {
        const catalogo::EscenaEstilo& escena = estilo.escenas[i];
        ui::columna({.separacion = 3}, [&] {
            imagen_de_escena(escena, {ancho, alto});
            ui::etiqueta_corta(escena.nombre, ui::letra::pequena());
            if (escena.html && boton_con_ayuda("estilos-abrir-html", {.pequeno = true}))
                escritorio::abrir_archivo(*escena.html);
        });
    });
}

void PanelEstilos::imagen_de_escena(const catalogo::EscenaEstilo& escena, ui::Punto tamano) {
    const ui::Respuesta area = ui::area("escena:" + escena.nombre, ui::reservar(tamano));
    const ui::Imagen imagen = escena.imagen ? miniatura(*escena.imagen, 480) : ui::Imagen{};
    galeria::pintar_imagen(area.rect, imagen, ui::paleta().panel_alto);
    // No texture has two causes: the scene lists a picture that is not to be had yet, shown as an
    // ellipsis, or it lists none, which is said in words.
    if (imagen.textura == 0) {
        ui::pintar::texto(area.rect.centro(), ui::ancla::centro,
                          escena.imagen ? "…" : i18n::t("estilos-escena-sin-imagen"),
                          ui::letra::nota());
    }
    ui::pintar::borde(area.rect, area.encima ? ui::paleta().texto_suave : ui::paleta().borde,
                      galeria::redondeo);
    if (!area.ayuda(ui::t(escena.imagen ? "estilos-escena-ayuda" : "estilos-abrir-html-ayuda")))
        return;
    // The picture goes before the HTML, in the same order as the help text above. A scene with
    // neither takes the click and does nothing.
    if (escena.imagen) return peticiones_.abrir_en_origen(*escena.imagen);
    if (escena.html) escritorio::abrir_archivo(*escena.html);
}

}  // namespace tovel::app
