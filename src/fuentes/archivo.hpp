#pragma once

#include "fuentes/error.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::fuentes {

/// Replaces one of the data root's files, private to the person, creating the folder. One that is
/// there but cannot be read is copied aside first.
template <class T>
Intento<> reemplazar_archivo(const Ruta& ruta, const T& valor) {
    const auto texto = json::a_texto_fiel(valor);
    if (!texto) return fallar(ErrorFuentes::Archivo, texto.error());
    const auto escribir = [&]() -> plataforma::ResultadoArchivo<> {
        INTENTAR(plataforma::crear_carpeta_privada(ruta.parent_path()));
        if (plataforma::existe(ruta) && !plataforma::leer_archivo_json<T>(ruta)) {
            INTENTAR(plataforma::apartar_copia(ruta));
        }
        return plataforma::escribir_atomico(ruta, *texto, 0600);
    };
    if (const auto escrito = escribir(); !escrito)
        return fallar(ErrorFuentes::Archivo, escrito.error().causa());
    return {};
}

}  // namespace tovel::fuentes
