#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/utiles.hpp"

namespace tovel::cola {

/// Notes by id while the queue is folded. An id keeps the place of its first opening for ever,
/// even when its note is deleted and opened again.
template <class Nota>
class Plegado {
public:
    void abrir(const std::string& id, Nota nota) { lugar(id) = std::move(nota); }

    /// Null when that note is not open.
    Nota* buscar(const std::string& id) {
        const size_t* indice = base::buscar(indices_, id);
        return indice && notas_[*indice] ? &*notas_[*indice] : nullptr;
    }

    void borrar(const std::string& id) {
        if (buscar(id)) lugar(id).reset();
    }

    std::vector<Nota> notas() && {
        std::vector<Nota> abiertas;
        for (auto& nota : notas_) {
            if (nota) abiertas.push_back(std::move(*nota));
        }
        return abiertas;
    }

private:
    std::optional<Nota>& lugar(const std::string& id) {
        const auto [indice, nuevo] = indices_.emplace(id, notas_.size());
        return nuevo ? notas_.emplace_back() : notas_[indice->second];
    }

    std::map<std::string, size_t> indices_;
    std::vector<std::optional<Nota>> notas_;
};

}  // namespace tovel::cola
