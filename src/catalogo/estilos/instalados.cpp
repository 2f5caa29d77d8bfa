/*
 * Finds the styles on the disk and reads each folder into an `EstiloInstalado`. A listing turns
 * roots and project into their styles folders, scans them in that order, and sorts what it found
 * by name. A folder that can't be read adds a problem to the list and does not stop the others.
 * Nothing is cached, so each listing or search reads the folders again. `estilos_usados` goes the
 * other way and collects the ids that project files mention.
 */
#include "catalogo/estilos/instalados.hpp"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/entradas.hpp"
#include "catalogo/estilos/paquete.hpp"
#include "catalogo/nombres.hpp"
#include "plataforma/archivo_json.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::catalogo {
namespace {

/// A project file, read for its style alone.
struct SoloEstilo {
    // Unset when the project names no style.
    std::optional<std::string> estilo;
};

bool leer_json(json::Lector& lector, SoloEstilo& valor) {
    return json::registro("SoloEstilo", json::campo("estilo", &SoloEstilo::estilo))
        .leer(lector, valor);
}

// Files that differ only in extension form one scene: "intro.html" and "intro.png" become "intro"
// with both fields set. The map also puts the scenes in order of name.
std::vector<EscenaEstilo> escenas_de(const Ruta& carpeta) {
    std::map<std::string, EscenaEstilo> por_nombre;
    for (const Ruta& ruta : entradas_de(carpeta)) {
        const bool html = tiene_extension(ruta, {"html", "htm"});
        if (!html && !tiene_extension(ruta, {"png", "jpg", "jpeg", "webp"})) continue;
        // Must come before the lookup in `por_nombre`, which creates the scene: a folder called
        // "intro.png" would otherwise leave a scene with neither file.
        if (!plataforma::es_archivo(ruta)) continue;
        EscenaEstilo& escena = por_nombre[sin_extension(ruta)];
        escena.nombre = sin_extension(ruta);
        if (html) {
            escena.html = ruta;
        } else if (!escena.imagen) {
            // Of several images with one name, the first that `entradas_de` gives is kept. For
            // pages it is the last one.
            escena.imagen = ruta;
        }
    }
    const auto escenas = por_nombre | std::views::values;
    return {escenas.begin(), escenas.end()};
}

/// `vistas` keeps a link that leads back up from being walked for ever.
void anadir_referencia(const Ruta& carpeta, std::vector<Ruta>& archivos, std::set<Ruta>& vistas) {
    // Resolved paths are compared, so a folder that is reached both directly and through a link is
    // also listed just once.
    if (!vistas.insert(plataforma::resuelta(carpeta)).second) return;
    for (const Ruta& ruta : entradas_de(carpeta)) {
        if (es_oculta(ruta)) continue;
        // Goes down into a folder as soon as it is met, so its files come before the entries that
        // follow it.
        plataforma::es_carpeta(ruta) ? anadir_referencia(ruta, archivos, vistas)
                                     : archivos.push_back(ruta);
    }
}

void escanear_estilos(const Ruta& carpeta, bool del_proyecto, ListaEstilos& lista) {
    for (const Ruta& una : carpetas_con(carpeta, archivo_de_estilo)) {
        // The two tests differ in what they leave behind: the first skips a folder silently, while
        // the second is given the list of problems.
        if (es_carpeta_de_paso(una) || !nombre_legible(una, lista.problemas)) continue;
        if (auto estilo = leer_carpeta_estilo(una)) {
            // Set here because `leer_carpeta_estilo` sees a single folder and doesn't know which
            // project is open.
            estilo->del_proyecto = del_proyecto;
            poner_por_id(lista.estilos, std::move(*estilo));
        } else {
            lista.problemas.push_back(estilo.error());
        }
    }
}

}  // namespace

// Used both as a root to scan and to decide `de_la_nube`, so the two always agree.
Ruta carpeta_nube() {
    return carpeta_datos() / "nube";
}

std::vector<Ruta> raices_de_estilos(const std::vector<Ruta>& bibliotecas) {
    std::vector<Ruta> raices{carpeta_nube()};
    raices.insert(raices.end(), bibliotecas.begin(), bibliotecas.end());
    return raices;
}

