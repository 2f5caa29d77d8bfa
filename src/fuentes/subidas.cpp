/*
 * Keeps a queue of uploads on disk and sends it from one background thread. Callers change
 * `subidas_` under `mutex_`, save the list and wake the worker when there is something to send.
 * The worker marks a due entry, frees the mutex for the transfer and takes it again to note the
 * outcome. The list may change meanwhile, so only a copy of the entry and its id cross that
 * stretch.
 */
#include "fuentes/subidas.hpp"

#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "fuentes/archivo.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::fuentes {

using json::campo;
using json::obligatorio;

JSON_DEFINIR(EstadoSubida, json::enumeracion("pendiente", "subiendo", "hecha", "fallida"))

JSON_DEFINIR(Subida,
             json::registro(
                 "Subida", obligatorio("id", &Subida::id), obligatorio("fuente", &Subida::fuente),
                 obligatorio("pieza", &Subida::pieza), campo("titulo", &Subida::titulo),
                 obligatorio("archivo", &Subida::archivo), obligatorio("url", &Subida::url),
                 campo("estado", &Subida::estado), campo("intentos", &Subida::intentos),
                 json::omitible("error", &Subida::error), campo("proximo", &Subida::proximo),
                 campo("creada", &Subida::creada), json::omitible("terminada", &Subida::terminada)))

namespace {

using enum EstadoSubida;

constexpr uint64_t memoria_de_las_hechas_ms = 7 * 24 * 3600 * 1000;
constexpr std::chrono::seconds entre_vistazos{2};

std::vector<Subida> cargar(const Ruta& ruta, uint64_t ahora, std::optional<std::string>& aviso) {
    auto leido = plataforma::leer_o_apartar<std::vector<Subida>>(ruta);
    if (leido.danado()) aviso = i18n::archivo_danado(ruta, {}, leido.copia, leido.sin_copia);
    auto subidas = std::move(leido.valor);
    std::erase_if(subidas, [&](const Subida& subida) {
        return subida.estado == Hecha &&
               base::restar(ahora, subida.terminada.value_or(ahora)) >= memoria_de_las_hechas_ms;
    });
    for (auto& subida : subidas) {
        // The file says `Subiendo` if the program ended during a transfer. `siguiente` picks only
        // `Pendiente`, so without this the entry would not go out by itself.
        if (subida.estado == Subiendo) subida.estado = Pendiente;
    }
    return subidas;
}

void anotar(Subida& subida, const Intento<>& resultado, uint64_t ahora) {
    if (resultado) {
        subida.estado = Hecha;
        subida.error.reset();
        subida.terminada = ahora;
        return;
    }
    if (subida.estado == Fallida) return;  // Abandoned while it was being sent.
    // The waits are 5, 10, 20, 40, 80, 160 and 320 seconds, then 600, since 640 is over the limit.
    // The shift stops at 16 so that a long run of failures cannot exceed the width of the type.
    const uint64_t segundos =
        std::min<uint64_t>(uint64_t{5} << std::min(subida.intentos++, 16u), 600);
    // `guardar` leaves out entries that JSON cannot hold faithfully, so stray bytes in this text
    // could cost the entry its place in the file.
    subida.error = base::sanear_utf8(resultado.error().texto());
    subida.estado = resultado.error().es_pasajero() ? Pendiente : Fallida;
    if (subida.estado == Pendiente) subida.proximo = ahora + segundos * 1000;
}

}  // namespace

// `cargar` fills `aviso_` while `subidas_` is being built, so `aviso_` must stay declared before
// it. `hilo_` must stay last: it is destroyed first, and its join ends the worker before the mutex
// and the list go.
SubidasFuentes::SubidasFuentes(const Ruta& raiz_de_datos, plataforma::Almacen almacen,
                               ConvertidorAudio convertidor, std::function<uint64_t()> ahora)
    : ruta_(raiz_de_datos / "subidas-fuentes.json"),
      ahora_(std::move(ahora)),
      entrega_(raiz_de_datos, std::move(almacen), std::move(convertidor)),
      subidas_(cargar(ruta_, ahora_(), aviso_)) {
    // Without the thread, takes are still queued and saved for a later start.
    auto hilo = plataforma::lanzar_hilo("tovel-subidas",
                                        [this](std::stop_token parar) { trabajar(parar); });
    if (hilo) hilo_ = std::move(*hilo);
}

