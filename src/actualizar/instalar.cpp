/*
 * Puts a downloaded package in the program's place, in the way its kind of installation needs. An
 * AppImage or a bundle is first copied whole under a hidden name beside the old one and then
 * renamed, so the slow part that may fail never touches the program in use. `instalar` returns
 * what remains to be done, which `lanzar_al_salir` carries out as the editor closes.
 * `limpiar_restos` finds what an interrupted run left by the same hidden names.
 */
#include "actualizar/instalar.hpp"

#include "actualizar/portable.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::actualizar {
namespace {

using plataforma::Archivo;
using Tipo = TipoInstalacion;

// The cleaning recognises leftovers by these suffixes: if one changes, files left under the old
// one are no longer found.
constexpr std::string_view appimage_nueva = ".nuevo", app_nueva = ".nueva", app_vieja = ".vieja-";

// "X.app" with ".nueva" gives ".X.app.nueva". Staying in the same folder keeps both names on one
// file system, which a rename needs.
Ruta oculta_junto_a(const Ruta& ruta, std::string_view sufijo) {
    return plataforma::carpeta_de(ruta) / fmt::format(".{}{}", ruta.filename(), sufijo);
}

/// The copy is whole, on the disk and executable before it takes the program's place.
plataforma::ResultadoArchivo<> reemplazar_appimage(const Ruta& paquete, const Ruta& programa) {
    const Ruta copia = oculta_junto_a(programa, appimage_nueva);
    // `copy_file` without options refuses an existing target, so a copy left by an interrupted run
    // would block each later update.
    INTENTAR(plataforma::borrar(copia));
    // Serves the early returns; after a successful rename the copy's name is free and there is
    // nothing to delete.
    const base::AlSalir limpiar([&] { std::ignore = plataforma::borrar(copia); });
    const auto anterior = plataforma::metadatos(programa);
    // The new file keeps the old program's mode, or gets 0755 when that cannot be read.
    const auto permisos = static_cast<std::filesystem::perms>(anterior ? anterior->permisos : 0755);

    std::error_code codigo;
    std::filesystem::copy_file(paquete, copia, codigo);
    if (!codigo) std::filesystem::permissions(copia, permisos, codigo);
    if (codigo) return fallo(plataforma::ErrorArchivo{copia, codigo});
    auto copiada = INTENTAR(Archivo::abrir(copia, Archivo::Modo::Leer));
    // Has to come before the rename: otherwise a power cut could leave the program's name on a
    // file whose contents never reached the disk.
    INTENTAR(copiada.sincronizar());
    return plataforma::renombrar(copia, programa);
}

Desenlace<Instalado> instalar_appimage(const Ruta& paquete, const Ruta& programa) {
    if (const auto hecho = reemplazar_appimage(paquete, programa); !hecho) {
        return error(Causa::SinPermiso, hecho.error().causa(),
                     plataforma::carpeta_de(programa).string());
    }
    return Reemplazada{{plataforma::absoluta(programa)}};
}

// Fails both when the program cannot be started and when it ends badly; in the second case the
// reason is what it wrote to its error output, which may hold any bytes and is therefore made
// valid UTF-8.
Desenlace<> ejecutar_orden(const std::string& programa, std::vector<std::string> argumentos) {
    const auto fin = plataforma::ejecutar({programa, std::move(argumentos)});
    if (fin && fin->bien()) return {};
    const std::string motivo = fin ? base::sanear_utf8(fin->errores) : fin.error();
    return error(Causa::Instalar, fmt::format("{}: {}", programa, base::recortar(motivo)));
}

Desenlace<> cambiar_app(const Ruta& nueva, const Ruta& app) {
    // The time in seconds makes the name new: 1700000000123 ms ends in ".vieja-1700000000". An old
    // bundle that could not be deleted thus does not stand in the way of the next rename.
    const Ruta vieja = oculta_junto_a(app, fmt::format("{}{}", app_vieja, base::ahora_ms() / 1000));
    auto movida = plataforma::renombrar(app, vieja);
    if (movida) {
        movida = plataforma::renombrar(nueva, app);
        // If the new bundle cannot take the name, the old one gets it back. The error returned is
        // that of the failed rename; a failed deletion of the old bundle does not undo the update.
        std::ignore = movida ? plataforma::borrar_arbol(vieja) : plataforma::renombrar(vieja, app);
    }
    if (!movida) return error(Causa::Instalar, fmt::format("{}: {}", app, movida.error().causa()));
    return {};
}

Desenlace<> reemplazar_app(const Ruta& imagen, const Ruta& app) {
    const Ruta montaje =
        plataforma::carpeta_temporal() / fmt::format("tovel-dmg-{}", plataforma::id_de_proceso());
    INTENTAR(en_disco(plataforma::crear_carpetas(montaje)));
    const std::vector<std::string> montar{"attach",       "-nobrowse",   "-readonly",
                                          "-noautoopen",  "-mountpoint", montaje.string(),
                                          imagen.string()};
    INTENTAR(ejecutar_orden("hdiutil", montar));
    // Set up only once the image is mounted, and run on every return after that. `remove` deletes
    // only an empty folder, so it takes nothing from an image that stayed mounted.
    const base::AlSalir desmontar([&] {
        std::ignore = ejecutar_orden("hdiutil", {"detach", "-quiet", montaje.string()});
        std::error_code ignorado;
        std::filesystem::remove(montaje, ignorado);
    });

    const auto entradas = INTENTAR(en_disco(plataforma::listar(montaje)));
    const Ruta* traida = base::buscar(entradas, Ruta(".app"), &Ruta::extension);
    if (!traida) return error(Causa::DmgSinApp);
    const Ruta nueva = oculta_junto_a(app, app_nueva);
    // `ditto` merges into an existing folder, so files of an earlier unfinished copy would end up
    // in the new bundle.
    std::ignore = plataforma::borrar_arbol(nueva);
    INTENTAR(ejecutar_orden("ditto", {traida->string(), nueva.string()}));
    return cambiar_app(nueva, app);
}

// When the bundle cannot be replaced, the image is opened for the person to finish by hand, and
// `Manual` carries the reason. Only if that fails too is it an error.
Desenlace<Instalado> instalar_dmg(const Ruta& imagen, const Tipo& tipo) {
    const auto hecho = reemplazar_app(imagen, tipo.ruta);
    if (hecho) return Reemplazada{{"open", {"-n", tipo.ruta.string()}}};
    if (const auto abierta = plataforma::lanzar_suelto({"open", {imagen.string()}}); !abierta)
        return error(Causa::Archivo, abierta.error());
    return Manual{tipo, hecho.error().texto()};
}

void limpiar_restos_de_app(const Ruta& app) {
    std::ignore = plataforma::borrar_arbol(oculta_junto_a(app, app_nueva));
    const Ruta vieja = oculta_junto_a(app, app_vieja);
    for (const Ruta& ruta : plataforma::listar(vieja.parent_path()).value_or(std::vector<Ruta>())) {
        // Without its final digits, ".X.app.vieja-1700000000" equals ".X.app.vieja-". A name with
        // anything else after the hyphen is left alone.
        if (base::recortar(ruta.filename().string(), "0123456789") == vieja.filename().string())
            std::ignore = plataforma::borrar_arbol(ruta);
    }
}

}  // namespace

