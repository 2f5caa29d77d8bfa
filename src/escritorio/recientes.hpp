#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::escritorio {

struct Reciente {
    std::optional<std::string> video;
    double posicion = 0;
    std::string abierto;  ///< When, in UTC.

    bool operator==(const Reciente&) const = default;
};

/// What proyectos.json holds. The maps' keys are the path keys of project folders.
struct Registro {
    std::vector<Ruta> extra;  ///< Project folders outside the projects folder.
    std::map<std::string, Reciente> recientes;
    std::optional<Ruta> ultimo;
    /// Music files to offer first. Other programs write these, also while the editor runs.
    std::map<std::string, std::vector<std::string>> candidatas;

    static Ruta ruta();
    /// Empty when the file cannot be read.
    static Registro cargar();
    /// Field by field, copying aside a file that cannot be read whole; `aviso` says what was lost
    /// from view.
    static Registro cargar(std::optional<std::string>& aviso);

    bool operator==(const Registro&) const = default;
};

JSON_DECLARAR(Reciente);
JSON_DECLARAR(Registro);

/// The editor's record of projects. Each change is saved at once, atomically, and after copying
/// aside a file that cannot be read; when that fails, the next save includes it.
class Recientes {
public:
    Recientes() : registro_(Registro::cargar(aviso_)) {}

    const Registro& registro() const { return registro_; }
    /// What of the file could not be read when it was loaded.
    const std::optional<std::string>& aviso() const { return aviso_; }

    /// A project was opened or created.
    Resultado<> anotar_abierto(const Ruta& carpeta);
    /// Lists a folder, unless it is listed or lies in the projects folder.
    Resultado<> anadir_extra(const Ruta& carpeta, const Ruta& carpeta_proyectos);
    Resultado<> quitar_extra(const Ruta& carpeta);
    /// Removes every trace of a deleted project.
    Resultado<> olvidar(const Ruta& carpeta);
    /// Forgets the folders that are gone, but not those on a drive that is not connected.
    Resultado<> podar();

private:
    Resultado<> olvidar_si(const std::function<bool(const Ruta&)>& sobra);
    Resultado<> guardar();

    std::optional<std::string> aviso_;
    Registro registro_;
    std::set<std::string> candidatas_olvidadas_;  ///< Still to be removed from the file.
};

/// A project's candidate music files that exist, as the file has them now.
std::vector<Ruta> candidatas_de(const Ruta& carpeta);

}  // namespace tovel::escritorio
