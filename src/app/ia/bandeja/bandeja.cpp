/*
 * Follows the inbox folder of the open project and brings its files into the project. refrescar
 * drives it: it changes folder with the project, lists again when `releer_` is set, and starts a
 * job for files whose stamp has no reading yet. The watcher only sets that atomic flag, and the
 * job hands its readings over through en_gui, so the list and the readings are not changed from
 * the job itself. An import reuses a reading that still fits, moves the file if asked, and then
 * edits the project.
 */
#include "app/ia/bandeja/bandeja.hpp"

#include "app/comun/medios.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::app::ia {
namespace {

Resultado<> crear_carpeta(const Ruta& carpeta) {
    const auto creada = plataforma::crear_carpetas(carpeta);
    if (creada) return {};
    return fallo(
        i18n::t("bandeja-error-crear", {{"carpeta", carpeta}, {"error", creada.error().causa()}}));
}

}  // namespace

void Bandeja::empezar(Ruta carpeta) {
    carpeta_ = std::move(carpeta);
    error_.reset();
    lecturas_.clear();
    leyendo_ = {};
    vigilante_.reset();
    // The watcher tells of changes only, so the files that are already there need a first listing.
    releer_ = true;

    if (const auto creada = crear_carpeta(carpeta_); !creada) error_ = creada.error();
    auto vigilante =
        plataforma::Vigilante::crear(carpeta_, plataforma::Vigilante::Alcance::Carpeta,
                                     [this, despertar = trabajos_.despertador()](const Ruta&) {
                                         releer_ = true;
                                         // The flag is looked at only when a frame calls
                                         // refrescar, hence the wake-up after setting it.
                                         if (despertar) despertar();
                                     });
    if (vigilante) {
        vigilante_ = std::move(*vigilante);
    } else if (!error_) {
        // An earlier error is kept, since a folder that could not be made also explains why it is
        // not watched.
        error_ = i18n::t("bandeja-error-vigilar");
    }
}

void Bandeja::refrescar() {
    if (Ruta carpeta = sesion_.carpeta() / entrantes; carpeta != carpeta_)
        empezar(std::move(carpeta));
    // The flag is cleared before the listing. A change that arrives during it sets the flag again
    // and gets another listing; clearing it afterwards would lose that change.
    if (releer_.exchange(false)) {
        entradas_ = archivos_de_carpeta(carpeta_);
        // Readings of files that have gone are dropped, so the map does not grow with every file
        // that passes through.
        std::erase_if(lecturas_, [&](const auto& lectura) {
            return !base::buscar(entradas_, lectura.first, &EntradaBandeja::ruta);
        });
    }
    // One job runs at a time. What arrives meanwhile waits, and is found by the comparison once
    // the job is over.
    if (!leyendo_.activo()) leer_pendientes();
}

void Bandeja::leer_pendientes() {
    std::vector<EntradaBandeja> pendientes;
    std::ranges::copy_if(entradas_, std::back_inserter(pendientes), [&](const auto& entrada) {
        const Lectura* lectura = base::buscar(lecturas_, entrada.ruta);
        // A failed reading is stored with its stamp too, so a file that cannot be read is tried
        // again only when it changes.
        return !lectura || lectura->sello != entrada.sello;
    });
    if (pendientes.empty()) return;
    leyendo_ = trabajos_.lanzar(
        "tovel-bandeja",
        [this, pendientes](Encargo& encargo) {
            for (const auto& [ruta, sello] : pendientes) {
                // Looked at between files, so a stop takes effect after the file being read.
                if (encargo.parar().stop_requested()) return;
                // The capture is evaluated here, in the job, so the slow reading happens there and
                // only the insertion is left for the interface.
                encargo.en_gui(
                    [this, ruta, lectura = Lectura{sello, importar::tipo_de_medio(ruta)}] {
                        lecturas_.insert_or_assign(ruta, lectura);
                    });
            }
        },
        [](const Resultado<>&) {});
}

const Resultado<proyecto::Medio>* Bandeja::buscar_archivo(const Ruta& archivo) const {
    const Lectura* lectura = base::buscar(lecturas_, archivo);
    return lectura ? &lectura->medio : nullptr;
}

std::optional<std::string> Bandeja::medio_de(const Ruta& archivo) const {
    // By path alone, since the list asks for every file in every frame.
    const std::string ruta = proyecto::ruta_para_proyecto(archivo, sesion_.carpeta());
    for (const auto& [id, medio] : sesion_.proyecto().medios) {
        if (medio.ruta == ruta) return id;
    }
    return std::nullopt;
}

Resultado<proyecto::Medio> Bandeja::medio_para(const Ruta& archivo, bool mover) const {
    // A file that was still being written when it was read has grown since.
    const Lectura* lectura = base::buscar(lecturas_, archivo);
    // The stored reading is used only if it succeeded and the file's stamp is still the same;
    // otherwise the file is read now, while the caller waits.
    const bool vale = lectura && lectura->medio && lectura->sello == plataforma::sello(archivo);
    proyecto::Medio medio = INTENTAR(vale ? lectura->medio : importar::tipo_de_medio(archivo));

    Ruta lugar = archivo;
    if (mover) {
        INTENTAR(crear_carpeta(sesion_.carpeta() / generados));
        const auto movido = mover_a_carpeta(archivo, sesion_.carpeta() / generados);
        if (!movido) {
            return fallo(i18n::t("bandeja-error-mover", {{"nombre", archivo.filename()},
                                                         {"carpeta", generados},
                                                         {"error", movido.error().causa()}}));
        }
        lugar = *movido;
    }
    // The path is set last, because the file may have moved, and under a new name if its own was
    // taken.
    medio.ruta = proyecto::ruta_para_proyecto(lugar, sesion_.carpeta());
    return medio;
}

std::optional<std::string> Bandeja::importar_archivo(const Ruta& archivo, bool mover) {
    if (!sesion_.abierta()) {
        mensajes_.error(i18n::t("bandeja-abre-proyecto"));
        return std::nullopt;
    }
    // A file that is a medium already is neither read nor moved, even with `mover`.
    if (auto id = sesion_.proyecto().medio_del_archivo(sesion_.carpeta(), archivo)) return id;
    const auto medio = medio_para(archivo, mover);
    if (!medio) {
        mensajes_.error(medio.error());
        return std::nullopt;
    }
    // Set before the edit, since the file may have left the folder whether or not the project
    // takes it.
    releer_ = true;
    std::string id;
    if (sesion_.editar(i18n::t("bandeja-historial-importar"), [&](proyecto::Proyecto& proyecto) {
            id = proyecto.anadir_medio(*medio, sesion_.carpeta());
            return Resultado<>();
        })) {
        // The new medium also becomes the chosen one.
        return sesion_.medio_elegido = id;
    }
    // A file that the project did not take goes back to where the person can see it.
    if (const Ruta lugar = sesion_.carpeta() / medio->ruta; mover && !medio_de(lugar))
        (void)mover_a_carpeta(lugar, archivo.parent_path());
    return std::nullopt;
}

void Bandeja::importar(const Ruta& archivo, bool mover) {
    // A failure has been told by importar_archivo already, so nothing is added here.
    if (importar_archivo(archivo, mover))
        mensajes_.informar(i18n::t("bandeja-importado", {{"nombre", archivo.filename()}}));
}

void Bandeja::poner_al_final(const Ruta& archivo, bool mover) {
    // The id also comes back for a file that was imported before, so a second call adds another
    // clip of the same medium.
    if (const auto medio = importar_archivo(archivo, mover)) anadir_clip_de_medio(sesion_, *medio);
}

}  // namespace tovel::app::ia
