#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ia/bandeja/archivos.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"

namespace tovel::app::ia {

/// What an agent or a script leaves in a folder beside the open project, and the way into it.
class Bandeja {
public:
    static constexpr std::string_view entrantes = "entrantes";
    static constexpr std::string_view generados = "generados";  ///< Where imports are moved to.

    Bandeja(Sesion& sesion, Trabajos& trabajos, Mensajes& mensajes)
        : sesion_(sesion), trabajos_(trabajos), mensajes_(mensajes) {}

    /// Once a frame, with a project open: follows its folder, and reads what is new or has changed.
    void refrescar();
    void releer() { releer_ = true; }

    const Ruta& carpeta() const { return carpeta_; }
    /// Why the folder is missing or is not being watched.
    const std::optional<std::string>& error() const { return error_; }
    /// The newest first.
    const std::vector<EntradaBandeja>& entradas() const { return entradas_; }
    /// What reading the file gave; null until it has been read.
    const Resultado<proyecto::Medio>* buscar_archivo(const Ruta& archivo) const;
    /// The id of the project's medium for that file.
    std::optional<std::string> medio_de(const Ruta& archivo) const;

    /// Makes it a medium of the project, unless it is one already, and gives its id. A failure is
    /// told in the status line.
    std::optional<std::string> importar_archivo(const Ruta& archivo, bool mover);
    /// The same, and says so.
    void importar(const Ruta& archivo, bool mover);
    /// The same, and adds a clip of it at the end.
    void poner_al_final(const Ruta& archivo, bool mover);

private:
    struct Lectura {
        plataforma::Sello sello;
        Resultado<proyecto::Medio> medio;
    };

    void empezar(Ruta carpeta);
    void leer_pendientes();
    Resultado<proyecto::Medio> medio_para(const Ruta& archivo, bool mover) const;

    Sesion& sesion_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    Ruta carpeta_;
    std::optional<std::string> error_;
    std::vector<EntradaBandeja> entradas_;
    std::map<Ruta, Lectura> lecturas_;
    Trabajo leyendo_;
    std::atomic<bool> releer_ = false;
    std::optional<plataforma::Vigilante> vigilante_;
};

}  // namespace tovel::app::ia
