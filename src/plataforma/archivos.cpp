/*
 * Reads whole files within a limit, writes them through `EscrituraAtomica`, sets unreadable ones
 * aside and wraps the folder calls of `std::filesystem`. Failures come back as an `ErrorArchivo`
 * that pairs a path with a system code, which callers test to choose their next step. Setting
 * aside builds on the rest: `apartar_copia` reads the file, asks `copia_apartada` for a name and
 * writes there, or hands a file over the limit to `apartar`.
 */
#include "plataforma/archivos.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

namespace fs = std::filesystem;

ResultadoArchivo<> resultado_de(const Ruta& ruta, std::error_code codigo) {
    if (codigo) return fallo(ErrorArchivo{ruta, codigo});
    return {};
}

// The suffix follows the whole name, extension included: "a.json" gives "a.json.ilegible" for 1
// and "a.json.ilegible-2" for 2.
Ruta nombre_apartado(const Ruta& ruta, int numero) {
    Ruta copia = ruta;
    copia += numero == 1 ? ".ilegible" : fmt::format(".ilegible-{}", numero);
    return copia;
}

}  // namespace

std::string ErrorArchivo::causa() const {
    // `leer_texto` reports bytes that are not UTF-8 with this code.
    if (codigo == std::errc::illegal_byte_sequence) return "stream did not contain valid UTF-8";
    // What a lock's wait gives up with.
    if (codigo == std::errc::timed_out) {
        return "another program kept it locked for longer than it was waited for";
    }
    return codigo.message();
}

std::string ErrorArchivo::texto() const {
    return fmt::format("{}: {}", ruta, causa());
}

ResultadoArchivo<std::string> leer_bytes(const Ruta& ruta) {
    // One below the top value, because the reading loop computes `maximo + 1`, which would wrap to
    // 0.
    return leer_bytes(ruta, UINT64_MAX - 1);
}

ResultadoArchivo<std::string> leer_bytes(const Ruta& ruta, uint64_t maximo) {
    const auto demasiado = [&] {
        return fallo(ErrorArchivo{ruta, std::make_error_code(std::errc::file_too_large)});
    };
    auto archivo = INTENTAR(Archivo::abrir(ruta, Archivo::Modo::Leer));
    const uint64_t tamano = INTENTAR(archivo.tamano());
    if (tamano > maximo) return demasiado();
    // One byte more than the size shows that the end was reached, even if the file is growing.
    std::string datos(tamano + 1, '\0');
    size_t leidos = 0;
    // A 10-byte file gets an 11-byte buffer; reading 10 leaves it unfilled, which ends the loop. A
    // full buffer means there may be more, so it grows, but never past `maximo + 1`: filling that
    // last byte proves the file too large.
    while ((leidos += INTENTAR(archivo.leer(std::span(datos).subspan(leidos)))) == datos.size()) {
        if (datos.size() > maximo) return demasiado();
        datos.resize(std::min<uint64_t>(2 * datos.size() + 4096, maximo + 1));
    }
    datos.resize(leidos);
    return datos;
}

ResultadoArchivo<std::string> leer_texto(const Ruta& ruta) {
    return leer_texto(ruta, UINT64_MAX - 1);
}

ResultadoArchivo<std::string> leer_texto(const Ruta& ruta, uint64_t maximo) {
    auto datos = leer_bytes(ruta, maximo);
    if (datos && !base::es_utf8(*datos)) {
        return fallo(ErrorArchivo{ruta, std::make_error_code(std::errc::illegal_byte_sequence)});
    }
    return datos;
}

ResultadoArchivo<> escribir_atomico(const Ruta& ruta, std::string_view datos,
                                    std::optional<unsigned> permisos, SiEsEnlace enlace) {
    auto escritura = INTENTAR(EscrituraAtomica::empezar(ruta, permisos, enlace));
    INTENTAR(escritura.escribir(datos));
    return escritura.confirmar();
}

ResultadoArchivo<Ruta> apartar(const Ruta& ruta) {
    for (int numero = 1;; ++numero) {
        Ruta destino = nombre_apartado(ruta, numero);
        const auto movido = renombrar_sin_reemplazar(ruta, destino);
        if (movido) return destino;
        // The move itself tells whether the name is taken, so only that error leads to the next
        // number; another one would repeat for every name.
        if (!movido.error().ya_existe()) return fallo(movido.error());
    }
}

Ruta copia_apartada(const Ruta& ruta) {
    const auto datos = leer_bytes(ruta, tamano_maximo_de_ajustes);
    const auto la_misma = [&](const Ruta& copia) {
        const auto suyos = leer_bytes(copia, tamano_maximo_de_ajustes);
        // When the original cannot be read, no copy counts as the same and the first free name is
        // chosen.
        return datos && suyos && *suyos == *datos;
    };
    for (int numero = 1;; ++numero) {
        Ruta copia = nombre_apartado(ruta, numero);
        // Links are not followed here, so a link whose target is gone still occupies its name.
        if (!metadatos_sin_seguir(copia) || la_misma(copia)) return copia;
    }
}

