#pragma once

#include <functional>

#include <curl/curl.h>

#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "red/http.hpp"

// Private to the library: the one place that drives libcurl.
namespace tovel::red {

/// The open connections that a client's requests share.
struct Conexiones {
    Conexiones();

    base::Dueno<CURLSH, curl_share_cleanup> compartido;
};

/// One exchange. It only advances while somebody waits on it, so a slow reader holds the sender
/// back and memory stays bounded.
class Transferencia {
public:
    Transferencia(std::shared_ptr<Conexiones> conexiones, Ajustes ajustes, Peticion peticion,
                  std::stop_token parar);
    Transferencia(const Transferencia&) = delete;
    ~Transferencia();

    /// Sends the request and waits for the headers of the final answer.
    Resultado<void, Error> empezar();
    Resultado<std::string_view, Error> trozo();

    uint16_t estado() const { return estado_; }
    std::optional<std::string> cabecera(std::string_view nombre) const;

private:
    enum class Fase { Conectando, Enviando, Esperando, Recibiendo };

    void configurar(const Url& url);
    Resultado<void, Error> preparar_cabeceras();
    Resultado<void, Error> preparar_cuerpo();
    Resultado<void, Error> avanzar_hasta(const std::function<bool()>& listo);
    Resultado<void, Error> vigilar_plazos() const;
    void entrar(Fase fase);

    size_t dar_cuerpo(char* destino, size_t cabe);
    int rebobinar(uint64_t desde);
    void tomar_cabecera(std::string_view linea);

    std::shared_ptr<Conexiones> conexiones_;
    Ajustes ajustes_;
    Peticion peticion_;
    std::stop_token parar_;

    base::Dueno<curl_slist, curl_slist_free_all> lineas_;
    base::Dueno<CURL, curl_easy_cleanup> curl_;
    base::Dueno<CURLM, curl_multi_cleanup> multi_;

    std::optional<plataforma::Archivo> archivo_;
    uint64_t por_enviar_ = 0;
    uint64_t enviado_ = 0;

    Fase fase_ = Fase::Conectando;
    base::Instante actividad_;
    bool terminada_ = false;
    std::optional<Error> error_;

    uint16_t estado_ = 0;
    Campos cabeceras_;
    size_t bytes_de_cabeceras_ = 0;
    std::string recibido_;
    bool entregado_ = false;
};

}  // namespace tovel::red
