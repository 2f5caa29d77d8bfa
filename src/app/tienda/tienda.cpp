/*
 * Fetches the catalogue, covers, demos and styles as background jobs and keeps the list of offers
 * in step with what is on disk. al_dia() drives it from the frame loop: it starts
 * pedir_catalogo(), whose answer goes to recibir(), which marks each offer and queues the missing
 * covers for siguiente_portada(). Completion handlers find their offer again by id, because a
 * newer catalogue may have replaced the list while they ran.
 */
#include "app/tienda/tienda.hpp"

#include <algorithm>

#include "i18n/i18n.hpp"

namespace tovel::app {
namespace {

using tienda::ClienteNube;
using tienda::EstiloNube;

struct Respuesta {
    bool con_sesion = false;
    std::vector<Tienda::Oferta> ofertas;
};

Ruta ruta_de_portada(const EstiloNube& estilo) {
    return tienda::ruta_cache_imagen(estilo, "portada", estilo.portada.value_or(""));
}

Ruta ruta_de_demo(const EstiloNube& estilo) {
    return tienda::ruta_cache_imagen(estilo, "demo", estilo.demo.value_or(""));
}

// The file on disk decides, not the result of a download, so this serves both a new catalogue and
// a finished cover job. An offer without a cover, or whose file is absent, is left as it was.
void buscar_portada(Tienda::Oferta& oferta) {
    const Ruta ruta = ruta_de_portada(oferta.estilo);
    if (!oferta.estilo.portada || !plataforma::es_archivo(ruta)) return;
    oferta.portada = ruta;
    oferta.sello = plataforma::sello(ruta).value_or(plataforma::Sello{});
}

Resultado<Respuesta> trabajo_catalogo(const ClienteNube& cliente, std::stop_token parar) {
    Respuesta respuesta{cliente.tiene_sesion()};
    for (const auto catalogo = INTENTAR(cliente.catalogo(parar));
         const EstiloNube& estilo : catalogo.estilos) {
        respuesta.ofertas.push_back({estilo});
    }
    return respuesta;
}

auto bajar_a_la_cache(std::string url, Ruta ruta) {
    return [url = std::move(url), ruta = std::move(ruta)](Encargo& encargo) -> Resultado<> {
        // Looked up inside the job, since the file may have arrived after it was queued. A cover
        // that was downloading when a new catalogue queued it again thus costs no second download.
        if (plataforma::es_archivo(ruta)) return {};
        INTENTAR(plataforma::crear_carpetas(ruta.parent_path()));
        INTENTAR(tienda::bajar_archivo(url, ruta, 0, {}, encargo.parar()));
        return {};
    };
}

}  // namespace

Tienda::Tienda(const CuentaTienda& cuenta, Trabajos& trabajos, Mensajes& mensajes,
               const Peticiones& peticiones)
    : cuenta_(cuenta), trabajos_(trabajos), mensajes_(mensajes), peticiones_(peticiones) {}

void Tienda::al_dia() {
    // ver_demo() makes the map entry before it returns, so at() finds it. The exchange clears the
    // wish as the demo is opened, so it opens once.
    if (demo_esperada_ && !demos_.at(*demo_esperada_).activo())
        peticiones_.abrir_en_origen(*std::exchange(demo_esperada_, std::nullopt));
    // Age counts from the request, not the answer: a failed fetch is repeated after 300 seconds
    // and not in each frame. A changed address or session doesn't wait for that, nor for a running
    // job.
    const bool viejo = !catalogo_.activo() && base::segundos_desde(pedido_en_) > vigencia;
    if (con_direccion() && (viejo || pedido_ != pedido_actual())) pedir_catalogo();
}

void Tienda::pedir_catalogo() {
    // Set before the launch because the job takes its address from pedido_.
    pedido_ = pedido_actual();
    pedido_en_ = base::Reloj::now();
    catalogo_ = trabajos_.lanzar(
        "tienda",
        [url = pedido_.direccion, almacen = cuenta_.almacen()](Encargo& encargo) {
            return trabajo_catalogo(ClienteNube::nuevo(url, *almacen), encargo.parar());
        },
        [this](Resultado<Respuesta> respuesta) {
            if (!respuesta) return recibir(fallo(respuesta.error()));
            con_sesion_ = respuesta->con_sesion;
            recibir(std::move(respuesta->ofertas));
        });
}

void Tienda::recibir(Ofertas ofertas) {
    ofertas_ = std::move(ofertas);
    // The old queue belongs to the old list. A cover still downloading isn't stopped; its handler
    // goes on with the new queue.
    sin_portada_.clear();
    if (!*ofertas_) return;
    for (Oferta& oferta : **ofertas_) {
        oferta.estado = tienda::revision_instalada(oferta.estilo);
        buscar_portada(oferta);
        if (oferta.estilo.portada && !oferta.portada) sin_portada_.push_back(oferta.estilo);
    }
    siguiente_portada();
}

/// Covers come one after another. One that fails is tried again with the next catalogue.
void Tienda::siguiente_portada() {
    // One job at a time forms the chain: each handler starts the next cover, whether its own
    // succeeded or not.
    if (portada_.activo() || sin_portada_.empty()) return;
    const EstiloNube estilo = std::move(sin_portada_.front());
    sin_portada_.pop_front();
    portada_ =
        trabajos_.lanzar("portada", bajar_a_la_cache(*estilo.portada, ruta_de_portada(estilo)),
                         [this, id = estilo.id](const Resultado<>&) {
                             cambiar(id, buscar_portada);
                             siguiente_portada();
                         });
}

// The pointer leads into ofertas_ and is valid until recibir() replaces the list.
const Tienda::Oferta* Tienda::buscar(std::string_view id) const {
    if (!ofertas_ || !*ofertas_) return nullptr;
    const auto hallada = std::ranges::find(**ofertas_, id, [](auto& una) { return una.estilo.id; });
    return hallada == (*ofertas_)->end() ? nullptr : &*hallada;
}

void Tienda::ver_demo(const EstiloNube& estilo) {
    if (!estilo.demo) return;
    const Ruta ruta = ruta_de_demo(estilo);
    // Only the last demo asked for is opened. An earlier one goes on downloading into the cache
    // but no longer opens or reports an error.
    demo_esperada_.reset();
    if (plataforma::es_archivo(ruta)) return peticiones_.abrir_en_origen(ruta);
    demo_esperada_ = ruta;
    // Asking again for a demo on its way only renews the wish, so two jobs don't write the same
    // file.
    if (demos_[ruta].activo()) return;
    demos_[ruta] = trabajos_.lanzar(
        "demo", bajar_a_la_cache(*estilo.demo, ruta), [this, ruta](const Resultado<>& bajada) {
            if (bajada || demo_esperada_ != ruta) return;
            demo_esperada_.reset();
            mensajes_.error(i18n::t("tienda-error", {{"error", bajada.error()}}));
        });
}

bool Tienda::bajando_demo(const EstiloNube& estilo) const {
    return demo_esperada_ && demo_esperada_ == ruta_de_demo(estilo);
}

void Tienda::descargar(const std::string& id) {
    if (descarga_.activo()) return;
    id_descarga_ = id;
    descarga_ = trabajos_.lanzar(
        "instalar",
        [id, url = cuenta_.direccion(),
         almacen = cuenta_.almacen()](Encargo& encargo) -> Resultado<catalogo::Estilo> {
            // With an unknown total there is no fraction to report. Otherwise 30 of 120 bytes
            // gives 0.25, and 130 of 120 is held at 1.
            const auto avance = [&](uint64_t recibido, uint64_t total) {
                if (total == 0) return;
                encargo.informar(
                    std::min(static_cast<double>(recibido) / static_cast<double>(total), 1.));
            };
            return INTENTAR(
                ClienteNube::nuevo(url, *almacen).instalar(id, avance, encargo.parar()));
        },
        [this, id](const Resultado<catalogo::Estilo>& instalado) {
            if (!instalado) {
                return mensajes_.error(
                    i18n::t("tienda-error-descarga", {{"id", id}, {"error", instalado.error()}}));
            }
            // Reads the installed state afresh, so the card's badge and the button's text change
            // without a new catalogue.
            cambiar(id, [](Oferta& una) { una.estado = tienda::revision_instalada(una.estilo); });
            mensajes_.informar(i18n::t("tienda-instalado", {{"nombre", instalado->nombre}}));
            al_instalar(instalado->id);
        });
}

void Tienda::cambiar(std::string_view id, void (*cambio)(Oferta&)) {
    if (!ofertas_ || !*ofertas_) return;
    for (Oferta& oferta : **ofertas_) {
        if (oferta.estilo.id == id) cambio(oferta);
    }
}

}  // namespace tovel::app
