#include "medios/video.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "medios/interno/convertir.hpp"
#include "medios/interno/decodificador_video.hpp"

namespace tovel::medios {
namespace {

constexpr double infinito = std::numeric_limits<double>::infinity();
/// How far before the target each further attempt seeks, when one lands past it.
constexpr std::array retrocesos_de_video{0.0, 1.0, 3.0, 10.0, infinito};
/// Without an index, a seek pays when it saves decoding this many seconds.
constexpr double ahorro_sin_indice = 2;
/// Up to this many pixels a second, playback starts on one decoding thread, which costs the least;
/// where that falls behind, its worker asks for more.
constexpr double pixeles_de_un_hilo = 1920.0 * 1080 * 30;

bool basta_un_hilo(const InfoVideo& video) {
    return static_cast<double>(video.ancho) * video.alto * (video.fps > 0 ? video.fps : 30) <=
           pixeles_de_un_hilo;
}

struct Imagen {
    double tiempo;
    Marco marco;
    std::optional<Cuadro> cuadro;  // Its conversion, made at most once.
};

}  // namespace

double tolerancia_de(const InfoVideo& video) {
    return video.fps > 0 ? std::min(0.25 / video.fps, 0.001) : 0.001;
}

class LectorVideo::Estado {
public:
    Estado(Flujo flujo, const OpcionesLector& opciones, std::optional<std::string_view> aceleracion)
        : resumen(info_video(flujo.pista())),
          aceleracion(aceleracion),
          flujo_(std::move(flujo)),
          opciones_(opciones),
          conversor_(opciones.rapido),
          duracion_cuadro_(1 / (resumen.fps > 0 ? resumen.fps : 30)),
          tolerancia_(tolerancia_de(resumen)) {}

    ResultadoMedios<> empezar(const Ruta& ruta) {
        actual_ = INTENTAR(decodificar());
        if (!actual_) return fallo(ErrorMedios::abrir(ruta, "el video no tiene cuadros"));
        primer_tiempo_ = actual_->tiempo;
        if (!aceleracion) return {};
        if (!formato_tiene(actual_->marco->format, AV_PIX_FMT_FLAG_HWACCEL)) {
            return fallo_ffmpeg("el códec no se decodifica en la GPU");
        }
        INTENTAR(entregar());
        return {};
    }

    ResultadoMedios<Cuadro> cuadro_en(double t) {
        salto_.reset();
        // Any picture stamped up to `limite` counts as already on show.
        const double limite = (t > primer_tiempo_ ? t : primer_tiempo_) + tolerancia_;
        // A jump may have skipped pictures there, which only a seek gives back.
        const bool omitido = omitidos_ && limite >= omitidos_->desde && limite < omitidos_->hasta;
        omitidos_.reset();
        return llegar(Objetivo{limite}, omitido);
    }

    ResultadoMedios<std::optional<Cuadro>> siguiente() {
        if (!INTENTAR(hay_siguiente())) return std::nullopt;
        if (salto_ && siguiente_->tiempo >= salto_->desde - tolerancia_ / 4) {
            const Salto salto = *std::exchange(salto_, std::nullopt);
            const double limite = salto.hasta + tolerancia_;
            if (siguiente_->tiempo <= limite) {
                return INTENTAR(llegar(Objetivo{limite, mejor_del_salto_}, false));
            }
        }
        avanzar();
        return INTENTAR(entregar());
    }

    void limitar(std::optional<Tamano> maximo) {
        if (maximo == opciones_.tamano_maximo) return;
        opciones_.tamano_maximo = maximo;
        if (actual_) actual_->cuadro.reset();
    }

    void saltar(std::optional<Salto> salto) {
        salto_ = salto;
        mejor_del_salto_ = -infinito;
        if (salto) omitidos_ = Salto{salto->desde - tolerancia_ / 4, salto->hasta + tolerancia_};
    }

    bool saltando() const { return salto_.has_value(); }

    void mas_hilos() {
        if (un_hilo()) flujo_.cambiar_hilos(0);
    }

    bool un_hilo() const { return !aceleracion && flujo_.hilos() == 1; }

    size_t decodificados() const { return decodificados_; }

    double duracion() const {
        if (flujo_.duracion() > 0) return flujo_.duracion();
        return std::max<int64_t>(flujo_.pista().duration, 0) * av_q2d(flujo_.pista().time_base);
    }

