/*
 * Turns each frame's input and the monitor's open file into the source view: keys, tabs, the
 * picture or waveform, and a strip of controls below. Marks live in the monitor and position in
 * the transport, and both are read afresh at each drawing. What stays here is the viewer, the last
 * drawn rectangle and whether the last click fell in it, which the key handler needs. `dibujar`
 * reads the open file without testing for one, so it must run only with the monitor in view. The
 * time bar and the waveform seek through `buscar_en` and are overlaid by `pintar_marcas`, two
 * mappings that must stay inverse to each other.
 */
#include "app/comun/vistas.hpp"
#include "app/linea/onda_ui.hpp"
#include "app/origen/panel.hpp"
#include "base/acortar.hpp"
#include "base/utiles.hpp"
#include "linea/cargas.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {
namespace {

using tema::Accion;

/// The picture's ground is black in every theme.
ui::Letra letra_sobre_negro() {
    return {.tamano = 14, .color = ui::rgba(150, 150, 150)};
}

/// A bracket, whose ticks point `hacia` the piece.
void pintar_corchete(const ui::Rect& tira, float x, float hacia) {
    const float arriba = tira.min.y + 1;
    const float abajo = tira.max.y - 1;
    // The sign of `hacia` alone turns the bracket: at x = 100, 5 draws the ticks from 100 to 105
    // and -5 from 100 to 95.
    ui::pintar::trazo({{{x + hacia, arriba}, {x, arriba}, {x, abajo}, {x + hacia, abajo}}},
                      ui::paleta().acento, 2);
}

}  // namespace

void PanelOrigen::atender_teclas() {
    // Runs before the view test, because a closed file is not in view either. The next file's new
    // serial makes `imagen` build another viewer.
    if (!monitor_.archivo()) {
        visor_.reset();
        activo_ = false;
    }
    if (!monitor_.a_la_vista()) return;
    const ui::Entrada& entrada = ui::entrada();
    const bool encima = entrada.puntero && rect_.contiene(*entrada.puntero);
    // A press of any button decides the focus anew, so one outside the panel takes it away.
    // Without a press the earlier answer stands.
    if (entrada.primario.pulsado || entrada.secundario.pulsado || entrada.central.pulsado)
        activo_ = encima;

    auto& teclas = ui::teclas_de_atajo();
    // Escape needs the pointer over the panel or the last click in it, so that elsewhere it keeps
    // its other uses. Returning here keeps a mark key of the same frame from acting after the
    // switch. The mark keys themselves work wherever the pointer is.
    if ((encima || activo_) && base::buscar(teclas, ui::Tecla::Escape, &tema::EventoTecla::tecla))
        return transporte_.volver_a_linea();
    const auto pulsadas =
        tema_.atajos().acciones_pulsadas(teclas, {Accion::entrada, Accion::salida}, true);
    if (base::contiene(pulsadas, Accion::entrada)) monitor_.marcar_entrada();
    if (base::contiene(pulsadas, Accion::salida)) monitor_.marcar_salida();
}

void PanelOrigen::pestanas() {
    // Read once, so that both tabs show the same choice in this frame even if the first one
    // changes it.
    const bool en_origen = monitor_.a_la_vista();
    const ui::Rotulo linea = ui::t("origen-pestana-linea");
    if (monitor_.archivo()) {
        constexpr float cierre_y_margenes = 90;
        ui::Rotulo rotulo =
            ui::t("origen-pestana-con-nombre", {{"nombre", base::acortar(archivo().nombre, 48)}});
        // The name gets what the other tab, the close button and the margins leave: of 500 free,
        // with 60 for the other label, 350.
        rotulo.texto = ui::texto_que_cabe(
            rotulo.texto, {},
            ui::disponible().ancho() - ui::medir_texto(linea.texto).x - cierre_y_margenes);
        if (ui::pestana(rotulo, en_origen).ayuda(ui::t("origen-pestana-ayuda")))
            transporte_.mostrar_origen();
        if (boton_de_cerrar("origen-cerrar-ayuda")) monitor_.cerrar();
    } else {
        ui::boton(ui::t("origen-pestana"), {.aspecto = ui::Aspecto::Plano, .activo = false})
            .ayuda(ui::t("origen-pestana-vacia-ayuda"));
    }
    if (ui::pestana(linea, !en_origen).ayuda(ui::t("origen-pestana-linea-ayuda")))
        transporte_.volver_a_linea();
}

