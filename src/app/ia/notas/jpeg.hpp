#pragma once

#include <cstdint>
#include <span>
#include <string>

// The still that goes with a note: a plain baseline JPEG that every viewer and every agent reads
// alike, the same bytes for the same picture.
namespace tovel::app::ia {

/// `rgb` holds `ancho` x `alto` pixels of three bytes, row after row. Colour is kept at full
/// resolution, so that coloured text stays sharp; the tables are the standard ones at quality 75.
std::string jpeg_de_nota(std::span<const uint8_t> rgb, uint32_t ancho, uint32_t alto);

}  // namespace tovel::app::ia
