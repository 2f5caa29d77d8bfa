#pragma once

#include "tienda/cliente.hpp"

// The store's files on this machine, all under `catalogo::carpeta_nube()`.
namespace tovel::tienda {

/// Streams at most 2 GiB to `destino`, which only a complete download replaces, and gives their
/// SHA-256 in hexadecimal. It sends no credentials. `total` is only passed on to `avance`.
Intento<std::string> bajar_archivo(const std::string& url, const Ruta& destino, uint64_t total = 0,
                                   const base::Progreso& avance = {}, std::stop_token parar = {});

enum class EstadoInstalado { NoInstalado, AlDia, OtraRevision };

EstadoInstalado revision_instalada(const EstiloNube& estilo);

/// Where a style's "portada" or "demo", fetched from `url`, is kept. Touches no file.
Ruta ruta_cache_imagen(const EstiloNube& estilo, std::string_view clase, std::string_view url);

}  // namespace tovel::tienda
