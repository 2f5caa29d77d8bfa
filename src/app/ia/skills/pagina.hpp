#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agentes/skills.hpp"

namespace tovel::app::ia {

/// The skills installed for Claude Code, to search and read. It never changes one.
class PaginaSkills {
public:
    void dibujar();

private:
    void columna_lista();
    void lista();

    std::optional<std::vector<agentes::Skill>> skills_;  ///< Read when first shown.
    std::string busqueda_;
    size_t elegida_ = 0;  ///< In the whole list, whatever the search leaves.
};

}  // namespace tovel::app::ia
