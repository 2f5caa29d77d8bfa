#pragma once

#include <optional>

#include "base/json/json.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/bloqueo.hpp"
#include "plataforma/rutas.hpp"

// Files that hold one JSON document. Errors begin with the path.
namespace tovel::plataforma {

/// A file larger than `tamano_maximo_de_ajustes` is refused before it is read.
template <class T = json::Valor>
Resultado<T> leer_archivo_json(const Ruta& ruta) {
    auto valor = json::leer<T>(INTENTAR(leer_texto(ruta, tamano_maximo_de_ajustes)));
    if (!valor) return fallo("{}: {}", ruta, valor.error());
    return valor;
}

/// A settings or list file as read. One that exists but could not be read whole is copied aside
/// before anything replaces it, so that the person can get it back.
template <class T>
struct Leido {
    T valor{};
    bool hallado = false;  ///< The file is there.
    std::vector<std::string>
        ignoradas;                     ///< Keys that kept their defaults, when read field by field.
    std::optional<std::string> error;  ///< Why it could not be read whole.
    std::optional<Ruta> copia;         ///< Where the file as it was is kept.
    std::optional<std::string> sin_copia;  ///< Why that copy could not be made.

    /// Whether the person must be told: something in the file was lost from view.
    bool danado() const { return error || !ignoradas.empty(); }
};

enum class Lectura { Entera, CampoACampo };

/// A missing file gives the default, with nothing to tell.
template <class T>
Leido<T> leer_o_apartar(const Ruta& ruta, Lectura lectura = Lectura::Entera) {
    Leido<T> leido;
    const auto texto = leer_texto(ruta, tamano_maximo_de_ajustes);
    if (!texto && texto.error().no_existe()) return leido;
    leido.hallado = true;
    if (!texto) {
        leido.error = texto.error().causa();
    } else if (lectura == Lectura::CampoACampo) {
        if (auto valor = json::leer_campo_a_campo<T>(*texto)) {
            leido.valor = std::move(valor->valor);
            leido.ignoradas = std::move(valor->ignoradas);
        } else {
            leido.error = valor.error();
        }
    } else if (auto valor = json::leer<T>(*texto)) {
        leido.valor = std::move(*valor);
    } else {
        leido.error = valor.error();
    }
    if (leido.danado()) {
        auto copia = apartar_copia(ruta);
        if (copia) {
            leido.copia = std::move(*copia);
        } else {
            leido.sin_copia = copia.error().causa();
        }
    }
    return leido;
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
/// again field by field, calls `cambiar(T&)` and writes it. A missing file starts from the
/// default; a value that cannot be read keeps its default, after the file has been copied aside.
/// Its folder, when made here, is private, as a program's own data folder is. Gives what was
/// written.
template <class T, class Cambio>
Resultado<T> actualizar_archivo_json(const Ruta& ruta, Cambio&& cambiar,
                                     std::optional<unsigned> permisos = {},
                                     std::string_view final = "\n") {
    INTENTAR(crear_carpeta_privada(ruta.parent_path()));
    const auto bloqueo = INTENTAR(Bloqueo::tomar(carpeta_de(ruta)));
    auto leido = leer_o_apartar<T>(ruta, Lectura::CampoACampo);
    if (leido.sin_copia) return fallo("{}: {}", ruta, *leido.sin_copia);
    cambiar(leido.valor);
    INTENTAR(guardar_archivo_json(ruta, leido.valor, permisos, final));
    return std::move(leido.valor);
}

}  // namespace tovel::plataforma