void PanelOrigen::dibujar() {
    // Taken before the panels divide the box, so the strip of controls counts as part of the panel
    // for the keys.
    rect_ = ui::disponible();
    const ui::OpcionesDePanel banda{.margen = ui::Punto{0, 6}, .relleno = ui::paleta().fondo};
    // The bottom strip comes first because the central panel takes whatever room is left.
    ui::panel("mandos_de_origen", ui::Lado::Abajo, banda, [&] {
        if (!archivo().es_imagen()) barra_de_tiempo();
        ui::fila_envuelta([&] {
            if (!archivo().es_imagen()) controles_de_marcas();
            if (boton_con_ayuda("origen-anadir", {.aspecto = ui::Aspecto::Principal}))
                monitor_.anadir_a_la_linea();
            // Not worth a line of its own, which the picture would pay for.
            const ui::Rotulo pista = ui::t("origen-arrastrar-ayuda");
            if (ui::medir_texto(pista.texto, ui::letra::nota()).x <= ui::disponible().ancho())
                ui::etiqueta(pista, ui::letra::nota());
        });
    });
    ui::panel_central({.margen = ui::Punto{}, .relleno = ui::rgba(0, 0, 0)},
                      [&] { imagen(ui::disponible()); });
}

// The whole area is a handle for dragging the file to the timeline, whatever it shows. Audio
// leaves early with its waveform, and the other types go through the viewer.
void PanelOrigen::imagen(const ui::Rect& rect) {
    const MonitorOrigen::Archivo& abierto = archivo();
    const ui::Respuesta area = ui::area("imagen_de_origen", rect);
    if (area.encima) ui::poner_cursor(ui::Cursor::Mano);
    if (area.empieza_arrastre) {
        const auto trozo = abierto.trozo();
        // A picture travels without a duration, having no length of its own. A missing `trozo`
        // stands for the whole file.
        const auto duracion = abierto.es_imagen() ? std::nullopt : std::optional(abierto.duracion);
        ui::arrastrar(area, linea::ArrastreArchivo{abierto.ruta, abierto.tipo, duracion, trozo},
                      ui::t("origen-arrastrando",
                            {{"nombre", abierto.nombre},
                             {"duracion", tiempo(trozo ? trozo->duracion : abierto.duracion)}}));
    }
    // The exchange stores the new serial and compares the old one, so the viewer is built once per
    // opening and not in every frame. Serials have to start above 0, the field's first value, or
    // `visor_` would still be empty when used below.
    if (std::exchange(serie_del_visor_, abierto.serie) != abierto.serie) visor_.emplace(graficos_);

    if (abierto.tipo == proyecto::TipoMedio::Audio) {
        // The click and the drawing share this strip, so a click seeks to the moment drawn under
        // it. The 32 above leave room for the name.
        const ui::Rect tira = rect.ampliado(-12, -32);
        if (area.clic) buscar_en(tira);
        return onda(rect, tira);
    }
    visor_->dibujar(rect, {abierto.proyecto, abierto.ruta.parent_path(), abierto.serie,
                           transporte_.posicion()});
    visor_->boton_de_zoom();
}

void PanelOrigen::onda(const ui::Rect& rect, const ui::Rect& tira) {
    const Onda& forma = picos_.de(archivo().ruta, ui::entrada().tiempo);
    if (forma.picos) {
        dibujar_onda(tira, *forma.picos, {0, archivo().duracion},
                     {.color = ui::paleta().pista_audio});
    } else {
        const std::string texto =
            forma.estado == Onda::Estado::Fallida
                ? i18n::t("origen-sin-onda")
                : fmt::format("{} {:.0f} %", i18n::t("origen-calculando"), forma.progreso * 100);
        ui::pintar::texto(rect.centro(), ui::ancla::centro, texto, letra_sobre_negro());
    }
    // Painted with or without peaks, so a sound can be marked while its waveform is still being
    // worked out.
    pintar_marcas(tira);
    ui::pintar::texto(
        rect.min + ui::Punto{12, 8}, ui::ancla::arriba_izquierda,
        ui::texto_que_cabe("♪ " + archivo().nombre, letra_sobre_negro(), rect.ancho() - 24),
        letra_sobre_negro());
}

void PanelOrigen::barra_de_tiempo() {
    const ui::Rect barra = ui::reservar({ui::disponible().ancho(), 18}).ampliado(-2, 0);
    const ui::Respuesta area = ui::area("barra_de_origen", barra);
    area.ayuda(
        ui::t("origen-barra-ayuda", {{"entrada", tema_.atajos().texto_primero(Accion::entrada)},
                                     {"salida", tema_.atajos().texto_primero(Accion::salida)}}));
    // Holding seeks again in each frame, which lets a drag scrub through the file.
    if (area.sujeto || area.clic) buscar_en(barra);
    ui::pintar::relleno(barra, ui::paleta().panel, 3);
    ui::pintar::borde(barra, ui::paleta().borde, 3);
    pintar_marcas(barra);
}

