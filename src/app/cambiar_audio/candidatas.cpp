/*
 * Gathers the audio files that a clip could take and filters them by a search. The list joins
 * three sources, each as one block: the files found for the session's folder, the project's own
 * audio media and the library's files. `filtrar_candidatas` returns rising indexes into that list,
 * so the blocks stay whole and a selection keeps its meaning while the search changes.
 */
#include "app/cambiar_audio/candidatas.hpp"

#include <algorithm>
#include <set>

#include "base/texto.hpp"
#include "escritorio/recientes.hpp"
#include "importar/sondear.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {

std::vector<CandidataAudio> audios_candidatos(const Sesion& sesion,
                                              std::vector<AudioDeBiblioteca> biblioteca) {
    std::vector<CandidataAudio> candidatas;
    // Holds resolved paths, while the candidate keeps the path it came with. The first source to
    // bring a file wins, so the order of the three loops decides its group.
    std::set<Ruta> vistas;
    const auto anadir = [&](CandidataAudio candidata) {
        // A project's medium may be a link to a file that the library lists under its own name.
        if (vistas.insert(plataforma::resuelta(candidata.ruta)).second)
            candidatas.push_back(std::move(candidata));
    };
    const auto anadir_archivo = [&](const Ruta& ruta, GrupoCandidata grupo) {
        const std::string nombre = base::sanear_utf8(ruta.filename().string());
        // The search key includes the folder, so "Voces/Toma.wav" is found by "voces" as well as
        // by "toma".
        anadir({ruta, nombre, base::minusculas(nombre + " " + ruta.parent_path().string()), grupo});
    };
    for (const Ruta& ruta : escritorio::candidatas_de(sesion.carpeta()))
        anadir_archivo(ruta, GrupoCandidata::Candidatas);
    for (const auto& [id, medio] : sesion.proyecto().medios) {
        // Media of other types, and those without a path, are left out.
        const auto ruta =
            medio.tipo == proyecto::TipoMedio::Audio ? sesion.ruta_de_medio(id) : std::nullopt;
        if (ruta) anadir_archivo(*ruta, GrupoCandidata::EnProyecto);
    }
    // The list was taken by value, so its strings can be moved out instead of copied.
    for (auto& [ruta, nombre, clave] : biblioteca)
        anadir({std::move(ruta), std::move(nombre), std::move(clave), GrupoCandidata::Library});
    return candidatas;
}

std::vector<size_t> filtrar_candidatas(std::span<const CandidataAudio> candidatas,
                                       std::string_view busqueda) {
    constexpr size_t maximo_de_library = 300;
    const std::string buscado = base::minusculas(busqueda);
    const auto palabras = base::palabras(buscado);
    std::vector<size_t> halladas;
    size_t de_library = 0;
    for (size_t i = 0; i < candidatas.size(); ++i) {
        const CandidataAudio& candidata = candidatas[i];
        // Every word must be in the key, in any order. A blank search has no words and lets all
        // through.
        if (!std::ranges::all_of(palabras, [&](std::string_view palabra) {
                return candidata.clave.contains(palabra);
            }))
            continue;
        // Only library files that match are counted: the 300th is kept and the 301st is not. The
        // other groups have no limit.
        if (candidata.grupo != GrupoCandidata::Library || ++de_library <= maximo_de_library)
            halladas.push_back(i);
    }
    return halladas;
}

std::string atajos_de_vecino(const tema::Atajos& atajos) {
    return atajos.texto_primero(tema::Accion::audio_anterior) + " / " +
           atajos.texto_primero(tema::Accion::audio_siguiente);
}

}  // namespace tovel::app
