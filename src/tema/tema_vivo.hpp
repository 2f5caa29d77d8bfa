#pragma once

#include <optional>
#include <string>

#include "plataforma/archivos.hpp"
#include "tema/atajos.hpp"
#include "tema/paleta.hpp"
#include "tema/tema.hpp"

namespace tovel::tema {

/// The theme in force, following its file. For the GUI thread.
class TemaVivo {
public:
    /// Creates the file if it is missing. A faulty one gives the dark theme, with no message.
    explicit TemaVivo(Ruta ruta);

    /// Reloads the file if it has changed; call it once a second. True when there is a new style
    /// to apply. A faulty file leaves the theme as it was and sets the message.
    bool revisar();
    /// Writes the colours of a built-in theme into the file, for the next `revisar` to load. A
    /// failure leaves the file as it was and sets the message.
    void cambiar_base(Base base);

    const Ruta& ruta() const { return ruta_; }
    const Tema& tema() const { return tema_; }
    const Estilo& estilo() const { return estilo_; }
    const Paleta& paleta() const { return estilo_.paleta; }
    const Atajos& atajos() const { return atajos_; }
    /// The base last chosen or loaded.
    Base base() const { return base_; }
    /// What is wrong with the file or its shortcuts, until it loads cleanly.
    const std::optional<std::string>& mensaje() const { return mensaje_; }

private:
    void aplicar(Tema tema);

    Ruta ruta_;
    std::optional<plataforma::Sello> sello_;
    Tema tema_;
    Estilo estilo_;
    Atajos atajos_;
    Base base_ = Base::oscuro;
    std::optional<std::string> mensaje_;
};

}  // namespace tovel::tema
