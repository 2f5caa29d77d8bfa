#pragma once

#include <functional>
#include <string_view>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The central directory of a ZIP archive, read on our own: the ZIP library shows a NUL in a name
// as a space, and a name that holds one must be told from the name that it would become.
namespace tovel::catalogo {

/// Hands `cada` the raw bytes of each entry's name, in the directory's order. Reads only the end
/// record and the directory, a piece at a time, and trusts none of their sizes and offsets: the
/// directory must lie within the file and hold `entradas` records that lie within it.
Resultado<> recorrer_directorio_zip(const Ruta& archivo, uint64_t entradas,
                                    const std::function<void(std::string_view nombre)>& cada);

}  // namespace tovel::catalogo
