/*
 * Builds the parts of the home page, connects the application's requests to them, and runs the
 * page's logic and dialogs. Most handlers just forward a request to the member of `Partes` that
 * deals with it. `logica` records whether the page is in view and whether there are projects,
 * which the import error handler and the drawing code read later.
 */
#include "app/proyectos/pagina.hpp"

#include "app/proyectos/partes.hpp"
#include "app/proyectos/remotas/vistas.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app {

// `en_curso` is missing from this list because it is default-initialised; it already exists when
// `locales` receives it.
proyectos::Partes::Partes(Servicios& s, const plataforma::Almacen& almacen)
    : lista(s.config, s.recientes, s.trabajos, s.peticiones),
      eliminacion(lista, s.sesion, s.config, s.raiz, s.trabajos, s.mensajes),
      creacion(lista, s.sesion, s.mensajes, s.ajustes, s.modo_ia, s.cola, s.peticiones),
      pedidos(s.cola, s.mensajes),
      importacion(s.sesion, s.trabajos, s.mensajes, s.peticiones),
      remotas(s.raiz, almacen, lista, s.sesion, s.config, s.trabajos, s.peticiones),
      editor_de_fuente(remotas, almacen, s.trabajos),
      locales{lista, eliminacion, s.cola, en_curso, s.graficos.miniaturas} {}

PaginaProyectos::PaginaProyectos(Servicios& servicios, const plataforma::Almacen& almacen)
    : servicios_(servicios), partes_(std::make_unique<proyectos::Partes>(servicios, almacen)) {
    // The handlers below capture `this`, so the page must still exist whenever one of these
    // requests is made.
    Peticiones& peticiones = servicios.peticiones;
    peticiones.nuevo_proyecto.conectar([this] { partes_->creacion.empezar(); });
    peticiones.adjuntar_a_pedido.conectar([this](const Ruta& ruta) {
        partes_->pedidos.pedido.anadir_rutas({&ruta, 1});
    });
    peticiones.abrir_archivo_suelto.conectar(
        [this](const Ruta& ruta) { abrir_archivo_suelto(ruta); });
    peticiones.subir_toma.conectar([this](const TomaParaSubir& toma) {
        partes_->remotas.subidas().encolar(toma.remoto.fuente, toma.remoto.pieza, toma.titulo,
                                           toma.archivo, toma.remoto.subida);
    });
    peticiones.importar_del_motor.conectar([this] {
        if (const auto carpeta = ui::elegir_carpeta({.titulo = i18n::t("editor-dialogo-motor")}))
            partes_->importacion.empezar(*carpeta);
    });
    // Assigned and not connected, since it is a question with an answer: the import button asks it
    // whether to be active.
    peticiones.importando_del_motor = [this] { return partes_->importacion.en_curso(); };
    partes_->importacion.al_fallar.conectar([this](const std::string& error) {
        if (a_la_vista_) mostrar_error(error);
    });
}

// Defined here because `unique_ptr` needs the complete `Partes` to destroy it, and the header only
// declares it.
PaginaProyectos::~PaginaProyectos() = default;

void PaginaProyectos::logica(bool a_la_vista) {
    proyectos::ListaProyectos& lista = partes_->lista;
    a_la_vista_ = a_la_vista;
    // An empty list counts as "no projects" only once no scan is running. During a scan the
    // previous answer stands, so a first scan does not bring up the welcome early and a rescan
    // does not take it away. One listed project makes it false at once.
    vacia_ = lista.proyectos().empty() && (vacia_ || !lista.buscando());
    if (const auto espera =
            lista.revisar(a_la_vista, ui::entrada().recobra_el_foco, base::Reloj::now()))
        ui::repintar_en(*espera);
}

void PaginaProyectos::ventanas() {
    if (partes_->creacion.formulario)
        proyectos::ventana_nuevo(partes_->creacion, partes_->remotas.piezas_para_grabar());
    remotas::ventana_fuente(partes_->editor_de_fuente);
    proyectos::dialogo_eliminar(partes_->eliminacion);
}

void PaginaProyectos::abrir_carpeta(const Ruta& carpeta) {
    partes_->lista.abrir(carpeta);
}

void PaginaProyectos::mostrar_carpeta(const Ruta& carpeta) {
    partes_->lista.seleccionar(carpeta);
    partes_->lista.buscar_proyectos();
}

void PaginaProyectos::abrir_archivo_suelto(const Ruta& archivo) {
    if (!escritorio::es_video(archivo) && !escritorio::es_audio(archivo))
        return escritorio::abrir_archivo(archivo);
    servicios_.peticiones.ir_a_pagina(Pagina::Proyectos);
    partes_->creacion.empezar_con(archivo);
}

bool PaginaProyectos::soltar_archivos(const std::vector<Ruta>& rutas) {
    // Without an open form nothing is taken, and false tells the caller so.
    auto& formulario = partes_->creacion.formulario;
    if (formulario) formulario->soltar(rutas);
    return formulario.has_value();
}

// The text goes to the view being shown: the chosen remote source if there is one, otherwise the
// project list.
void PaginaProyectos::mostrar_error(std::string texto) {
    (partes_->remotas.elegida() ? partes_->remotas.mensaje : partes_->lista.mensaje) =
        std::move(texto);
}

}  // namespace tovel::app
