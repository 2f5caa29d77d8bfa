/*
 * Keeps earlier contents of a project as numbered files in a folder next to it. Saving writes the
 * old contents there first and then the project; undoing loads the newest copy, saves it over the
 * project and deletes it. The file names hold the order and the labels, so there is no separate
 * index to keep in step.
 */
#include "cli/historial.hpp"

#include <algorithm>
#include <functional>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::cli {
namespace {

// Counts the copy just written, so the folder settles at this many.
constexpr size_t copias_conservadas = 100;

struct Copia {
    uint64_t numero;
    Ruta ruta;
    std::string etiqueta;
};

// Appends to the full name: `a.json` gives `a.json.historial`, so projects with different names do
// not share a history.
Ruta carpeta_del_historial(Ruta ruta) {
    return ruta += ".historial";
}

/// Oldest first.
std::vector<Copia> listar_historial(const Ruta& carpeta) {
    std::vector<Copia> copias;
    for (auto& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>{})) {
        // What an interrupted save left is not a copy.
        if (plataforma::es_temporal(ruta) || ruta.extension() == ".tmp") continue;
        const std::string nombre = ruta.stem();
        // "00012-mover_clip" gives 12 and "mover clip". Without a dash the whole name is tried as
        // the number, with an empty label; names that do not start with a number are skipped.
        const auto [cifras, etiqueta] =
            base::partir_en_dos(nombre, "-").value_or(std::pair(std::string_view(nombre), ""));
        if (const auto numero = base::leer_entero<uint64_t>(cifras)) {
            copias.push_back({*numero, std::move(ruta), base::reemplazar(etiqueta, "_", " ")});
        }
    }
    // Sorted by number and not by name, because as text "100000" would come before "99999".
    std::ranges::stable_sort(copias, {}, &Copia::numero);
    return copias;
}

// Anything but letters and digits becomes an underscore, so a label cannot add a path separator. 7
// with "cortar, unir" gives "00007-cortar__unir.json"; the comma does not come back when read.
std::string nombre_de_copia(uint64_t numero, std::string_view etiqueta) {
    auto caracteres = base::a_caracteres(etiqueta);
    std::ranges::replace_if(caracteres, std::not_fn(base::es_alfanumerico), U'_');
    return fmt::format("{:05}-{}.json", numero, base::de_caracteres(caracteres));
}

}  // namespace

Resultado<> guardar_con_copia(const proyecto::Proyecto& proyecto, const Ruta& ruta,
                              std::string_view etiqueta, std::string_view antes) {
    const Ruta carpeta = carpeta_del_historial(ruta);
    INTENTAR(plataforma::crear_carpetas(carpeta));
    const auto copias = listar_historial(carpeta);
    // The list is sorted, so the last one has the highest number. After an undo that number is
    // used again.
    const uint64_t numero = copias.empty() ? 1 : copias.back().numero + 1;
    const Ruta copia = carpeta / nombre_de_copia(numero, etiqueta);
    INTENTAR(plataforma::escribir_atomico(copia, antes));
    if (auto guardado = proyecto.guardar(ruta); !guardado) {
        // The copy is dropped just if the project still holds the old contents. If the failed save
        // changed the file, the copy may be the one place they survive.
        if (plataforma::leer_bytes(ruta).value_or("") == antes) (void)plataforma::borrar(copia);
        return guardado;
    }
    // `copias` was listed before the new copy was written. With 100 listed, just index 0 passes
    // the test, which leaves 99 and the new one; with 99, none is deleted.
    for (size_t i = 0; i + copias_conservadas <= copias.size(); ++i) {
        (void)plataforma::borrar(copias[i].ruta);
    }
    return {};
}

// The current contents are not copied before being replaced, so an undo cannot itself be undone.
Resultado<std::string> deshacer(const Ruta& ruta) {
    const auto copias = listar_historial(carpeta_del_historial(ruta));
    if (copias.empty()) return fallo(i18n::t("cli-nada-que-deshacer"));
    const Copia& ultima = copias.back();
    // Loading first means that a copy that cannot be read fails before the project is touched. The
    // copy is deleted last, so a failed save leaves it there for another try.
    const auto anterior = INTENTAR(proyecto::Proyecto::cargar(ultima.ruta));
    INTENTAR(anterior.guardar(ruta));
    INTENTAR(plataforma::borrar(ultima.ruta));
    return ultima.etiqueta;
}

}  // namespace tovel::cli
