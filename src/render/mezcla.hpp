#pragma once

#include "audio/mezclador.hpp"
#include "render/cache.hpp"

namespace tovel::render {

/// Media ids, each with the medium that is heard in its place.
using Sustitutos = std::map<std::string, std::string, std::less<>>;

/// Everything that sounds in the project, for playback and export alike: its clips, then its
/// stingers. Every clip edge gets a short ramp so that cuts do not click, except where a recording
/// carries straight on. A clip whose sound cannot be had is left out; see `cache.errores()`.
std::vector<audio::ClipMezcla> mezcla_del_proyecto(const proyecto::Proyecto& proyecto,
                                                   CacheEscena& cache,
                                                   const Sustitutos& sustitutos = {});

}  // namespace tovel::render
