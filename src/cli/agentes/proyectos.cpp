/*
 * Lists the projects that can be found, as text and as JSON. `buscar_proyectos` collects paths
 * from the projects folder, from places the editor remembers and from running programs;
 * `describir` loads each one into an `Entrada`; and `manejar` sorts the entries and splits them
 * into the two forms. The program states are read once at the start, so every entry is judged
 * against the same list. A project that fails to load stays in the list with its error.
 */
#include <algorithm>
#include <unordered_set>

#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/agentes/comun.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "escritorio/config.hpp"
#include "escritorio/recientes.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using json::Valor;

/// The editor's files are taken key by key, so that one bad entry hides no other, and never
/// written.
Valor leer_del_editor(const Ruta& archivo) {
    return plataforma::leer_archivo_json(archivo).value_or(Valor());
}

Ruta carpeta_proyectos() {
    using escritorio::Config;
    // A setting that reads as empty text counts as not set, and the folder of a default-built
    // `Config` takes its place.
    const std::string elegida = leer_del_editor(Config::ruta())["carpeta_proyectos"].texto_o();
    return elegida.empty() ? Config().carpeta_proyectos : Ruta(elegida);
}

/// None when it is not a folder that can be read.
std::vector<Ruta> entradas_de(const Ruta& carpeta) {
    return plataforma::listar(carpeta).value_or(std::vector<Ruta>());
}

/// The projects folder, what it holds, and the folders that the editor remembers.
std::vector<Ruta> lugares_de_busqueda(const Ruta& carpeta) {
    // Files among the entries do no harm: `entradas_de` later gives nothing for them. The search
    // thus goes one level down: for a folder /p that holds demo/, it looks in /p and in /p/demo,
    // but not in /p/demo/old.
    std::vector<Ruta> lugares = entradas_de(carpeta);
    lugares.insert(lugares.begin(), carpeta);

    const Valor registro = leer_del_editor(escritorio::Registro::ruta());
    for (const Valor& extra : registro["extra"].elementos()) lugares.emplace_back(extra.texto_o());
    // Here the paths are the keys of the object, not its values.
    if (const auto* recientes = registro["recientes"].objeto()) {
        for (const auto& reciente : *recientes) lugares.emplace_back(reciente.first);
    }
    lugares.emplace_back(registro["ultimo"].texto_o());
    // Entries without usable text end up as empty paths, which name no place to search.
    std::erase(lugares, Ruta());
    return lugares;
}

/// Each once, as it was first found.
std::vector<Ruta> buscar_proyectos(const Ruta& carpeta, Programas programas) {
    std::vector<Ruta> hallados;
    std::unordered_set<std::string> vistos;
    // Repeats are judged by the normalized path, but the path is kept as it was first spelled.
    // Files that no longer exist are dropped before they are marked as seen.
    const auto anotar = [&](const Ruta& ruta) {
        if (!plataforma::es_archivo(ruta)) return;
        if (vistos.insert(proyecto::ruta_normalizada(ruta)).second) hallados.push_back(ruta);
    };
    for (const Ruta& lugar : lugares_de_busqueda(carpeta)) {
        for (const Ruta& entrada : entradas_de(lugar)) {
            if (proyecto::es_archivo_proyecto(entrada)) anotar(entrada);
        }
    }
    // An open project is listed wherever it lies, even outside the places searched above.
    for (const auto& programa : programas) {
        if (programa.proyecto) anotar(*programa.proyecto);
    }
    return hallados;
}

// One project in both output forms, plus the two values that `manejar` sorts by.
struct Entrada {
    Valor valor;
    std::string texto;
    uint64_t modificado = 0;
    bool abierto = false;
};

