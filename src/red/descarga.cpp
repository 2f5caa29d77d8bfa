/*
 * Puts the body of an HTTP answer into a file. `volcar` is the loop that both other entry points
 * share: it takes pieces until an empty one arrives, then syncs the file. `descargar` runs it once
 * on an answer already in hand and renames the result into place, while `completar` repeats
 * `una_vez` until the file is whole, the failure is not worth another try or a stop is asked for.
 * Nothing but the file itself carries progress between tries: its size says where the next request
 * begins.
 */
#include "red/descarga.hpp"

#include "base/canal.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::red {
namespace {

using plataforma::Archivo;

Resultado<void, Error> en_disco(const plataforma::ResultadoArchivo<>& resultado) {
    if (!resultado) return fallo(Error{Error::Causa::Archivo, resultado.error().causa()});
    return {};
}

using Intento = Resultado<Completada, FalloDeDescarga>;

std::unexpected<FalloDeDescarga> por(Error error) {
    return std::unexpected(FalloDeDescarga{.error = std::move(error)});
}

Resultado<void, FalloDeDescarga> en_el_disco(const plataforma::ResultadoArchivo<>& resultado) {
    if (!resultado) return por(Error{Error::Causa::Archivo, resultado.error().causa()});
    return {};
}

/// One answer's worth of what the file still lacks.
Intento una_vez(const Ruta& ruta, const Reanudable& como) {
    uint64_t desde = 0;
    if (!como.reanudar) {
        INTENTAR(en_el_disco(plataforma::borrar(ruta)));
    } else {
        // The size is read again on each try, so what the last one wrote before failing is
        // counted.
        desde = plataforma::sello(ruta).value_or(plataforma::Sello{}).bytes;
    }
    // With a known total of 1000, a file of 1000 bytes ends here without a request, and one of
    // 1200 is deleted and fetched from byte 0. With a total of 0 neither test applies.
    if (como.total != 0 && desde == como.total) return Completada{desde};
    if (como.total != 0 && desde > como.total) {
        INTENTAR(en_el_disco(plataforma::borrar(ruta)));
        desde = 0;
    }

    Campos cabeceras;
    if (desde > 0) cabeceras.emplace_back("Range", fmt::format("bytes={}-", desde));
    auto respuesta = como.pedir(cabeceras);
    if (!respuesta) return por(std::move(respuesta).error());
    const uint16_t estado = respuesta->estado();
    // The deletion lets the next try begin at 0. This one still fails below with status 416, which
    // `pasajero` accepts as a reason to try again.
    if (estado == 416) INTENTAR(en_el_disco(plataforma::borrar(ruta)));
    if (estado == 200) {
        desde = 0;  // The whole file again.
    } else if (estado != 206 || desde == 0) {
        // A 206 that no "Range" asked for lands here too, since a part cannot stand for the whole.
        // The file is not written to.
        return std::unexpected(
            FalloDeDescarga{.estado = estado, .cuerpo = respuesta->texto().value_or("")});
    }

    uint64_t total = como.total;
    // The length of a 206 covers only the part sent: 400 bytes held and 600 announced make 1000.
    if (const auto largo = respuesta->largo(); largo && total == 0) total = desde + *largo;
    const auto avisar = [&](std::string_view, uint64_t recibido) {
        if (como.progreso) como.progreso(desde + recibido, total);
    };
    Volcado volcado{.al_recibir = avisar, .anadir = desde > 0};
    // The limit counts this answer alone: with 400 of 1000 bytes held it is 600.
    if (total != 0) volcado.maximo = total - desde;
    if (ruta.has_parent_path())
        INTENTAR(en_el_disco(plataforma::crear_carpetas(ruta.parent_path())));
    if (como.progreso_al_empezar) avisar({}, 0);
    const auto escrito = volcar(*respuesta, ruta, volcado);
    if (!escrito) return por(escrito.error());
    const uint64_t recibido = *escrito;
    // While the total is unknown it is 0 and this never holds, so the end of the body is taken for
    // the end of the file.
    if (desde + recibido < total)
        return std::unexpected(FalloDeDescarga{
            .error = {Error::Causa::Transporte,
                      fmt::format("the body ended at {} of {} bytes", desde + recibido, total)},
            .incompleta = true});
    return Completada{desde + recibido, desde == 0};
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
            // The piece that crosses the limit is never written. The result of the deletion is
            // dropped because `Exceso` is the error the caller needs.
            std::ignore = plataforma::borrar(ruta);
            return fallo(
                Error{Error::Causa::Exceso, fmt::format("{} bytes > {}", recibido, como.maximo)});
        }
        INTENTAR(en_disco(archivo->escribir(trozo)));
        if (como.al_recibir) como.al_recibir(trozo, recibido);
    }
    // Comes before success is reported, so `descargar` renames the file only after its data has
    // been synced.
    INTENTAR(en_disco(archivo->sincronizar()));
    return recibido;
}

Resultado<uint64_t, Error> descargar(Respuesta& respuesta, const Ruta& destino,
                                     const Volcado& como) {
    INTENTAR(en_disco(plataforma::crear_carpetas(destino.parent_path())));
    // The suffix is added to the whole name, "a.zip" becoming "a.zip.parte" in the same folder, so
    // the rename stays within one directory.
    const Ruta parcial = Ruta(destino) += ".parte";
    const uint64_t largo = INTENTAR(volcar(respuesta, parcial, como));
    INTENTAR(en_disco(plataforma::renombrar(parcial, destino)));
    return largo;
}

bool FalloDeDescarga::pasajero() const {
    // A status decides alone: 503 and 416 give true, 404 false. Without one, only a transport
    // fault counts; a file error, an excess or a cancellation would not be cured by asking again.
    if (estado != 0) return es_pasajero(estado) || estado == 416;
    return !incompleta && error.causa == Error::Causa::Transporte;
}

std::string FalloDeDescarga::texto() const {
    return estado != 0 ? fmt::format("the server answered {}", estado) : error.texto();
}

Resultado<Completada, FalloDeDescarga> completar(const Ruta& ruta, const Reanudable& como,
                                                 std::stop_token parar) {
    const Error cancelada{Error::Causa::Cancelada, "cancelled"};
    for (int intento = 0;; ++intento) {
        auto hecho = una_vez(ruta, como);
        if (hecho) return hecho;
        // Checked only after a failure: a file completed despite the stop is still a success, and
        // any failure after it is reported as a cancellation.
        if (parar.stop_requested()) return por(cancelada);
        // With `reintentos` at 2 the tries are numbered 0, 1 and 2, so at most three are made,
        // with `pausa(0)` and `pausa(1)` between them.
        if (!hecho.error().pasajero() || intento >= como.reintentos) return hecho;
        const auto pausa = como.pausa ? como.pausa(intento) : std::chrono::milliseconds(0);
        if (!base::dormir(pausa, parar)) return por(cancelada);
    }
}

}  // namespace tovel::red
