#include "audio/grabacion.hpp"

#include "audio/interno/toma.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::audio {
namespace {

Resultado<Dispositivo> buscar_microfono(const SistemaDeSonido& sistema,
                                        const std::optional<std::string>& id) {
    if (!id) {
        if (auto predeterminado = sistema.predeterminado(Sentido::Entrada)) return *predeterminado;
        return fallo(i18n::t("audio-sin-microfono"));
    }
    const auto todos = sistema.listar(Sentido::Entrada);
    if (const auto* hallado = base::buscar(todos, *id, &Dispositivo::id)) return *hallado;
    return fallo(i18n::t("audio-microfono-no-encontrado", {{"id", *id}}));
}

}  // namespace

std::vector<Microfono> listar_microfonos() {
    std::vector<Microfono> microfonos;
    const auto sistema = SistemaDeSonido::conectar();
    if (!sistema) return microfonos;
    const auto predeterminado = (*sistema)->predeterminado(Sentido::Entrada);
    for (const Dispositivo& dispositivo : (*sistema)->listar(Sentido::Entrada)) {
        Microfono& microfono = microfonos.emplace_back(Microfono{
            .id = dispositivo.id,
            .nombre = dispositivo.nombre,
            .predeterminado = predeterminado && predeterminado->id == dispositivo.id,
        });
        const auto [frecuencia, canales] = dispositivo.formato;
        if (frecuencia > 0) microfono.frecuencias = {frecuencia};
        if (canales > 0) microfono.canales = {canales};
    }
    return microfonos;
}

struct Grabacion::Estado {
    Estado(Ruta ruta, Dispositivo dispositivo, FormatoFlujo formato)
        : ruta(std::move(ruta)), dispositivo(std::move(dispositivo)), captura(formato) {}

    ~Estado() { detener(); }

    /// Notices a lost microphone, whose silence does not belong in the take. From any thread.
    void vigilar() {
        const std::lock_guard cierre(mutex_de_flujo);
        if (!flujo || !flujo->perdido()) return;
        captura.capturando = false;
        const std::string perdido =
            i18n::t("audio-microfono-perdido", {{"error", flujo->motivo()}});
        captura.anotar_error(i18n::t("audio-se-guarda", {{"problema", perdido}}));
    }

    void escribir(ArchivoToma archivo, std::stop_token parar) {
        const auto hecho = plataforma::sin_excepciones([&] {
            resultado = escribir_toma(captura, std::move(archivo), parar, [this] { vigilar(); });
        });
        if (!hecho) captura.anotar_error(i18n::t("audio-hilo-caido"));
    }

    /// The stream closes first, so that the writer finds in the ring all there will ever be.
    void detener() {
        captura.capturando = false;
        {
            const std::lock_guard cierre(mutex_de_flujo);
            flujo.reset();
        }
        escritor = {};
    }

    Ruta ruta;
    const Dispositivo dispositivo;
    Captura captura;
    std::mutex mutex_de_flujo;  // The writer looks at the stream while the owner may be closing it.
    std::unique_ptr<FlujoDeSonido> flujo;
    Resultado<TomaGrabada> resultado =
        fallo(i18n::t("audio-hilo-caido"));  // The writer's, until it ends.
    std::jthread escritor;
};