void PanelOrigen::controles_de_marcas() {
    const auto con_atajo = [&](const char* clave, Accion accion) {
        return ui::t(clave, {{"atajo", tema_.atajos().texto_primero(accion)}});
    };
    // The glyph changes with playback, so the button has a fixed name beside it and a fixed width
    // that keeps the row still.
    if (ui::boton({transporte_.reproduciendo() ? "⏸" : "▶", "reproducir_origen"}, {.ancho = 36})
            .ayuda(con_atajo("editor-reproducir-ayuda", Accion::reproducir))) {
        transporte_.alternar();
    }
    const std::string total = linea::formatear_tiempo(archivo().duracion, transporte_.fps(), false);
    ui::etiqueta({tiempo(transporte_.posicion()) + " / " + total, "tiempo_de_origen"},
                 ui::letra::mono());
    ui::separador();
    if (ui::boton(con_atajo("origen-entrada", Accion::entrada))
            .ayuda(ui::t("origen-entrada-ayuda")))
        monitor_.marcar_entrada();
    if (ui::boton(con_atajo("origen-salida", Accion::salida)).ayuda(ui::t("origen-salida-ayuda")))
        monitor_.marcar_salida();
    // What the marks add keeps its room without them: where this row wraps, setting one would
    // otherwise move the bar from under the pointer.
    if (!archivo().marcas.alguna()) {
        (void)ui::reservar(ui::tamano_de_boton(ui::t("origen-quitar-marcas")));
    } else if (boton_con_ayuda("origen-quitar-marcas")) {
        monitor_.quitar_marcas();
    }
    const auto trozo = archivo().trozo();
    const ui::Rotulo entero = ui::t("origen-entero");
    const ui::Rotulo mayor = ui::t("origen-trozo", {{"duracion", tiempo(archivo().duracion)}});
    // No piece outlasts its file, so the label for the full duration is the widest that a piece
    // needs. Reserving the larger of the two texts keeps the row from shifting as marks change.
    const float ancho = std::max(ui::medir_texto(entero.texto, ui::letra::nota()).x,
                                 ui::medir_texto(mayor.texto, ui::letra::nota()).x);
    ui::fila({.ancho = ancho}, [&] {
        ui::etiqueta(
            trozo ? ui::t("origen-trozo", {{"duracion", tiempo(trozo->duracion)}}) : entero,
            ui::letra::nota());
    });
    ui::separador();
}

void PanelOrigen::pintar_marcas(const ui::Rect& tira) const {
    const auto x = [&](double t) {
        // On a strip that starts at 20 and is 200 wide, second 3 of 12 falls at 70. A time past
        // the end stays on the right edge.
        return tira.lugar({static_cast<float>(std::min(t / archivo().duracion, 1.0)), 0}).x;
    };
    if (const auto trozo = archivo().trozo()) {
        ui::pintar::relleno(
            {{x(trozo->entrada), tira.min.y}, {x(trozo->entrada + trozo->duracion), tira.max.y}},
            ui::atenuado(ui::paleta().acento, .3F));
    }
    const auto& [entrada, salida] = archivo().marcas;
    if (entrada) pintar_corchete(tira, x(*entrada), 5);
    if (salida) pintar_corchete(tira, x(*salida), -5);
    const float cursor = x(transporte_.posicion());
    ui::pintar::linea({cursor, tira.min.y - 2}, {cursor, tira.max.y + 2}, ui::paleta().cursor, 2);
}

// Undoes the mapping of `pintar_marcas`: on a strip from 20 to 220, a pointer at 70 gives .25,
// which is second 3 of 12. A strip with no width divides by 1 instead of 0. The result is not
// clamped, so a pointer outside the strip passes on a time before the start or after the end.
void PanelOrigen::buscar_en(const ui::Rect& tira) {
    const auto puntero = ui::entrada().puntero;
    if (!puntero) return;
    const double fraccion = (puntero->x - tira.min.x) / std::max(tira.ancho(), 1.F);
    transporte_.buscar(fraccion * archivo().duracion);
}

std::string PanelOrigen::tiempo(double t) const {
    return linea::formatear_tiempo(t, transporte_.fps(), true);
}

}  // namespace tovel::app
