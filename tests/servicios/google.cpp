/*
 * Holds the entry point of the fake Google server and the controls that tests use on it. Each
 * request goes through one table that gives its scope and its handler; the token is checked here,
 * so the handlers deal only with the content. Access tokens live in accesos_ with the scopes they
 * were granted. Handlers touch the shared state directly, whereas calls from a test enter through
 * servidor_.a_solas.
 */
#include "servicios/google.hpp"

#include "apoyo/apoyo.hpp"
#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/azar.hpp"

namespace tovel::servicios {

using json::Objeto;

// The client's secret opens the list, so a search for leaked secrets covers it too. servidor_ is
// the last member, so the state its handler uses is built before it and destroyed after it.
Google::Google()
    : secretos_{*cliente().secreto},
      servidor_([this](const Peticion& peticion) { return atender(peticion); }) {}

publicar::Extremos Google::extremos() const {
    return {servidor_.url("/o/oauth2/v2/auth"), servidor_.url("/token"), servidor_.url("/revoke"),
            servidor_.url("/v1/userinfo"),      servidor_.url(),         servidor_.url("/upload")};
}

Google::Respuesta Google::atender(const Peticion& peticion) {
    struct Operacion {
        std::string_view firma;
        std::string_view alcance;  ///< Empty when it takes no token.
        Respuesta (Google::*atender)(const Peticion&);
    };
    // A scope is looked for as a piece of the granted text, so "/drive.file" matches the end of a
    // full scope address. The operations with an empty scope identify the caller by other means,
    // such as the upload_id of a session.
    constexpr Operacion operaciones[] = {
        {"POST /token", "", &Google::dar_tokens},
        {"POST /revoke", "", &Google::revocar},
        {"PUT /upload/sesion", "", &Google::recibir},
        {"GET /v1/userinfo", "openid", &Google::dar_identidad},
        {"GET /youtube/v3/channels", "/youtube.readonly", &Google::dar_canal},
        {"GET /youtube/v3/playlists", "/youtube.readonly", &Google::dar_listas},
        {"POST /upload/youtube/v3/videos", "/youtube.upload", &Google::abrir_sesion},
        {"POST /upload/youtube/v3/thumbnails/set", "/youtube.upload", &Google::completar_video},
        {"POST /youtube/v3/playlistItems", "/youtube.force-ssl", &Google::completar_video},
        {"POST /upload/youtube/v3/captions", "/youtube.force-ssl", &Google::completar_video},
        {"GET /drive/v3/files", "/drive.file", &Google::atender_carpetas},
        {"POST /drive/v3/files", "/drive.file", &Google::atender_carpetas},
        {"POST /upload/drive/v3/files", "/drive.file", &Google::abrir_sesion},
    };
    // The key is method and path without the query, which is why GET and POST on /drive/v3/files
    // are separate rows even though they share a handler.
    const auto* operacion =
        base::buscar(operaciones, peticion.metodo + ' ' + peticion.ruta, &Operacion::firma);
    if (!operacion) return mal(peticion, "no such operation");
    const auto autorizacion = peticion.cabecera("authorization");
    if (operacion->alcance.empty()) {
        if (!autorizacion.empty()) return mal(peticion, "a token where none belongs");
    } else {
        if (!autorizacion.starts_with("Bearer ")) return mal(peticion, "no token");
        // Skips the seven characters of "Bearer ". An unknown token gives a plain 401 and does not
        // fail the test, because caducar_tokens empties accesos_ to bring about this very answer.
        const auto* alcances = base::buscar(accesos_, autorizacion.substr(7));
        if (!alcances) return error(401, "authError", "Invalid Credentials");
        if (!alcances->contains(operacion->alcance)) return error(403, "insufficientPermissions");
    }
    return (this->*operacion->atender)(peticion);
}

Google::Respuesta Google::mal(const Peticion& peticion, std::string_view motivo) {
    // Marks the test as failed but does not stop it, so the client still gets a 400 to deal with.
    ADD_FAILURE() << peticion.metodo << ' ' << peticion.destino << ": " << motivo;
    return error(400, "badRequest", motivo);
}

Google::Respuesta Google::error(int estado, std::string_view razon, std::string_view mensaje) {
    const json::Lista razones = {json::Valor(Objeto{{"reason", razon}})};
    return apoyo::con_json(Objeto{{"error", Objeto{{"message", mensaje}, {"errors", razones}}}},
                           estado);
}

std::string Google::nuevo_secreto(std::string_view clase) {
    // Every secret is noted as it is made, so secretos() cannot miss one. The caller must already
    // be in a handler or inside a_solas, since this changes secretos_ without entering it.
    return secretos_.emplace_back(
        fmt::format("{}-{}", clase, base::a_hex(plataforma::bytes_al_azar(12))));
}

void Google::poner_canal(std::string canal) {
    servidor_.a_solas([&] { canal_ = std::move(canal); });
}

void Google::caducar_tokens() {
    // Refresh tokens stay in refrescos_, so a client can still obtain a new access token.
    servidor_.a_solas([&] { accesos_.clear(); });
}

void Google::averiar(std::vector<Averia> averias) {
    // Replaces whatever faults were still waiting instead of adding to them.
    servidor_.a_solas([&] { averias_.assign(averias.begin(), averias.end()); });
}

std::vector<Subido> Google::subidos() const {
    std::vector<Subido> todos;
    servidor_.a_solas([&] {
        // The map is ordered by key as text: r1 to r9 come in order of completion, but r10 would
        // come before r2.
        for (const auto& [recurso, subido] : subidos_) todos.push_back(subido);
    });
    return todos;
}

uint64_t Google::bytes_recibidos() const {
    return servidor_.a_solas([&] { return bytes_recibidos_; });
}

size_t Google::sesiones_abiertas() const {
    // Nothing is ever erased from sesiones_, so finished and expired sessions count as well.
    return servidor_.a_solas([&] { return sesiones_.size(); });
}

std::vector<std::string> Google::secretos() const {
    return servidor_.a_solas([&] { return secretos_; });
}

std::vector<Ruta> archivos_con_secretos(const Ruta& carpeta,
                                        const std::vector<std::string>& secretos) {
    std::vector<Ruta> delatores;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta)) {
        if (!entrada.is_regular_file()) continue;
        const auto contenido = apoyo::leer(entrada.path());
        const auto esta = [&](const std::string& secreto) { return contenido.contains(secreto); };
        if (std::ranges::any_of(secretos, esta)) delatores.push_back(entrada.path());
    }
    return delatores;
}

}  // namespace tovel::servicios
