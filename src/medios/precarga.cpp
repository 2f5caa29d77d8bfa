#include "medios/precarga.hpp"

#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>

#include "base/canal.hpp"
#include "base/numeros.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::medios {
namespace {

using namespace std::chrono_literals;

/// A time further than this from what is being decoded is a jump.
constexpr double salto = 1;
/// For a clip yet to start, a picture further ahead than this is better decoded from a fresh start
/// there, which skips the pictures that no other depends on: those of the cut that another decoder
/// shows meanwhile are most of what a decoder handed on would otherwise decode.
constexpr double salto_anticipado = 0.25;

/// Playback asks for one jump at a time, a cut ahead; a few more only pile up while it waits.
constexpr size_t saltos_pendientes = 4;

struct Peticion {
    double tiempo;
    uint64_t generacion;
};

/// A picture, the end of the video, or a failure.
using Decodificado = ResultadoMedios<std::optional<Cuadro>>;

struct Mensaje {
    Decodificado contenido;
    uint64_t generacion;
};

Decodificado decodificar(LectorVideo& lector, std::optional<double> tiempo) {
    Decodificado resultado;
    const auto hecho = plataforma::sin_excepciones([&] {
        resultado = [&]() -> Decodificado {
            if (!tiempo) return lector.siguiente();
            return INTENTAR(lector.cuadro_en(*tiempo));
        }();
    });
    if (!hecho) return fallo(ErrorMedios::ffmpeg(hecho.error()));
    return resultado;
}

/// Whether one decoding thread keeps up with playback: it does not once the pictures of half a
/// second, as they come one after another, took more than this share of their time on show to
/// decode. The rest is left for a decoder that gets the next cut ready, and for a busy machine.
constexpr double parte_del_tiempo = 0.75;

class Ritmo {
public:
    Ritmo(const InfoVideo& video, Precarga::Reloj reloj)
        : reloj_(reloj ? std::move(reloj) : [] { return std::chrono::steady_clock::now(); }),
          en_pantalla_(1 / (video.fps > 0 ? video.fps : 30)),
          ventana_(std::max(1, base::saturar<int>(std::round(0.5 / en_pantalla_)))) {}

    /// Decodes the next picture, and tells whether decoding has fallen behind.
    bool medir(LectorVideo& lector, Decodificado& contenido) {
        const Precarga::Instante inicio = reloj_();
        contenido = decodificar(lector, std::nullopt);
        gastado_ += std::chrono::duration<double>(reloj_() - inicio).count();
        if (++medidos_ < ventana_) return false;
        const bool atrasado = gastado_ > parte_del_tiempo * ventana_ * en_pantalla_;
        medidos_ = 0;
        gastado_ = 0;
        return atrasado;
    }

private:
    Precarga::Reloj reloj_;
    double en_pantalla_;
    int ventana_;
    int medidos_ = 0;
    double gastado_ = 0;
};

/// What the handle tells the worker besides where to decode, under `cerrojo`.
struct Ajustes {
    std::mutex cerrojo;
    std::optional<Tamano> maximo;
    uint64_t version_del_maximo = 0;
    std::deque<Salto> saltos;           ///< In the order that playback reaches them.
    std::atomic<bool> un_hilo;          ///< Whether the worker's reader decodes on one thread.
    std::atomic<size_t> decodificados;  ///< As the worker's reader counts them.
};

/// The worker's side of the jumps: hands the lector the next one still ahead, one at a time.
class Saltos {
public:
    explicit Saltos(Ajustes& ajustes) : ajustes_(ajustes) {}

    void reiniciar(LectorVideo& lector) {
        lector.saltar(std::nullopt);
        dado_.reset();
        ultimo_.reset();
    }

    void antes(LectorVideo& lector) {
        const std::scoped_lock cerrojo(ajustes_.cerrojo);
        if (version_ != ajustes_.version_del_maximo) {
            version_ = ajustes_.version_del_maximo;
            lector.limitar(ajustes_.maximo);
        }
        auto& saltos = ajustes_.saltos;
        // One that came too late to be taken is dropped.
        while (!saltos.empty() && saltos.front() != dado_ && ultimo_ &&
               saltos.front().desde <= *ultimo_)
            saltos.pop_front();
        if (!dado_ && !saltos.empty()) lector.saltar(dado_ = saltos.front());
    }

