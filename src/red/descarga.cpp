#include "red/descarga.hpp"

#include "plataforma/archivos.hpp"

namespace tovel::red {
namespace {

using plataforma::Archivo;

Resultado<void, Error> en_disco(const plataforma::ResultadoArchivo<>& resultado) {
    if (!resultado) return fallo(Error{Error::Causa::Archivo, resultado.error().causa()});
    return {};
}

}  // namespace

Resultado<uint64_t, Error> volcar(Respuesta& respuesta, const Ruta& ruta, const Volcado& como) {
    auto archivo = Archivo::abrir(ruta, Archivo::Modo::Anadir);
    if (!archivo) return fallo(Error{Error::Causa::Archivo, archivo.error().texto()});
    if (!como.anadir) INTENTAR(en_disco(archivo->truncar(0)));
    uint64_t recibido = 0;
    for (;;) {
        const auto trozo = INTENTAR(respuesta.trozo());
        if (trozo.empty()) break;
        recibido += trozo.size();
        if (recibido > como.maximo) {
            std::ignore = plataforma::borrar(ruta);
            return fallo(
                Error{Error::Causa::Exceso, fmt::format("{} bytes > {}", recibido, como.maximo)});
        }
        INTENTAR(en_disco(archivo->escribir(trozo)));
        if (como.al_recibir) como.al_recibir(trozo, recibido);
    }
    INTENTAR(en_disco(archivo->sincronizar()));
    return recibido;
}

Resultado<uint64_t, Error> descargar(Respuesta& respuesta, const Ruta& destino,
                                     const Volcado& como) {
    INTENTAR(en_disco(plataforma::crear_carpetas(destino.parent_path())));
    const Ruta parcial = Ruta(destino) += ".parte";
    const uint64_t largo = INTENTAR(volcar(respuesta, parcial, como));
    INTENTAR(en_disco(plataforma::renombrar(parcial, destino)));
    return largo;
}

}  // namespace tovel::red