ResultadoArchivo<Ruta> apartar_copia(const Ruta& ruta) {
    auto leidos = leer_bytes(ruta, tamano_maximo_de_ajustes);
    if (!leidos && leidos.error().codigo == std::errc::file_too_large) return apartar(ruta);
    const std::string datos = INTENTAR(std::move(leidos));
    const unsigned permisos = INTENTAR(metadatos(ruta)).permisos;
    Ruta copia = copia_apartada(ruta);
    // A name already in use holds these same bytes, so meeting the same damaged file at every
    // start does not pile up copies. A new copy takes the original's permissions and is no more
    // open than it was.
    if (!metadatos_sin_seguir(copia)) INTENTAR(escribir_atomico(copia, datos, permisos));
    return copia;
}

ResultadoArchivo<> crear_carpetas(const Ruta& ruta) {
    std::error_code codigo;
    // `parent_path` of a bare file name is empty: there is nothing to make, and that is a success.
    if (!ruta.empty()) fs::create_directories(ruta, codigo);
    return resultado_de(ruta, codigo);
}

ResultadoArchivo<> crear_carpeta_privada(const Ruta& ruta) {
    return crear_carpeta_con(ruta, 0700);
}

ResultadoArchivo<> crear_carpetas_de_datos(const Ruta& raiz, const Ruta& carpeta) {
    // `raiz` goes first: `crear_carpetas` would make it with the usual permissions, and a folder
    // that exists is not narrowed afterwards.
    INTENTAR(crear_carpeta_privada(raiz));
    return crear_carpetas(carpeta);
}

ResultadoArchivo<> renombrar(const Ruta& origen, const Ruta& destino) {
    std::error_code codigo;
    fs::rename(origen, destino, codigo);
    return resultado_de(destino, codigo);
}

ResultadoArchivo<> borrar(const Ruta& ruta) {
    std::error_code codigo;
    fs::remove(ruta, codigo);
    return resultado_de(ruta, codigo);
}

ResultadoArchivo<> borrar_arbol(const Ruta& ruta) {
    std::error_code codigo;
    fs::remove_all(ruta, codigo);
    return resultado_de(ruta, codigo);
}

ResultadoArchivo<std::vector<Ruta>> listar(const Ruta& carpeta) {
    std::vector<Ruta> entradas;
    std::error_code codigo;
    // `increment` reports through `codigo` too, so an error midway fails the whole listing instead
    // of passing for a shorter folder.
    for (fs::directory_iterator i(carpeta, codigo), fin; !codigo && i != fin; i.increment(codigo)) {
        entradas.push_back(i->path());
    }
    INTENTAR(resultado_de(carpeta, codigo));
    std::ranges::sort(entradas, {}, &Ruta::native);
    return entradas;
}

std::optional<Sello> sello(const Ruta& ruta) {
    const auto datos = metadatos(ruta);
    return datos ? std::optional(datos->sello) : std::nullopt;
}

bool existe(const Ruta& ruta) {
    // Any failure to look counts as absence, a link to nothing included.
    return metadatos(ruta).has_value();
}

bool es_archivo(const Ruta& ruta) {
    const auto datos = metadatos(ruta);
    return datos && datos->tipo == TipoDeEntrada::Archivo;
}

bool es_carpeta(const Ruta& ruta) {
    const auto datos = metadatos(ruta);
    return datos && datos->tipo == TipoDeEntrada::Carpeta;
}

bool mismo_archivo(const Ruta& a, const Ruta& b) {
    std::error_code codigo;
    // "nueva/../a" leads nowhere yet, but is "a" as soon as that folder is made.
    if (!existe(a) || !existe(b)) return resuelta(a) == resuelta(b);
    // Two names of one file, such as hard links, are equal here. An error gives false.
    return fs::equivalent(a, b, codigo);
}

CarpetaTemporal::~CarpetaTemporal() {
    // A moved-from object has an empty path, so only the last owner deletes the tree.
    if (!ruta_.empty()) (void)borrar_arbol(ruta_);
}

std::optional<unsigned> permisos_junto_a(const Ruta& vecino) {
    const auto datos = metadatos(vecino);
    if (!datos) return std::nullopt;
    // Drops the execute bits: beside a 0755 program, a new file may have 0644.
    return datos->permisos & 0666U;
}

ResultadoArchivo<> crear_carpeta_para(const Ruta& carpeta, std::optional<unsigned> permisos) {
    if (!permisos) return crear_carpetas(carpeta);
    const unsigned leer = *permisos & 0044U;
    // Shifting a read bit right by two gives the matching enter bit: files of 0640 get a folder of
    // 0750, and those of 0600 one of 0700.
    return crear_carpeta_con(carpeta, 0700U | (*permisos & 0066U) | (leer >> 2U));
}

}  // namespace tovel::plataforma
