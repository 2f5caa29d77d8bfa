/*
 * Hands each frame's keys to the shuttle and its answer to the transport, and draws the
 * transport's buttons, clock, speed and meter. The speed is kept by the transport, not here, so
 * keys and buttons act on the same playback.
 */
#include "app/editor/mandos.hpp"
#include "base/utiles.hpp"
#include "linea/tiempo.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

using tema::Accion;

}  // namespace

void Mandos::atender_teclas() {
    const tema::Atajos& atajos = tema_.atajos();
    if (!atajos.acciones_pulsadas(ui::teclas_de_atajo(), {Accion::reproducir}, true).empty())
        transporte_.alternar();

    const auto pulsadas = atajos.acciones_pulsadas(
        ui::teclas_de_atajo(),
        {Accion::shuttle_atras, Accion::shuttle_parar, Accion::shuttle_adelante}, false);
    // While text is being written no key counts as held, so a hold in progress ends there and the
    // shuttle gives speed 0.
    const auto abajo = [](ui::Tecla tecla) {
        return !ui::escribiendo() && ui::entrada().abajo(tecla);
    };
    const auto tecla = [&](Accion accion) {
        return Lanzadera::Tecla{base::contiene(pulsadas, accion), atajos.mantenida(abajo, accion)};
    };
    // The speed is read after the play key has had its effect, so the shuttle starts from the
    // result of that.
    const auto orden = lanzadera_.decidir(
        {tecla(Accion::shuttle_atras), tecla(Accion::shuttle_parar),
         tecla(Accion::shuttle_adelante), ui::entrada().tiempo, transporte_.toma.en_curso},
        transporte_.velocidad(), config_.shuttle);
    transporte_.poner_velocidad(orden.velocidad);
    // A step comes with speed 0, which has to be set first so that playback does not run on from
    // the new frame.
    if (orden.paso != 0) transporte_.paso_de_cuadro(orden.paso);
    // A tap becomes a hold by time alone. Without input nothing else here would ask for the frame
    // that notices it.
    if (lanzadera_.esperando()) ui::repintar();
}

void Mandos::dibujar() {
    if (ui::boton({"⏮", "al_principio"}).ayuda(ui::t("editor-al-principio"))) transporte_.buscar(0);
    if (ui::boton({transporte_.reproduciendo() ? "⏸" : "▶", "reproducir"}, {.ancho = 44})
            .ayuda(ui::t("editor-reproducir-ayuda",
                         {{"atajo", tema_.atajos().texto_primero(Accion::reproducir)}}))) {
        transporte_.alternar();
    }
    ui::etiqueta(
        {fmt::format("{} / {}",
                     linea::formatear_tiempo(transporte_.posicion(), transporte_.fps(), true),
                     linea::formatear_tiempo(transporte_.fin(), transporte_.fps(), false)),
         "tiempo"},
        ui::letra::mono());
    indicador_de_lanzadera();
    ui::separador();
    const auto [pico, rms] = transporte_.niveles();
    ver_medidor(medidor_, pico, rms);
}

void Mandos::indicador_de_lanzadera() const {
    const double velocidad = transporte_.velocidad();
    // Stopped and normal playback need no sign; 0.5, 2 or -1 do.
    if (velocidad == 0 || velocidad == 1) return;
    const double rapidez = std::abs(velocidad);
    const char* clave =
        rapidez < 1
            ? (velocidad > 0 ? "editor-shuttle-lento-adelante" : "editor-shuttle-lento-atras")
            : (velocidad > 0 ? "editor-shuttle-adelante" : "editor-shuttle-atras");
    const auto tecla = [&](Accion accion) { return tema_.atajos().texto_primero(accion); };
    std::string ayuda =
        i18n::t("editor-shuttle-ayuda", {{"atras", tecla(Accion::shuttle_atras)},
                                         {"parar", tecla(Accion::shuttle_parar)},
                                         {"adelante", tecla(Accion::shuttle_adelante)},
                                         {"maxima", velocidad_con_sonido}});
    // Exactly 4 still has sound, so the extra paragraph starts above it, as at 8.
    if (rapidez > velocidad_con_sonido)
        ayuda += "\n\n" + i18n::t("editor-shuttle-silencio", {{"maxima", velocidad_con_sonido}});
    // The sign is left out because the message chosen above tells the direction. Two decimals are
    // kept: 1.333 is shown as 1.33.
    ui::etiqueta(ui::t(clave, {{"velocidad", i18n::numero(std::round(rapidez * 100) / 100)}}),
                 ui::letra::mono().en(ui::paleta().acento))
        .ayuda(ayuda);
}

}  // namespace tovel::app
