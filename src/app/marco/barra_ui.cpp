/*
 * Draws the window's top bar as a single row. Each control is drawn and its click answered in the
 * same expression, so there is no separate step for events. barra_superior() lays out the row and
 * calls pestanas() and estado_de_la_barra() from inside it, so their controls fall into its
 * layout. Clicks go to ir_a(), to the updater or to servicios_.peticiones.
 */
#include "app/app.hpp"
#include "app/comun/vistas.hpp"
#include "base/acortar.hpp"
#include "base/version.hpp"
#include "escritorio/enlaces.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app {
namespace {

// Pending notes and the one under way count alike: two Pendiente and one EnCurso give n = 3 in
// amber, while a queue holding neither shows 0 in green.
void cuenta_de_la_cola(const cola::Cola& cola) {
    const auto n = std::ranges::count_if(cola.notas(), [](const cola::NotaCola& nota) {
        return nota.estado == cola::EstadoNota::Pendiente ||
               nota.estado == cola::EstadoNota::EnCurso;
    });
    if (ui::enlace(ui::t("app-cola-pendientes", {{"n", n}}),
                   {.color = n == 0 ? ui::verde() : ui::ambar()})
            .ayuda(ui::t("app-cola-ayuda", {{"ruta", cola.ruta()}}))) {
        escritorio::mostrar_en_carpeta(cola.ruta());
    }
}

}  // namespace

void App::barra_superior() {
    ui::fila([&] {
        ui::imagen(servicios_.graficos.logo(), {22, 22});
        ui::etiqueta("tovel", ui::letra::fuerte().en(ui::estilo().oscuro ? ui::rgba(255, 138, 61)
                                                                         : ui::paleta().acento));
        if (ui::enlace({fmt::format("v{}", base::version()), "version"},
                       ui::letra::pequena().en(ui::gris()))
                .ayuda(ui::t("novedades-ayuda"))) {
            actualizador_.abrir_novedades();
        }
        ui::separador();
        ui::fila({.separacion = 2}, [&] { pestanas(); });
        ui::separador();
        if (boton_con_ayuda("app-nuevo")) servicios_.peticiones.nuevo_proyecto();
        // The page is tested before the button, so in the editor the button is not even drawn
        // unless modo_ia is active.
        if ((pagina_ != Pagina::Editor || servicios_.modo_ia.activo()) &&
            boton_con_ayuda("app-conectar-agente")) {
            servicios_.peticiones.conectar_agente();
        }
        ui::a_la_derecha([&] { estado_de_la_barra(); });
    });
}

void App::pestanas() {
    const auto pestana = [&](Pagina pagina, const ui::Rotulo& texto, const ui::Rotulo& ayuda = {}) {
        if (ui::pestana(texto, pagina_ == pagina).ayuda(ayuda)) ir_a(pagina);
    };
    pestana(Pagina::Proyectos, ui::t("app-pestana-proyectos"));
    // The editor has a tab only while a project is open. Its name is shortened to the limit of 28,
    // so the full path goes into the help text.
    if (const Sesion& sesion = servicios_.sesion; sesion.abierta()) {
        const std::string nombre = base::acortar(proyecto::nombre_desde_archivo(sesion.ruta()), 28);
        pestana(Pagina::Editor, ui::t("app-pestana-editor-de", {{"nombre", nombre}}),
                sesion.ruta().string());
    }
    pestana(Pagina::Biblioteca, ui::t("app-pestana-biblioteca"));
    pestana(Pagina::Skills, ui::t("app-pestana-skills"));
    pestana(Pagina::Ajustes, ui::t("app-pestana-ajustes"));
    pestana(Pagina::Ayuda, ui::t("app-pestana-ayuda"));
}

void App::estado_de_la_barra() {
    cuenta_de_la_cola(servicios_.cola);
    // While a message shows, another frame is asked for in half a second, so that its end is seen
    // even when no input arrives.
    if (const std::string breve = servicios_.mensajes.breve(); !breve.empty()) {
        ui::etiqueta(breve, {.color = ui::gris()});
        ui::repintar_en(.5);
    }
    // A focused attachment box wins over the page: with the focus there, the editor shows
    // app-suelta-adjuntar and not app-suelta-importar.
    if (ui::entrada().arrastrando_archivos) {
        ui::etiqueta(ui::t(servicios_.adjuntos.caja_con_foco() ? "app-suelta-adjuntar"
                           : pagina_ == Pagina::Editor         ? "app-suelta-importar"
                                                               : "app-suelta-proyecto"),
                     {.color = ui::azul()});
    }
    // Two sources share one red label. The theme's message comes first, and the queue's error
    // shows only while the theme has none.
    if (const auto& error =
            servicios_.tema.mensaje() ? servicios_.tema.mensaje() : servicios_.cola.error()) {
        ui::etiqueta(*error, {.color = ui::rojo()});
    }
}

}  // namespace tovel::app
