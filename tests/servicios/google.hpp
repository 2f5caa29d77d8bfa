#pragma once

#include <deque>
#include <set>

#include "apoyo/servidor.hpp"
#include "base/hash.hpp"
#include "publicar/cuentas.hpp"

namespace tovel::servicios {

/// A video or a file that arrived whole.
struct Subido {
    json::Valor metadatos;
    std::string tipo;
    std::string sha256;  ///< In hexadecimal.
    std::optional<std::string> miniatura;
    std::optional<std::string> lista;
    std::optional<std::string> subtitulos;  ///< Their language, a space and their content.
};

/// What can go wrong with one chunk.
enum class Averia {
    Ninguna,
    Corte,         ///< Half is kept and the connection drops.
    CorteAlFinal,  ///< All is kept and the answer is lost.
    Error503,      ///< Its message quotes the session's address.
    SinAvance,     ///< Nothing is kept, and the answer is an ordinary 308.
    Silencio,      ///< Half is kept and no answer ever comes.
    Caducada,
};

/// Sign-in, the video platform and the drive, on one loopback server. It checks what the real ones
/// would (the client, PKCE, tokens, scopes, ranges), and a malformed request fails the test.
class Google {
public:
    /// Every chunk but the last must be a multiple of this.
    static constexpr uint64_t grano = 256 << 10;

    Google();

    publicar::Extremos extremos() const;
    static publicar::Cliente cliente() { return {"cliente-1", "secreto-del-cliente"}; }

    /// Plays the person's browser on a sign-in address, and gives the page that it ends on.
    std::string consentir(const std::string& url);
    std::string negarse(const std::string& url);
    /// A whole sign-in, setting the client first when there is none.
    publicar::Cuenta conectar(publicar::Cuentas& cuentas, publicar::Servicio servicio,
                              bool completo = true);

    /// Who signs in from now on: "UC1" at first. With an empty one, somebody without a channel.
    void poner_canal(std::string canal);
    /// The access tokens given so far stop working.
    void caducar_tokens();
    /// The fate of the next chunks, in order.
    void averiar(std::vector<Averia> averias);

    std::vector<Subido> subidos() const;
    /// The bytes of all the chunks sent, kept or not.
    uint64_t bytes_recibidos() const;
    size_t sesiones_abiertas() const;
    /// Every token, secret and session id handed out: none may turn up in a file or an output.
    std::vector<std::string> secretos() const;

    apoyo::ServidorHttp& servidor() { return servidor_; }

private:
    using Peticion = apoyo::PeticionHttp;
    using Respuesta = apoyo::RespuestaHttp;

    struct Sesion {
        Subido subido;
        uint64_t total = 0;
        uint64_t recibido = 0;
        base::Sha256 resumen;
        std::string recurso;  ///< Once it is complete.
        bool caducada = false;
    };

    Respuesta atender(const Peticion& peticion);
    std::string nuevo_secreto(std::string_view clase);
    /// Fails the test.
    static Respuesta mal(const Peticion& peticion, std::string_view motivo);
    static Respuesta error(int estado, std::string_view razon, std::string_view mensaje = "");

    // google_cuentas.cpp
    std::string volver_del_navegador(const std::string& url, bool consiente);
    Respuesta dar_tokens(const Peticion& peticion);
    Respuesta revocar(const Peticion& peticion);
    Respuesta dar_identidad(const Peticion& peticion);
    Respuesta dar_canal(const Peticion& peticion);

    // google_subidas.cpp
    Respuesta abrir_sesion(const Peticion& peticion);
    Respuesta recibir(const Peticion& peticion);
    Respuesta estado_de(Sesion& sesion);
    Respuesta dar_listas(const Peticion& peticion);
    Respuesta completar_video(const Peticion& peticion);
    Respuesta atender_carpetas(const Peticion& peticion);

    std::string canal_ = "UC1";
    std::vector<std::string> secretos_;
    std::map<std::string, std::map<std::string, std::string>>
        codigos_;                                   ///< To the sign-in's query.
    std::map<std::string, std::string> refrescos_;  ///< To their scopes.
    std::map<std::string, std::string> accesos_;
    std::map<std::string, Sesion> sesiones_;
    std::map<std::string, Subido> subidos_;
    std::set<std::string> carpetas_;
    std::deque<Averia> averias_;
    uint64_t bytes_recibidos_ = 0;

    apoyo::ServidorHttp servidor_;
};

/// The files below `carpeta` that hold one of the secrets.
std::vector<Ruta> archivos_con_secretos(const Ruta& carpeta,
                                        const std::vector<std::string>& secretos);

}  // namespace tovel::servicios