    void despues(const LectorVideo& lector, const Decodificado& contenido) {
        if (contenido && *contenido) ultimo_ = (*contenido)->tiempo;
        if (!dado_ || lector.saltando()) return;
        const std::scoped_lock cerrojo(ajustes_.cerrojo);
        std::erase(ajustes_.saltos, *dado_);
        dado_.reset();
    }

private:
    Ajustes& ajustes_;
    uint64_t version_ = 0;
    std::optional<Salto> dado_;
    std::optional<double> ultimo_;  // The time of the last picture sent.
};

void trabajar(LectorVideo& lector, base::Canal<Peticion>& peticiones,
              base::Canal<Mensaje>& mensajes, Ajustes& ajustes, Ritmo& ritmo,
              const std::stop_token& parar) {
    uint64_t generacion = 0;
    bool adelantando = false;
    Saltos saltos(ajustes);
    while (true) {
        auto peticion = adelantando ? peticiones.probar() : peticiones.recibir(parar);
        while (const auto mas_nueva = peticiones.probar()) peticion = mas_nueva;
        if (parar.stop_requested()) return;
        if (peticion) {
            generacion = peticion->generacion;
            saltos.reiniciar(lector);
        }
        saltos.antes(lector);
        // Only pictures that follow on are due at their pace: after a restart, any picture is late.
        Decodificado contenido;
        if (peticion) {
            contenido = decodificar(lector, peticion->tiempo);
        } else if (!lector.un_hilo()) {
            contenido = decodificar(lector, std::nullopt);
        } else {
            if (ritmo.medir(lector, contenido)) lector.mas_hilos();
            ajustes.un_hilo = lector.un_hilo();
        }
        saltos.despues(lector, contenido);
        ajustes.decodificados = lector.decodificados();
        adelantando = contenido && *contenido;
        mensajes.enviar({std::move(contenido), generacion}, parar);
    }
}

}  // namespace

struct Precarga::Estado {
    /// What is known since the last restart.
    struct Tanda {
        double pedido;
        std::optional<double> primer_recibido;
        std::optional<Cuadro> actual;
        std::optional<Cuadro> siguiente;
        std::optional<ErrorMedios> error;
        bool terminado = false;
    };

    Estado(const LectorVideo& lector, size_t capacidad)
        : resumen(lector.resumen()),
          duracion(lector.duracion()),
          tolerancia(tolerancia_de(resumen)),
          mensajes(std::max<size_t>(capacidad, 1)) {}

    /// Takes in the pictures up to `t` and one more, and drops what older restarts produced.
    void avanzar(double t, std::optional<Instante> limite) {
        while (true) {
            if (tanda.siguiente && tanda.siguiente->tiempo <= t + tolerancia) {
                tanda.actual = std::exchange(tanda.siguiente, std::nullopt);
            }
            if (tanda.siguiente || tanda.terminado) return;
            auto mensaje =
                limite ? mensajes.recibir_en(*limite - Instante::clock::now()) : mensajes.probar();
            if (!mensaje) return;
            if (mensaje->generacion == generacion) aceptar(std::move(mensaje->contenido));
        }
    }

    void aceptar(Decodificado contenido) {
        tanda.terminado = !contenido || !*contenido;
        if (!contenido) tanda.error = contenido.error();
        if (tanda.terminado) return;
        if (!tanda.primer_recibido) tanda.primer_recibido = (*contenido)->tiempo;
        (tanda.actual ? tanda.siguiente : tanda.actual) = std::move(*contenido);
    }

    /// Whether no picture that is still to come can be the one for `t`.
    bool fuera_de_alcance(double t) const {
        if (generacion == 0) return true;
        if (!tanda.actual) return std::abs(t - tanda.pedido) > salto;
        // Before the video's first picture, that picture is the answer although it is later.
        const double limite = t + tolerancia;
        return tanda.actual->tiempo > limite &&
               (tanda.pedido > limite ||
                tanda.actual->tiempo > *tanda.primer_recibido + tolerancia);
    }

    bool muy_atras(double t, double lejos = salto) const {
        if (!tanda.actual || tanda.siguiente || (tanda.terminado && !tanda.error)) return false;
        return t > std::max(tanda.actual->tiempo, tanda.pedido) + lejos;
    }

