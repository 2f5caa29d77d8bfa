/*
 * Keeps the process-wide choice of output behind a lock, and asks for the device list afresh on
 * each lookup. Players compare generations to learn that the choice changed.
 */
#include "audio/salida.hpp"

#include "audio/interno/dispositivos.hpp"
#include "base/canal.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::audio {
namespace {

base::Protegido<EleccionDeSalida> eleccion;

}  // namespace

void elegir_salida(std::optional<std::string> nombre) {
    if (nombre && base::recortar(*nombre).empty()) nombre.reset();
    // Comparison and count share one lock, so simultaneous changes each get their own generation.
    // Choosing the same name again leaves it alone, and players stay as they are.
    eleccion.con([&](EleccionDeSalida& actual) {
        if (actual.nombre != nombre) actual = {std::move(nombre), actual.generacion + 1};
    });
}

EleccionDeSalida salida_elegida() {
    return eleccion.copia();
}

std::optional<std::string> salida_predeterminada() {
    const auto lista = listar_dispositivos(Sentido::Salida);
    if (!lista || !lista->predeterminado) return std::nullopt;
    const auto* hallado =
        base::buscar(lista->dispositivos, *lista->predeterminado, &DispositivoSonido::id);
    // The default is matched by id, but one without a name counts as none.
    if (!hallado || hallado->nombre.empty()) return std::nullopt;
    return hallado->nombre;
}

std::vector<std::string> listar_salidas() {
    std::vector<std::string> nombres;
    const auto lista = listar_dispositivos(Sentido::Salida);
    // A failed listing looks the same as having no devices.
    if (!lista) return nombres;
    for (const DispositivoSonido& dispositivo : lista->dispositivos) {
        if (dispositivo.nombre.empty() || base::contiene(nombres, dispositivo.nombre)) continue;
        nombres.push_back(dispositivo.nombre);
    }
    return nombres;
}

}  // namespace tovel::audio