std::string SubidasFuentes::encolar(std::string fuente, std::string pieza, std::string titulo,
                                    const Ruta& archivo, std::string url) {
    const std::lock_guard cierre(mutex_);
    const uint64_t ahora = ahora_();
    // The path is made absolute because a later start, perhaps from another directory, may be the
    // one that sends it.
    subidas_.push_back({.id = fmt::format("s{}-{}", ahora, subidas_.size()),
                        .fuente = std::move(fuente),
                        .pieza = std::move(pieza),
                        .titulo = std::move(titulo),
                        .archivo = plataforma::absoluta(archivo),
                        .url = std::move(url),
                        .creada = ahora});
    guardar();
    hay_trabajo_.notify_all();
    return subidas_.back().id;
}

std::vector<Subida> SubidasFuentes::listar() const {
    const std::lock_guard cierre(mutex_);
    return subidas_;
}

void SubidasFuentes::reintentar(std::string_view id) {
    const std::lock_guard cierre(mutex_);
    auto* subida = base::buscar(subidas_, id, &Subida::id);
    if (!subida || subida->estado == Hecha) return;
    subida->estado = Pendiente;
    subida->intentos = 0;
    subida->proximo = 0;
    subida->error.reset();
    guardar();
    hay_trabajo_.notify_all();
}

void SubidasFuentes::quitar(std::string_view id) {
    const std::lock_guard cierre(mutex_);
    std::erase_if(subidas_, [&](const Subida& subida) {
        return subida.id == id && subida.estado != Subiendo;
    });
    guardar();
}

// An entry being sent is marked too, though its transfer goes on; `anotar` then keeps the failure
// unless the upload succeeds.
void SubidasFuentes::abandonar_fuente(std::string_view fuente) {
    const std::lock_guard cierre(mutex_);
    for (auto& subida : subidas_) {
        if (subida.fuente != fuente || subida.estado == Hecha) continue;
        subida.estado = Fallida;
        subida.error = "se quitó la fuente";
    }
    guardar();
}

// Call with `mutex_` held; the pointer is good only until the list changes. An entry waiting for
// its retry is passed over, so a younger one that is due goes first.
Subida* SubidasFuentes::siguiente() {
    const uint64_t ahora = ahora_();
    Subida* elegida = nullptr;
    for (auto& subida : subidas_) {
        if (subida.estado != Pendiente || subida.proximo > ahora) continue;
        if (!elegida || subida.creada < elegida->creada) elegida = &subida;
    }
    return elegida;
}

// Call with `mutex_` held. A failed write leaves `guardada_` false, and `trabajar` tries again
// when idle.
void SubidasFuentes::guardar() {
    // An entry whose path is not UTF-8 is sent all the same; it must not cost the others the file.
    auto escribibles = subidas_;
    std::erase_if(escribibles, [](const Subida& subida) { return !json::a_texto_fiel(subida); });
    guardada_ = reemplazar_archivo(ruta_, escribibles).has_value();
}

void SubidasFuentes::trabajar(std::stop_token parar) {
    std::unique_lock cierre(mutex_);
    while (!parar.stop_requested()) {
        Subida* elegida = siguiente();
        if (!elegida) {
            if (!guardada_) guardar();
            // Nobody signals that a retry has come due, so the wait looks again every two seconds.
            // A stop request also ends it.
            hay_trabajo_.wait_for(cierre, parar, entre_vistazos,
                                  [this] { return siguiente() != nullptr; });
            continue;
        }
        elegida->estado = Subiendo;
        // A new entry can make the vector move its elements, so `elegida` is not used once the
        // mutex is free.
        const Subida copia = *elegida;
        guardar();

        cierre.unlock();
        Intento<> resultado;
        // An exception that left the thread's function would end the program; here it becomes a
        // failure of this entry.
        const auto sin_sorpresas = plataforma::sin_excepciones(
            [&] { resultado = entrega_.enviar(copia.fuente, copia.archivo, copia.url, parar); });
        if (!sin_sorpresas) resultado = fallar(ErrorFuentes::Archivo, sin_sorpresas.error());
        cierre.lock();

        // A transfer cut off by the stop counts as no attempt; the entry stays as saved, for
        // `cargar` to put back in the queue.
        if (!resultado && parar.stop_requested()) return;
        if (auto* subida = base::buscar(subidas_, copia.id, &Subida::id))
            anotar(*subida, resultado, ahora_());
        guardar();
    }
}

}  // namespace tovel::fuentes
