/*
 * Returns `cuantos` bytes from `arc4random_buf`, which reports no failure; NULs may occur.
 */
#include "plataforma/azar.hpp"

#include <cstdlib>

namespace tovel::plataforma {

std::string bytes_al_azar(size_t cuantos) {
    std::string bytes(cuantos, '\0');
    arc4random_buf(bytes.data(), cuantos);
    return bytes;
}

}  // namespace tovel::plataforma