    uint32_t rotacion() const {
        return actual_ ? rotacion_de(*actual_->marco).value_or(resumen.rotacion) : resumen.rotacion;
    }

    const InfoVideo resumen;
    const std::optional<std::string_view> aceleracion;

private:
    /// The search in progress.
    struct Objetivo {
        double limite;
        double mejor = -infinito;  // The latest picture up to `limite` sent to the decoder.
    };

    bool conviene_buscar(double limite) const {
        const double decodificado = (siguiente_ ? siguiente_ : actual_)->tiempo;
        if (flujo_.terminado() || decodificado > limite) return false;
        AVStream* pista = &flujo_.pista();
        const int64_t marca = flujo_.marca(limite);
        const int entradas = avformat_index_get_entries_count(pista);
        if (entradas > 0 && avformat_index_get_entry(pista, entradas - 1)->timestamp >= marca) {
            if (const AVIndexEntry* clave =
                    avformat_index_get_entry_from_timestamp(pista, marca, AVSEEK_FLAG_BACKWARD)) {
                return flujo_.segundos(clave->timestamp) >
                       decodificado + (retenidos() + 1) * duracion_cuadro_;
            }
        }
        return limite - decodificado > ahorro_sin_indice;
    }

    /// The pictures that the decoder holds before it gives one, which a seek throws away: those
    /// that it reorders, and one for each thread but the first that decodes a picture of its own.
    int retenidos() const {
        const AVCodecContext& contexto = flujo_.contexto();
        const bool por_cuadros = (contexto.active_thread_type & FF_THREAD_FRAME) != 0;
        return contexto.has_b_frames + (por_cuadros ? std::max(contexto.thread_count - 1, 0) : 0);
    }

    ResultadoMedios<Cuadro> llegar(Objetivo objetivo, bool buscando) {
        const double limite = objetivo.limite;
        objetivo_ = objetivo;
        const base::AlSalir olvidar([this] { objetivo_.reset(); });
        if (buscando || !actual_ || actual_->tiempo > limite || conviene_buscar(limite)) {
            INTENTAR(buscar(limite));
        }
        while (INTENTAR(hay_siguiente()) && (!actual_ || siguiente_->tiempo <= limite)) avanzar();
        return entregar();
    }

    /// Leaves in `siguiente_` a picture at or before `limite`, or the stream's first.
    ResultadoMedios<> buscar(double limite) {
        // Far past the end every attempt would miss, and the whole file would be decoded.
        const double meta = duracion() > 0 ? std::min(limite, primer_tiempo_ + duracion()) : limite;
        for (const double retroceso : retrocesos_de_video) {
            const bool al_principio = !(meta - retroceso > primer_tiempo_ + tolerancia_);
            if (al_principio) {
                INTENTAR(flujo_.rebobinar());
            } else if (!flujo_.buscar(meta - retroceso)) {
                continue;
            }
            actual_.reset();
            siguiente_.reset();
            ultimo_tiempo_.reset();
            objetivo_ = Objetivo{limite};
            falta_clave_ = !al_principio;
            const bool hay = INTENTAR(hay_siguiente());
            if (al_principio || (hay && siguiente_->tiempo <= limite)) break;
        }
        return {};
    }

    ResultadoMedios<bool> hay_siguiente() {
        if (!siguiente_) siguiente_ = INTENTAR(decodificar());
        return siguiente_.has_value();
    }

    void avanzar() { actual_ = std::exchange(siguiente_, std::nullopt); }

    ResultadoMedios<std::optional<Imagen>> decodificar() {
        Marco marco = INTENTAR(
            flujo_.decodificar([this](const AVPacket& paquete) { return admitir(paquete); }));
        if (!marco) return std::nullopt;
        ++decodificados_;
        if (marco->best_effort_timestamp != AV_NOPTS_VALUE) {
            ultimo_tiempo_ = flujo_.segundos(marco->best_effort_timestamp);
        } else {
            ultimo_tiempo_ = ultimo_tiempo_ ? *ultimo_tiempo_ + duracion_cuadro_ : primer_tiempo_;
        }
        return Imagen{*ultimo_tiempo_, std::move(marco)};
    }

