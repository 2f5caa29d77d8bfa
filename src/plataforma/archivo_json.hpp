#pragma once

#include <optional>

#include "base/json/json.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/bloqueo.hpp"
#include "plataforma/rutas.hpp"

// Files that hold one JSON document. Errors begin with the path.
namespace tovel::plataforma {

template <class T = json::Valor>
Resultado<T> leer_archivo_json(const Ruta& ruta) {
    auto valor = json::leer<T>(INTENTAR(leer_texto(ruta)));
    if (!valor) return fallo("{}: {}", ruta, valor.error());
    return valor;
}

/// Indented and followed by `final`, atomically, creating its folder.
template <class T>
Resultado<> guardar_archivo_json(const Ruta& ruta, const T& valor,
                                 std::optional<unsigned> permisos = {},
                                 std::string_view final = "\n") {
    const auto texto = json::a_texto_fiel(valor);
    if (!texto) return fallo("{}: {}", ruta, texto.error());
    INTENTAR(crear_carpetas(ruta.parent_path()));
    INTENTAR(escribir_atomico(ruta, *texto + std::string(final), permisos));
    return {};
}

/// Changes a settings or list file that several programs share: under its folder's lock, reads it
/// again, calls `cambiar(T&)` and writes it. A missing file starts from the default; so does an
/// unreadable one, after it has been copied aside. Gives what was written.
template <class T, class Cambio>
Resultado<T> actualizar_archivo_json(const Ruta& ruta, Cambio&& cambiar,
                                     std::optional<unsigned> permisos = {},
                                     std::string_view final = "\n") {
    INTENTAR(crear_carpetas(ruta.parent_path()));
    const auto bloqueo = INTENTAR(Bloqueo::tomar(carpeta_de(ruta)));
    auto valor = leer_archivo_json<T>(ruta);
    if (!valor) {
        if (existe(ruta)) INTENTAR(apartar_copia(ruta));
        valor = T{};
    }
    cambiar(*valor);
    INTENTAR(guardar_archivo_json(ruta, *valor, permisos, final));
    return valor;
}

}  // namespace tovel::plataforma