std::vector<Ruta> carpetas_de_estilos(const std::vector<Ruta>& raices, const Ruta& proyecto) {
    std::vector<Ruta> carpetas = raices;
    // The project has to stay last: `listar_estilos` recognises it by its position. An empty path
    // means no project, and then no folder is added.
    if (!proyecto.empty()) carpetas.push_back(proyecto);
    for (Ruta& carpeta : carpetas) carpeta /= carpeta_estilos;
    return carpetas;
}

ListaEstilos listar_estilos(const std::vector<Ruta>& raices, const Ruta& proyecto) {
    ListaEstilos lista;
    const std::vector<Ruta> carpetas = carpetas_de_estilos(raices, proyecto);
    // With three roots, folders 0 to 2 are theirs and folder 3 is the project's. Without a project
    // that index is never reached.
    for (size_t i = 0; i < carpetas.size(); ++i)
        escanear_estilos(carpetas[i], i == raices.size(), lista);
    // Capital letters don't affect the order, and the id settles it between styles of the same
    // name.
    std::ranges::sort(lista.estilos, {}, [](const EstiloInstalado& estilo) {
        return std::pair(base::minusculas(estilo.nombre), estilo.id);
    });
    return lista;
}

ListaEstilos estilos_instalados(const Ruta& proyecto) {
    return listar_estilos(raices_de_estilos(carpetas_biblioteca()), proyecto);
}

std::optional<EstiloInstalado> buscar_estilo(const std::vector<Ruta>& raices, const Ruta& proyecto,
                                             std::string_view id) {
    const ListaEstilos lista = listar_estilos(raices, proyecto);
    // The pointer leads into `lista`, which ends with this call, so the style is returned as a
    // copy.
    const EstiloInstalado* estilo = base::buscar(lista.estilos, id, &Estilo::id);
    return estilo ? std::optional(*estilo) : std::nullopt;
}

Resultado<EstiloInstalado> leer_carpeta_estilo(const Ruta& carpeta) {
    const Ruta ruta = carpeta / archivo_de_estilo;
    Estilo estilo = INTENTAR(plataforma::leer_archivo_json<Estilo>(ruta));
    // The style has parsed by now, but its kind and version are still unchecked. If both are
    // wrong, the format is the one reported.
    for (const auto& comprobado : {comprobar_formato(estilo), comprobar_version(estilo)}) {
        if (!comprobado) return fallo("{}: {}", ruta, comprobado.error());
    }

    // The order matters: the id falls back to the folder's name, and then the style's name falls
    // back to that id. Both are settled in memory only; the document is not rewritten.
    estilo.id = std::string(base::recortar(estilo.id));
    if (estilo.id.empty()) estilo.id = ultimo_componente(carpeta);
    estilo.nombre = nombre_o_id(estilo.nombre, estilo.id);
    estilo.carpeta = carpeta;
    // The names are given in order of preference, here and for the cover and the demo.
    estilo.reglas = primer_archivo(carpeta, {"ESTILO.md", "estilo.md"});
    estilo.escenas = escenas_de(carpeta / "escenas");
    estilo.portada =
        primer_archivo(carpeta, {"portada.png", "portada.jpg", "portada.jpeg", "portada.webp"});
    estilo.demo = primer_archivo(carpeta, {"demo.mp4", "demo.webm", "demo.mov"});
    std::set<Ruta> vistas;
    anadir_referencia(carpeta / "referencia", estilo.referencia, vistas);
    // Decided by where the folder lies and not by anything the document says.
    estilo.de_la_nube = plataforma::esta_dentro(carpeta, carpeta_nube());
    return estilo;
}

std::vector<std::string> estilos_usados(const Ruta& carpeta) {
    std::set<std::string> usados;
    for (const Ruta& ruta : entradas_de(carpeta)) {
        if (!proyecto::es_archivo_proyecto(ruta)) continue;
        const std::string texto = proyecto::leer_bytes_proyecto(ruta).value_or("");
        // A cheap search that spares parsing a project without the key. A file that could not be
        // read arrives as empty text and is dropped here too.
        if (!texto.contains("\"estilo\"")) continue;
        // The key may also turn up deeper in the file or in broken JSON, so only parsing decides.
        // A failed parse counts as no style.
        const std::string id =
            json::leer<SoloEstilo>(texto).value_or(SoloEstilo()).estilo.value_or("");
        if (!base::recortar(id).empty()) usados.insert(id);
    }
    // The set has already removed repeats and sorted the ids.
    return {usados.begin(), usados.end()};
}

}  // namespace tovel::catalogo
