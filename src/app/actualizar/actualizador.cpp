#include "app/actualizar/actualizador.hpp"

#include "actualizar/descarga.hpp"
#include "actualizar/novedades.hpp"
#include "actualizar/textos.hpp"
#include "base/sellos.hpp"
#include "base/version.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

using actualizar::Causa;
using actualizar::Desenlace;
using actualizar::Instalado;
using Estado = EstadoActualizacion;

/// A job that threw is one more failure of that job.
template <class T>
Desenlace<T> aplanar(Resultado<Desenlace<T>> fin, Causa causa) {
    if (!fin) return actualizar::error(causa, fin.error());
    return std::move(*fin);
}

void anotar_tiempo(const Ruta& raiz, base::Instante inicio, base::Instante empezo) {
    if (!plataforma::variable_de_entorno("TOVEL_TIEMPOS")) return;
    using std::chrono::milliseconds;
    std::ignore = plataforma::anadir_linea(
        raiz / "tiempos.txt",
        fmt::format("{} actualizaciones: empezó a los {} ms, tardó {} ms", base::fecha_hora_iso(),
                    (empezo - inicio) / milliseconds(1),
                    (base::Reloj::now() - empezo) / milliseconds(1)));
}

Desenlace<Instalado> descargar_e_instalar(const actualizar::Actualizacion& oferta,
                                          const actualizar::Distribucion& distribucion,
                                          const base::Progreso& progreso,
                                          const std::stop_token& parar) {
    const Ruta paquete =
        INTENTAR(actualizar::descargar(oferta, distribucion.descargas, progreso, parar));
    if (parar.stop_requested()) return actualizar::error(Causa::Cancelada);
    return actualizar::instalar(paquete, distribucion.tipo);
}

}  // namespace

Actualizador::Actualizador(Entorno entorno, Ruta raiz, base::Instante inicio, Ajustes ajustes_de,
                           Trabajos& trabajos, Peticiones& peticiones)
    : distribucion_(std::move(entorno.distribucion)),
      raiz_(std::move(raiz)),
      inicio_(inicio),
      ajustes_(std::move(ajustes_de)),
      trabajos_(trabajos),
      informes_(entorno.informes ? std::move(entorno.informes)
                                 : std::make_shared<actualizar::Informes>(raiz_, distribucion_)) {
    configurar_informes();
    informes_->asegurar_envio();
    trabajos.al_fallar.conectar([this](const std::string& hilo, const std::string& error) {
        informes_->guardar_fallo(error, hilo);
        informes_->asegurar_envio();
    });
    peticiones.informar_fallo_de_exportar.conectar([this](const std::string& error) {
        informes_->guardar(actualizar::Informe::nuevo(false, "export", error));
        informes_->asegurar_envio();
    });
    bool sigue_a_otra = false;
    if (ajustes_->version_vista != base::version()) {
        ajustes_.cambiar([&](escritorio::Config& config) {
            sigue_a_otra = config.estrenar_version(base::version());
        });
    }
    if (sigue_a_otra && actualizar::novedades_de(raiz_, base::version())) abrir_novedades();
}

void Actualizador::configurar_informes() {
    informes_->configurar(ajustes().informes_errores, beta());
}

void Actualizador::cambiar_ajustes(escritorio::Actualizaciones ajustes) {
    ajustes_.poner(&escritorio::Config::actualizaciones, std::move(ajustes));
    configurar_informes();
}

void Actualizador::abrir_novedades() {
    novedades = {
        std::string(base::version()),
        actualizar::novedades_de(raiz_, base::version()).value_or(i18n::t("novedades-sin-notas"))};
}

void Actualizador::revisar(double ahora) {
    constexpr double al_principio = 3, hora = 3600, dia = 24 * hora;
    if (!proxima_busqueda_) proxima_busqueda_ = ahora + al_principio;
    if (ahora < *proxima_busqueda_) return;
    proxima_busqueda_ = ahora + (distribucion_.gestionada ? hora : dia);
    if (ajustes().automaticas) buscar(false);
}

bool Actualizador::puede_buscar() const {
    return distribucion_.tiene_actualizaciones() && estado_.fase != Estado::Buscando &&
           estado_.fase != Estado::Descargando && estado_.fase != Estado::Lista;
}