    bool admitir(const AVPacket& paquete) {
        // A container without an index lands anywhere, and some decoders would show garbage.
        if (falta_clave_ && (paquete.flags & AV_PKT_FLAG_KEY) == 0) return false;
        falta_clave_ = false;

        // A picture may be skipped only once a later one, not past the target, is known to exist:
        // at a variable frame rate, no distance from the target proves that.
        bool sobra = false;
        if (paquete.pts != AV_NOPTS_VALUE) {
            const double tiempo = flujo_.segundos(paquete.pts);
            // Before a jump, the same holds of the pictures that it passes over.
            const auto descartar = [&](double& mejor, double limite) {
                sobra = tiempo < mejor;
                if (!sobra && tiempo <= limite) mejor = tiempo;
            };
            if (objetivo_) {
                descartar(objetivo_->mejor, objetivo_->limite);
            } else if (salto_ && tiempo >= salto_->desde - tolerancia_ / 4) {
                descartar(mejor_del_salto_, salto_->hasta + tolerancia_);
            }
        }
        flujo_.contexto().skip_frame = sobra ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        return true;
    }

    ResultadoMedios<Cuadro> entregar() {
        if (!actual_) return fallo_ffmpeg("no se pudo decodificar ningún cuadro");
        if (!actual_->cuadro) {
            actual_->cuadro = INTENTAR(conversor_.convertir(
                *actual_->marco, actual_->tiempo, opciones_.formato, opciones_.tamano_maximo));
        }
        return *actual_->cuadro;
    }

    Flujo flujo_;
    OpcionesLector opciones_;
    Conversor conversor_;
    const double duracion_cuadro_;
    const double tolerancia_;
    double primer_tiempo_ = 0;
    std::optional<double> ultimo_tiempo_;
    std::optional<Objetivo> objetivo_;
    bool falta_clave_ = false;
    std::optional<Salto> salto_;
    double mejor_del_salto_ = -infinito;  // As `Objetivo::mejor`, for the jump to come.
    std::optional<Salto> omitidos_;       // Where the last jump may have skipped pictures.
    std::optional<Imagen> actual_;
    std::optional<Imagen> siguiente_;  // The one that the decoder gave after `actual_`.
    size_t decodificados_ = 0;
};

LectorVideo::LectorVideo(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
LectorVideo::LectorVideo(LectorVideo&&) noexcept = default;
LectorVideo& LectorVideo::operator=(LectorVideo&&) noexcept = default;
LectorVideo::~LectorVideo() = default;

ResultadoMedios<LectorVideo> LectorVideo::abrir(const Ruta& ruta, const OpcionesLector& opciones) {
    if (opciones.hardware) {
        if (auto lector = abrir_con(ruta, opciones, true)) return lector;
    }
    return abrir_con(ruta, opciones, false);
}

ResultadoMedios<LectorVideo> LectorVideo::abrir_con(const Ruta& ruta,
                                                    const OpcionesLector& opciones, bool hardware) {
    Flujo flujo = INTENTAR(Flujo::abrir(ruta, AVMEDIA_TYPE_VIDEO));
    const bool un_hilo =
        opciones.reproduccion && !hardware && basta_un_hilo(info_video(flujo.pista()));
    const auto aceleracion =
        INTENTAR(abrir_decodificador_video(flujo, ruta, hardware, un_hilo ? 1 : 0));
    auto estado = std::make_unique<Estado>(std::move(flujo), opciones, aceleracion);
    INTENTAR(estado->empezar(ruta));
    return LectorVideo(std::move(estado));
}

ResultadoMedios<Cuadro> LectorVideo::cuadro_en(double t) {
    return estado_->cuadro_en(t);
}

ResultadoMedios<std::optional<Cuadro>> LectorVideo::siguiente() {
    return estado_->siguiente();
}

void LectorVideo::limitar(std::optional<Tamano> maximo) {
    estado_->limitar(maximo);
}

void LectorVideo::saltar(std::optional<Salto> salto) {
    estado_->saltar(salto);
}

bool LectorVideo::saltando() const {
    return estado_->saltando();
}

void LectorVideo::mas_hilos() {
    estado_->mas_hilos();
}

bool LectorVideo::un_hilo() const {
    return estado_->un_hilo();
}

size_t LectorVideo::decodificados() const {
    return estado_->decodificados();
}

const InfoVideo& LectorVideo::resumen() const {
    return estado_->resumen;
}

double LectorVideo::duracion() const {
    return estado_->duracion();
}

uint32_t LectorVideo::rotacion() const {
    return estado_->rotacion();
}

std::optional<std::string_view> LectorVideo::aceleracion() const {
    return estado_->aceleracion;
}

}  // namespace tovel::medios