/// Adds what the project holds to `valor`, and gives the same as text.
std::string describir_contenido(const Ruta& ruta, Valor& valor) {
    const auto cargado = proyecto::Proyecto::cargar(ruta);
    // The failure becomes part of the entry, so one damaged project does not stop the listing. The
    // message is made valid UTF-8 first, since it goes into the JSON as well.
    if (!cargado) {
        const std::string error = base::sanear_utf8(cargado.error());
        valor.poner("error", error);
        return t("cli-proyectos-no-se-lee", {{"error", error}});
    }
    size_t clips = 0;
    // Counts the clips of all tracks together: tracks with 3, 0 and 2 clips give 5.
    for (const auto& pista : cargado->pistas) clips += pista.clips.size();
    const proyecto::Ajustes& ajustes = cargado->ajustes;
    valor.poner("duracion", cargado->duracion());
    valor.poner("solo_audio", ajustes.solo_audio);
    valor.poner("clips", clips);

    std::string lienzo = t("cli-proyectos-solo-audio");
    // The "lienzo" key exists only for projects with a picture; readers of the JSON should look at
    // "solo_audio" first.
    if (!ajustes.solo_audio) {
        lienzo = fmt::format("{}×{}", ajustes.ancho, ajustes.alto);
        valor.poner("lienzo", json::Objeto{{"ancho", ajustes.ancho},
                                           {"alto", ajustes.alto},
                                           {"fps", ajustes.fps.valor()}});
    }
    return fmt::format("{} · {} · {}", texto_tiempo(cargado->duracion()), lienzo,
                       t("cli-proyectos-clips", {{"n", clips}}));
}

Entrada describir(const Ruta& ruta, Programas programas) {
    // One file with a name that is not UTF-8 must not cost the whole list.
    const std::string mostrada = base::sanear_utf8(ruta.string());
    const std::string nombre = proyecto::nombre_desde_archivo(mostrada);
    // File access and comparisons use the original `ruta`; `mostrada` may differ from it and is
    // only for showing.
    const uint64_t modificado = modificado_ms(ruta);
    const bool abierto = abierto_en(programas, ruta) != nullptr;
    const auto tareas = tareas_de(programas, ruta);

    Valor valor = json::Objeto{{"ruta", mostrada},
                               {"nombre", nombre},
                               {"modificado", texto_fecha(modificado)},
                               {"abierto", abierto},
                               {"tareas", tareas_json(tareas)}};
    // `valor` has to exist by now, because `describir_contenido` adds its own keys to it while it
    // returns the first part of the text.
    std::vector partes{describir_contenido(ruta, valor),
                       t("cli-proyectos-modificado", {{"hace", hace(modificado)}})};
    if (abierto) partes.push_back(t("cli-proyectos-abierto"));
    for (const auto& [programa, tarea] : tareas) {
        partes.push_back(
            t("cli-proyectos-en-curso", {{"tipo", tarea->tipo}, {"pct", porcentaje_de(*tarea)}}));
    }
    const std::string texto = fmt::format("{} {} — {}\n    {}", abierto ? "●" : " ", nombre,
                                          base::unir(partes, " · "), mostrada);
    return {std::move(valor), texto, modificado, abierto};
}

}  // namespace

Respuesta manejar(const orden::Proyectos&) {
    const auto programas = proyecto::estado::leer_estados(catalogo::carpeta_datos());
    const Ruta carpeta = carpeta_proyectos();

    std::vector<Entrada> entradas;
    for (const Ruta& ruta : buscar_proyectos(carpeta, programas)) {
        entradas.push_back(describir(ruta, programas));
    }
    // Compares (open, modified) pairs from high to low, so open projects lead and the most
    // recently changed follow. An open one modified at 100 comes before closed ones at 300 and
    // 200. Being stable, the sort keeps equal entries in the order they were found.
    std::ranges::stable_sort(entradas, std::greater(), [](const Entrada& entrada) {
        return std::pair(entrada.abierto, entrada.modificado);
    });

    std::vector<std::string> textos;
    json::Lista valores;
    for (Entrada& entrada : entradas) {
        textos.push_back(std::move(entrada.texto));
        valores.push_back(std::move(entrada.valor));
    }
    // Only the text gets this message; the JSON then holds an empty "proyectos" list next to the
    // folder.
    if (textos.empty()) textos.push_back(t("cli-proyectos-ninguno", {{"carpeta", carpeta}}));
    return SalidaOrden{base::unir(textos, "\n"),
                       json::Objeto{{"carpeta_proyectos", carpeta}, {"proyectos", valores}}};
}

}  // namespace tovel::cli