    const InfoVideo resumen;
    const double duracion;
    const double tolerancia;
    uint64_t generacion = 0;
    Tanda tanda{};
    std::optional<Tamano> maximo;
    std::optional<Salto> ultimo_salto;  // The last one asked for since the last restart.
    base::Canal<Peticion> peticiones;
    base::Canal<Mensaje> mensajes;
    Ajustes ajustes;
    std::jthread hilo;  // Last, so that it is joined before the channels go.
};

Precarga::Precarga(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
Precarga::Precarga(Precarga&&) noexcept = default;
Precarga& Precarga::operator=(Precarga&&) noexcept = default;
Precarga::~Precarga() = default;

ResultadoMedios<Precarga> Precarga::iniciar(LectorVideo lector, size_t capacidad, Reloj reloj) {
    auto estado = std::make_unique<Estado>(lector, capacidad);
    estado->ajustes.un_hilo = lector.un_hilo();
    estado->ajustes.decodificados = lector.decodificados();
    Ritmo ritmo(lector.resumen(), std::move(reloj));
    auto hilo = plataforma::lanzar_hilo(
        "tovel-precarga", [lector = std::move(lector), &canales = *estado,
                           ritmo = std::move(ritmo)](std::stop_token parar) mutable {
            trabajar(lector, canales.peticiones, canales.mensajes, canales.ajustes, ritmo, parar);
        });
    if (!hilo) return fallo(ErrorMedios::ffmpeg("no se pudo crear el hilo de precarga"));
    estado->hilo = std::move(*hilo);
    return Precarga(std::move(estado));
}

void Precarga::reiniciar(double t) {
    {
        const std::scoped_lock cerrojo(estado_->ajustes.cerrojo);
        estado_->ajustes.saltos.clear();
    }
    estado_->ultimo_salto.reset();
    estado_->peticiones.enviar({t, ++estado_->generacion});
    estado_->tanda = {.pedido = t};
    estado_->avanzar(t, std::nullopt);  // Makes room for a worker that waits on a full channel.
}

void Precarga::limitar(std::optional<Tamano> maximo) {
    if (estado_->maximo == maximo) return;
    estado_->maximo = maximo;
    const std::scoped_lock cerrojo(estado_->ajustes.cerrojo);
    estado_->ajustes.maximo = maximo;
    ++estado_->ajustes.version_del_maximo;
}

void Precarga::encadenar(const Salto& salto) {
    if (estado_->ultimo_salto == salto) return;
    estado_->ultimo_salto = salto;
    const std::scoped_lock cerrojo(estado_->ajustes.cerrojo);
    auto& saltos = estado_->ajustes.saltos;
    saltos.push_back(salto);
    if (saltos.size() > saltos_pendientes) saltos.pop_front();
}

std::optional<Cuadro> Precarga::cuadro(double t, std::optional<Instante> limite) {
    if (std::isnan(t)) t = 0;
    if (estado_->fuera_de_alcance(t)) reiniciar(t);
    estado_->avanzar(t, std::nullopt);
    if (estado_->muy_atras(t)) reiniciar(t);
    if (limite) estado_->avanzar(t, limite);
    return estado_->tanda.actual;
}

std::optional<Cuadro> Precarga::anticipar(double t) {
    if (std::isnan(t)) t = 0;
    if (estado_->fuera_de_alcance(t)) reiniciar(t);
    estado_->avanzar(t, std::nullopt);
    if (estado_->muy_atras(t, salto_anticipado)) reiniciar(t);
    return estado_->tanda.actual;
}

std::optional<Cuadro> Precarga::cuadro_con_espera(double t) {
    if (auto listo = cuadro(t)) return listo;
    return cuadro(t, Instante::clock::now() + 12ms);
}

bool Precarga::al_dia() const {
    return estado_->tanda.siguiente || estado_->tanda.terminado;
}

bool Precarga::un_hilo() const {
    return estado_->ajustes.un_hilo;
}

size_t Precarga::decodificados() const {
    return estado_->ajustes.decodificados;
}

const std::optional<ErrorMedios>& Precarga::error() const {
    return estado_->tanda.error;
}

const InfoVideo& Precarga::resumen() const {
    return estado_->resumen;
}

double Precarga::duracion() const {
    return estado_->duracion;
}

}  // namespace tovel::medios
