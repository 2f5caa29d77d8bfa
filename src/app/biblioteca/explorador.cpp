/*
 * Turns the library's index into what the page shows: the filtered and sorted files, the visible
 * rows of the folder tree, the chosen file and the texts that are read from disk. Each result is
 * kept in a `Recuerdo` whose inputs start with the library's revision, so a new index makes all of
 * them stale at once. That matters beyond speed, because the lists hold pointers into the index
 * and must not outlive it.
 */
#include "app/biblioteca/explorador.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

using Archivos = std::vector<const ElementoBiblioteca*>;

bool admite(FiltroTipo filtro, const ElementoBiblioteca& archivo) {
    switch (filtro) {
        case FiltroTipo::Medios: return archivo.es_medio();
        case FiltroTipo::Imagenes: return archivo.tipo == TipoArchivo::Imagen;
        case FiltroTipo::Svg: return archivo.tipo == TipoArchivo::Svg;
        case FiltroTipo::Video: return archivo.tipo == TipoArchivo::Video;
        case FiltroTipo::Audio: return archivo.tipo == TipoArchivo::Audio;
        case FiltroTipo::Todo: break;
    }
    return true;
}

/// Stable, and makes each key once.
template <class Clave>
void ordenar_por(Archivos& archivos, Clave clave) {
    using Par = std::pair<decltype(clave(*archivos[0])), const ElementoBiblioteca*>;
    // The keys are made once and sorted beside their pointers, since making one may build a string
    // and a sort compares many times.
    std::vector<Par> pares;
    pares.reserve(archivos.size());
    for (const auto* archivo : archivos) pares.emplace_back(clave(*archivo), archivo);
    std::ranges::stable_sort(pares, {}, &Par::first);
    std::ranges::transform(pares, archivos.begin(), &Par::second);
}

void ordenar(Archivos& archivos, OrdenBiblioteca orden) {
    // A complement turns the order of integers around.
    switch (orden) {
        // The files stay as the index lists them.
        case OrdenBiblioteca::Carpeta: return;
        case OrdenBiblioteca::Nombre:
            return ordenar_por(archivos, [](auto& uno) { return base::minusculas(uno.nombre); });
        case OrdenBiblioteca::Tipo:
            return ordenar_por(archivos, [](auto& uno) {
                // Within a type the files go by extension, and those that share an extension go
                // from the largest to the smallest.
                return std::tuple(uno.tipo, plataforma::extension_minusculas(uno.ruta),
                                  ~uno.sello.bytes);
            });
        case OrdenBiblioteca::Peso:
            // Of the sizes 3 and 10, ~10 is less than ~3, so 10 comes first. Files of equal size
            // keep the order of the index.
            return ordenar_por(archivos, [](auto& uno) { return ~uno.sello.bytes; });
        case OrdenBiblioteca::Fecha:
            return ordenar_por(archivos, [](auto& uno) { return ~uno.sello.modificado_ns; });
    }
}

}  // namespace

PalabrasBuscadas::PalabrasBuscadas(std::string_view busqueda) {
    for (const auto palabra : base::palabras(busqueda))
        palabras_.push_back(base::minusculas(palabra));
}

bool PalabrasBuscadas::estan_en(std::string_view texto, std::string_view otro) const {
    // With no words this is true, so a blank search hides nothing.
    return std::ranges::all_of(palabras_, [&](const std::string& palabra) {
        return texto.contains(palabra) || otro.contains(palabra);
    });
}

const ExploradorBiblioteca::Vista& ExploradorBiblioteca::vista() {
    // `consulta` is public and the page edits it in place; the comparison with the stored copy is
    // what notices a change.
    return vista_.de(biblioteca_.revision(), consulta, [&] {
        const PalabrasBuscadas palabras(consulta.busqueda);
        const auto& carpeta = consulta.carpeta;
        Vista nueva;
        for (const ElementoBiblioteca& archivo : biblioteca_.indice().elementos) {
            // With no folder chosen this test is skipped. Otherwise a file passes if it lies in
            // the chosen folder or anywhere below it.
            if (carpeta && archivo.carpeta != carpeta && !es_subcarpeta(archivo.carpeta, *carpeta))
                continue;
            if (!admite(consulta.tipo, archivo) || !palabras.estan_en(archivo.texto_busqueda))
                continue;
            nueva.archivos.push_back(&archivo);
            nueva.bytes += archivo.sello.bytes;
        }
        ordenar(nueva.archivos, consulta.orden);
        return nueva;
    });
}

const std::vector<ExploradorBiblioteca::Carpeta>& ExploradorBiblioteca::carpetas() {
    return carpetas_.de(biblioteca_.revision(), abiertas_, [&] {
        std::vector<Carpeta> filas;
        for (const auto& [etiqueta, archivos] : biblioteca_.indice().carpetas) {
            // Needs each folder to come before those below it in the index. With "a" closed, "a/b"
            // and "a/b/c" are both skipped and "a" stays the last row, so the next label is still
            // compared with it. With "a" open, "a/b" becomes the last row and decides about
            // "a/b/c".
            if (!filas.empty() && es_subcarpeta(etiqueta, filas.back().etiqueta)) {
                filas.back().con_hijas = true;
                if (!filas.back().abierta) continue;
            }
            // The level is the number of slashes: "a" is at 0 and "a/b/c" at 2.
            filas.push_back({.etiqueta = etiqueta,
                             .archivos = archivos,
                             .nivel = static_cast<size_t>(std::ranges::count(etiqueta, '/')),
                             .abierta = abiertas_.contains(etiqueta)});
        }
        return filas;
    });
}

void ExploradorBiblioteca::abrir_carpeta(const std::string& etiqueta, bool abierta) {
    if (abierta) {
        // The rows already handed out do not change here. The set is an input of `carpetas_`, so
        // the next call to `carpetas` makes them again, and a row may be folded while the list is
        // being drawn.
        abiertas_.insert(etiqueta);
    } else {
        abiertas_.erase(etiqueta);
    }
}

const ElementoBiblioteca* ExploradorBiblioteca::elegido() {
    // A search that finds nothing is remembered too, and is not repeated until the revision or the
    // path changes.
    return elegido_.de(biblioteca_.revision(), archivo_elegido, [&] {
        return base::buscar(biblioteca_.indice().elementos, archivo_elegido,
                            &ElementoBiblioteca::ruta);
    });
}

const std::string* ExploradorBiblioteca::readme() {
    if (!consulta.carpeta) return nullptr;
    const Ruta* ruta = base::buscar(biblioteca_.indice().readmes, *consulta.carpeta);
    // The readme and the file's text have a memory each; with one between them, showing both would
    // read both files again in every frame.
    return ruta ? &leer(readme_, *ruta) : nullptr;
}

const std::string& ExploradorBiblioteca::texto_de(const ElementoBiblioteca& archivo) {
    return leer(texto_, archivo.ruta);
}

const std::string& ExploradorBiblioteca::leer(Texto& texto, const Ruta& ruta) const {
    // A failed read is kept as an empty text, so it is not tried again in each frame but waits for
    // the next revision or another path.
    return texto.de(biblioteca_.revision(), ruta,
                    [&] { return plataforma::leer_texto(ruta).value_or(""); });
}

}  // namespace tovel::app
