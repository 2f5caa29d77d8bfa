#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/escritor.hpp"
#include "base/json/lector.hpp"
#include "base/resultado.hpp"

namespace tovel::agentes {

/// Someone else's JSON document. Unlike `json::Valor`, it keeps the order of members, repeated
/// keys, and numbers as they were written. A key finds the first member that has it.
class JsonOrdenado {
public:
    static Resultado<JsonOrdenado> leer(std::string_view texto);
    /// Indented by two spaces.
    std::string a_texto() const;

    bool es_objeto() const { return clase_ == json::Clase::Objeto; }
    /// A string, or the string that a list begins with.
    std::optional<std::string> primer_texto() const;

    /// Null when there is none.
    JsonOrdenado* miembro(std::string_view clave);
    /// These two need an object. A missing member is added at its end.
    JsonOrdenado* objeto_de_miembro(std::string_view clave);  ///< Null when it is something else.
    void poner_miembro(std::string_view clave, JsonOrdenado valor);

private:
    bool leer(json::Lector& lector);
    void escribir(json::EscritorDeTexto& escritor) const;

    json::Clase clase_ = json::Clase::Objeto;
    std::string clave_;  ///< When it is a member.
    std::string crudo_;  ///< When it is neither an object nor a list.
    std::vector<JsonOrdenado> hijos_;
};

}  // namespace tovel::agentes
