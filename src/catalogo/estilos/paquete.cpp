/*
 * Reads a style package from a ZIP or a folder into a map from relative path to bytes, and writes
 * such a map to disk as a folder. Both readers first collect and measure what they will take, then
 * load it while reporting to the `Etapa`, and end by dropping a top folder shared by all the
 * files. Writing fills a sibling folder and then renames it into place; replacing builds on that,
 * and swaps the new folder with the old one.
 */
#include "catalogo/estilos/paquete.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include <zip.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/estilos/directorio_zip.hpp"
#include "catalogo/nombres.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::catalogo {
namespace {

// For a ZIP this limits the directory's entries, with folders and junk counted; for a folder, the
// files taken.
constexpr size_t maximo_de_archivos = 20'000;
// 2 GiB. Sizes are tested as `size > maximum - total`, which cannot wrap because `total` stays
// within the maximum.
constexpr uint64_t maximo_de_bytes = uint64_t{1} << 31;
// Pages, pictures and videos shrink little in a ZIP; many times more is an archive built to fill
// the memory and the disk of whoever opens it. Small packages may shrink more.
constexpr uint64_t razon_maxima_zip = 50;
// A 100 KiB archive may thus unpack to 32 MiB, and a 2 MiB one to 50 times its size, 100 MiB.
constexpr uint64_t bytes_sin_sospecha = uint64_t{32} << 20;

constexpr std::string_view prefijo_importando = ".importando-";
constexpr std::string_view sufijo_nuevo = "-nuevo";
constexpr std::string_view sufijo_viejo = "-viejo";

// Compared with one component at a time, so a `__MACOSX` folder takes with it all that it holds.
bool sobra(std::string_view componente) {
    return componente == ".DS_Store" || componente == "Thumbs.db" || componente == "__MACOSX";
}

/// The key of an archive's entry; none for a folder, and for a name that leads out of the archive.
std::optional<std::string> clave_de_entrada(std::string_view nombre) {
    // With one kind of slash, the tests below see `..` and a folder's ending in names written
    // either way. The views in `componentes` point into this string, so it must live until they
    // are joined.
    const std::string ruta = base::reemplazar(nombre, "\\", "/");
    if (ruta.ends_with('/')) return std::nullopt;
    // Absolute names become relative: the drive is cut off, and a leading slash gives an empty
    // component, which is dropped. `C:\x\..\a.css` ends as `a.css`, and `/x/a.css` as `x/a.css`.
    const bool con_unidad =
        ruta.size() >= 2 && ruta[1] == ':' && std::isalpha(static_cast<unsigned char>(ruta[0]));

    std::vector<std::string_view> componentes;
    for (const auto componente :
         base::partir(std::string_view(ruta).substr(con_unidad ? 2 : 0), '/')) {
        if (componente == "..") {
            // `a/../b` is `b`, but in `a/../../b` the second `..` finds nothing left to cancel,
            // and the entry is refused.
            if (componentes.empty()) return std::nullopt;
            componentes.pop_back();
        } else if (!componente.empty() && componente != ".") {
            componentes.push_back(componente);
        }
    }
    if (componentes.empty() || std::ranges::any_of(componentes, sobra)) return std::nullopt;
    return base::unir(componentes, "/");
}

// The map is sorted, so when its first and last keys start with the same folder, all those between
// do too. `azul/a.css` and `azul/img/b.png` become `a.css` and `img/b.png`. If the first key has
// no slash, as in `a.css`, the prefix is `a.css/`, which cannot match, and the package stays as it
// is. One level is removed, even if the next is shared as well.
ArchivosPaquete quitar_carpeta_comun(ArchivosPaquete paquete) {
    if (paquete.empty()) return paquete;
    const std::string& primera = paquete.begin()->first;
    const std::string comun = primera.substr(0, primera.find('/')) + '/';
    if (!primera.starts_with(comun) || !paquete.rbegin()->first.starts_with(comun)) return paquete;
    ArchivosPaquete sin_comun;
    for (auto& [clave, bytes] : paquete)
        sin_comun.emplace(clave.substr(comun.size()), std::move(bytes));
    return sin_comun;
}

using Zip = base::Dueno<zip_t, zip_discard>;

Resultado<Zip> abrir_zip(const Ruta& archivo) {
    // Ours is the opening that refuses a pipe, and that tells a missing file from a damaged one.
    INTENTAR(plataforma::Archivo::abrir(archivo, plataforma::Archivo::Modo::Leer));
    int codigo = 0;
    if (Zip zip{zip_open(archivo.string().c_str(), ZIP_RDONLY, &codigo)}) return zip;
    zip_error_t error;
    zip_error_init_with_code(&error, codigo);
    // Runs after the message has been formatted, since the text belongs to `error`.
    const base::AlSalir liberar([&] { zip_error_fini(&error); });
    return fallo("{}: no es un zip ({})", archivo, zip_error_strerror(&error));
}

/// As UTF-8 when it is valid UTF-8, else from the format's own code page.
std::string_view nombre_de_entrada(zip_t* zip, zip_uint64_t indice) {
    const char* nombre = zip_get_name(zip, indice, ZIP_FL_ENC_RAW);
    if (nombre && !base::es_utf8(nombre)) nombre = zip_get_name(zip, indice, ZIP_FL_ENC_STRICT);
    // An empty name gets no key from `clave_de_entrada`, so `leer_zip` passes over the entry.
    return nombre ? nombre : "";
}

/// Which entries' names hold a NUL, which the ZIP library shows as a space. What it shows must be
/// what the directory holds, or the two would be reading different archives.
Resultado<std::vector<bool>> nombres_con_nul(zip_t* zip, const Ruta& archivo, size_t entradas) {
    std::vector<bool> con_nul;
    bool iguales = true;
    // One flag is pushed for each name visited, so the size of `con_nul` is also the index of the
    // current entry, and `leer_zip` looks the flags up by that index. A stored `a\0b` must be
    // shown as `a b`, and is flagged.
    auto recorrido = recorrer_directorio_zip(archivo, entradas, [&](std::string_view nombre) {
        const char* visto = zip_get_name(zip, con_nul.size(), ZIP_FL_ENC_RAW);
        iguales =
            iguales && visto && base::reemplazar(nombre, std::string_view("\0", 1), " ") == visto;
        con_nul.push_back(nombre.find('\0') != nombre.npos);
    });
    if (recorrido && !iguales) recorrido = fallo("su directorio central no es el que se lee");
    if (!recorrido) return fallo("{}: no es un zip ({})", archivo, recorrido.error());
    return con_nul;
}

Resultado<std::string> leer_entrada(zip_t* zip, const zip_stat_t& ficha, std::string_view clave,
                                    const std::function<Resultado<>()>& seguir) {
    const base::Dueno<zip_file_t, zip_fclose> entrada(zip_fopen_index(zip, ficha.index, 0));
    if (!entrada) return fallo(zip_strerror(zip));
    // The declared size is only a claim: the buffer grows with what is read, up to that size and
    // never past it. Reading on to the end is what has the checksum verified.
    std::string bytes;
    for (std::array<char, 65536> trozo;;) {
        // Asked before each piece, so that a stop is noticed in the middle of a large file.
        INTENTAR(seguir());
        const zip_int64_t leidos = zip_fread(entrada.get(), trozo.data(), trozo.size());
        if (leidos < 0) return fallo("{}: {}", clave, zip_file_strerror(entrada.get()));
        if (leidos == 0) return bytes;
        // `bytes` is never longer than `ficha.size`, so the subtraction cannot wrap. With 100
        // bytes declared and 60 read, a piece of 41 fails.
        if (static_cast<uint64_t>(leidos) > ficha.size - bytes.size()) {
            return fallo("{}: ocupa más de lo que declara", clave);
        }
        // Doubling keeps the number of copies low, and the declared size caps it; the test above
        // has shown that this piece fits within that cap.
        if (bytes.capacity() - bytes.size() < static_cast<size_t>(leidos))
            bytes.reserve(std::min<uint64_t>(ficha.size, 2 * bytes.capacity() + leidos));
        bytes.append(trozo.data(), static_cast<size_t>(leidos));
    }
}

/// The files that a folder's package takes, checked against the limits.
Resultado<std::vector<Ruta>> archivos_de(const Ruta& raiz, const Etapa& etapa) {
    std::vector<Ruta> archivos;
    uint64_t total = 0;
    for (std::vector<Ruta> pendientes{raiz}; !pendientes.empty();) {
        INTENTAR(etapa.seguir(0, 1));
        const std::vector<Ruta> entradas = INTENTAR(plataforma::listar(pendientes.back()));
        // The folder leaves the list before its subfolders enter, or this would remove one of them
        // instead.
        pendientes.pop_back();
        for (const Ruta& ruta : entradas) {
            if (sobra(ruta.filename().string())) continue;
            // Looking at the entry itself, not at what a link points to, keeps the walk inside
            // `raiz` and free of cycles.
            const auto datos = INTENTAR(plataforma::metadatos_sin_seguir(ruta));
            if (datos.tipo == plataforma::TipoDeEntrada::Carpeta) pendientes.push_back(ruta);
            if (datos.tipo != plataforma::TipoDeEntrada::Archivo) continue;
            if (datos.sello.bytes > maximo_de_bytes - total ||
                archivos.size() == maximo_de_archivos) {
                return fallo("{}: el paquete es demasiado grande", raiz);
            }
            total += datos.sello.bytes;
            archivos.push_back(ruta);
        }
    }
    return archivos;
}

// A sibling shares the parent folder, so that putting it in place is a plain rename. A path with a
// trailing slash has no filename, and its parent is then the folder itself: without `sin_barra`,
// the result would land inside `carpeta`. The name depends on `carpeta` alone, so a later call
// finds and clears what an interrupted one left.
Ruta hermana(const Ruta& carpeta, std::string_view prefijo, std::string_view sufijo = {}) {
    const Ruta sin_barra = carpeta.has_filename() ? carpeta : carpeta.parent_path();
    return sin_barra.parent_path() /
           fmt::format("{}{}{}", prefijo, ultimo_componente(carpeta), sufijo);
}

/// What cannot be removed is only left over, and listings pass over it.
void descartar(const Ruta& carpeta) {
    std::ignore = plataforma::borrar_arbol(carpeta);
}

// The error names `nombrada`, the folder that the caller asked for, and not a passing name.
Resultado<> mover(const Ruta& origen, const Ruta& destino, const Ruta& nombrada) {
    const auto movida = plataforma::renombrar(origen, destino);
    if (!movida) return fallo("{}: {}", nombrada, movida.error().causa());
    return {};
}

}  // namespace

