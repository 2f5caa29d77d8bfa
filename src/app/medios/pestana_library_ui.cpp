/*
 * Draws the Library tab and turns what the user does in it into calls on `library_`, `escucha_`
 * and `peticiones_`. `dibujar` sets out the search box, the filters, the listening bar and the
 * grid, where `celda` draws each tile and hangs `menu` on it. A tile and its menu both open a file
 * through `ver`, whose request comes back to the handler connected in the constructor and stops
 * the listening. The sheet window edits `library_.ficha` in place and is drawn for as long as that
 * holds a value.
 */
#include "app/biblioteca/elegir_ui.hpp"
#include "app/comun/vistas.hpp"
#include "app/medios/celda_ui.hpp"
#include "app/medios/pestana_library.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "linea/cargas.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {
namespace {

// Name on the first line, folder and size on the second; tags and description add a line each only
// when there are some, so a plain file leaves no blank lines.
std::string ayuda_de(const BibliotecaDelEditor::Elemento& elemento) {
    const auto& [archivo, datos] = elemento;
    std::string texto = fmt::format("{}\n{} · {}", archivo->nombre, archivo->carpeta,
                                    escritorio::texto_tamano(archivo->sello.bytes));
    if (!datos.etiquetas.empty()) {
        texto += "\n" + i18n::t("editor-library-etiquetas",
                                {{"etiquetas", base::unir(datos.etiquetas, ", ")}});
    }
    if (!datos.descripcion.empty()) texto += "\n" + datos.descripcion;
    return texto;
}

std::vector<AudioDeBiblioteca> audios_de(const IndiceBiblioteca& indice) {
    std::vector<AudioDeBiblioteca> audios;
    for (const ElementoBiblioteca& archivo : indice.elementos) {
        if (archivo.tipo == TipoArchivo::Audio)
            audios.push_back({archivo.ruta, archivo.nombre, archivo.texto_busqueda});
    }
    return audios;
}

}  // namespace

PestanaLibrary::PestanaLibrary(const Biblioteca& biblioteca, Sesion& sesion, Transporte& transporte,
                               Trabajos& trabajos, Mensajes& mensajes, Peticiones& peticiones,
                               Miniaturas& miniaturas)
    : peticiones_(peticiones),
      miniaturas_(miniaturas),
      library_(biblioteca, sesion, mensajes),
      sondeos_(trabajos),
      escucha_(transporte, mensajes) {
    // The handler keeps `this`, so the tab has to stay at one address for as long as the signal
    // can fire.
    peticiones.abrir_en_origen.conectar([this](const Ruta&) { escucha_.detener(); });
    // Reads the index at the time of the call, so the answer follows the latest scan that was
    // taken in. The library is held by reference and has to outlive this callback.
    peticiones.audios_de_biblioteca = [&biblioteca] { return audios_de(biblioteca.indice()); };
}

void PestanaLibrary::logica() {
    escucha_.revisar();
    // Asked after `revisar`, so that a listening which that call ends asks for no more repaints.
    // While one goes on, the timed repaint brings the check round again without waiting for the
    // user's input.
    if (escucha_.archivo()) ui::repintar_en(.25);
}

void PestanaLibrary::dibujar() {
    ui::campo_texto("buscar_en_library", library_.busqueda,
                    {.pista = i18n::t("editor-library-buscar")});
    ui::fila_envuelta({.separacion = 0}, [&] {
        pestanas_de(library_.filtro,
                    {"editor-library-todo", "editor-library-video", "editor-library-audio",
                     "editor-library-imagen", "editor-library-favoritas"},
                    true);
    });
    if (const Ruta* archivo = escucha_.archivo()) barra_de_escucha(*archivo);
    ui::etiqueta(ui::t("editor-library-ayuda"), ui::letra::nota());
    ui::separador();

    // Comes before the list is taken, because `elementos` is bound by reference and used until the
    // grid is drawn.
    library_.revisar_musica(ui::entrada().tiempo);
    const auto& elementos = library_.elementos();
    if (elementos.empty()) {
        const auto [clave, ruta] = library_.vacio();
        ver_vacio(ui::t(clave, {{"ruta", ruta}}));
    } else {
        cuadricula_de_medios(elementos.size(), [&](size_t i) { celda(elementos[i]); });
    }
    // Tested after the tiles, whose menu can open a sheet, so that a new one need not wait for the
    // next frame.
    if (library_.ficha) ventana_de_ficha();
}

void PestanaLibrary::barra_de_escucha(const Ruta& archivo) {
    // The label is built before the button can call `detener`; `archivo` refers to the file that
    // `escucha_` holds and is not read after that.
    const ui::Rotulo rotulo =
        ui::t("editor-library-escuchando", {{"nombre", archivo.filename().string()}});
    ui::extremos([&] { ui::etiqueta_corta(rotulo, {.color = ui::paleta().acento}); },
                 [&] {
                     if (ui::boton(ui::t("editor-library-detener"), {.pequeno = true}))
                         escucha_.detener();
                 });
}

void PestanaLibrary::celda(const BibliotecaDelEditor::Elemento& elemento) {
    const ElementoBiblioteca& archivo = *elemento.archivo;
    // The duration can be missing: the tile then shows an empty text, and the drag carries the
    // missing value on to wherever it is dropped.
    const auto [tipo, duracion] = sondeos_.de(archivo);
    const TarjetaMedio tarjeta{
        .ruta = archivo.ruta,
        .nombre = (elemento.datos.favorita ? "★ " : "") + archivo.nombre,
        .duracion = duracion ? linea::formatear_tiempo(*duracion, 1, false) : "",
        .tipo = tipo,
        .sello = archivo.sello};
    const ui::Respuesta area =
        celda_de_medio(tarjeta, archivo.ruta == library_.elegido, miniaturas_);
    // The text is put together only for the tile under the pointer, which spares the formatting
    // for all the others in the grid.
    if (area.encima) area.ayuda(ayuda_de(elemento));
    ui::arrastrar(area, linea::ArrastreArchivo{archivo.ruta, tipo, duracion}, archivo.nombre);
    if (area.clic) library_.elegido = archivo.ruta;
    if (area.doble_clic) ver(archivo.ruta);
    area.menu([&] { menu(elemento); });
}

