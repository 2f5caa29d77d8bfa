/*
 * Lays out the library page: the folder tree on the left, the chosen file's sheet on the right,
 * and the search, readme, order and grid in the middle. The widgets write straight into the
 * explorer's `consulta`, and the lists are asked for again afterwards, so a choice needs no event
 * to take effect. Folders, files and totals all come from the explorer's remembered results, which
 * keeps a frame cheap.
 */
#include "app/biblioteca/elegir_ui.hpp"
#include "app/biblioteca/pagina.hpp"
#include "app/comun/vistas.hpp"
#include "escritorio/archivos.hpp"

namespace tovel::app {

void PaginaBiblioteca::dibujar() {
    ui::panel("carpetas", ui::Lado::Izquierda, {.tamano = 250, .minimo = 160, .maximo = 520},
              [&] { columna_carpetas(); });
    ui::panel("ficha", ui::Lado::Derecha, {.tamano = 380, .minimo = 240, .maximo = 720}, [&] {
        // Looked up in each frame and not kept, since a new scan may drop the file or move it in
        // memory.
        const ElementoBiblioteca* archivo = explorador_.elegido();
        if (!archivo) return ver_vacio(ui::t("biblioteca-elige"));
        ui::desplazable("ficha", [&] { ficha(*archivo); });
    });
    ui::panel_central({.relleno = ui::paleta().fondo}, [&] { centro(); });
}

void PaginaBiblioteca::columna_carpetas() {
    ui::extremos([] { ui::etiqueta(ui::t("biblioteca-carpetas"), ui::letra::titulo()); },
                 [&] {
                     if (ui::boton({"⟳", "reescanear"}, {.aspecto = ui::Aspecto::Plano})
                             .ayuda(ui::t("biblioteca-reescanear"))) {
                         biblioteca_.reescanear();
                     }
                 });
    // A reference to the query's own field: emptying it below is what brings back the files of all
    // folders.
    auto& elegida = explorador_.consulta.carpeta;
    if (ui::renglon(ui::t("biblioteca-todo", {{"n", biblioteca_.indice().elementos.size()}}),
                    !elegida)) {
        elegida.reset();
    }
    ui::desplazable("arbol", [&] {
        const auto& carpetas = explorador_.carpetas();
        // Rows are asked for by index and share one height, so a row that draws taller would not
        // fit its place.
        ui::lista_virtual(carpetas.size(), ui::alto_de_control(),
                          [&](size_t i) { fila_carpeta(carpetas[i]); });
    });
}

void PaginaBiblioteca::fila_carpeta(const ExploradorBiblioteca::Carpeta& carpeta) {
    const std::string& etiqueta = carpeta.etiqueta;
    // Each level moves the arrow 12 to the right, so a folder at level 2 has its arrow from 24 to
    // 46. The space is kept even without an arrow, which lines up the names of one level.
    const ui::Rect flecha =
        ui::Rect::en(ui::disponible().min + ui::Punto{12 * static_cast<float>(carpeta.nivel), 0},
                     {22, ui::alto_de_control()});
    // Before the row, which would otherwise take the pointer from it.
    ui::Respuesta plegar;
    // This button has no text of its own: the arrow is painted after the row, so that the row's
    // background does not cover it.
    if (carpeta.con_hijas) {
        ui::dentro_de(flecha, [&] {
            plegar = ui::boton(
                {"", "plegar_carpeta"},
                {.aspecto = ui::Aspecto::Plano, .ancho = ui::todo, .alto = flecha.alto()});
        });
    }
    // The row gets an empty text and the whole label beside it, since two folders may share the
    // last part of their names. The visible name is painted further down.
    const ui::Respuesta fila =
        ui::renglon({"", etiqueta}, explorador_.consulta.carpeta == etiqueta);
    if (carpeta.con_hijas) {
        ui::pintar::texto(flecha.centro(), ui::ancla::centro, carpeta.abierta ? "▾" : "▸",
                          plegar.encima ? ui::letra::normal() : ui::letra::suave());
    }
    // Choosing a folder opens it; only its arrow closes it.
    if (plegar) explorador_.abrir_carpeta(etiqueta, !carpeta.abierta);
    if (fila) {
        explorador_.consulta.carpeta = etiqueta;
        if (carpeta.con_hijas) explorador_.abrir_carpeta(etiqueta, true);
    }

    // The count is painted before the name because its left edge sets how much width the name may
    // take.
    const ui::Rect cuenta =
        ui::pintar::texto(fila.rect.lugar(ui::ancla::derecha) - ui::Punto{8, 0}, ui::ancla::derecha,
                          std::to_string(carpeta.archivos), ui::letra::nota());
    // Shows the last part of the label: "a/b" gives "b". Without a slash `rfind` returns `npos`,
    // and adding 1 wraps to 0, which keeps the whole label.
    ui::pintar::texto(flecha.lugar(ui::ancla::derecha), ui::ancla::izquierda,
                      ui::texto_que_cabe(etiqueta.substr(etiqueta.rfind('/') + 1), {},
                                         cuenta.min.x - flecha.max.x - 6));
}

void PaginaBiblioteca::centro() {
    barra_busqueda();
    // A readme is returned only when a folder is chosen and the index lists one for it, so the
    // dereference and the `at` below both hold.
    if (const std::string* readme = explorador_.readme()) {
        const std::string& carpeta = *explorador_.consulta.carpeta;
        const Ruta donde = biblioteca_.indice().readmes.at(carpeta).parent_path();
        // The folder is part of the identity, so that opening one folder's readme does not open
        // the next one's.
        ui::con_id(carpeta, [&] {
            ui::plegable(ui::t("biblioteca-readme"), false, [&] {
                ui::desplazable("readme", {.alto_maximo = 260},
                                [&] { ver_markdown(*readme, donde, &miniaturas_); });
            });
        });
    }
    barra_orden();

    // Asked for after both bars have been drawn, so that a new search, filter or order already
    // counts in this frame.
    const auto& archivos = explorador_.vista().archivos;
    // During a scan an empty list may just mean that the answer is not in yet, so the message
    // waits for the end.
    if (archivos.empty() && !biblioteca_.escaneando()) {
        const auto [clave, ruta] = biblioteca_.vacio();
        return ver_vacio(ui::t(clave, {{"ruta", ruta}}));
    }
    const auto lado = static_cast<float>(lado_tarjeta_);
    ui::desplazable("tarjetas", [&] {
        // A cell is 24 taller than it is wide: 150 by 174 at the starting size.
        ui::cuadricula(archivos.size(), {lado, lado + 24}, 1,
                       [&](size_t i) { tarjeta(*archivos[i]); });
    });
}

void PaginaBiblioteca::barra_busqueda() {
    ui::extremos(
        [&] {
            ui::campo_texto("buscar", explorador_.consulta.busqueda,
                            {.pista = i18n::t("biblioteca-buscar")});
        },
        [&] {
            ui::casilla(ui::t("biblioteca-fondo-claro"), fondo_claro_);
            ui::deslizador("lado_tarjeta", lado_tarjeta_,
                           {.minimo = 80, .maximo = 320, .ancho = 170})
                .ayuda(ui::t("biblioteca-tamano"));
        });
    ui::fila_envuelta({.separacion = 2}, [&] {
        // The keys must follow the order of `FiltroTipo`, because `pestanas_de` turns their
        // position into the value: the third key, at 2, selects `Svg`.
        pestanas_de(
            explorador_.consulta.tipo,
            {"biblioteca-filtro-medios", "biblioteca-filtro-imagenes", "biblioteca-filtro-svg",
             "biblioteca-filtro-video", "biblioteca-filtro-audio", "biblioteca-filtro-todo"});
    });
}

void PaginaBiblioteca::barra_orden() {
    const IndiceBiblioteca& indice = biblioteca_.indice();
    const auto resumen = [&] {
        // Only while there is nothing to show yet. A later scan leaves the former totals up until
        // its index arrives.
        if (biblioteca_.escaneando() && indice.elementos.empty())
            return ui::t("biblioteca-escaneando");
        const auto& [archivos, bytes] = explorador_.vista();
        return ui::t("biblioteca-resumen",
                     {{"archivos", i18n::t("biblioteca-archivos", {{"n", archivos.size()}})},
                      {"tam", escritorio::texto_tamano(bytes)},
                      {"ms", indice.ms}});
    };
    ui::separador();
    ui::fila({.separacion = 2}, [&] {
        ui::etiqueta(ui::t("biblioteca-ordenar"), ui::letra::nota());
        ui::espacio(4);
        // As with the filters, the position of a key is its value in `OrdenBiblioteca`.
        pestanas_de(explorador_.consulta.orden,
                    {"biblioteca-orden-carpeta", "biblioteca-orden-nombre", "biblioteca-orden-tipo",
                     "biblioteca-orden-peso", "biblioteca-orden-fecha"},
                    true);
        ui::a_la_derecha([&] { ui::etiqueta_corta(resumen(), ui::letra::nota()); });
    });
}

}  // namespace tovel::app
