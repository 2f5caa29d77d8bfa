/*
 * Finds the projects on disk and sums each one up for the list. `listar_proyectos` joins the
 * contents of the projects folder with the extra folders, drops repeats, and keeps those where
 * `resumir_carpeta` finds a project file. That summary looks only two levels down, while
 * `contar_archivos` walks the whole tree. A folder that can't be listed counts as empty and an
 * entry without metadata is skipped, so one bad folder doesn't spoil the rest.
 */
#include "app/proyectos/carpetas.hpp"

#include <array>
#include <set>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app::proyectos {
namespace {

using plataforma::TipoDeEntrada;

// The folder's own entries and those of its direct subfolders: `p/a/x.mp4` is seen, `p/a/b/x.mp4`
// is not.
constexpr int niveles_del_resumen = 2;

uint64_t milisegundos(const plataforma::Sello& sello) {
    // A date before the epoch becomes 0. Cast while negative, it would turn into a huge number and
    // pass for the newest.
    return static_cast<uint64_t>(std::max<int64_t>(sello.modificado_ns, 0) / 1'000'000);
}

std::vector<Ruta> contenido_de(const Ruta& carpeta) {
    return plataforma::listar(carpeta).value_or(std::vector<Ruta>());
}

/// A subfolder that holds work files rather than what the project shows. The folder that the
/// person chose is never one: a folder with a project file in it is a project, whatever its name.
bool es_de_trabajo(const Ruta& ruta) {
    constexpr auto nombres = std::to_array<std::string_view>(
        {"qa", "segs", "hoja", "logos", "engine", "trabajo", "research", "qa_final", "video-src",
         "miniaturas", "__pycache__", "node_modules"});
    return base::contiene(nombres, ruta.filename().native());
}

bool es_editado(const Ruta& video) {
    const std::string nombre = base::minusculas(video.filename().string());
    return nombre.contains("editado") || nombre.contains("con música") ||
           nombre.contains("con musica");
}

// Serves for one walk: `archivo_ms` is the date of the project file chosen so far, so it must
// start together with an entry that has none.
struct Recorrido {
    EntradaProyecto& entrada;
    uint64_t archivo_ms = 0;

    void entrar(const Ruta& carpeta, int niveles) {
        for (const Ruta& ruta : contenido_de(carpeta)) {
            // Skipped before its date is read, so a work folder doesn't make the project look
            // recent.
            if (es_de_trabajo(ruta)) continue;
            // A link shows up as a link, neither file nor folder. Its own date counts, but it is
            // not entered, which also rules out loops.
            const auto datos = plataforma::metadatos_sin_seguir(ruta);
            if (!datos) continue;
            entrada.modificado_ms = std::max(entrada.modificado_ms, milisegundos(datos->sello));
            if (datos->tipo == TipoDeEntrada::Archivo) anotar(ruta, datos->sello);
            if (datos->tipo == TipoDeEntrada::Carpeta && niveles > 1) entrar(ruta, niveles - 1);
        }
    }

    void anotar(const Ruta& ruta, const plataforma::Sello& sello) {
        if (proyecto::es_archivo_proyecto(ruta) &&
            (!entrada.archivo || milisegundos(sello) > archivo_ms)) {
            entrada.archivo = ruta;
            archivo_ms = milisegundos(sello);
        }
        if (escritorio::es_video(ruta)) entrada.videos.push_back({ruta, sello, es_editado(ruta)});
    }
};

}  // namespace

uint64_t VideoProyecto::modificado_ms() const {
    return milisegundos(sello);
}

std::string nombre_carpeta(const Ruta& carpeta) {
    // Made absolute first, so that a relative path such as `.` gets a real name. A root has no
    // last part and shows its whole path.
    const Ruta nombre = plataforma::absoluta(carpeta).filename();
    return base::sanear_utf8((nombre.empty() ? carpeta : nombre).string());
}

Resultado<> crear_carpeta_de_proyecto(const Ruta& carpeta) {
    const auto creada = plataforma::crear_carpetas(carpeta);
    if (creada) return {};
    return fallo(i18n::t("proyectos-no-crea-carpeta", {{"error", creada.error().causa()}}));
}

EntradaProyecto resumir_carpeta(const Ruta& carpeta) {
    EntradaProyecto entrada{.carpeta = carpeta, .nombre = nombre_carpeta(carpeta)};
    if (const auto datos = plataforma::metadatos(carpeta))
        entrada.modificado_ms = milisegundos(datos->sello);
    Recorrido{entrada}.entrar(carpeta, niveles_del_resumen);
    std::ranges::stable_sort(entrada.videos, std::greater(), [](const VideoProyecto& video) {
        // Edited videos go before the rest, and within each group the newest goes first.
        return std::pair(video.editado, video.modificado_ms());
    });
    return entrada;
}

std::vector<EntradaProyecto> listar_proyectos(const Ruta& carpeta_proyectos,
                                              const std::vector<Ruta>& extra,
                                              std::stop_token parar) {
    std::vector<Ruta> candidatas = contenido_de(carpeta_proyectos);
    candidatas.insert(candidatas.end(), extra.begin(), extra.end());

    std::vector<EntradaProyecto> hallados;
    std::set<std::string> vistas;
    for (const Ruta& candidata : candidatas) {
        // A stop leaves a shorter list, still sorted, so the caller has to look at the token to
        // know whether it is whole.
        if (parar.stop_requested()) break;
        const std::string clave = plataforma::clave_de_ruta(candidata);
        if (!vistas.insert(clave).second) continue;
        // A plain file among the candidates lists as empty, has no project file, and drops out
        // here.
        if (auto entrada = resumir_carpeta(clave); entrada.archivo)
            hallados.push_back(std::move(entrada));
    }
    std::ranges::stable_sort(hallados, std::greater(), &EntradaProyecto::modificado_ms);
    return hallados;
}

// Counts everything below the folder, work folders included, with a list of pending folders
// instead of recursion. Links are left out, so nothing outside the tree adds to the total. A stop
// returns what was counted so far.
Recuento contar_archivos(const Ruta& carpeta, std::stop_token parar) {
    Recuento recuento;
    std::vector<Ruta> pendientes{carpeta};
    while (!pendientes.empty() && !parar.stop_requested()) {
        // Listed before the pop, which destroys the path that `back` refers to.
        const std::vector<Ruta> contenido = contenido_de(pendientes.back());
        pendientes.pop_back();
        for (const Ruta& ruta : contenido) {
            const auto datos = plataforma::metadatos_sin_seguir(ruta);
            if (!datos || datos->tipo == TipoDeEntrada::Enlace) continue;
            if (datos->tipo == TipoDeEntrada::Carpeta) {
                pendientes.push_back(ruta);
            } else {
                ++recuento.archivos;
                recuento.bytes += datos->sello.bytes;
            }
        }
    }
    return recuento;
}

}  // namespace tovel::app::proyectos
