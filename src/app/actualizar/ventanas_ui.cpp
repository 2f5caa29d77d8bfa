/*
 * Draws the update notice in the bottom right corner and the window that tells what a new version
 * brought. `aviso` decides whether there is something to show, copies the state and lets `Aviso`
 * pick one page by phase: offer, download, result or error. The buttons act on `Actualizador`, and
 * the next frame draws what came of it. The news window stays open until its content is reset.
 */
#include "actualizar/textos.hpp"
#include "app/actualizar/vistas.hpp"
#include "app/comun/vistas.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app::actualizaciones {
namespace {

using Estado = EstadoActualizacion;
using escritorio::texto_tamano;

bool boton_principal(std::string_view clave) {
    return ui::boton(ui::t(clave), {.aspecto = ui::Aspecto::Principal}).clic;
}

/// One frame of the notice. It draws from a copy of the state, which its own buttons replace.
struct Aviso {
    Actualizador& actualizador;
    Portada& portada;
    // `nueva` and `lista` take references into this copy, so they can go on drawing after a button
    // has changed the real state.
    const Estado estado;
    float alto_de_portada, alto_de_notas;

    // Hides the notice and leaves the state alone, so the link in the settings can show the same
    // offer or result again.
    void mas_tarde(std::string_view clave) const {
        if (ui::boton(ui::t(clave))) actualizador.mostrar_aviso = false;
    }

    void notas(const actualizar::Actualizacion& oferta) const {
        // Refers to the flag in `Actualizador`, because an `Aviso` lasts one frame and could not
        // remember whether the notes are open.
        bool& abiertas = actualizador.ver_notas;
        ui::fila({.separacion = 14}, [&] {
            if (ui::enlace(ui::t(abiertas ? "actualizar-ocultar-notas" : "actualizar-ver-notas"),
                           ui::letra::pequena())) {
                abiertas = !abiertas;
            }
            if (const std::string pagina = oferta.pagina();
                !pagina.empty() &&
                ui::enlace(ui::t("actualizar-pagina"), ui::letra::pequena()).ayuda(pagina)) {
                escritorio::abrir_url(pagina);
            }
        });
        // Read after the link, so a click opens or closes the notes in the same frame.
        if (!abiertas) return;
        ui::desplazable("notas", {.alto_maximo = alto_de_notas}, [&] {
            const std::string texto = oferta.que_trae();
            ui::etiqueta(texto.empty() ? ui::t("actualizar-sin-notas") : texto,
                         ui::letra::pequena());
        });
    }

    void nueva(const actualizar::Actualizacion& oferta) const {
        portada.dibujar(alto_de_portada, ui::t("portada-nueva"), estado.version,
                        i18n::t("actualizar-aviso-datos",
                                {{"tamano", texto_tamano(oferta.paquete.bytes)},
                                 {"fecha", base::primeros_caracteres(oferta.fecha, 10)}}));
        notas(oferta);
        // An installation that cannot replace itself gets instructions and a button to the release
        // page in place of the download. That button is disabled when the offer has no page.
        if (const auto& tipo = actualizador.distribucion().tipo; tipo.se_actualiza_sola()) {
            if (ui::boton(ui::t("actualizar-descargar"),
                          {.aspecto = ui::Aspecto::Principal, .ancho = ui::todo})) {
                actualizador.descargar();
            }
        } else {
            ui::etiqueta(actualizar::texto_manual({tipo}), ui::letra::pequena());
            if (ui::boton(ui::t("actualizar-pagina"),
                          {.activo = !oferta.pagina().empty(), .ancho = ui::todo})) {
                escritorio::abrir_url(oferta.pagina());
            }
        }
        ui::fila_envuelta([&] {
            mas_tarde("actualizar-mas-tarde");
            if (ui::boton(ui::t("actualizar-saltar"))) actualizador.saltar();
        });
    }

    void descargando() const {
        portada.dibujar(alto_de_portada, ui::t("portada-descargando"), estado.version);
        // Converted before dividing, since whole numbers would give 0 until the very end.
        const auto hecho = static_cast<double>(estado.hecho),
                   total = static_cast<double>(estado.total);
        // A total of 0 leaves the bar empty instead of dividing by zero. For 30 of 120 bytes it
        // shows .25, and a count beyond the total stops at 1.
        ui::barra_de_progreso(
            total > 0 ? std::min(1., hecho / total) : 0,
            ui::t("actualizar-progreso",
                  {{"hecho", texto_tamano(estado.hecho)}, {"total", texto_tamano(estado.total)}}));
        if (ui::boton(ui::t("actualizar-cancelar"))) actualizador.cancelar_descarga();
    }

