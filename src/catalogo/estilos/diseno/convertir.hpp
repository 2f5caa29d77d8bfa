#pragma once

#include <string_view>

#include "catalogo/estilos/paquete.hpp"

namespace tovel::catalogo {

/// Whether the package describes a design system, rather than a style of our own.
bool es_paquete_de_diseno(const ArchivosPaquete& paquete);

/// Makes a style package of a design package. What that lacks, or has malformed, is left empty.
/// `nombre_de_reserva` names the style when the package does not.
ArchivosPaquete convertir_paquete_diseno(const ArchivosPaquete& paquete,
                                         std::string_view nombre_de_reserva);

}  // namespace tovel::catalogo
