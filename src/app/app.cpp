#include "app/app.hpp"

#include "app/actualizar/vistas.hpp"
#include "app/marco/nube_ui.hpp"
#include "base/sellos.hpp"
#include "base/texto.hpp"
#include "plataforma/rutas.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

void anotar_primer_cuadro(const Ruta& raiz, base::Instante inicio) {
    if (!plataforma::variable_de_entorno("TOVEL_TIEMPOS")) return;
    (void)plataforma::anadir_linea(raiz / "tiempos.txt",
                                   fmt::format("{} primer cuadro {:.0f} ms", base::fecha_hora_iso(),
                                               base::segundos_desde(inicio) * 1000));
}

}  // namespace

App::App(Arranque arranque)
    : servicios_(std::move(arranque.config), std::move(arranque.tema)),
      instancia_(std::move(arranque.instancia)),
      estado_vivo_(servicios_.raiz),
      publicar_(servicios_.raiz, arranque.almacen, arranque.publicar, servicios_.trabajos),
      cuentas_(publicar_, servicios_.trabajos),
      cuenta_tienda_(servicios_.ajustes, servicios_.trabajos, arranque.almacen),
      actualizador_(std::move(arranque.actualizar), servicios_.raiz, arranque.inicio,
                    servicios_.ajustes, servicios_.trabajos, servicios_.peticiones),
      proyectos_(servicios_, arranque.almacen),
      editor_(servicios_, publicar_, cuenta_tienda_),
      sin_primer_cuadro_desde_(arranque.inicio) {
    servicios_.peticiones.ir_a_pagina.conectar([this](Pagina pagina) { ir_a(pagina); });
    servicios_.peticiones.abrir_proyecto.conectar(
        [this](const Ruta& archivo) { abrir_proyecto(archivo); });
    instancia_.al_recibir(ui::despertar);
    // Settings and lists that could not be read are told before anything is saved over them.
    std::vector<std::string> avisos;
    for (const auto& aviso : {arranque.aviso_de_ajustes, servicios_.recientes.aviso()}) {
        if (aviso) avisos.push_back(*aviso);
    }
    if (!avisos.empty()) {
        servicios_.mensajes.error(base::unir(avisos, " "));
        proyectos_.mostrar_error(base::unir(avisos, "\n"));
    }
    if (arranque.abrir) abrir_peticion(*arranque.abrir);
}

void App::cuadro() {
    logica();
    if (const auto inicio = std::exchange(sin_primer_cuadro_desde_, {}))
        anotar_primer_cuadro(servicios_.raiz, *inicio);
    if (!editor_.pantalla_completa()) {
        ui::panel("barra", ui::Lado::Arriba,
                  {.margen = ui::Punto{12, 6}, .relleno = ui::paleta().fondo},
                  [&] { barra_superior(); });
    }
    dibujar_pagina();
    dibujar_ventanas();
}

void App::ir_a(Pagina pagina) {
    if (pagina == Pagina::Editor && !servicios_.sesion.abierta()) return;
    if (pagina_ == Pagina::Editor && pagina != Pagina::Editor) editor_.al_dejar();
    pagina_ = pagina;
    ui::repintar();
}

void App::dibujar_pagina() {
    if (pagina_ == Pagina::Editor && !servicios_.sesion.abierta()) ir_a(Pagina::Proyectos);
    switch (pagina_) {
        case Pagina::Proyectos: proyectos_.dibujar(); break;
        case Pagina::Biblioteca: biblioteca_.dibujar(); break;
        case Pagina::Skills: skills_.dibujar(); break;
        case Pagina::Editor: editor_.dibujar(); break;
        case Pagina::Ajustes: ajustes_.dibujar(); break;
        case Pagina::Ayuda: ayuda_.dibujar(); break;
    }
}

void App::dibujar_ventanas() {
    proyectos_.ventanas();

    ia::ventana_de_agente(panel_agente_);

    if (nube_pendiente_ && !ventana_nube(*nube_pendiente_)) nube_pendiente_.reset();

    if (!editor_.pantalla_completa()) actualizaciones::aviso(actualizador_, portada_);
    actualizaciones::ventana_novedades(actualizador_, portada_);
}

void App::al_salir() {
    servicios_.sesion.cerrar();
    instancia_ = {};
    actualizador_.al_salir();
}

}  // namespace tovel::app
