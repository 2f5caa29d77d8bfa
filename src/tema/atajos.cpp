/*
 * Turns key presses into actions. A constant table gives each action its name and default keys,
 * and an `Atajos` holds one list of combinations per action, indexed by the value of `Accion`.
 * `mejor_accion` decides what one press means among the caller's candidates; `acciones_pulsadas`
 * and `tomar_acciones` apply it to a frame's presses. The same press can therefore mean different
 * actions to callers with different candidates.
 */
#include "tema/atajos.hpp"

#include <algorithm>
#include <ranges>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::tema {
namespace {

struct AtajoPorDefecto {
    std::string_view id;
    std::string_view teclas;  ///< Separated by spaces.
};

/// In the order of `Accion`.
constexpr std::array<AtajoPorDefecto, total_acciones> atajos_por_defecto{{
    {"dividir", "S Ctrl+B"},
    {"cuchilla", "B"},
    {"quitar", "Delete Backspace"},
    {"quitar_cerrar", "Shift+Delete Shift+Backspace"},
    {"deshacer", "Ctrl+Z"},
    {"rehacer", "Ctrl+Shift+Z Ctrl+Y"},
    {"ajustar", "Shift+Z"},
    {"marcador", "M"},
    {"marcador_anterior", "Shift+Up"},
    {"marcador_siguiente", "Shift+Down"},
    {"agrupar", "Ctrl+G"},
    {"desagrupar", "Ctrl+Shift+G"},
    {"reproducir", "Space"},
    {"shuttle_atras", "J"},
    {"shuttle_parar", "K"},
    {"shuttle_adelante", "L"},
    {"nota", "N Enter"},
    {"entrada", "I"},
    {"salida", "O"},
    {"grabar", "R"},
    {"audio_anterior", "Alt+Up"},
    {"audio_siguiente", "Alt+Down"},
    {"ir_al_inicio", "Home"},
    {"ir_al_final", "End"},
    {"ir_proyectos", "Ctrl+1"},
    {"ir_biblioteca", "Ctrl+3"},
    {"ir_skills", "Ctrl+4"},
    {"ir_editor", "Ctrl+5"},
    {"ir_ajustes", "Ctrl+6"},
    {"ir_ayuda", "Ctrl+7 F1"},
}};

// Ctrl must be equal on both sides, while Alt and Shift only have to be there if asked for.
// Ctrl+Shift+Z thus fits both Ctrl+Z and Ctrl+Shift+Z, but not Shift+Z.
bool encaja(const Combinacion& atajo, const EventoTecla& evento) {
    const Modificadores& pide = atajo.modificadores;
    const Modificadores& hay = evento.modificadores;
    return atajo.tecla == evento.tecla && pide.ctrl == hay.ctrl && (hay.alt || !pide.alt) &&
           (hay.mayus || !pide.mayus);
}

}  // namespace

std::array<Accion, total_acciones> todas_las_acciones() {
    std::array<Accion, total_acciones> acciones{};
    for (size_t i = 0; i < total_acciones; ++i) acciones[i] = static_cast<Accion>(i);
    return acciones;
}

std::string_view id_de(Accion accion) {
    // The position in the table is the action's value, so a new `Accion` needs its row at the same
    // place.
    return atajos_por_defecto[std::to_underlying(accion)].id;
}

const Atajos& Atajos::por_defecto() {
    static const Atajos tabla = [] {
        Atajos atajos;
        for (size_t i = 0; i < total_acciones; ++i) {
            // Each text in the table must be one that `parsear_combinacion` accepts, since its
            // value is taken unchecked.
            for (const auto texto : base::partir(atajos_por_defecto[i].teclas, ' ')) {
                atajos.teclas_[i].push_back(parsear_combinacion(texto).value());
            }
        }
        return atajos;
    }();
    return tabla;
}

Resultado<> Atajos::asignar(std::string_view accion, std::vector<Combinacion> combinaciones) {
    const auto* fila = base::buscar(atajos_por_defecto, accion, &AtajoPorDefecto::id);
    if (!fila) return fallo(i18n::t("linea-atajo-desconocido", {{"accion", accion}}));
    // The row's distance from the start of the table is the action's index. The whole list is
    // replaced, so an empty one leaves the action without keys.
    teclas_[fila - atajos_por_defecto.data()] = std::move(combinaciones);
    return {};
}

std::span<const Combinacion> Atajos::de(Accion accion) const {
    return teclas_[std::to_underlying(accion)];
}

std::optional<Accion> Atajos::mejor_accion(const EventoTecla& evento, Candidatas candidatas) const {
    std::optional<Accion> mejor;
    int mejores_puntos = -1;
    for (const Accion accion : candidatas) {
        for (const Combinacion& atajo : de(accion)) {
            if (!encaja(atajo, evento)) continue;
            const auto [ctrl, alt, mayus] = atajo.modificadores;
            const int puntos = ctrl + alt + mayus;
            // For Ctrl+Shift+Z, `rehacer` scores 2 and `deshacer` 1, so redo wins; if only
            // `deshacer` is a candidate, the press means undo. The name breaks ties, which keeps
            // the result independent of the candidates' order. `*mejor` is set by then, as a tie
            // needs a score of at least 0.
            if (puntos > mejores_puntos ||
                (puntos == mejores_puntos && id_de(accion) < id_de(*mejor))) {
                mejor = accion;
                mejores_puntos = puntos;
            }
        }
    }
    return mejor;
}

std::vector<Accion> Atajos::acciones_pulsadas(std::span<const EventoTecla> eventos,
                                              Candidatas candidatas, bool con_repeticion) const {
    std::vector<Accion> acciones;
    for (const EventoTecla& evento : eventos) {
        if (evento.repeticion && !con_repeticion) continue;
        const auto accion = mejor_accion(evento, candidatas);
        if (accion && !base::contiene(acciones, *accion)) acciones.push_back(*accion);
    }
    return acciones;
}

std::vector<Accion> Atajos::tomar_acciones(std::vector<EventoTecla>& eventos,
                                           Candidatas candidatas) const {
    std::vector<Accion> acciones = acciones_pulsadas(eventos, candidatas, true);
    // Runs after the actions are collected, and also removes presses that added no action because
    // theirs was already in the list.
    std::erase_if(eventos, [&](const EventoTecla& evento) {
        return mejor_accion(evento, candidatas).has_value();
    });
    return acciones;
}

bool Atajos::mantenida(const std::function<bool(Tecla)>& esta_abajo, Accion accion) const {
    // With the default keys, holding B alone counts for `dividir`, whose combination is Ctrl+B.
    return std::ranges::any_of(de(accion), esta_abajo, &Combinacion::tecla);
}

std::string Atajos::texto_de(Accion accion) const {
    return base::unir(de(accion) | std::views::transform(nombre_combinacion),
                      i18n::t("linea-atajo-o"));
}

std::string Atajos::texto_primero(Accion accion) const {
    return de(accion).empty() ? "" : nombre_combinacion(de(accion).front());
}

}  // namespace tovel::tema
