/*
 * Uploads a file through a resumable session, in byte ranges, and reads from each answer how far
 * the service has got. crear_sesion gets the session address, and enviar_trozos then repeats one
 * cycle: send a range, turn the status into a count or the created item, and move on from there.
 * The next range starts at the count the service confirmed, not at what was sent. After a passing
 * failure it waits, asks the service for its count with consultar, and continues from the answer.
 */
#include "publicar/envio.hpp"

#include <algorithm>

#include "base/canal.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "publicar/metadatos.hpp"

namespace tovel::publicar {
namespace {

/// The count that "bytes=0-4194303" stands for; 0 for anything else.
uint64_t bytes_recibidos(std::string_view rango) {
    const auto extremos = base::partir_en_dos(rango, "-");
    if (!rango.starts_with("bytes=") || !extremos) return 0;
    const auto ultimo = base::leer_entero<uint64_t>(base::recortar(extremos->second));
    // The end of a range is inclusive, so "bytes=0-4194303" means 4194304 bytes are held, and that
    // count is also the offset of the next byte to send.
    return ultimo ? *ultimo + 1 : 0;
}

Intento<EstadoEnvio> leer_estado(red::Respuesta& respuesta) {
    switch (respuesta.estado()) {
        case 200:
        case 201:
            return EstadoEnvio(std::in_place_index<1>, INTENTAR(leer_respuesta_json(respuesta)));
        // A 308 without a Range header means that nothing has been stored yet; the empty text
        // gives 0 and the upload starts from the first byte.
        case 308: return EstadoEnvio(bytes_recibidos(respuesta.cabecera("range").value_or("")));
        case 404:
        // The session is gone, so repeating the request cannot help: Sesion is not a passing
        // error, and enviar_trozos returns it without waiting.
        case 410: return fallar(Error::Sesion);
        default: return fallo(error_de_respuesta(respuesta));
    }
}

/// A service may quote the address, or the parameters that identify the session, in its message.
Error sin_direccion(Error error, std::string_view sesion) {
    // Shorter values stay, since replacing one such as "1" would blank unrelated characters all
    // over the message.
    constexpr size_t largo_de_un_secreto = 16;
    // The whole address goes first: once a parameter inside it had been replaced, it would no
    // longer match.
    error.detalle = base::reemplazar(error.detalle, sesion, "…");
    const auto partes = base::partir_en_dos(sesion, "?");
    for (const auto& [clave, valor] : red::leer_formulario(partes ? partes->second : "")) {
        if (valor.size() >= largo_de_un_secreto) {
            error.detalle = base::reemplazar(error.detalle, valor, "…");
        }
    }
    return error;
}

Intento<EstadoEnvio> poner(Api& api, const Envio& envio, std::string_view rango,
                           decltype(red::Peticion::cuerpo) cuerpo) {
    const red::Campos cabeceras = {
        {"Content-Range", fmt::format("bytes {}/{}", rango, envio.total)}};
    auto respuesta = INTENTAR(api.enviar({"PUT", envio.sesion, cabeceras, std::move(cuerpo)}));
    auto estado = leer_estado(respuesta);
    if (!estado) return fallo(sin_direccion(estado.error(), envio.sesion));
    return estado;
}

Intento<> sigue_igual(const Envio& envio) {
    // Without a stamp there is nothing to compare and the check passes. The error is a Formato,
    // which is not a passing one, so the retry loop stops at it.
    if (envio.sello && plataforma::sello(envio.archivo) != envio.sello) {
        return fallar(Error::Formato, "el archivo cambió durante la subida");
    }
    return {};
}

Intento<EstadoEnvio> enviar_trozo(Api& api, const Envio& envio, uint64_t desde, uint64_t trozo) {
    // With no bytes left, or an empty file, there is no valid range to write, so the status is
    // asked for instead; that answer can carry the created item.
    if (desde >= envio.total) return consultar(api, envio);
    INTENTAR(sigue_igual(envio));
    // The last piece is shorter: with a total of 20000000 and pieces of 8388608, offset 16777216
    // leaves 3222784 bytes and the range "16777216-19999999". The lower bound of 1 keeps a piece
    // size of 0 from producing an empty range.
    const uint64_t largo = std::clamp<uint64_t>(trozo, 1, envio.total - desde);
    return poner(api, envio, fmt::format("{}-{}", desde, desde + largo - 1),
                 red::TramoDeArchivo{envio.archivo, desde, largo});
}

}  // namespace

Intento<std::string> crear_sesion(Api& api, std::string url, std::string_view token,
                                  const json::Valor& metadatos, const Ruta& archivo,
                                  uint64_t total) {
    auto peticion = peticion_con_json(std::move(url), token, metadatos);
    peticion.cabeceras.emplace_back("X-Upload-Content-Type", tipo_mime(archivo));
    peticion.cabeceras.emplace_back("X-Upload-Content-Length", std::to_string(total));
    auto respuesta = INTENTAR(api.enviar(std::move(peticion)));
    if (!respuesta.exito()) return fallo(error_de_respuesta(respuesta));

    auto sesion = respuesta.cabecera("location").value_or("");
    const auto visible = [](char letra) { return letra == '\t' || (letra >= ' ' && letra <= '~'); };
    // The address becomes the target of later requests, so one with control characters or bytes
    // outside ASCII is refused just like a missing one.
    if (sesion.empty() || !std::ranges::all_of(sesion, visible)) {
        return fallar(Error::Formato, "la sesión no trae Location");
    }
    return sesion;
}

Intento<EstadoEnvio> consultar(Api& api, const Envio& envio) {
    return poner(api, envio, "*", {});
}

Intento<json::Valor> enviar_trozos(Api& api, const Envio& envio, uint64_t desde,
                                   const AjustesSubida& ajustes, const AvanceSubida& avance,
                                   std::stop_token parar) {
    const auto comienzo = base::Reloj::now();
    uint64_t confirmado = desde;
    const auto confirmar = [&](uint64_t bytes) {
        confirmado = bytes;
        const double segundos = base::segundos_desde(comienzo);
        // Speed counts only what this call added: resuming at 8000000 and reaching 12000000 after
        // 2 seconds gives 2000000 bytes per second. In the first 0.2 seconds it is reported as 0.
        const auto nuevos = static_cast<double>(base::restar(bytes, desde));
        avance({bytes, envio.total, segundos > 0.2 ? nuevos / segundos : 0});
    };
    confirmar(std::min(desde, envio.total));

    // Only new ground forgives failures, so a service that stands still or goes back and forth
    // runs out of attempts too.
    uint64_t mas_lejos = desde;
    for (uint32_t fallos = 0;;) {
        auto estado = enviar_trozo(api, envio, confirmado, ajustes.trozo);
        if (const auto* recibidos = estado ? std::get_if<uint64_t>(&*estado) : nullptr) {
            if (*recibidos > envio.total) {
                return fallar(Error::Formato, fmt::format("el servidor dice {} bytes de {}",
                                                          *recibidos, envio.total));
            }
            // This must be worked out before confirmar overwrites the old count.
            const bool avanza = *recibidos > confirmado;
            confirmar(*recibidos);
            // If the counts go 100, 50, 100, the last step is an advance and skips the wait, but
            // it does not pass 100, so fallos keeps its value.
            if (confirmado > mas_lejos) mas_lejos = confirmado, fallos = 0;
            if (avanza) continue;
            // Standing still becomes a passing error, so it takes the same path of waiting and
            // retrying as a lost connection.
            estado = fallar(Error::Red, "el servidor no avanza");
        }
        if (!estado) {
            if (!estado.error().es_pasajero() || fallos >= ajustes.intentos)
                return fallo(estado.error());
            // The factor grows 1, 2, 4, 8, 16 and stays at 32. With the default settings, eight
            // waits add up to 127 seconds and the ninth failure in a row is returned.
            const auto espera = ajustes.espera * (1 << std::min(fallos++, 5u));
            if (!base::dormir(espera, parar)) return fallar(Error::Cancelada);
            estado = consultar(api, envio);
            if (!estado && estado.error().tipo == Error::Sesion) return fallo(estado.error());
            // A failed query does not count as a failure of its own; the next turn sends again
            // from the last confirmed byte, and that request decides.
            if (!estado) continue;
        }
        if (auto* creado = std::get_if<json::Valor>(&*estado)) {
            // The last request read the file too.
            INTENTAR(sigue_igual(envio));
            confirmar(envio.total);
            return std::move(*creado);
        }
        // The service may hold less than was confirmed before, so this can move the position back.
        // It leaves fallos alone; only a sent piece that reaches new ground resets it.
        if (std::get<uint64_t>(*estado) <= envio.total) confirmar(std::get<uint64_t>(*estado));
    }
}

}  // namespace tovel::publicar
