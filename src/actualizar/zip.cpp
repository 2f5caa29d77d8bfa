/*
 * Extracts the entries of a zip through libzip, checking each name before anything is written for
 * it and each size while its data is copied. The first failure ends the extraction, and what was
 * written until then stays for the caller to delete. Links are first written as ordinary files and
 * converted afterwards.
 */
#include "actualizar/zip.hpp"

#include <zip.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::actualizar {
namespace {

using plataforma::Archivo;

// Applies the Windows naming rules on every platform. Device names count in any case and with any
// extension, so `NUL.txt` and `lpt1.log` are refused, while `com10` passes because its root has
// five characters. The names `.` and `..` fall under the rule against a final dot.
bool es_nombre_llano(std::string_view nombre) {
    static constexpr std::array<std::string_view, 4> aparatos{"con", "prn", "aux", "nul"};
    const std::string raiz = base::minusculas_ascii(nombre.substr(0, nombre.find('.')));
    const bool es_puerto = raiz.size() == 4 &&
                           (raiz.starts_with("com") || raiz.starts_with("lpt")) &&
                           base::es_digito(static_cast<unsigned char>(raiz[3]));
    return !nombre.empty() && !nombre.ends_with('.') && !nombre.ends_with(' ') &&
           nombre.find_first_of("\\:<>\"|?*") == nombre.npos && !es_puerto &&
           !base::contiene(aparatos, raiz);
}

/// Such a path only leads downwards, so no chain of them leaves the folder.
Resultado<> exigir_ruta_llana(std::string_view ruta) {
    // One final slash marks a folder entry and is not part of its name.
    if (ruta.ends_with('/')) ruta.remove_suffix(1);
    if (std::ranges::all_of(base::partir(ruta, '/'), es_nombre_llano)) return {};
    return fallo("ruta no permitida: {}", ruta);
}

// Zips made on Unix keep the file mode in the upper 16 bits of the attributes. For other systems,
// or when the attributes cannot be read, the result is 0: a plain file without execute bits.
unsigned modo_de(zip_t* zip, zip_uint64_t indice) {
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    zip_file_get_external_attributes(zip, indice, 0, &sistema, &atributos);
    return sistema == ZIP_OPSYS_UNIX ? atributos >> 16 : 0;
}

Resultado<> volcar_entrada(zip_t* zip, const zip_stat_t& ficha, Archivo& destino) {
    const base::Dueno<zip_file_t, zip_fclose> entrada(zip_fopen_index(zip, ficha.index, 0));
    if (!entrada) return fallo("{}: {}", ficha.name, zip_strerror(zip));
    std::vector<char> bloque(65536);
    uint64_t total = 0;
    // The checksum is verified by the read that finds the end.
    while (const zip_int64_t leidos = zip_fread(entrada.get(), bloque.data(), bloque.size())) {
        if (leidos < 0) return fallo("{}: {}", ficha.name, zip_file_strerror(entrada.get()));
        total += static_cast<uint64_t>(leidos);
        // Leaves before the excess block is written, so an entry cannot take more disk than it
        // declares. The comparison after the loop then reports it, as it does for an entry that
        // ends too early.
        if (total > ficha.size) break;
        INTENTAR(destino.escribir({bloque.data(), static_cast<size_t>(leidos)}));
    }
    if (total != ficha.size) return fallo("{}: no ocupa lo que declara", ficha.name);
    INTENTAR(destino.sincronizar());
    return {};
}

/// A link is stored as a file that holds its target.
Resultado<> convertir_en_enlace(const Ruta& ruta) {
    const std::string destino = INTENTAR(plataforma::leer_texto(ruta));
    // The target obeys the same rule as an entry name, so `../lib` is refused. The file is deleted
    // only after this check, and has to be gone before the link can take its name.
    INTENTAR(exigir_ruta_llana(destino));
    INTENTAR(plataforma::borrar(ruta));
    std::error_code codigo;
    std::filesystem::create_symlink(destino, ruta, codigo);
    if (codigo) return fallo(plataforma::ErrorArchivo{ruta, codigo});
    return {};
}

Resultado<> extraer_entrada(zip_t* zip, zip_uint64_t indice, const Ruta& carpeta) {
    constexpr unsigned tipo = 0170000, enlace = 0120000, ejecutable = 0111;
    zip_stat_t ficha;
    if (zip_stat_index(zip, indice, 0, &ficha) != 0) return fallo(zip_strerror(zip));
    INTENTAR(exigir_ruta_llana(ficha.name));
    const Ruta ruta = carpeta / ficha.name;
    INTENTAR(plataforma::crear_carpetas(ruta.parent_path()));
    // A name that ends in a slash has no file name, and its parent path is the folder itself: for
    // `a/b/` the call above has already created `a/b`.
    if (!ruta.has_filename()) return {};

    const unsigned modo = modo_de(zip, indice);
    // Only execute bits are taken from the stored mode: 0755 gives 0644 | 0111 = 0755, while 0600
    // gives 0644, and a setuid bit is dropped.
    auto archivo = INTENTAR(Archivo::abrir(ruta, Archivo::Modo::Crear, 0644 | (modo & ejecutable)));
    INTENTAR(volcar_entrada(zip, ficha, archivo));
    return (modo & tipo) == enlace ? convertir_en_enlace(ruta) : Resultado<>();
}

}  // namespace

Resultado<> extraer_zip(const Ruta& archivo, const Ruta& carpeta) {
    // ZIP_CHECKCONS has libzip compare the archive's headers and refuse inconsistent ones. Closing
    // by zip_discard never writes to the archive.
    const base::Dueno<zip_t, zip_discard> zip(
        zip_open(archivo.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!zip) return fallo("{} está dañado o no es un zip", archivo.filename());
    const auto entradas = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    for (zip_uint64_t i = 0; i < entradas; ++i) INTENTAR(extraer_entrada(zip.get(), i, carpeta));
    return {};
}

}  // namespace tovel::actualizar
