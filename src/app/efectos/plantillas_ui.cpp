/*
 * Draws the template galleries of both tabs and handles their cards. The Effects tab groups its
 * templates under category headings, with an insert button on each card; the Titles tab filters by
 * category and plays the title under the pointer. `atender` gives both kinds of card the same
 * dragging, choosing and double-click, and insertion ends in `insertar`, at the transport's
 * cursor.
 */
#include "app/comun/galeria_ui.hpp"
#include "app/efectos/panel.hpp"
#include "app/linea/catalogo.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "linea/cargas.hpp"

namespace tovel::app {
namespace {

using catalogo::CategoriaPlantilla;
using catalogo::Plantilla;
using enum CategoriaPlantilla;

struct CategoriaDeTitulo {
    CategoriaPlantilla categoria;
    const char* clave;
};

// Serves twice: it gives the order of the filters and defines which categories count as titles in
// `plantillas_de`. A category missing both here and in the list of `lista_plantillas` appears in
// neither tab.
constexpr CategoriaDeTitulo de_titulos[] = {{Titulo, "titulos-cat-titulo"},
                                            {Apertura, "titulos-cat-apertura"},
                                            {TercioInferior, "titulos-cat-tercio-inferior"},
                                            {Subtitulo, "titulos-cat-subtitulo"},
                                            {Llamada, "titulos-cat-llamada"},
                                            {Redes, "titulos-cat-redes"},
                                            {Creditos, "titulos-cat-creditos"}};

// Given to the grid as extra height and to the card as reserved space; the two must agree for the
// button to fit under the picture.
constexpr float alto_de_insertar = 32;

/// Those of a category; with none, every title.
std::vector<const Plantilla*> plantillas_de(const catalogo::CatalogoLocal& catalogo,
                                            std::optional<CategoriaPlantilla> categoria) {
    std::vector<const Plantilla*> halladas;
    for (const Plantilla& una : catalogo.plantillas) {
        const bool es_titulo =
            base::buscar(de_titulos, una.categoria, &CategoriaDeTitulo::categoria) != nullptr;
        // The pointers lead into the catalogue, so the list must not outlive it.
        if (categoria ? una.categoria == categoria : es_titulo) halladas.push_back(&una);
    }
    return halladas;
}

std::string ayuda_de(const Plantilla& plantilla) {
    std::vector<std::string> ids;
    for (const catalogo::Campo& campo : plantilla.campos) ids.push_back(campo.id);
    const auto campos = i18n::t("catalogo-plantilla-ayuda", {{"campos", base::unir(ids, ", ")}});
    // With no description the text would start with a line break, which the trimming removes.
    return std::string(base::recortar_inicio(plantilla.descripcion + '\n' + campos));
}

}  // namespace

void PanelCatalogo::lista_plantillas() {
    for (const auto categoria : {Mencion, Fuente, Herramienta, Comentario, Otra}) {
        const auto lista = plantillas_de(*catalogo_, categoria);
        // Skipped whole, so that no heading stands over an empty grid.
        if (lista.empty()) continue;
        ui::espacio(4);
        ui::etiqueta(catalogo::etiqueta_de(categoria),
                     {.tamano = 11, .color = ui::paleta().texto_suave, .negrita = true});
        ui::con_id(catalogo::etiqueta_de(categoria), [&] {
            galeria::cuadricula(
                lista.size(), 160, [&](size_t i) { tarjeta_de_plantilla(*lista[i]); },
                alto_de_insertar);
        });
    }
}

void PanelCatalogo::tarjeta_de_plantilla(const Plantilla& plantilla) {
    const ui::Respuesta tarjeta = galeria::tarjeta(
        {.id = "plantilla:" + plantilla.id,
         .nombre = plantilla.nombre,
         .detalle = std::string(palabra_de(plantilla.origen)),
         .elegida = efectos_.elegida == plantilla.id,
         .reserva = alto_de_insertar},
        [&](const ui::Rect& rect) {
            galeria::pintar_imagen(rect, vistas_.plantilla(plantilla, rect.ancho()),
                                   ui::paleta().fondo);
        });
    // The help joins all the field ids, so it is built just for the card under the pointer.
    if (tarjeta.encima) tarjeta.ayuda(ayuda_de(plantilla));
    atender(plantilla, tarjeta);

    ui::Rect pie = tarjeta.rect.ampliado(-8);
    // Sets the button's strip inside the card. With the card's bottom at 200, shrinking by 8 puts
    // the strip's bottom at 192, and its top goes to 200 - 32 - 2 = 166, which leaves 26 for the
    // button.
    pie.min.y = tarjeta.rect.max.y - alto_de_insertar - 2;
    ui::dentro_de(pie, [&] {
        if (ui::boton(ui::t("catalogo-insertar"),
                      {.pequeno = true, .ancho = ui::todo, .alto = pie.alto()})) {
            insertar(plantilla);
        }
    });
}

void PanelCatalogo::categorias_titulos() {
    if (galeria::filtro(ui::t("titulos-todos"), !categoria_titulos_)) categoria_titulos_.reset();
    for (const auto& [categoria, clave] : de_titulos) {
        // Offers a filter only if the catalogue has a template for it.
        if (!base::buscar(catalogo_->plantillas, categoria, &Plantilla::categoria)) continue;
        if (galeria::filtro(ui::t(clave), categoria_titulos_ == categoria))
            categoria_titulos_ = categoria;
    }
}

void PanelCatalogo::lista_titulos() {
    const auto lista = plantillas_de(*catalogo_, categoria_titulos_);
    const double ahora = ui::entrada().tiempo;
    // Takes the last hover and clears it, so if the pointer is on no card this time the next hover
    // starts from the beginning.
    const auto anterior = std::exchange(titulo_bajo_puntero_, std::nullopt);
    galeria::cuadricula(lista.size(), 112, [&](size_t i) {
        const Plantilla& titulo = *lista[i];
        std::optional<double> t;
        if (ui::puntero_en(ui::disponible())) {
            titulo_bajo_puntero_ = titulo.id;
            // A hover that moves to another title restarts the clock; staying on the same one lets
            // it run on.
            if (anterior != titulo.id) inicio_puntero_ = ahora;
            // Left empty for the other cards, which makes `vistas_` give them a still.
            t = tiempo_de_vista(ahora - inicio_puntero_, titulo.duracion);
        }
        const ui::Respuesta tarjeta = galeria::tarjeta(
            {.id = "titulo:" + titulo.id,
             .nombre = titulo.nombre,
             .elegida = efectos_.elegida == titulo.id,
             .compacta = true},
            [&](const ui::Rect& rect) {
                galeria::pintar_imagen(rect, vistas_.plantilla(titulo, rect.ancho(), t),
                                       ui::paleta().fondo);
            });
        atender(titulo, tarjeta.ayuda(titulo.descripcion));
    });
}

void PanelCatalogo::atender(const Plantilla& plantilla, const ui::Respuesta& tarjeta) {
    // The drag carries the id and not the template, which belongs to a catalogue that may be
    // replaced before the drop.
    ui::arrastrar(tarjeta, linea::ArrastrePlantilla{plantilla.id}, plantilla.nombre);
    if (tarjeta.clic) efectos_.elegida = plantilla.id;
    if (tarjeta.doble_clic) insertar(plantilla);
}

void PanelCatalogo::insertar(const Plantilla& plantilla) {
    insertar_plantilla(sesion_, mensajes_, peticiones_, plantilla, transporte_.cursor());
}

}  // namespace tovel::app
