#include "actualizar/informes.hpp"

#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/pila.hpp"

namespace tovel::actualizar {
namespace {

constexpr unsigned maximo_por_ejecucion = 20;
/// A crash's report before a later start has named the calls of its stack; it is not sent so.
constexpr std::string_view extension_de_caida = ".caida";
/// A crash writes at most its template and 32 KiB of stack: a larger file is no report of ours.
constexpr uint64_t tamano_maximo_de_caida = uint64_t{1} << 20;
std::atomic<GanchoDeFallos*> gancho_puesto = nullptr;

/// How long ago the file was last changed, when that can be read.
std::optional<std::chrono::nanoseconds> edad(const Ruta& ruta) {
    const auto sello = plataforma::sello(ruta);
    if (!sello) return std::nullopt;
    return std::chrono::milliseconds(base::ahora_ms()) -
           std::chrono::nanoseconds(sello->modificado_ns);
}

bool ha_caducado(const Ruta& ruta) {
    const auto cuanto = edad(ruta);
    return cuanto && *cuanto > std::chrono::days(30);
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

Informes::Informes(const Ruta& raiz, const Distribucion& distribucion,
                   std::chrono::milliseconds para_caidas)
    : carpeta_(raiz / "errores"),
      para_caidas_(para_caidas),
      instalacion_(distribucion.nombre()),
      destino_(distribucion.en_desarrollo() ? std::nullopt : leer_dsn(distribucion.dsn)) {
    terminar_caidas();
}

void Informes::configurar(bool enviarlos, bool beta) {
    activos_ = enviarlos;
    beta_ = beta;
    if (con_gancho_) plataforma::al_caer(plantilla_de_caida());
}

const plataforma::PlantillaDeCaida* Informes::plantilla_de_caida() {
    const std::lock_guard cierre(del_hilo_);
    auto& plantilla = plantillas_[beta_ ? 1 : 0];
    if (plantilla) return plantilla.get();
    // A report with marks where the crash fills in its time, its message and its stack.
    const std::string marca_mensaje = "\\u0001", marca_pila = "\\u0002";
    auto informe = Informe::nuevo(true, "panic", "\x01");
    informe.detalle = "\x02";
    informe.instalacion = instalacion_;
    informe.canal = beta_ ? "prueba" : "estable";
    informe.cuando = 0;
    const std::string texto = json::a_texto(informe, json::Formato::Legible);
    const std::string marca_cuando = "\"cuando\": 0";
    const size_t cuando = texto.find(marca_cuando);
    const size_t mensaje = texto.find(marca_mensaje);
    const size_t pila = texto.find(marca_pila);
    if (cuando == std::string::npos || mensaje == std::string::npos || pila == std::string::npos) {
        return nullptr;
    }
    const size_t tras_cuando = cuando + marca_cuando.size();
    plantilla = std::make_unique<plataforma::PlantillaDeCaida>(plataforma::PlantillaDeCaida{
        .carpeta = carpeta_,
        .nombre = informe.id + std::string(extension_de_caida),
        .cabeza = texto.substr(0, tras_cuando - 1),
        .tras_cuando = texto.substr(tras_cuando, mensaje - tras_cuando),
        .tras_mensaje =
            texto.substr(mensaje + marca_mensaje.size(), pila - mensaje - marca_mensaje.size()),
        .cola = texto.substr(pila + marca_pila.size()),
        .personal = plataforma::carpeta_personal().value_or("").string(),
        .escritos = &guardados_,
        .maximo = maximo_por_ejecucion});
    return plantilla.get();
}

void Informes::guardar(Informe informe) {
    if (guardados_++ >= maximo_por_ejecucion) return;
    informe.instalacion = instalacion_;
    informe.canal = beta_ ? "prueba" : "estable";
    informe.anonimizar(plataforma::carpeta_personal().value_or("").string());
    if (!plataforma::crear_carpeta_privada(carpeta_.parent_path()) ||
        !plataforma::crear_carpeta_privada(carpeta_)) {
        return;
    }
    std::ignore = plataforma::escribir_atomico(
        carpeta_ / (informe.id + ".json"), json::a_texto(informe, json::Formato::Legible), 0600);
}

void Informes::guardar_fallo(std::string_view mensaje, std::string_view hilo,
                             std::optional<std::string> pila, std::optional<std::string> donde) {
    auto informe = Informe::nuevo(true, "panic", fmt::format("{} (hilo «{}»)", mensaje, hilo));
    informe.detalle = std::move(pila);
    informe.donde = std::move(donde);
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

void Informes::terminar_caidas() const {
    const base::Instante limite = base::Reloj::now() + para_caidas_;
    unsigned vistos = 0;
    for (const Ruta& ruta : plataforma::listar(carpeta_).value_or(std::vector<Ruta>())) {
        if (ruta.extension() != extension_de_caida || plataforma::es_temporal(ruta)) continue;
        if (++vistos > maximo_por_ejecucion || base::Reloj::now() >= limite) return;
        // Opened without waiting, so that a pipe or a device here never stops a start. A path in
        // the stack may be in another encoding, which the handler left as it was.
        const auto texto = plataforma::leer_bytes(ruta, tamano_maximo_de_caida);
        Resultado<Informe> informe =
            texto ? json::leer<Informe>(base::sanear_utf8(*texto)) : fallo(texto.error().texto());
        if (informe && informe->detalle) {
            // Only files no newer than the crash may be the ones that ran.
            informe->detalle = plataforma::con_nombres(
                *informe->detalle, static_cast<int64_t>(informe->cuando), limite);
        }
        const bool escrito = informe && plataforma::escribir_atomico(
                                            Ruta(ruta).replace_extension(".json"),
                                            json::a_texto(*informe, json::Formato::Legible), 0600);
        if (escrito) {
            std::ignore = plataforma::borrar(ruta);
            continue;
        }
        // One that cannot be read may still be being written by a crashing program, unless it is
        // something no crash leaves. Set aside, it is not met again at every start.
        const bool no_es_informe = !texto && !texto.error().no_existe();
        const auto cuanto = edad(ruta);
        if (no_es_informe || (cuanto && *cuanto > std::chrono::minutes(1))) {
            std::ignore = plataforma::apartar(ruta);
        }
    }
}

void Informes::enviar_pendientes(const std::stop_token& parar) const {
    // Another program's crash may have come since this one started.
    terminar_caidas();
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
    informes_.con_gancho_ = true;
    plataforma::al_caer(informes_.plantilla_de_caida());
}

GanchoDeFallos::~GanchoDeFallos() {
    plataforma::al_caer(nullptr);
    informes_.con_gancho_ = false;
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
        // The abort that follows is no second crash.
        plataforma::al_caer(nullptr);
        gancho->anterior_();
    }
    std::abort();
}

}  // namespace tovel::actualizar
