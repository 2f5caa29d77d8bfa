/*
 * Finds the user's folders, the program's own path and the preferred languages. The environment is
 * asked first; then come the account database, the user-dirs.dirs file or the customary names,
 * depending on the folder. Most folders build on carpeta_personal, and carpetas_del_sistema joins
 * them to a fixed list. Apart from ruta_del_programa, which keeps its first answer, each call
 * looks again.
 */
#include "plataforma/rutas.hpp"

#include <pwd.h>
#include <unistd.h>

#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::plataforma {
namespace {

// The XDG rules have relative values ignored, so one counts as unset and the folder under the home
// is used.
std::optional<Ruta> carpeta_xdg(const char* variable, const char* bajo_personal) {
    if (const auto valor = variable_de_entorno(variable); valor && valor->starts_with('/')) {
        return *valor;
    }
    const auto personal = carpeta_personal();
    return personal ? std::optional(*personal / bajo_personal) : std::nullopt;
}

std::optional<Ruta> carpeta_configuracion() {
    return carpeta_xdg("XDG_CONFIG_HOME", ".config");
}

/// user-dirs.dirs has lines such as XDG_VIDEOS_DIR="$HOME/Vídeos".
std::optional<Ruta> carpeta_configurada(std::string_view clave, const Ruta& personal) {
    const auto texto = leer_texto(carpeta_configuracion().value_or(personal) / "user-dirs.dirs");
    if (!texto) return std::nullopt;
    for (const std::string_view linea : base::lineas(*texto)) {
        const auto par = base::partir_en_dos(base::recortar(linea), "=");
        // The key must match whole, so a line commented out with # before the key is passed over.
        if (!par || par->first != clave) continue;
        const std::string_view valor = base::recortar(par->second, "\"");
        // For "$HOME/Vídeos" what follows the first five characters is "/Vídeos". Its leading
        // slash has to go, since joining a path that starts with one would discard the home
        // folder.
        if (valor.starts_with("$HOME"))
            return absoluta(personal / base::recortar(valor.substr(5), "/"));
        if (valor.starts_with('/')) return valor;
    }
    return std::nullopt;
}

}  // namespace

std::string clave_de_ruta(const Ruta& ruta) {
    return absoluta(ruta).string();
}

std::optional<Ruta> carpeta_personal() {
    if (const auto valor = variable_de_entorno("HOME"); valor && !valor->empty()) return *valor;
    passwd datos{};
    passwd* cuenta = nullptr;
    char bufer[4096];
    // The account's strings live in bufer, so the path is copied out before returning. On an error
    // or an unknown user cuenta stays null.
    getpwuid_r(getuid(), &datos, bufer, sizeof bufer, &cuenta);
    return cuenta ? std::optional<Ruta>(cuenta->pw_dir) : std::nullopt;
}

Ruta carpeta_videos_o_personal() {
    const auto personal = carpeta_personal();
    if (!personal) return ".";
    const Ruta videos =
        carpeta_configurada("XDG_VIDEOS_DIR", *personal).value_or(*personal / "Videos");
    // The configured folder may have been deleted, or the customary one never made; the home
    // folder then takes its place.
    return es_carpeta(videos) ? videos : *personal;
}

std::optional<Ruta> carpeta_datos_locales() {
    return carpeta_xdg("XDG_DATA_HOME", ".local/share");
}

Ruta carpeta_temporal() {
    const auto valor = variable_de_entorno("TMPDIR");
    // An empty TMPDIR counts as unset.
    return valor && !valor->empty() ? *valor : "/tmp";
}

std::vector<Ruta> carpetas_del_sistema() {
    // Also those that hold the drives and the system's live state.
    std::vector<Ruta> carpetas{"/bin",   "/boot", "/dev", "/etc",  "/lib",  "/lib32", "/lib64",
                               "/media", "/mnt",  "/opt", "/proc", "/root", "/run",   "/sbin",
                               "/srv",   "/sys",  "/tmp", "/usr",  "/var"};
    carpetas.push_back(ruta_del_programa().parent_path());
    for (const auto& carpeta : {carpeta_datos_locales(), carpeta_configuracion()}) {
        if (carpeta) carpetas.push_back(*carpeta);
    }
    const auto personal = carpeta_personal();
    // Without a home folder there is nothing to join the customary names to, so the list ends
    // here.
    if (!personal) return carpetas;
    carpetas.push_back(*personal);
    for (const auto& [clave, habitual] : {std::pair("XDG_DESKTOP_DIR", "Desktop"),
                                          {"XDG_DOCUMENTS_DIR", "Documents"},
                                          {"XDG_VIDEOS_DIR", "Videos"},
                                          {"XDG_DOWNLOAD_DIR", "Downloads"},
                                          {"XDG_PICTURES_DIR", "Pictures"},
                                          {"XDG_MUSIC_DIR", "Music"},
                                          {"XDG_PUBLICSHARE_DIR", "Public"}}) {
        // Folders are listed whether or not they exist.
        carpetas.push_back(carpeta_configurada(clave, *personal).value_or(*personal / habitual));
    }
    return carpetas;
}

Ruta ruta_del_programa() {
    // Read once: the link changes when an update replaces the file.
    static const Ruta ruta = [] {
        std::error_code ignorado;
        // A failure gives an empty path and not an exception, so callers must allow for one.
        return std::filesystem::read_symlink("/proc/self/exe", ignorado);
    }();
    return ruta;
}

std::vector<std::string> idiomas_preferidos() {
    std::vector<std::string> etiquetas;
    // The order is that of preference, as gettext has it, and a language named by several
    // variables appears several times.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string valor = variable_de_entorno(variable).value_or("");
        for (std::string_view nombre : base::partir(valor, ':')) {
            // "es_MX.UTF-8" is cut to "es_MX" and stored as "es-MX"; "C.UTF-8" is cut to "C" and
            // dropped, as it names no language.
            nombre = nombre.substr(0, nombre.find_first_of(".@"));
            if (nombre.empty() || nombre == "C" || nombre == "POSIX") continue;
            etiquetas.push_back(base::reemplazar(nombre, "_", "-"));
        }
    }
    return etiquetas;
}

}  // namespace tovel::plataforma