Grabacion::Grabacion(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
Grabacion::Grabacion(Grabacion&&) noexcept = default;
Grabacion& Grabacion::operator=(Grabacion&&) noexcept = default;
Grabacion::~Grabacion() = default;

Resultado<Grabacion> Grabacion::abrir(Ruta ruta, const OpcionesGrabacion& opciones) {
    const auto sistema = SistemaDeSonido::conectar();
    if (!sistema && !opciones.microfono) return fallo(i18n::t("audio-sin-microfono"));
    if (!sistema) return fallo(i18n::t("audio-microfonos-sin-lista", {{"error", sistema.error()}}));
    const Dispositivo dispositivo = INTENTAR(buscar_microfono(**sistema, opciones.microfono));
    const FormatoFlujo formato{opciones.frecuencia.value_or(dispositivo.formato.frecuencia),
                               opciones.canales.value_or(dispositivo.formato.canales)};
    if (formato.frecuencia == 0 || formato.canales == 0) {
        return fallo(i18n::t("audio-microfono-sin-formato", {{"error", dispositivo.nombre}}));
    }

    auto estado = std::make_unique<Estado>(std::move(ruta), dispositivo, formato);
    // A take stays on its microphone, whatever becomes the system's default meanwhile.
    auto flujo =
        FlujoDeSonido::abrir(*sistema, dispositivo, false, formato,
                             [&captura = estado->captura](std::span<float> muestras, double) {
                                 captura.recibir(muestras);
                             });
    if (!flujo) return fallo(i18n::t("audio-microfono-sin-abrir", {{"error", flujo.error()}}));
    estado->flujo = std::move(*flujo);
    return Grabacion(std::move(estado));
}

Resultado<> Grabacion::empezar() {
    if (!estado_->flujo) return fallo(i18n::t("audio-microfono-cerrado"));
    if (auto problema = error()) return fallo(std::move(*problema));
    if (!grabando()) {
        auto archivo = INTENTAR(ArchivoToma::crear(ruta(), estado_->captura.formato));
        auto hilo = plataforma::lanzar_hilo(
            "tovel-grabacion",
            [&estado = *estado_, archivo = std::move(archivo)](std::stop_token parar) mutable {
                estado.escribir(std::move(archivo), std::move(parar));
            });
        if (!hilo) std::ignore = plataforma::borrar(ruta());
        estado_->escritor = INTENTAR(std::move(hilo));
    }
    fijar_captura(true);
    return {};
}

Resultado<> Grabacion::empezar_en(Ruta ruta) {
    if (!grabando()) estado_->ruta = std::move(ruta);
    return empezar();
}

void Grabacion::fijar_captura(bool activa) {
    estado_->captura.capturando = activa && grabando() && !error();
}

Resultado<TomaGrabada> Grabacion::terminar() {
    const bool habia_toma = grabando();
    estado_->detener();
    if (!habia_toma) return fallo(i18n::t("audio-nada-grabado"));
    TomaGrabada toma = INTENTAR(estado_->resultado);
    toma.dispositivo = dispositivo();
    toma.dispositivo_id = dispositivo_id();
    toma.corte = estado_->captura.error.copia();
    return toma;
}

void Grabacion::cancelar() {
    const bool habia_toma = grabando();
    estado_->detener();
    if (habia_toma) std::ignore = plataforma::borrar(ruta());
}

bool Grabacion::grabando() const {
    return estado_->escritor.joinable();
}

bool Grabacion::capturando() const {
    return estado_->captura.capturando;
}

std::optional<std::string> Grabacion::error() const {
    estado_->vigilar();
    return estado_->captura.error.copia();
}

std::optional<MedidaCalidad> Grabacion::calidad() const {
    return estado_->captura.calidad.copia();
}

Niveles Grabacion::niveles() const {
    return estado_->captura.niveles.leer();
}

bool Grabacion::saturo() const {
    return estado_->captura.saturo;
}

std::vector<float> Grabacion::picos_recientes(size_t cuantos) const {
    return estado_->captura.picos_recientes(cuantos);
}

double Grabacion::segundos_capturados() const {
    return static_cast<double>(estado_->captura.anillo.escritas() / canales()) / frecuencia();
}

double Grabacion::segundos_perdidos() const {
    return static_cast<double>(estado_->captura.perdidos) / frecuencia();
}

const Ruta& Grabacion::ruta() const {
    return estado_->ruta;
}

const std::string& Grabacion::dispositivo() const {
    return estado_->dispositivo.nombre;
}

const std::string& Grabacion::dispositivo_id() const {
    return estado_->dispositivo.id;
}

uint32_t Grabacion::frecuencia() const {
    return estado_->captura.formato.frecuencia;
}

uint16_t Grabacion::canales() const {
    return estado_->captura.formato.canales;
}

}  // namespace tovel::audio
