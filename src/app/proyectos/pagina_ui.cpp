/*
 * Draws the home page from the state kept in `Partes`: a details panel on the right, and a central
 * area with a remote source, the project list or the welcome. Buttons do no work of their own
 * here, but hand it to `Peticiones`, `ListaProyectos` or `Creacion`. The choice between list and
 * welcome comes from `vacia_`, which `logica` updates, so `logica` should run before `dibujar` for
 * the two to agree.
 */
#include "app/comun/vistas.hpp"
#include "app/proyectos/pagina.hpp"
#include "app/proyectos/partes.hpp"
#include "app/proyectos/remotas/vistas.hpp"
#include "app/proyectos/vistas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app {
namespace {

// `opciones` is taken by value because `activo` is overwritten: the button is disabled while an
// import runs. `importando_del_motor` must have been assigned by then, which the page's
// constructor does.
void boton_importar(const Peticiones& peticiones, ui::OpcionesDeBoton opciones) {
    opciones.activo = !peticiones.importando_del_motor();
    if (ui::boton(ui::t("editor-importar-motor"), opciones)
            .ayuda(ui::t("editor-importar-motor-ayuda-corta"))) {
        peticiones.importar_del_motor();
    }
}

}  // namespace

void PaginaProyectos::dibujar() {
    partes_->en_curso.releer(servicios_.raiz);
    // Drawing is what rereads the work in progress, so the page asks to be drawn again: after .5
    // while there is some, and after 3 when there is none.
    ui::repintar_en(partes_->en_curso.vacio() ? 3 : .5);
    // With no project to choose, the welcome has the page to itself.
    if (!vacia_ || partes_->lista.seleccionado()) {
        // A selection is enough to show the panel even with an empty list, since `mostrar_carpeta`
        // can select a folder that is not listed yet.
        ui::panel("detalle_del_proyecto", ui::Lado::Derecha,
                  {.tamano = 420, .minimo = 260, .maximo = 720, .margen = ui::Punto{18, 16}},
                  [&] { panel_derecho(); });
    }
    ui::panel_central({.margen = ui::Punto{20, 14}, .relleno = ui::paleta().fondo},
                      [&] { area_central(); });
}

void PaginaProyectos::panel_derecho() {
    const proyectos::EntradaProyecto* entrada = partes_->lista.seleccionado();
    if (!entrada) return ver_vacio(ui::t("proyectos-elige"));
    ui::desplazable("detalle", [&] {
        proyectos::detalle_proyecto(partes_->locales, *entrada, partes_->pedidos,
                                    servicios_.adjuntos, servicios_.modo_ia.activo());
    });
}

void PaginaProyectos::area_central() {
    ui::extremos([&] { remotas::pestanas_de_fuentes(partes_->remotas, partes_->editor_de_fuente); },
                 [&] {
                     if (!vacia_) abrir_e_importar();
                 });
    ui::separador();
    ui::espacio(6);
    // Drawn before the choice of view, so that a running import is seen both over a remote source
    // and over the list.
    if (partes_->importacion.en_curso()) proyectos::aviso_en_marcha(ui::t("editor-importando"));
    // A chosen source takes the rest of the area: the continue card, the list's header and its
    // notices are left out.
    if (const fuentes::Fuente* fuente = partes_->remotas.elegida())
        return remotas::ver_fuente(partes_->remotas, partes_->editor_de_fuente, *fuente);

    continuar();
    if (!vacia_) cabecera_lista();
    // Comes before the return for the welcome, so that an error or a deletion under way shows
    // there too.
    avisos();
    if (vacia_) return bienvenida();
    ui::espacio(6);
    ui::desplazable("proyectos", [&] {
        proyectos::cuerpo_lista(partes_->locales, servicios_.config.proyectos_lista);
    });
}

void PaginaProyectos::abrir_e_importar() {
    const ui::OpcionesDeBoton discreto{.aspecto = ui::Aspecto::Plano, .letra = ui::letra::suave()};
    boton_importar(servicios_.peticiones, discreto);
    if (ui::boton(ui::t("editor-abrir-proyecto"), discreto))
        dialogo_abrir_proyecto(servicios_.peticiones, servicios_.config.carpeta_proyectos);
}

