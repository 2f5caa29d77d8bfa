#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "tema/atajos.hpp"

// The sound files that an audio clip can be switched to.
namespace tovel::app {

enum class GrupoCandidata { Candidatas, EnProyecto, Library };

struct CandidataAudio {
    Ruta ruta;
    std::string nombre;
    std::string clave;  ///< What a search is matched against, in lower case.
    GrupoCandidata grupo = GrupoCandidata::Candidatas;
};

/// The music noted down for the open project, its own sound files, and then those of `biblioteca`;
/// each file once, whichever links lead to it.
std::vector<CandidataAudio> audios_candidatos(const Sesion& sesion,
                                              std::vector<AudioDeBiblioteca> biblioteca = {});

/// The positions of those that have every word of the search; of the Library's, the first 300.
std::vector<size_t> filtrar_candidatas(std::span<const CandidataAudio> candidatas,
                                       std::string_view busqueda);

/// The keys that switch to the previous and the next one: "Alt+↑ / Alt+↓".
std::string atajos_de_vecino(const tema::Atajos& atajos);

}  // namespace tovel::app