    void lista(const actualizar::Instalado& instalado) const {
        portada.dibujar(alto_de_portada, ui::t("portada-lista"), estado.version);
        // There is nothing to restart into when the person must finish the installation by hand,
        // so this case leaves before the restart button.
        if (const auto* manual = std::get_if<actualizar::Manual>(&instalado)) {
            ui::etiqueta(actualizar::texto_manual(*manual), ui::letra::pequena());
            return mas_tarde("app-cerrar");
        }
        const bool al_cerrar = std::holds_alternative<actualizar::AlCerrar>(instalado);
        ui::etiqueta(
            ui::t(al_cerrar ? "actualizar-lista-al-cerrar" : "actualizar-lista-reemplazada"),
            ui::letra::pequena());
        ui::fila_envuelta([&] {
            if (boton_principal("actualizar-reiniciar")) {
                // Records the wish before the window is asked to close, so that the exit finds it
                // set.
                actualizador.reiniciar_al_salir();
                ui::cerrar_ventana();
            }
            mas_tarde("actualizar-al-cerrar");
        });
    }

    void error() const {
        ui::etiqueta(ui::t("actualizar-error-titulo"),
                     ui::letra::fuerte().en(ui::paleta().peligro));
        ui::etiqueta(estado.error, ui::letra::pequena());
        ui::fila([&] {
            // The offer outlives a failed download, which can then be tried again. A failed check
            // leaves none, and just the close button appears.
            if (estado.oferta && boton_principal("actualizar-reintentar")) actualizador.descargar();
            mas_tarde("app-cerrar");
        });
    }

    // Relies on the state holding an offer in `Nueva` and an installation in `Lista`, as both are
    // read without a test. Any phase not named here ends on the error page.
    void dibujar() const {
        if (estado.fase == Estado::Nueva) return nueva(*estado.oferta);
        if (estado.fase == Estado::Descargando) return descargando();
        estado.fase == Estado::Lista ? lista(*estado.instalado) : error();
    }
};

}  // namespace

void aviso(Actualizador& actualizador, Portada& portada) {
    const Estado& estado = actualizador.estado();
    // Goes by the content as well as the phase: with neither an offer nor an installation, and no
    // error, the notice stays away even if `mostrar_aviso` is set.
    const bool hay_que_contar = estado.oferta || estado.instalado || estado.fase == Estado::Error;
    if (!actualizador.mostrar_aviso || !hay_que_contar) return;

    const ui::Rect pantalla = ui::entrada().pantalla;
    // A screen 1600 wide gives .22 * 1600 = 352. On one 260 wide, 280 is cut to 236 to leave 12 on
    // either side, and the floor then makes it 240.
    const float ancho = std::max(
        240.F, std::min(std::clamp(.22F * pantalla.ancho(), 280.F, 420.F), pantalla.ancho() - 24));
    const Aviso contenido{actualizador, portada, estado, std::clamp(.28F * ancho, 78.F, 118.F),
                          std::clamp(.3F * pantalla.alto(), 160.F, 360.F)};
    (void)ui::ventana("aviso_actualizacion",
                      {.ancho = ancho,
                       .con_titulo = false,
                       .cerrable = false,
                       .posicion = pantalla.max - ui::Punto{12, 12},
                       .ancla = ui::ancla::abajo_derecha,
                       .fija = true},
                      [&] { contenido.dibujar(); });
}

void ventana_novedades(Actualizador& actualizador, Portada& portada) {
    if (!actualizador.novedades) return;
    const Novedades& novedades = *actualizador.novedades;
    const ui::Punto pantalla = ui::entrada().pantalla.tamano();
    // A screen 1920 wide gives 960, held to 860. One 400 wide gives 480, cut to 368 to leave a
    // border.
    const float ancho =
        std::max(320.F, std::min(std::clamp(.5F * pantalla.x, 480.F, 860.F), pantalla.x - 32));
    const float alto_de_portada =
        std::clamp(std::min(.28F * pantalla.y, .3F * ancho), 150.F, 260.F);
    // On a screen 1080 high with a window 860 wide, the band takes .3 * 860 = 258, and the notes
    // get 918 - 258 - 90 = 570. The 90 leaves room for the button and the spacing.
    const float alto_de_notas = std::max(160.F, .85F * pantalla.y - alto_de_portada - 90);

    bool cerrar = ui::tomar_tecla(ui::Tecla::Escape);
    const auto contenido = [&] {
        portada.dibujar(alto_de_portada, ui::t("portada-novedades"), novedades.version);
        ui::espacio(4);
        const ui::Rect notas = ui::reservar({ui::disponible().ancho(), alto_de_notas});
        ui::dentro_de(notas,
                      [&] { ui::desplazable("notas", [&] { ver_markdown(novedades.notas); }); });
        ui::a_la_derecha([&] { cerrar |= boton_principal("novedades-entendido"); });
    };
    (void)ui::ventana(ui::t("novedades-titulo", {{"version", novedades.version}}),
                      {.ancho = ancho, .con_titulo = false, .cerrable = false, .fija = true},
                      contenido);
    // Waits until the window is drawn, because its title and content read `novedades` by
    // reference.
    if (cerrar) actualizador.novedades.reset();
}

}  // namespace tovel::app::actualizaciones