void Actualizador::buscar(bool pedida) {
    if (!puede_buscar()) return;
    estado_ = {Estado::Buscando};
    if (distribucion_.gestionada) return buscar_gestionada();
    busqueda_ = trabajos_.lanzar(
        "actualizaciones",
        [esta = distribucion_, beta = beta(), raiz = raiz_, inicio = inicio_](Encargo& encargo) {
            const auto empezo = base::Reloj::now();
            actualizar::limpiar_restos(esta.tipo);
            auto oferta =
                actualizar::comprobar(esta.fuentes, beta, base::version(),
                                      actualizar::clave_de_plataforma(esta.tipo), encargo.parar());
            anotar_tiempo(raiz, inicio, empezo);
            return oferta;
        },
        [this, pedida](Resultado<Desenlace<Oferta>> fin) {
            auto oferta = aplanar(std::move(fin), Causa::Red);
            oferta ? recibir(std::move(*oferta), pedida) : fallar_busqueda(oferta.error());
        });
}

void Actualizador::buscar_gestionada() {
    busqueda_ = trabajos_.lanzar(
        "actualizaciones",
        [esta = distribucion_, beta = beta(), raiz = raiz_](Encargo& encargo) {
            auto estado = actualizar::comprobar_gestionada(*esta.gestionada, esta.fuentes, beta,
                                                           base::version(), encargo.parar());
            if (estado) actualizar::guardar_novedades(raiz, estado->version, estado->notas);
            return estado;
        },
        [this](Resultado<Desenlace<actualizar::EstadoGestionada>> fin) {
            const auto estado = aplanar(std::move(fin), Causa::Red);
            estado ? recibir(*estado) : fallar_busqueda(estado.error());
        });
}

void Actualizador::recibir(Oferta oferta, bool pedida) {
    if (!oferta) {
        estado_ = {Estado::AlDia};
    } else if (!pedida && oferta->version == ajustes().saltar) {
        estado_ = {};
    } else {
        estado_ = {Estado::Nueva, oferta->version, oferta};
        mostrar_aviso = true;
    }
}

void Actualizador::recibir(const actualizar::EstadoGestionada& gestionada) {
    const bool hay = gestionada.cual != actualizar::EstadoGestionada::Nada;
    estado_ = {hay ? Estado::Preparada : Estado::AlDia, gestionada.version};
    mostrar_aviso = false;
}

void Actualizador::fallar_busqueda(const actualizar::Error& error) {
    estado_ = {.fase = Estado::Error, .error = actualizar::texto_error(error)};
    mostrar_aviso = false;
}

void Actualizador::descargar() {
    if (!estado_.oferta || descarga_.activo()) return;
    estado_.fase = Estado::Descargando;
    estado_.hecho = 0;
    estado_.total = estado_.oferta->paquete.bytes;

    std::promise<Desenlace<Instalado>> promesa;
    desenlace_ = promesa.get_future();
    // The bytes as they arrive, handed to the window once per frame at most: the last count before
    // a stall is shown, not one from earlier.
    struct Recibido {
        std::atomic<uint64_t> hecho = 0, total = 0;
        std::atomic<bool> en_camino = false;
    };
    const auto recibido = std::make_shared<Recibido>();
    const auto avanzar = [this, recibido] {
        recibido->en_camino = false;
        estado_.hecho = recibido->hecho;
        estado_.total = recibido->total;
    };
    descarga_ = trabajos_.lanzar(
        "actualizaciones",
        [oferta = *estado_.oferta, esta = distribucion_, avanzar, recibido,
         promesa = std::move(promesa)](Encargo& encargo) mutable {
            const auto avisar = [&](uint64_t hecho, uint64_t total) {
                recibido->total = total;
                recibido->hecho = hecho;
                if (!recibido->en_camino.exchange(true)) encargo.en_gui(avanzar);
            };
            auto instalado = descargar_e_instalar(oferta, esta, avisar, encargo.parar());
            promesa.set_value(instalado);
            return instalado;
        },
        [this](Resultado<Desenlace<Instalado>> fin) {
            recibir(aplanar(std::move(fin), Causa::Instalar));
        });
}

void Actualizador::recibir(Desenlace<Instalado> instalado) {
    mostrar_aviso = true;
    if (instalado) {
        estado_ = {.fase = Estado::Lista, .version = estado_.version, .instalado = *instalado};
    } else if (instalado.error().causa == Causa::Cancelada) {
        estado_.fase = Estado::Nueva;
    } else {
        estado_.fase = Estado::Error;
        estado_.error = actualizar::texto_error(instalado.error());
    }
}

void Actualizador::saltar() {
    if (estado_.fase != Estado::Nueva) return;
    ajustes_.cambiar(
        [&](escritorio::Config& config) { config.actualizaciones.saltar = estado_.version; });
    estado_ = {};
    mostrar_aviso = false;
}

void Actualizador::al_salir() {
    if (descarga_.activo()) {
        descarga_ = {};
        std::ignore = plataforma::sin_excepciones([this] { recibir(desenlace_.get()); });
    }
    if (const auto instalado = std::exchange(estado_.instalado, {}))
        actualizar::lanzar_al_salir(*instalado, reiniciar_);
}

}  // namespace tovel::app
