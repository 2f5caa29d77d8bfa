/*
 * Records one microphone into one file. The stream's callback hands samples to `Captura`, a writer
 * thread started by `empezar` takes them from there to the file, and the owner steers both through
 * `Estado`. A start goes in the order file, writer, capture; the end goes through `detener`, which
 * joins the writer before its result is read. As that also closes the stream for good, an object
 * yields one take at most.
 */
#include "audio/grabacion.hpp"

#include "audio/interno/microfonos.hpp"
#include "audio/interno/toma.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::audio {
namespace {

constexpr std::array<uint32_t, 11> frecuencias_estandar{8000,  11025, 16000, 22050,  32000, 44100,
                                                        48000, 88200, 96000, 176400, 192000};

template <class T>
void ordenar_sin_repetir(std::vector<T>& valores) {
    std::ranges::sort(valores);
    const auto repetidos = std::ranges::unique(valores);
    valores.erase(repetidos.begin(), repetidos.end());
}

constexpr TextosDeBusqueda textos_de_microfono{"audio-sin-microfono", "audio-microfonos-sin-lista",
                                               "audio-microfono-no-encontrado", "id"};

/// The device's own format unless another is wanted and it offers that.
FormatoFlujo elegir_formato(const DispositivoSonido& fuente, const OpcionesGrabacion& opciones) {
    const FormatoFlujo propio = fuente.formato;
    const FormatoFlujo querido{opciones.frecuencia.value_or(propio.frecuencia),
                               opciones.canales.value_or(propio.canales)};
    // Rate and channels have to fit in one and the same range. If either does not, both wishes are
    // given up: 44100 Hz mono on a device with only stereo ranges gives the device's own format.
    for (const RangoFuente& rango : fuente.rangos) {
        if (rango.canales == querido.canales && rango.minima <= querido.frecuencia &&
            querido.frecuencia <= rango.maxima) {
            return querido;
        }
    }
    return propio;
}

}  // namespace

std::optional<Microfono> describir_microfono(const DispositivoSonido& fuente,
                                             const std::optional<std::string>& predeterminada) {
    if (fuente.id.empty()) return std::nullopt;
    Microfono microfono{
        .id = fuente.id,
        .nombre = fuente.nombre.empty() ? fuente.id : fuente.nombre,
        .predeterminado = predeterminada == fuente.id,
    };
    for (const RangoFuente& rango : fuente.rangos) {
        for (const uint32_t frecuencia : frecuencias_estandar) {
            if (rango.minima <= frecuencia && frecuencia <= rango.maxima) {
                microfono.frecuencias.push_back(frecuencia);
            }
        }
        microfono.canales.push_back(rango.canales);
    }
    // The device's own rate may be none of the standard ones, so it is added apart.
    if (fuente.formato.frecuencia > 0 && fuente.formato.canales > 0) {
        microfono.frecuencias.push_back(fuente.formato.frecuencia);
        microfono.canales.push_back(fuente.formato.canales);
    }
    ordenar_sin_repetir(microfono.frecuencias);
    ordenar_sin_repetir(microfono.canales);
    return microfono;
}

std::vector<Microfono> listar_microfonos() {
    std::vector<Microfono> microfonos;
    const auto lista = listar_dispositivos(Sentido::Entrada);
    if (!lista) return microfonos;
    for (const DispositivoSonido& fuente : lista->dispositivos) {
        if (auto microfono = describir_microfono(fuente, lista->predeterminado)) {
            microfonos.push_back(std::move(*microfono));
        }
    }
    return microfonos;
}

// What the owner, the writer and the stream's callback share. The last two hold references into
// it, so it stays at one address on the heap while a `Grabacion` moves.
struct Grabacion::Estado {
    Estado(Ruta ruta, DispositivoSonido fuente, FormatoFlujo formato)
        : ruta(std::move(ruta)), fuente(std::move(fuente)), captura(formato) {}

    ~Estado() { detener(); }

    /// Notices a lost microphone, whose silence does not belong in the take. From any thread.
    void vigilar() {
        const std::lock_guard cierre(mutex_de_flujo);
        if (!flujo || !flujo->perdida()) return;
        captura.capturando = false;
        const std::string perdido =
            i18n::t("audio-microfono-perdido", {{"error", flujo->motivo()}});
        captura.anotar_error(i18n::t("audio-se-guarda", {{"problema", perdido}}));
    }

    void escribir(ArchivoToma archivo, std::stop_token parar) {
        // An exception leaving the thread's function would end the program; here it becomes an
        // error of the take.
        const auto hecho = plataforma::sin_excepciones([&] {
            resultado = escribir_toma(captura, std::move(archivo), parar, [this] { vigilar(); });
        });
        if (!hecho) captura.anotar_error(i18n::t("audio-hilo-caido"));
    }

    /// The stream closes first, so that the writer finds in the ring all there will ever be.
    void detener() {
        captura.capturando = false;
        {
            // The lock ends with this block, before the join below. Otherwise a writer waiting for
            // the mutex in `vigilar` could never finish, and the join would wait for it forever.
            const std::lock_guard cierre(mutex_de_flujo);
            flujo.reset();
        }
        // Assigning an empty `jthread` asks the old one to stop and joins it, so `resultado` can
        // then be read without a lock.
        escritor = {};
    }