// Maps the stage's own progress onto its share: from 0.5 to 1, 3 of 4 done reports 0.875. `total`
// must not be zero when there is an `avance`.
Resultado<> Etapa::seguir(size_t hechos, size_t total) const {
    if (avance)
        avance(std::lerp(desde, hasta, static_cast<double>(hechos) / static_cast<double>(total)));
    if (parar.stop_requested()) return fallo("cancelado");
    return {};
}

Resultado<ArchivosPaquete> leer_zip(const Ruta& archivo, const Etapa& etapa) {
    const Zip zip = INTENTAR(abrir_zip(archivo));
    const auto entradas = static_cast<size_t>(zip_get_num_entries(zip.get(), 0));
    if (entradas > maximo_de_archivos)
        return fallo("{}: demasiados archivos ({})", archivo, entradas);

    // Comes before any name is used, since the keys below rest on what the library shows.
    const std::vector<bool> con_nul = INTENTAR(nombres_con_nul(zip.get(), archivo, entradas));

    // Every entry is sized before any is read.
    std::vector<std::pair<std::string, zip_stat_t>> tomadas;
    uint64_t total = 0;
    for (size_t i = 0; i < entradas; ++i) {
        if (con_nul[i]) continue;
        auto clave = clave_de_entrada(nombre_de_entrada(zip.get(), i));
        if (!clave) continue;
        zip_stat_t ficha;
        if (zip_stat_index(zip.get(), i, 0, &ficha) != 0) return fallo(zip_strerror(zip.get()));
        if (ficha.size > maximo_de_bytes - total)
            return fallo("{}: el paquete pasa de 2 GB", archivo);
        total += ficha.size;
        tomadas.emplace_back(std::move(*clave), ficha);
    }
    // At least 1, because the message below divides by it.
    const uint64_t comprimido =
        std::max<uint64_t>(INTENTAR(plataforma::metadatos(archivo)).sello.bytes, 1);
    if (total > std::max(bytes_sin_sospecha, comprimido * razon_maxima_zip)) {
        return fallo("{}: se descomprime a {} veces su tamaño: no es un paquete de estilo", archivo,
                     total / comprimido);
    }

    ArchivosPaquete paquete;
    for (size_t i = 0; i < tomadas.size(); ++i) {
        const auto& [clave, ficha] = tomadas[i];
        // Two entries may resolve to one key, as `a/../b` and `b` do; the later one stays, though
        // both counted towards the total.
        paquete[clave] = INTENTAR(
            leer_entrada(zip.get(), ficha, clave, [&] { return etapa.seguir(i, tomadas.size()); }));
    }
    return quitar_carpeta_comun(std::move(paquete));
}

