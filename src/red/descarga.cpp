#include "red/descarga.hpp"

#include <cstdio>
#include <cstring>

#include "base/utiles.hpp"

namespace tovel::red {
namespace {

std::unexpected<Error> fallo_de_archivo(std::string detalle) {
    return fallo(Error{Error::Causa::Archivo, std::move(detalle)});
}

}  // namespace

Resultado<uint64_t, Error> volcar(Respuesta& respuesta, const Ruta& ruta, const Volcado& como) {
    base::Dueno<std::FILE, std::fclose> archivo(
        std::fopen(ruta.c_str(), como.anadir ? "abe" : "wbe"));
    if (!archivo) return fallo_de_archivo(fmt::format("{}: {}", ruta, std::strerror(errno)));
    uint64_t recibido = 0;
    for (;;) {
        const auto trozo = INTENTAR(respuesta.trozo());
        if (trozo.empty()) break;
        recibido += trozo.size();
        if (recibido > como.maximo) {
            std::error_code ignorado;
            std::filesystem::remove(ruta, ignorado);
            return fallo(
                Error{Error::Causa::Exceso, fmt::format("{} bytes > {}", recibido, como.maximo)});
        }
        if (std::fwrite(trozo.data(), 1, trozo.size(), archivo.get()) != trozo.size()) {
            return fallo_de_archivo(std::strerror(errno));
        }
        if (como.al_recibir) como.al_recibir(trozo, recibido);
    }
    if (std::fclose(archivo.release()) != 0) return fallo_de_archivo(std::strerror(errno));
    return recibido;
}

Resultado<uint64_t, Error> descargar(Respuesta& respuesta, const Ruta& destino,
                                     const Volcado& como) {
    std::error_code error;
    if (destino.has_parent_path())
        std::filesystem::create_directories(destino.parent_path(), error);
    if (error) return fallo_de_archivo(error.message());
    const Ruta parcial = Ruta(destino) += ".parte";
    const uint64_t largo = INTENTAR(volcar(respuesta, parcial, como));
    std::filesystem::rename(parcial, destino, error);
    if (error) return fallo_de_archivo(error.message());
    return largo;
}

}  // namespace tovel::red