Desenlace<Instalado> instalar(const Ruta& paquete, const TipoInstalacion& tipo) {
    if (!tipo.se_actualiza_sola()) return Manual{tipo};
    if (!plataforma::es_archivo(paquete)) return error(Causa::Falta, {}, paquete.string());
    // Nothing runs yet: the package is itself the program to start later, so it must stay on disk
    // until the editor has closed.
    if (tipo.clase == Tipo::Instalador)
        return AlCerrar{{paquete, {"/S"}}, {paquete, {"/S", "/ABRIR"}}};
    if (tipo.clase == Tipo::AppImage) return instalar_appimage(paquete, tipo.ruta);
    if (tipo.clase == Tipo::Mac) return instalar_dmg(paquete, tipo);
    // Only `Portable` gets this far, so `tipo.ruta` is the program's folder.
    const Ruta programa = tipo.ruta / "tovel-app.exe";
    INTENTAR(instalar_zip(paquete, programa));
    return Reemplazada{{programa}};
}

void lanzar_al_salir(const Instalado& instalado, bool reiniciar) {
    const Lanzamiento* cual = nullptr;
    if (const auto* instalador = std::get_if<AlCerrar>(&instalado))
        cual = reiniciar ? &instalador->reiniciar : &instalador->al_cerrar;
    // A replaced program needs a start only when a restart was asked for, while an installer runs
    // in both cases. `Manual` starts nothing.
    if (const auto* nueva = std::get_if<Reemplazada>(&instalado); nueva && reiniciar)
        cual = &nueva->reiniciar;
    if (!cual) return;
    if (const auto lanzado = plataforma::lanzar_suelto(*cual); !lanzado)
        fmt::print(stderr, "tovel: no se pudo lanzar {}: {}\n", cual->programa, lanzado.error());
}

// Must not run during `instalar`, whose unfinished copies bear the very names deleted here.
void limpiar_restos(const TipoInstalacion& tipo) {
    if (tipo.clase == Tipo::Portable) limpiar_restos_de_zip(tipo.ruta);
    if (tipo.clase == Tipo::Mac) limpiar_restos_de_app(tipo.ruta);
    if (tipo.clase == Tipo::AppImage)
        std::ignore = plataforma::borrar(oculta_junto_a(tipo.ruta, appimage_nueva));
}

}  // namespace tovel::actualizar
