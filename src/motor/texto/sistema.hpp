#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "base/ruta.hpp"
#include "motor/escena.hpp"

namespace tovel::motor {

class Maqueta;
class Tipografias;

/// The key of everything that decides how a text is laid out; its colours and effects do not.
uint64_t clave_de_texto(std::string_view texto, const EstiloTextoCapa& estilo);

/// Fonts and text layout: the installed fonts, the built-in title fonts and those registered. It
/// needs no GPU, and loads nothing before the first text. One thread uses it at a time.
class SistemaTexto {
public:
    SistemaTexto();
    ~SistemaTexto();

    /// A path is read once, so calling this before every scene is cheap. A file that cannot be read
    /// or holds no font adds nothing.
    void registrar_archivo_fuente(const Ruta& ruta);
    void registrar_fuente(std::string_view datos);
    /// Changes with every font added: what was drawn before may look different now.
    uint64_t generacion() const { return generacion_; }

    /// The size of the text block. None for a blank text or one too small to see.
    std::optional<Tamano> medir(std::string_view texto, const EstiloTextoCapa& estilo);
    /// Its character clusters, line by line from the left.
    std::optional<std::vector<CajaTexto>> cajas(std::string_view texto,
                                                const EstiloTextoCapa& estilo);
    /// The text ready to be drawn at about `escala`; none as for `medir`, at that scale.
    std::optional<Maqueta> maquetar(std::string_view texto, const EstiloTextoCapa& estilo,
                                    float escala);

private:
    std::unique_ptr<Tipografias> tipografias_;
    std::set<Ruta> registradas_;
    uint64_t generacion_ = 0;
    std::unordered_map<uint64_t, std::optional<Tamano>> medidas_;
    std::unordered_map<uint64_t, std::optional<std::vector<CajaTexto>>> cajas_;
};

}  // namespace tovel::motor