    Ruta ruta;
    unsigned permisos = 0666;
    const DispositivoSonido fuente;
    Captura captura;
    std::mutex mutex_de_flujo;  // The writer looks at the stream while the owner may be closing it.
    std::unique_ptr<EntradaDeSonido> flujo;
    // Starts out as a failure, so that a writer ended by an exception leaves `terminar` an error
    // to return and not an empty take.
    Resultado<TomaGrabada> resultado =
        fallo(i18n::t("audio-hilo-caido"));  // The writer's, until it ends.
    std::jthread escritor;
};

Grabacion::Grabacion(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
// Defined here because `unique_ptr` can only destroy a complete `Estado`. A moved-from object has
// none, so it may only be destroyed or assigned to.
Grabacion::Grabacion(Grabacion&&) noexcept = default;
Grabacion& Grabacion::operator=(Grabacion&&) noexcept = default;
Grabacion::~Grabacion() = default;

Resultado<Grabacion> Grabacion::abrir(Ruta ruta, const OpcionesGrabacion& opciones) {
    DispositivoSonido fuente = INTENTAR(buscar_dispositivo(
        Sentido::Entrada, opciones.microfono, &DispositivoSonido::id, textos_de_microfono));
    // `elegir_formato` may fall back on these two, and `segundos_capturados` divides by the format
    // it chose.
    if (fuente.formato.frecuencia == 0 || fuente.formato.canales == 0) {
        return fallo(i18n::t("audio-microfono-sin-formato", {{"error", fuente.nombre}}));
    }
    const FormatoFlujo formato = elegir_formato(fuente, opciones);
    if (fuente.muestra == Muestra::Otra) {
        return fallo(
            i18n::t("audio-microfono-formato-ilegible", {{"formato", fuente.nombre_muestra}}));
    }

    auto estado = std::make_unique<Estado>(std::move(ruta), std::move(fuente), formato);
    auto flujo =
        EntradaDeSonido::abrir(estado->fuente.id, formato, estado->fuente.muestra,
                               [&captura = estado->captura](std::span<const float> muestras) {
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
        auto archivo = INTENTAR(ArchivoToma::crear(ruta(), estado_->captura.formato,
                                                   ArchivoToma::max_bytes_wav, estado_->permisos));
        auto hilo = plataforma::lanzar_hilo(
            "tovel-grabacion",
            [&estado = *estado_, archivo = std::move(archivo)](std::stop_token parar) mutable {
                estado.escribir(std::move(archivo), std::move(parar));
            });
        // Without its writer the new file is of no use, and it would stand in the way of a retry,
        // as a take never replaces a file.
        if (!hilo) std::ignore = plataforma::borrar(ruta());
        estado_->escritor = INTENTAR(std::move(hilo));
    }
    // Comes last, because `fijar_captura` turns capture on only once `escritor` holds a thread.
    fijar_captura(true);
    return {};
}

Resultado<> Grabacion::empezar_en(Ruta ruta, unsigned permisos) {
    // A take that has started keeps its file, and both arguments are ignored.
    if (!grabando()) {
        estado_->ruta = std::move(ruta);
        estado_->permisos = permisos;
    }
    return empezar();
}

void Grabacion::fijar_captura(bool activa) {
    // `error` also looks for a lost microphone, so a resume notices one before it turns capture
    // on. A pause skips that check.
    estado_->captura.capturando = activa && grabando() && !error();
}

Resultado<TomaGrabada> Grabacion::terminar() {
    // `detener` leaves no joinable writer, so this has to be asked before it.
    const bool habia_toma = grabando();
    estado_->detener();
    if (!habia_toma) return fallo(i18n::t("audio-nada-grabado"));
    TomaGrabada toma = INTENTAR(estado_->resultado);
    toma.dispositivo = dispositivo();
    toma.dispositivo_id = dispositivo_id();
    // A take can be cut short and still have a usable file, so the trouble goes along with the
    // result and does not replace it.
    toma.corte = estado_->captura.error.copia();
    return toma;
}

void Grabacion::cancelar() {
    const bool habia_toma = grabando();
    estado_->detener();
    // If no take was started, a file at this path is not from this object and stays.
    if (habia_toma) std::ignore = plataforma::borrar(ruta());
}

bool Grabacion::grabando() const {
    // Stays true after the writer's function has returned, until `detener` joins the thread, so
    // `terminar` can still collect a take that ended early.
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
    // `escritas` counts the values of all channels: 96000 of them in stereo at 48000 Hz are one
    // second.
    return static_cast<double>(estado_->captura.anillo.escritas() / canales()) / frecuencia();
}

double Grabacion::segundos_perdidos() const {
    return static_cast<double>(estado_->captura.perdidos) / frecuencia();
}

const Ruta& Grabacion::ruta() const {
    return estado_->ruta;
}

const std::string& Grabacion::dispositivo() const {
    return estado_->fuente.nombre;
}

const std::string& Grabacion::dispositivo_id() const {
    return estado_->fuente.id;
}

uint32_t Grabacion::frecuencia() const {
    return estado_->captura.formato.frecuencia;
}

uint16_t Grabacion::canales() const {
    return estado_->captura.formato.canales;
}

}  // namespace tovel::audio
