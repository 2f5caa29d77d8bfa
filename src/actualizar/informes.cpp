#include "actualizar/informes.hpp"

#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/pila.hpp"

namespace tovel::actualizar {
namespace {

constexpr unsigned maximo_por_ejecucion = 20;

std::atomic<GanchoDeFallos*> gancho_puesto = nullptr;

bool ha_caducado(const Ruta& ruta) {
    using namespace std::chrono;
    const auto sello = plataforma::sello(ruta);
    return sello && milliseconds(base::ahora_ms()) - nanoseconds(sello->modificado_ns) > days(30);
}

std::string texto_de_la_excepcion() {
    try {
        if (const auto en_curso = std::current_exception()) std::rethrow_exception(en_curso);
    } catch (const std::exception& excepcion) {
        return excepcion.what();
    } catch (...) {
    }
    return "panic";
}

}  // namespace

Informes::Informes(const Ruta& raiz, const Distribucion& distribucion)
    : carpeta_(raiz / "errores"),
      instalacion_(distribucion.nombre()),
      destino_(distribucion.en_desarrollo() ? std::nullopt : leer_dsn(distribucion.dsn)) {}

void Informes::configurar(bool enviarlos, bool beta) {
    activos_ = enviarlos;
    beta_ = beta;
}

void Informes::guardar(Informe informe) {
    if (guardados_++ >= maximo_por_ejecucion) return;
    informe.instalacion = instalacion_;
    informe.canal = beta_ ? "prueba" : "estable";
    informe.anonimizar(plataforma::carpeta_personal().value_or("").string());
    if (!plataforma::crear_carpetas(carpeta_)) return;
    std::ignore = plataforma::escribir_atomico(carpeta_ / (informe.id + ".json"),
                                               json::a_texto(informe, json::Formato::Legible));
}

void Informes::guardar_fallo(std::string_view mensaje, std::string_view hilo,
                             std::optional<std::string> pila) {
    auto informe = Informe::nuevo(true, "panic", fmt::format("{} (hilo «{}»)", mensaje, hilo));
    informe.detalle = std::move(pila);
    guardar(std::move(informe));
}

void Informes::asegurar_envio() {
    const std::lock_guard cierre(del_hilo_);
    if (!activos_ || !destino_ || enviando_.exchange(true)) return;
    auto hilo = plataforma::lanzar_hilo("informes de errores", [this](std::stop_token parar) {
        const base::AlSalir al_acabar([this] { enviando_ = false; });
        enviar_pendientes(parar);
    });
    if (hilo) {
        hilo_ = std::move(*hilo);
    } else {
        enviando_ = false;
    }
}

void Informes::enviar_pendientes(const std::stop_token& parar) const {
    for (const Ruta& ruta : plataforma::listar(carpeta_).value_or(std::vector<Ruta>())) {
        if (ruta.extension() != ".json" || plataforma::es_temporal(ruta)) continue;
        const auto informe = plataforma::leer_archivo_json<Informe>(ruta);
        if (informe && !ha_caducado(ruta) && !(activos_ && enviar(*destino_, *informe, parar)))
            return;
        std::ignore = plataforma::borrar(ruta);
    }
}

GanchoDeFallos::GanchoDeFallos(Informes& informes)
    : informes_(informes), anterior_(std::get_terminate()) {
    gancho_puesto = this;
    std::set_terminate(al_terminar);
}

GanchoDeFallos::~GanchoDeFallos() {
    std::set_terminate(anterior_);
    gancho_puesto = nullptr;
}

void GanchoDeFallos::al_terminar() {
    thread_local bool otra_vez = false;
    if (const GanchoDeFallos* gancho = gancho_puesto; gancho && !std::exchange(otra_vez, true)) {
        std::string hilo = plataforma::nombre_del_hilo();
        if (hilo == "main" && std::this_thread::get_id() != gancho->principal_) hilo = "sin nombre";
        gancho->informes_.guardar_fallo(texto_de_la_excepcion(), hilo,
                                        plataforma::pila_de_llamadas());
        gancho->anterior_();
    }
    std::abort();
}

}  // namespace tovel::actualizar