void PestanaLibrary::menu(const BibliotecaDelEditor::Elemento& elemento) {
    const ElementoBiblioteca& archivo = *elemento.archivo;
    const Ruta& ruta = archivo.ruta;
    if (ui::opcion(ui::t("origen-abrir"))) ver(ruta);
    if (ui::opcion(ui::t("editor-medio-al-final"))) library_.anadir_al_final(ruta);
    if (ui::opcion(ui::t("editor-library-a-medios"))) library_.anadir_a_medios(ruta);
    // The order matters: `ui::opcion` draws the entry as it is called, so a file that cannot be
    // played must fail the first test for the entry to stay out of the menu.
    if (archivo.se_reproduce() && ui::opcion(ui::t("editor-library-escuchar")))
        escucha_.escuchar(ruta);
    // Favourite and sheet are offered only when the index and `catalogo::es_audio` both take the
    // file for audio; for a video the menu goes straight on to the folder entries.
    if (archivo.tipo == TipoArchivo::Audio && catalogo::es_audio(ruta)) {
        ui::separador();
        const bool favorita = elemento.datos.favorita;
        // The label tells what the click will do, not how things stand: a favourite offers to be
        // removed, and the value passed on is the opposite of the present one.
        if (ui::opcion(ui::t(favorita ? "editor-library-quitar-favorita"
                                      : "editor-library-marcar-favorita"))) {
            library_.poner_favorita(ruta, !favorita);
        }
        if (ui::opcion(ui::t("editor-library-editar-ficha"))
                .ayuda(ui::t("editor-library-editar-ficha-ayuda"))) {
            library_.abrir_ficha(ruta);
        }
    }
    ui::separador();
    if (ui::opcion(ui::t("editor-medio-mostrar-carpeta"))) escritorio::mostrar_en_carpeta(ruta);
    // A path may hold bytes that are not valid UTF-8, so it is cleaned before it becomes clipboard
    // text.
    if (ui::opcion(ui::t("editor-medio-copiar-ruta")))
        ui::copiar_texto(base::sanear_utf8(ruta.string()));
}

// The file becomes the chosen one before the request goes out, so whoever handles the request
// already finds the new choice.
void PestanaLibrary::ver(const Ruta& ruta) {
    library_.elegido = ruta;
    peticiones_.abrir_en_origen(ruta);
}

// Needs `library_.ficha` to hold a value, as it is dereferenced without a test; `dibujar` checks
// that before the call.
void PestanaLibrary::ventana_de_ficha() {
    FichaCancion& ficha = *library_.ficha;
    const ui::Rotulo titulo =
        ui::t("editor-ficha-titulo", {{"nombre", ficha.ruta.stem().string()}});
    // The buttons only leave a mark here. `ficha` refers into `library_.ficha`, so resetting that
    // inside the window's body would pull the sheet from under the code that is still drawing it.
    bool guardar = false;
    bool cancelar = false;
    const bool abierta = ui::ventana(titulo, {.ancho = 380}, [&] {
        campos_de_ficha(ficha);
        ui::espacio(6);
        ui::fila([&] {
            guardar =
                ui::boton(ui::t("editor-ficha-guardar"), {.aspecto = ui::Aspecto::Principal}).clic;
            cancelar = ui::boton(ui::t("editor-cancelar")).clic;
        });
    });
    if (guardar) library_.guardar_ficha();
    // Closing the window counts as cancelling: what was typed goes with the sheet. After a save
    // with the window still open, nothing is reset here, and the sheet's fate is left to
    // `guardar_ficha`.
    if (cancelar || !abierta) library_.ficha.reset();
}

void PestanaLibrary::campos_de_ficha(FichaCancion& ficha) {
    ui::casilla(ui::t("editor-ficha-favorita"), ficha.favorita);
    ui::espacio(4);
    ui::etiqueta(ui::t("editor-ficha-etiquetas"));
    ui::campo_texto("etiquetas", ficha.etiquetas,
                    {.pista = i18n::t("editor-ficha-etiquetas-pista")});
    // The list is kept in a local for the whole loop, so adding a tag to the sheet does not change
    // what is being walked.
    if (const auto sugerencias = library_.sugerencias(); !sugerencias.empty()) {
        ui::fila_envuelta({.separacion = 4}, [&] {
            for (const auto& [etiqueta, puesta] : sugerencias) {
                const ui::Rotulo rotulo{"+ " + etiqueta};
                // The same options serve to measure and to draw, so the gap reserved for a tag in
                // use is as large as its button and the others stay where they are.
                const ui::OpcionesDeBoton pequeno{.pequeno = true};
                // A tag that the sheet has keeps its place empty.
                if (puesta)
                    ui::reservar(ui::tamano_de_boton(rotulo, pequeno));
                else if (ui::boton(rotulo, pequeno))
                    ficha.anadir_etiqueta(etiqueta);
            }
        });
    }
    ui::espacio(4);
    ui::etiqueta(ui::t("editor-ficha-descripcion"));
    ui::campo_texto("descripcion", ficha.descripcion,
                    {.pista = i18n::t("editor-ficha-descripcion-pista"), .lineas = 3});
}

}  // namespace tovel::app
