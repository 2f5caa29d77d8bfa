#pragma once

#include "cli/manejadores.hpp"
#include "publicar/subidas.hpp"
#include "publicar/textos.hpp"

// The commands that act in the person's name. What they tell or ask the person goes to standard
// error, so that standard output carries only the result.
namespace tovel::cli {

/// Each `manejar` is one of these on `abrir_subidas()`.
Respuesta orden_cuentas(const orden::Cuentas& orden, publicar::Subidas& subidas);
Respuesta orden_publicar(const orden::Publicar& orden, publicar::Subidas& subidas);
Respuesta orden_subidas(const orden::Subidas& orden, publicar::Subidas& subidas);

/// The registry and the accounts of the data root, with the system's credential store.
publicar::Subidas abrir_subidas();

/// Refuses when standard input is not a terminal, so that an agent can never publish.
Resultado<> exigir_persona();

Resultado<publicar::Servicio> servicio_del_argumento(const std::string& texto);

/// Runs a prepared upload under a progress line.
Respuesta subir_con_progreso(publicar::Subidas& subidas, const std::string& id);

void decir(std::string_view texto);

/// A publishing result, with its error in the person's language.
template <class T>
Resultado<T> traducido(publicar::Intento<T> intento) {
    if (!intento) return fallo(publicar::texto_error(intento.error()));
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return Resultado<T>(std::in_place, std::move(*intento));
    }
}

}  // namespace tovel::cli
