// The timeline's keyboard actions.

#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "linea/linea.hpp"

namespace tovel::linea {

using tema::Accion;

namespace {

/// Times no further apart than this are on the same frame.
double medio_fotograma(const proyecto::Proyecto& proyecto) {
    // At 25 frames per second this gives 0.02. A rate below 1 counts as 1, which avoids dividing
    // by zero and caps the result at 0.5.
    return .5 / std::max(proyecto.ajustes.fps.valor(), 1.0);
}

}  // namespace

std::vector<Accion> Linea::tomar_acciones(const tema::Atajos& atajos,
                                          std::vector<tema::EventoTecla>& teclas) const {
    // During a gesture the keys are left in `teclas`, not taken and dropped.
    if (en_gesto()) return {};
    return atajos.tomar_acciones(
        teclas, {Accion::dividir, Accion::cuchilla, Accion::quitar, Accion::quitar_cerrar,
                 Accion::deshacer, Accion::rehacer, Accion::ajustar, Accion::ir_al_inicio,
                 Accion::ir_al_final, Accion::marcador, Accion::marcador_anterior,
                 Accion::marcador_siguiente, Accion::agrupar, Accion::desagrupar});
}

void Linea::atender_teclas() {
    const auto pide = [&](Accion accion) {
        return !en_gesto() && base::contiene(entrada_.acciones, accion);
    };

    // The comparison acts as a toggle: the key flips the razor, and without it the state stays.
    // Escape is read outside `pide`, so it puts the razor away even during a gesture.
    cuchilla = cuchilla != pide(Accion::cuchilla) && !entrada_.escape;
    if (pide(Accion::agrupar)) ediciones.agrupar_seleccion();
    if (pide(Accion::desagrupar)) ediciones.desagrupar_seleccion();
    if (pide(Accion::marcador)) marcador_en_cursor();
    // If both directions arrive at once, the next marker wins.
    if (pide(Accion::marcador_anterior) || pide(Accion::marcador_siguiente))
        ir_a_marcador(pide(Accion::marcador_siguiente));
    if (pide(Accion::ir_al_final)) salida.buscar = indice().duracion();
    // Comes after the jumps to a marker and to the end, so the start wins when several are asked
    // for together.
    if (pide(Accion::ir_al_inicio)) salida.buscar = 0;
    if (pide(Accion::deshacer) || pide(Accion::rehacer))
        documento_.paso_de_historial(pide(Accion::rehacer));
    if (pide(Accion::ajustar)) encuadre.ajustar();
    if (pide(Accion::quitar) || pide(Accion::quitar_cerrar)) {
        // A chosen transition takes the key for itself, and the selected clips are then left
        // alone.
        const auto& transicion = documento_.transicion_elegida;
        transicion ? ediciones.quitar_transicion(*transicion)
                   : ediciones.quitar_seleccion(pide(Accion::quitar_cerrar));
    }
    if (pide(Accion::dividir)) ediciones.dividir_en_cursor(entrada_.cursor);
}

void Linea::marcador_en_cursor() {
    for (const auto& marcador : proyecto().marcadores) {
        // A marker on the cursor's frame is opened, so pressing the key again does not pile up a
        // second one there.
        if (std::abs(marcador.t - entrada_.cursor) <= medio_fotograma(proyecto()))
            return abrir_marcador(marcador);
    }
    ediciones.anadir_marcador(entrada_.cursor);
}

void Linea::ir_a_marcador(bool siguiente) {
    // Positive in the direction asked for. With the cursor at 10 and going back, a marker at 7 is
    // 3 away and one at 12 is -2, which the loop skips.
    const auto distancia = [&](double t) {
        return siguiente ? t - entrada_.cursor : entrada_.cursor - t;
    };
    std::optional<double> destino;
    for (const auto& marcador : proyecto().marcadores) {
        // Also skips a marker on the cursor's own frame; otherwise a repeated press would stay on
        // the marker just reached.
        if (distancia(marcador.t) <= medio_fotograma(proyecto())) continue;
        if (!destino || distancia(marcador.t) < distancia(*destino)) destino = marcador.t;
    }
    // There is no wrapping round: past the last marker in that direction the cursor stays and a
    // notice is shown.
    if (destino) {
        salida.buscar = destino;
    } else {
        ediciones.noticias.aviso = i18n::t("linea-sin-mas-marcadores");
    }
}

}  // namespace tovel::linea
