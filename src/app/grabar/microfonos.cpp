/*
 * Matches the microphones in the settings against the connected ones. The choice falls back in
 * steps: the chosen id, then the preferred microphone by id, then by name, and at last none, which
 * means the system's default.
 */
#include "app/grabar/microfonos.hpp"

#include "base/utiles.hpp"

namespace tovel::app {

using audio::Microfono;

bool es_preferido(const escritorio::Config& config, std::string_view id, std::string_view nombre) {
    const auto& preferido = config.microfono_preferido;
    // Either match is enough, so a device whose id went from "a1" to "b7" is still known by its
    // name. Empty values are left out, or two blanks would match.
    return preferido && ((!id.empty() && id == preferido->id) ||
                         (!nombre.empty() && nombre == preferido->nombre));
}

std::optional<std::string> preferido_conectado(const escritorio::Config& config,
                                               std::span<const Microfono> conectados) {
    const auto& preferido = config.microfono_preferido;
    if (!preferido) return std::nullopt;
    // The id goes first, to tell apart two devices of the same name.
    const Microfono* hallado = base::buscar(conectados, preferido->id, &Microfono::id);
    if (!hallado) hallado = base::buscar(conectados, preferido->nombre, &Microfono::nombre);
    return hallado ? std::optional(hallado->id) : std::nullopt;
}

std::optional<std::string> microfono_elegido(const escritorio::Config& config,
                                             std::span<const Microfono> conectados) {
    if (!config.microfono) return std::nullopt;
    if (base::buscar(conectados, *config.microfono, &Microfono::id)) return config.microfono;
    return preferido_conectado(config, conectados);
}

bool recordar_microfono(Ajustes ajustes, const std::string& id, const std::string& nombre) {
    return ajustes.cambiar([&](escritorio::Config& config) {
        // Without an id the choice is stored as none; the preferred one is still kept by name.
        config.microfono = id.empty() ? std::nullopt : std::optional(id);
        config.microfono_preferido = {id, nombre};
    });
}

}  // namespace tovel::app
