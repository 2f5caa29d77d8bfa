/*
 * Runs one HTTP exchange on libcurl's multi interface, in the thread of the caller. `empezar` sets
 * the options, headers and body and drives the transfer until the final headers are in; `trozo`
 * then drives it on until body bytes are waiting or it ends. Both do so through `avanzar_hasta`,
 * from within which libcurl calls the callbacks that fill `cabeceras_`, `estado_`, `recibido_` and
 * `error_`. `fase_` picks the time limit that applies, and `actividad_` is the moment it counts
 * from.
 */
#include "red/transferencia.hpp"

#include "base/texto.hpp"
#include "base/version.hpp"

namespace tovel::red {
namespace {

constexpr long tamano_de_bufer = 256 << 10;
constexpr size_t maximo_de_cabeceras = 1 << 20;
// The longest sleep in one poll, so the time limits are looked at about ten times a second even
// when nothing arrives.
constexpr int milisegundos_entre_vistazos = 100;

std::unexpected<Error> fallo_de_transporte(std::string detalle) {
    return fallo(Error{.detalle = std::move(detalle)});
}

plataforma::ResultadoArchivo<size_t> leer_en(plataforma::Archivo& archivo, uint64_t posicion,
                                             std::span<char> destino) {
    // Seeks before each read, so `enviado_` alone decides what is sent next and a rewind has no
    // file position to restore.
    INTENTAR(archivo.ir_a(posicion));
    return archivo.leer(destino);
}

// libcurl takes plain function pointers, so the callbacks capture nothing and get their object
// back from the user pointer.
Transferencia& propia(void* puntero) {
    return *static_cast<Transferencia*>(puntero);
}

}  // namespace

Conexiones::Conexiones() {
    // A local static is initialised once, even with several threads, and here before the share
    // that needs it.
    [[maybe_unused]] static const CURLcode iniciada = curl_global_init(CURL_GLOBAL_DEFAULT);
    compartido.reset(curl_share_init());
    // Each transfer has a multi handle of its own, whose connections would close with it. Kept in
    // the share, they can serve the next request. No lock functions are set, so the share must not
    // be used by two threads at once.
    curl_share_setopt(compartido.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(compartido.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

Transferencia::Transferencia(std::shared_ptr<Conexiones> conexiones, Ajustes ajustes,
                             Peticion peticion, std::stop_token parar)
    : conexiones_(std::move(conexiones)),
      ajustes_(ajustes),
      peticion_(std::move(peticion)),
      parar_(std::move(parar)),
      curl_(curl_easy_init()),
      multi_(curl_multi_init()) {}

Transferencia::~Transferencia() {
    // Must come before the members are destroyed, since `multi_` goes first, then `curl_`, and
    // only then the header list and the share that `curl_` uses. It does no harm when `empezar`
    // failed before adding the handle.
    curl_multi_remove_handle(multi_.get(), curl_.get());
}

Resultado<void, Error> Transferencia::empezar() {
    const auto url = Url::leer(peticion_.url);
    if (!url) return fallo_de_transporte("not a valid http or https address");
    if (!curl_ || !multi_) return fallo_de_transporte("the HTTP client could not start");
    configurar(*url);
    INTENTAR(preparar_cabeceras());
    INTENTAR(preparar_cuerpo());
    curl_multi_add_handle(multi_.get(), curl_.get());
    INTENTAR(avanzar_hasta([this] { return fase_ == Fase::Recibiendo; }));
    // `avanzar_hasta` also succeeds when the transfer ends without reaching the wanted phase, so a
    // missing status has to be caught here.
    if (estado_ == 0) return fallo_de_transporte("the server sent no answer");
    return {};
}

void Transferencia::configurar(const Url& url) {
    const auto poner = [this](CURLoption opcion, auto valor) {
        curl_easy_setopt(curl_.get(), opcion, valor);
    };
    poner(CURLOPT_URL, peticion_.url.c_str());
    poner(CURLOPT_PROTOCOLS_STR, "http,https");
    poner(CURLOPT_REDIR_PROTOCOLS_STR, url.esquema == "https" ? "https" : "http,https");
    poner(CURLOPT_FOLLOWLOCATION, long{ajustes_.redirecciones});
    poner(CURLOPT_MAXREDIRS, 10L);
    // A proxy would see in the clear what was meant never to leave this machine.
    if (url.es_local()) poner(CURLOPT_NOPROXY, "*");
    // Otherwise the headers of a proxy's answer to CONNECT would reach `tomar_cabecera` as if the
    // server had sent them.
    poner(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    poner(CURLOPT_SHARE, conexiones_->compartido.get());
    // libcurl copies string options, so the temporary may end with this statement.
    poner(CURLOPT_USERAGENT, fmt::format("tovel/{}", base::version()).c_str());
    poner(CURLOPT_NOSIGNAL, 1L);
    poner(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ajustes_.conectar.count()));
    if (ajustes_.total) poner(CURLOPT_TIMEOUT_MS, static_cast<long>(ajustes_.total->count()));
    poner(CURLOPT_BUFFERSIZE, tamano_de_bufer);
    poner(CURLOPT_UPLOAD_BUFFERSIZE, tamano_de_bufer);

    poner(CURLOPT_PREREQDATA, this);
    poner(
        CURLOPT_PREREQFUNCTION, +[](void* yo, char*, char*, int, int) -> int {
            // Runs when the connection is ready and the request is about to go out. Without a body
            // 0 < 0 is false, and the wait for the answer starts at once.
            propia(yo).entrar(propia(yo).enviado_ < propia(yo).por_enviar_ ? Fase::Enviando
                                                                           : Fase::Esperando);
            return CURL_PREREQFUNC_OK;
        });
    poner(CURLOPT_HEADERDATA, this);
    poner(
        CURLOPT_HEADERFUNCTION, +[](char* linea, size_t, size_t largo, void* yo) -> size_t {
            propia(yo).bytes_de_cabeceras_ += largo;
            // The count is never reset, so the limit covers all the headers of the exchange, those
            // of redirections included. Returning 0 for a line that has bytes makes libcurl abort.
            if (propia(yo).bytes_de_cabeceras_ > maximo_de_cabeceras) return 0;
            propia(yo).tomar_cabecera({linea, largo});
            return largo;
        });
    poner(CURLOPT_WRITEDATA, this);
    poner(
        CURLOPT_WRITEFUNCTION, +[](char* datos, size_t, size_t largo, void* yo) {
            // Several calls may come within one step of the loop; their bytes join into one piece
            // for `trozo`.
            propia(yo).recibido_.append(datos, largo);
            propia(yo).entrar(Fase::Recibiendo);
            return largo;
        });
}

Resultado<void, Error> Transferencia::preparar_cabeceras() {
    const auto anadir = [this](const std::string& linea) {
        lineas_.reset(curl_slist_append(lineas_.release(), linea.c_str()));
    };
    for (const auto& [nombre, valor] : peticion_.cabeceras) {
        const auto linea = fmt::format("{}: {}", nombre, valor);
        // A line break would start another header, and a NUL would cut the line short at
        // `c_str()`. The view needs its explicit length of 3 to include that NUL. The message
        // names the header but not its value.
        if (linea.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return fallo_de_transporte(fmt::format("invalid value for the header {}", nombre));
        }
        anadir(linea);
    }
    // An empty value takes away a header that libcurl would add by itself.
    anadir("Expect:");
    const auto es_tipo = [](const auto& una) {
        return base::iguales_ascii(una.first, "content-type");
    };
    // For a POST libcurl would announce a form by itself, whatever the body holds.
    if (std::ranges::none_of(peticion_.cabeceras, es_tipo)) anadir("Content-Type:");
    // libcurl keeps the pointer and does not copy the list, which is why `lineas_` is a member.
    curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, lineas_.get());
    return {};
}

Resultado<void, Error> Transferencia::preparar_cuerpo() {
    // A GET goes out without a body, even if `cuerpo` holds one.
    if (peticion_.metodo == "GET") return {};
    if (const auto* tramo = std::get_if<TramoDeArchivo>(&peticion_.cuerpo)) {
        auto archivo = plataforma::Archivo::abrir(tramo->ruta, plataforma::Archivo::Modo::Leer);
        if (!archivo) return fallo(Error{Error::Causa::Archivo, archivo.error().causa()});
        archivo_ = std::move(*archivo);
        por_enviar_ = tramo->largo;
    } else {
        por_enviar_ = std::get<std::string>(peticion_.cuerpo).size();
    }
    CURL* curl = curl_.get();
    // Every method but GET is set up as a POST, so that the body is read through the callback; the
    // custom request then changes only the name that is sent.
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    if (peticion_.metodo != "POST") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, peticion_.metodo.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(por_enviar_));
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    curl_easy_setopt(
        curl, CURLOPT_READFUNCTION, +[](char* destino, size_t, size_t cabe, void* yo) {
            return propia(yo).dar_cuerpo(destino, cabe);
        });
    curl_easy_setopt(curl, CURLOPT_SEEKDATA, this);
    curl_easy_setopt(
        curl, CURLOPT_SEEKFUNCTION, +[](void* yo, curl_off_t desde, int) {
            return propia(yo).rebobinar(static_cast<uint64_t>(desde));
        });
    return {};
}

size_t Transferencia::dar_cuerpo(char* destino, size_t cabe) {
    // With 900 of 1000 bytes sent and room for 256, 100 are given. Once all are sent this is 0,
    // which tells libcurl that the body has ended.
    const size_t largo = std::min<uint64_t>(cabe, por_enviar_ - enviado_);
    if (const auto* tramo = std::get_if<TramoDeArchivo>(&peticion_.cuerpo)) {
        const auto leidos = leer_en(*archivo_, tramo->desde + enviado_, {destino, largo});
        // The length was already announced, so a file that has become shorter cannot be finished
        // honestly and the transfer is aborted. `error_` is set first so that `avanzar_hasta`
        // keeps this cause over libcurl's general one.
        if (!leidos || *leidos != largo) {
            error_ = {Error::Causa::Archivo,
                      leidos ? "failed to fill whole buffer" : leidos.error().causa()};
            return CURL_READFUNC_ABORT;
        }
    } else {
        std::get<std::string>(peticion_.cuerpo).copy(destino, largo, enviado_);
    }
    enviado_ += largo;
    // Handing over the last byte starts the wait for the answer, and the limit changes from
    // `inactividad` to `cabeceras`.
    entrar(enviado_ < por_enviar_ ? Fase::Enviando : Fase::Esperando);
    return largo;
}

int Transferencia::rebobinar(uint64_t desde) {
    // libcurl would silently repeat a request whose reused connection died without an answer,
    // though the server may have acted on it. Only a redirection may have the body again.
    if (estado_ == 0) {
        error_ = {.detalle = "the connection was lost"};
        return CURL_SEEKFUNC_FAIL;
    }
    enviado_ = desde;
    return CURL_SEEKFUNC_OK;
}

// Gets one line at a time, status lines and the blank line after each block included. One exchange
// may bring several blocks: with redirections on, a 302 with a "Location" sets `estado_` but
// leaves the phase alone, and the 200 that follows replaces its headers and enters `Recibiendo`.
void Transferencia::tomar_cabecera(std::string_view linea) {
    if (fase_ == Fase::Recibiendo) return;  // A trailer.
    linea = base::recortar(linea, "\r\n");
    if (linea.starts_with("HTTP/")) {
        cabeceras_.clear();
    } else if (const auto partes = base::partir_en_dos(linea, ":")) {
        cabeceras_.emplace_back(partes->first, base::recortar(partes->second, " \t"));
    } else if (linea.empty()) {
        long codigo = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &codigo);
        estado_ = static_cast<uint16_t>(codigo);
        // A 3xx without "Location", such as a 304, leads nowhere and is itself the final answer.
        const bool sigue = ajustes_.redirecciones && codigo / 100 == 3 && cabecera("location");
        if (codigo >= 200 && !sigue) entrar(Fase::Recibiendo);
    }
}

std::optional<std::string> Transferencia::cabecera(std::string_view nombre) const {
    for (const auto& [clave, valor] : cabeceras_) {
        if (base::iguales_ascii(clave, nombre)) return valor;
    }
    return std::nullopt;
}

void Transferencia::entrar(Fase fase) {
    // A server may answer before it has taken the whole request.
    if (fase_ != Fase::Recibiendo) fase_ = fase;
    // Renewed even when the phase stays, so a body still being sent after an early answer counts
    // as activity.
    actividad_ = base::Reloj::now();
}

// Covers only the limits that depend on the phase; `conectar` and `total` are given to libcurl in
// `configurar`.
Resultado<void, Error> Transferencia::vigilar_plazos() const {
    const auto silencio = base::Reloj::now() - actividad_;
    if (fase_ == Fase::Conectando) return {};  // libcurl keeps this limit itself.
    if (fase_ == Fase::Esperando) {
        if (silencio > ajustes_.cabeceras) return fallo_de_transporte("timeout: no answer");
    } else if (silencio > ajustes_.inactividad) {
        return fallo_de_transporte("timeout: the transfer stalled");
    }
    return {};
}

Resultado<void, Error> Transferencia::avanzar_hasta(const std::function<bool()>& listo) {
    // `curl_multi_wakeup` may be called from another thread, so a stop ends the poll at once. The
    // callback is unregistered when this method returns and cannot reach `multi_` later.
    const std::stop_callback despertar(parar_, [this] { curl_multi_wakeup(multi_.get()); });
    for (;;) {
        if (parar_.stop_requested()) return fallo(Error{Error::Causa::Cancelada, "cancelled"});
        int activas = 0;
        if (const auto codigo = curl_multi_perform(multi_.get(), &activas); codigo != CURLM_OK) {
            return fallo_de_transporte(curl_multi_strerror(codigo));
        }
        // The handle carries one transfer, so one message means the end. It is delivered only
        // once, hence the member that remembers it for later calls.
        if (const CURLMsg* fin = curl_multi_info_read(multi_.get(), &activas)) {
            terminada_ = true;
            // The fixed text of the code, since libcurl's detailed one may quote the address.
            if (fin->data.result != CURLE_OK && !error_) {
                error_ = {.detalle = curl_easy_strerror(fin->data.result)};
            }
        }
        // What did arrive is handed over first; a failure after it shows on the next call.
        if (listo()) return {};
        if (error_) return fallo(*error_);
        // The end without an error: `trozo` then returns an empty piece.
        if (terminada_) return {};
        INTENTAR(vigilar_plazos());
        curl_multi_poll(multi_.get(), nullptr, 0, milisegundos_entre_vistazos, nullptr);
    }
}

Resultado<std::string_view, Error> Transferencia::trozo() {
    // The last view pointed into `recibido_`, so it can be emptied only now. Body bytes that
    // arrived while `empezar` waited for the headers were not handed over yet, and the flag keeps
    // them for the first call.
    if (std::exchange(entregado_, false)) recibido_.clear();
    // The time that the reader took is not the server's silence.
    actividad_ = base::Reloj::now();
    INTENTAR(avanzar_hasta([this] { return !recibido_.empty(); }));
    entregado_ = true;
    return std::string_view(recibido_);
}

}  // namespace tovel::red
