#pragma once

#include <string>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The person's desktop. Any thread may call these; they check nothing of what they are given.
namespace tovel::plataforma {

/// Hands an absolute path or an address to its default program, without waiting for it.
Resultado<> abrir_con_el_sistema(const std::string& destino);

/// Shows an item selected in the file manager, or else opens its folder. Waits for the desktop.
Resultado<> revelar(const Ruta& ruta);

/// Waits until the notification service has taken it.
Resultado<> mostrar_notificacion(const std::string& titulo, const std::string& texto, bool sonido);

/// Plays the desktop's information sound, if there is a way to, without waiting.
void pitar();

/// Moves a file or a whole folder to where the person can recover it.
Resultado<> mover_a_la_papelera(const Ruta& ruta);

}  // namespace tovel::plataforma