Resultado<ArchivosPaquete> leer_carpeta(const Ruta& carpeta, const Etapa& etapa) {
    const std::vector<Ruta> archivos = INTENTAR(archivos_de(carpeta, etapa));
    ArchivosPaquete paquete;
    for (const Ruta& ruta : archivos) {
        INTENTAR(etapa.seguir(paquete.size(), archivos.size()));
        paquete[base::sanear_utf8(ruta.lexically_relative(carpeta).generic_string())] =
            INTENTAR(plataforma::leer_bytes(ruta));
    }
    return quitar_carpeta_comun(std::move(paquete));
}

Resultado<> escribir_carpeta(const Ruta& destino, const ArchivosPaquete& paquete,
                             const Etapa& etapa) {
    const Ruta temporal = hermana(destino, prefijo_importando);
    descartar(temporal);
    const base::AlSalir limpiar([&] { descartar(temporal); });

    size_t escritos = 0;
    for (const auto& [clave, bytes] : paquete) {
        const Ruta ruta = temporal / clave;
        INTENTAR(plataforma::crear_carpetas(ruta.parent_path()));
        auto archivo = INTENTAR(plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Crear));
        INTENTAR(archivo.escribir(bytes));
        // The contents reach the disk before the rename gives the folder its final name.
        INTENTAR(archivo.sincronizar());
        INTENTAR(etapa.seguir(++escritos, paquete.size()));
    }
    // After this `temporal` is gone, and `limpiar` finds nothing to remove.
    return mover(temporal, destino, destino);
}

