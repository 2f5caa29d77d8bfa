/*
 * Spells paths for comparison and for storage in a project, and tells whether a copy's destination
 * is free, holds the same bytes or holds something else. ruta_para_proyecto chains two steps:
 * ruta_de_medio settles the file's one path, then ruta_relativa shortens it against the absolute
 * folder. misma_ruta compares only text, while ruta_de_medio and mismo_contenido look at the
 * files.
 */
#include "proyecto/rutas.hpp"

#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::proyecto {

std::string ruta_normalizada(const Ruta& ruta) {
    const std::string texto = base::sanear_utf8(ruta.string());
    return plataforma::clave_de_ruta(base::recortar(texto));
}

bool misma_ruta(const Ruta& a, const Ruta& b) {
    return ruta_normalizada(a) == ruta_normalizada(b);
}

std::string ruta_relativa(const Ruta& ruta, const Ruta& carpeta) {
    const bool dentro = plataforma::esta_dentro(ruta, carpeta);
    return base::sanear_utf8((dentro ? ruta.lexically_relative(carpeta) : ruta).generic_string());
}

Ruta ruta_de_medio(const Ruta& archivo) {
    const Ruta por_nombre = plataforma::absoluta(archivo);
    // If /a/link leads to /b/c, then /a/link/../x is /a/x by name but /b/x on disk; the two
    // differ, so the resolved path is taken.
    return plataforma::mismo_archivo(por_nombre, archivo) ? por_nombre
                                                          : plataforma::resuelta(archivo);
}

std::string ruta_para_proyecto(const Ruta& archivo, const Ruta& carpeta) {
    return ruta_relativa(ruta_de_medio(archivo), plataforma::absoluta(carpeta));
}

namespace reunir {
namespace {

Resultado<bool> mismos_bytes(const Ruta& uno, const Ruta& otro) {
    using plataforma::Archivo;
    constexpr size_t bloque = 64 * 1024;
    auto primero = INTENTAR(Archivo::abrir(uno, Archivo::Modo::Leer));
    auto segundo = INTENTAR(Archivo::abrir(otro, Archivo::Modo::Leer));
    std::string a(bloque, 0);
    std::string b(bloque, 0);
    for (;;) {
        const std::string_view de_a(a.data(), INTENTAR(primero.leer(a)));
        const std::string_view de_b(b.data(), INTENTAR(segundo.leer(b)));
        // When one file runs out first, its empty block differs from the other's, so a mere prefix
        // is not equal.
        if (de_a != de_b || de_a.empty()) return de_a == de_b;
    }
}

}  // namespace

Ruta normalizar_ruta(const Ruta& ruta) {
    const Ruta normal = ruta.lexically_normal();
    if (normal == ".") return {};
    // A final separator leaves an empty last component, which parent_path drops: "a/b/" gives
    // "a/b".
    return normal.has_filename() ? normal : normal.parent_path();
}

bool esta_dentro(const Ruta& ruta, const Ruta& carpeta) {
    return plataforma::esta_dentro(ruta, carpeta);
}

Coincidencia mismo_contenido(const Ruta& origen, const Ruta& destino) {
    const auto ocupante = plataforma::metadatos_sin_seguir(destino);
    if (!ocupante) return Coincidencia::Libre;
    const auto sello = plataforma::sello(origen);
    // Sizes are compared first to spare reading files that cannot match; a failed read counts as
    // Distinto.
    const bool igual = ocupante->tipo == plataforma::TipoDeEntrada::Archivo && sello &&
                       sello->bytes == ocupante->sello.bytes &&
                       mismos_bytes(origen, destino).value_or(false);
    return igual ? Coincidencia::Igual : Coincidencia::Distinto;
}

}  // namespace reunir
}  // namespace tovel::proyecto
