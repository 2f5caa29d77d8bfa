// The window in which a marker is edited.

#include "base/utiles.hpp"
#include "linea/dibujo/dibujo.hpp"
#include "linea/tiempo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Marcador;

namespace {

constexpr float ancho = 370;

enum class Decision { Seguir, Guardar, Quitar, Cerrar };

void muestras_de_color(std::string& elegido) {
    ui::fila([&] {
        for (const auto& [nombre, rgb] : Marcador::colores) {
            const ui::Respuesta muestra = ui::area(nombre, ui::reservar({20, 20})).ayuda(nombre);
            if (muestra) elegido = nombre;
            pintar::circulo(muestra.rect.centro(), nombre == elegido ? 9 : 7, color_de(rgb));
            if (nombre == elegido)
                pintar::aro(muestra.rect.centro(), 9.5F, ui::paleta().texto, 1.5F);
        }
    });
}

Decision contenido(Marcador& marcador, double fps, bool enfocar) {
    Decision decision = Decision::Seguir;
    ui::etiqueta(formatear_tiempo(marcador.t, fps, true), ui::letra::suave());
    if (ui::campo_texto("linea-marcador-nombre", marcador.nombre,
                        {.pista = i18n::t("linea-marcador-nombre"), .enfocar = enfocar})
            .intro)
        decision = Decision::Guardar;
    ui::campo_texto("linea-marcador-nota", marcador.nota,
                    {.pista = i18n::t("linea-marcador-nota"), .lineas = 2});
    muestras_de_color(marcador.color);
    ui::fila([&] {
        ui::etiqueta(ui::t("linea-marcador-duracion"));
        ui::numero("marcador_tramo", marcador.duracion,
                   {.minimo = 0, .maximo = 36000, .velocidad = .1, .decimales = 1, .sufijo = " s"});
    });
    ui::etiqueta(ui::t("linea-marcador-ayuda"), ui::letra::nota());
    ui::fila([&] {
        if (ui::boton(ui::t("linea-marcador-guardar"), {.aspecto = ui::Aspecto::Principal}))
            decision = Decision::Guardar;
        if (ui::boton(ui::t("linea-marcador-quitar"))) decision = Decision::Quitar;
        if (ui::boton(ui::t("linea-marcador-cerrar"))) decision = Decision::Cerrar;
    });
    return decision;
}

}  // namespace

void ventana_de_marcador(Linea& linea) {
    if (!linea.marcador_abierto) return;
    MarcadorAbierto& abierto = *linea.marcador_abierto;
    // Its time is not edited here, so it shows where the marker is now, also after a move from
    // outside.
    if (const Marcador* ahora =
            base::buscar(linea.proyecto().marcadores, abierto.original.id, &Marcador::id)) {
        abierto.original.t = abierto.editado.t = ahora->t;
    }
    const DisposicionLinea& d = linea.disposicion();
    const float x =
        std::max(d.borde(), std::min(d.x_de_tiempo(abierto.original.t), d.total.max.x - ancho));
    // Over the tracks, under its flag; where they are too low for it, raised only as far as it
    // takes to be whole on the screen, so that it covers as little of the preview as it can.
    constexpr float margen = 12;
    const float y =
        std::max(std::min(d.pistas.min.y + 6, ui::entrada().pantalla.max.y - margen - abierto.alto),
                 ui::entrada().pantalla.min.y + margen);
    const ui::OpcionesDeVentana opciones{.ancho = ancho,
                                         .cerrable = false,
                                         .posicion = Punto{x, y},
                                         .ancla = ancla::arriba_izquierda,
                                         .fija = true};

    Decision decision = Decision::Seguir;
    const bool sigue = ui::ventana(ui::t("linea-marcador-titulo"), opciones, [&] {
        const Rect cuerpo = ui::columna([&] {
            decision = contenido(abierto.editado, linea.proyecto().ajustes.fps.valor(),
                                 std::exchange(abierto.enfocar, false));
        });
        // The window's own padding below the body, with room to spare.
        abierto.alto = cuerpo.max.y + 20 - y;
    });
    if (decision == Decision::Quitar) linea.ediciones.quitar_marcador(abierto.original.id);
    if (decision == Decision::Guardar)
        linea.ediciones.guardar_marcador(abierto.original, abierto.editado);
    if (decision != Decision::Seguir || !sigue || linea.entrada().escape)
        linea.marcador_abierto.reset();
}

}  // namespace tovel::linea::dibujo
