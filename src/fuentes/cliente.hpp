#pragma once

#include <functional>
#include <stop_token>

#include "base/progreso.hpp"
#include "fuentes/fuentes.hpp"
#include "fuentes/piezas.hpp"

// The requests to a source. Each blocks and retries nothing; a stop ends it with `Red`. A token is
// only sent over https, or to this machine.
namespace tovel::fuentes {

Intento<std::vector<Pieza>> pedir_lista(const std::string& lista, std::string_view token,
                                        std::stop_token parar = {});
/// With the source's saved token.
Intento<std::vector<Pieza>> pedir_lista(const Fuente& fuente,
                                        plataforma::AlmacenCredenciales& almacen,
                                        std::stop_token parar = {});

/// Sends no token, and gives the bytes written. Only a complete download replaces `destino`.
Intento<uint64_t> descargar_audio(const std::string& url, const Ruta& destino,
                                  const base::Progreso& avance = {}, std::stop_token parar = {});

/// Fetches the list anew and brings into `carpeta` those audio files of a piece that it lacks.
/// Gives the paths of all of them, in the piece's order. The error is fit to show.
Resultado<std::vector<Ruta>> descargar_pieza(const Fuente& fuente, std::string_view pieza,
                                             plataforma::AlmacenCredenciales& almacen,
                                             const Ruta& carpeta, const base::Progreso& avance = {},
                                             std::stop_token parar = {});

/// Streams a take to a piece's upload address, and gives the answer's body. The caller must know
/// that the address is the source's: `SubidasFuentes` sees to that.
Intento<std::string> subir_toma(std::string_view url, std::string_view token, const Ruta& archivo,
                                std::stop_token parar = {});

}  // namespace tovel::fuentes
