/*
 * Finds, creates and updates the project that belongs to a remote piece. archivo_para_pieza()
 * settles the path by looking at the projects already there, and crear_para_pieza() then works
 * inside a transaction on that file: it reads or makes the project, links it to the piece, adds
 * the audio files it lacks and saves. Until the save, all changes are made to a copy in memory, so
 * an error on the way leaves the project file as it was.
 */
#include "app/proyectos/remotas/piezas.hpp"

#include "app/proyectos/carpetas.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "linea/medios.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::app::remotas {
namespace {

using fuentes::Pieza;
using proyecto::Proyecto;

/// A title of only dots names no folder.
const std::string& nombre_del_proyecto(const Pieza& pieza) {
    return escritorio::nombre_archivo_seguro(pieza.titulo).empty() ? pieza.id : pieza.titulo;
}

// A linked project belongs to the piece only if both source and piece id match, since two sources
// may use the same id. A project without a link is accepted just for pieces that have no
// `url_subida`.
bool es_de_la_pieza(const Proyecto& guardado, std::string_view fuente, const Pieza& pieza) {
    const auto& remoto = guardado.remoto;
    // A piece that takes no uploads leaves no link in its project.
    return remoto ? remoto->fuente == fuente && remoto->pieza == pieza.id : !pieza.url_subida;
}

// A file that cannot be loaded counts as some other project, so its name is passed over and not
// reused.
bool es_de_la_pieza(const Ruta& archivo, std::string_view fuente, const Pieza& pieza) {
    const auto guardado = Proyecto::cargar(archivo);
    return guardado && es_de_la_pieza(*guardado, fuente, pieza);
}

/// A project made before may hold the file under another name, or through a link.
Resultado<> anadir_si_falta(Proyecto& destino, const Ruta& carpeta, const proyecto::Medio& medio) {
    if (destino.medio_del_archivo(carpeta, carpeta / medio.ruta)) return {};
    INTENTAR(linea::poner_medio(destino, destino.anadir_medio(medio)));
    return {};
}

}  // namespace

const std::string& titulo_de(const Pieza& pieza) {
    return base::recortar(pieza.titulo).empty() ? pieza.id : pieza.titulo;
}

bool se_puede_grabar(const Pieza& pieza) {
    return pieza.accion == "record" && pieza.url_subida;
}

bool se_puede_bajar(const Pieza& pieza) {
    return pieza.accion == "download" && !pieza.audio.empty();
}

void enlazar(Proyecto& proyecto, const std::string& fuente, const Pieza& pieza) {
    // A blank script must not wipe the one the project already has.
    if (!base::recortar(pieza.guion).empty()) proyecto.guion = pieza.guion;
    if (pieza.url_subida) proyecto.remoto = {fuente, pieza.id, *pieza.url_subida, pieza.url_panel};
}

Resultado<Ruta> archivo_para_pieza(const Ruta& carpeta_proyectos, std::string_view fuente,
                                   const Pieza& pieza) {
    const std::string seguro = escritorio::nombre_archivo_seguro(nombre_del_proyecto(pieza));
    if (seguro.empty()) return fallo(i18n::t("proyectos-falta-nombre"));
    // Tries "Intro", then "Intro (2)", "Intro (3)" and so on, with the same name for folder and
    // file. It stops at the first path with no project file, or whose project is this piece's, so
    // asking again for the same piece finds its project and makes no second one.
    for (int n = 1;; ++n) {
        const std::string nombre = n == 1 ? seguro : fmt::format("{} ({})", seguro, n);
        const Ruta archivo = plataforma::absoluta(carpeta_proyectos) / nombre /
                             (nombre + std::string(proyecto::extension_proyecto));
        if (!plataforma::metadatos_sin_seguir(archivo) || es_de_la_pieza(archivo, fuente, pieza))
            return archivo;
    }
}

Resultado<Ruta> crear_para_pieza(const Ruta& carpeta_proyectos, const std::string& fuente,
                                 const Pieza& pieza, std::span<const Ruta> audios) {
    const Ruta archivo = INTENTAR(archivo_para_pieza(carpeta_proyectos, fuente, pieza));
    INTENTAR(proyectos::crear_carpeta_de_proyecto(archivo.parent_path()));
    // The audio files are examined before the transaction starts, so that slow reading does not
    // keep other programs waiting. The price is that the project may change meanwhile, hence the
    // second ownership check below.
    std::vector<proyecto::Medio> medios;
    for (const Ruta& audio : audios)
        medios.push_back(INTENTAR(importar::medio_para_proyecto(audio, archivo.parent_path())));

    // The window shows nothing while it waits, so it waits only until every program would tell.
    auto transaccion =
        INTENTAR(proyecto::Transaccion::empezar(archivo, proyecto::momento_de_espera));
    // Asked inside the transaction, since the answer from archivo_para_pieza() may be out of date
    // by now.
    const bool existe = plataforma::existe(archivo);
    Proyecto suyo = Proyecto::nuevo_solo_audio(nombre_del_proyecto(pieza));
    if (existe) {
        suyo = INTENTAR(transaccion.leer());
        // Another program may have made it while the audio files were looked at.
        if (!es_de_la_pieza(suyo, fuente, pieza)) return fallo(i18n::t("proyectos-montaje-existe"));
    }
    // Kept for comparison: opening a piece whose project already has its link, script and audio
    // saves nothing and adds no entry to the history.
    const Proyecto antes = suyo;
    enlazar(suyo, fuente, pieza);
    for (const proyecto::Medio& medio : medios)
        INTENTAR(anadir_si_falta(suyo, archivo.parent_path(), medio));
    // A new project has no earlier state to record, so it is checked and written directly. An
    // existing one is saved through the transaction, with a text for its history.
    if (!existe) {
        INTENTAR(proyecto::admitir(suyo));
        INTENTAR(proyecto::guardar_en_lugar(suyo, archivo));
    } else if (suyo != antes) {
        INTENTAR(transaccion.guardar(suyo, i18n::t("cli-historial-agregar-medios")));
    }
    return archivo;
}

}  // namespace tovel::app::remotas