void PaginaProyectos::continuar() {
    const proyectos::EntradaProyecto* ultimo = partes_->lista.para_continuar();
    // With nothing to continue, not even the space under the card is added.
    if (!ultimo) return;
    const ui::Color acento = ui::paleta().acento;
    const ui::OpcionesDeTarjeta aspecto{.margen = 10,
                                        .relleno = ui::mezcla(ui::paleta().fondo, acento, .12F),
                                        .borde = ui::atenuado(acento, .35F),
                                        .pulsable = true};
    const auto contenido = [&] {
        ui::fila({.alto = 54, .separacion = 14}, [&] {
            proyectos::pintar_portada(servicios_.graficos.miniaturas, *ultimo,
                                      ui::reservar({96, 54}));
            ui::columna({.separacion = 4}, [&] {
                ui::etiqueta_corta(i18n::t("proyectos-continuar", {{"nombre", ultimo->nombre}}),
                                   ui::letra::fuerte().de(16));
                ui::etiqueta_corta(proyectos::texto_meta(*ultimo), ui::letra::nota());
            });
        });
    };
    const ui::Respuesta tarjeta = ui::tarjeta("proyectos-continuar", aspecto, contenido);
    if (tarjeta.encima) ui::poner_cursor(ui::Cursor::Mano);
    // The click is acted on after the card is drawn, because `contenido` reads `*ultimo` and
    // opening works on the list it came from.
    if (tarjeta) partes_->lista.abrir(ultimo->carpeta);
    ui::espacio(8);
}

void PaginaProyectos::cabecera_lista() {
    proyectos::ListaProyectos& lista = partes_->lista;
    ui::extremos(
        [&] {
            if (ui::boton(ui::t("proyectos-nuevo-proyecto"), {.aspecto = ui::Aspecto::Principal}))
                partes_->creacion.empezar();
            ui::campo_texto("buscar_proyecto", lista.busqueda,
                            {.pista = i18n::t("proyectos-buscar"), .ancho = 240});
            if (ui::boton({"⟳", "volver_a_buscar"}).ayuda(ui::t("proyectos-volver-a-buscar")))
                lista.buscar_proyectos();
            // "Searching" appears only while there is nothing to count. With 12 projects listed, a
            // new scan keeps showing the 12.
            ui::etiqueta(lista.buscando() && lista.proyectos().empty()
                             ? ui::t("proyectos-buscando")
                             : ui::t("proyectos-cuantos",
                                     {{"n", lista.proyectos().size()},
                                      {"carpeta", servicios_.config.carpeta_proyectos}}),
                         ui::letra::nota());
        },
        [&] {
            // The selector edits a local copy, and a change goes through `ajustes.poner` instead
            // of being written into the configuration from here.
            bool lista_ = servicios_.config.proyectos_lista;
            if (selector_de_vista(lista_, "proyectos-ver-lista", "proyectos-ver-tarjetas"))
                servicios_.ajustes.poner(&escritorio::Config::proyectos_lista, lista_);
        });
}

void PaginaProyectos::avisos() {
    // The notice lasts for as long as `moviendo` holds a folder.
    if (const auto& carpeta = partes_->eliminacion.moviendo()) {
        proyectos::aviso_en_marcha(ui::t("proyectos-eliminar-moviendo",
                                         {{"nombre", proyectos::nombre_carpeta(*carpeta)}}));
    }
    proyectos::aviso_error(partes_->lista.mensaje);
}

void PaginaProyectos::bienvenida() {
    const ui::OpcionesDeBoton grande{.ancho = 180, .alto = 38};
    // Leaves 24 % of the available height above the logo, rounded to a whole number: 500 gives
    // 120.
    ui::espacio(std::round(ui::disponible().alto() * .24F));
    ui::columna({.centrada = true}, [&] {
        ui::imagen(servicios_.graficos.logo(), {88, 88});
        ui::espacio(14);
        ui::etiqueta(ui::t("editor-vacio"), ui::letra::fuerte().de(24));
        ui::etiqueta(ui::t("editor-vacio-arrastrar", {{"extension", proyecto::extension_proyecto}}),
                     ui::letra::suave());
    });
    ui::espacio(20);
    ui::fila({.separacion = 10, .centrada = true}, [&] {
        // The dialog gets an empty folder here, unlike in `abrir_e_importar`, which passes the
        // projects folder.
        if (ui::boton(ui::t("editor-abrir-proyecto"), grande))
            dialogo_abrir_proyecto(servicios_.peticiones, {});
        // Copied from `grande` so that the three buttons keep one size and only the aspect
        // differs.
        ui::OpcionesDeBoton principal = grande;
        principal.aspecto = ui::Aspecto::Principal;
        if (ui::boton(ui::t("editor-proyecto-nuevo"), principal)) partes_->creacion.empezar();
        boton_importar(servicios_.peticiones, grande);
    });
}

}  // namespace tovel::app