Resultado<> reemplazar_carpeta(const Ruta& destino, const ArchivosPaquete& paquete,
                               const Etapa& etapa) {
    const Ruta nueva = hermana(destino, ".", sufijo_nuevo);
    const Ruta vieja = hermana(destino, ".", sufijo_viejo);
    // `escribir_carpeta` needs a destination that does not exist, and an interrupted call may have
    // left this one.
    descartar(nueva);
    INTENTAR(escribir_carpeta(nueva, paquete, etapa));
    const base::AlSalir limpiar([&] { descartar(nueva); });

    // After an interruption `vieja` may be the only copy, so it goes only when there is another.
    if (plataforma::existe(destino)) {
        descartar(vieja);
        INTENTAR(mover(destino, vieja, destino));
    }
    // The complete new folder is already on disk here, so `destino` is missing just between two
    // renames.
    const auto colocada = mover(nueva, destino, destino);
    if (colocada) {
        descartar(vieja);
    } else {
        // Puts back the folder moved aside above, or the one that an earlier interruption left
        // there.
        std::ignore = plataforma::renombrar(vieja, destino);
    }
    return colocada;
}

// `.importando-azul` and `.azul-nuevo` match; `azul-nuevo`, without the dot, is an ordinary
// style's name.
bool es_carpeta_de_paso(const Ruta& carpeta) {
    const std::string nombre = ultimo_componente(carpeta);
    return nombre.starts_with(prefijo_importando) ||
           (nombre.starts_with('.') &&
            (nombre.ends_with(sufijo_nuevo) || nombre.ends_with(sufijo_viejo)));
}

}  // namespace tovel::catalogo
