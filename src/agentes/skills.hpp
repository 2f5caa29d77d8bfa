#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ruta.hpp"

// The skills installed for Claude Code: folders with a SKILL.md.
namespace tovel::agentes {

inline constexpr std::string_view nombre_skill_cola = "tovel-cola";

struct Skill {
    std::string nombre;
    std::string descripcion;
    Ruta carpeta;
    std::string cuerpo;                 ///< Markdown, without the front matter.
    std::vector<std::string> archivos;  ///< Relative, sorted, three levels deep at most.
};

Ruta carpeta_skills();
/// Where ours is installed; none without a home folder.
std::optional<Ruta> carpeta_skill_cola();

/// By name, in byte order. What cannot be read is left out.
std::vector<Skill> listar_skills(const Ruta& carpeta);

}  // namespace tovel::agentes
