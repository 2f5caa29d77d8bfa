#include "render/videos.hpp"

#include <future>

#include "base/hash.hpp"
#include "medios/precarga.hpp"

namespace tovel::render {
namespace {

constexpr uint64_t escenas_sin_uso = 240;
constexpr size_t ociosas_maximas = 3;

}  // namespace

uint64_t escena::id_fuente(std::string_view clave) {
    return base::Fnv1a().texto(clave).valor();
}

/// One decoder, with the engine source that its pictures go to.
class Videos::FuenteVideo {
public:
    // A decoder that is not needed yet opens on another thread, so that playback does not hitch.
    FuenteVideo(ArchivoVisto su_archivo, const medios::OpcionesLector& opciones, bool sin_prisa)
        : archivo(std::move(su_archivo)),
          apertura_(std::async(sin_prisa ? std::launch::async : std::launch::deferred,
                               medios::LectorVideo::abrir, archivo.ruta, opciones)) {}

    Resultado<std::optional<Fotograma>> cuadro(const PedidoDeCuadro& pedido, Decodificacion modo) {
        tiempo = pedido.t;
        if (apertura_.valid()) {
            const bool abriendo =
                apertura_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
            if (pedido.anticipado && abriendo) return std::nullopt;
            abierto_ = abrir(modo);
        }
        if (!abierto_) return fallo(abierto_.error());
        if (lector_) {
            ultimo_ = INTENTAR(con_ruta(lector_->cuadro_en(pedido.t)));
        } else if (auto nuevo = pedido.anticipado ? precarga_->anticipar(pedido.t)
                                                  : precarga_->cuadro_con_espera(pedido.t)) {
            ultimo_ = std::move(nuevo);
        }
        if (!ultimo_) return std::nullopt;
        return Fotograma{id_, *ultimo_, rotacion_, dueno_};
    }

    bool al_dia() const { return !precarga_ || precarga_->al_dia() || precarga_->error(); }

    const ArchivoVisto archivo;
    std::string clave;
    uint64_t ultimo_uso = 0;
    double tiempo = 0;

private:
    Resultado<> abrir(Decodificacion modo) {
        auto lector = INTENTAR(con_ruta(apertura_.get()));
        rotacion_ = lector.resumen().rotacion;
        if (modo == Decodificacion::directa) {
            lector_ = std::move(lector);
        } else {
            precarga_ = INTENTAR(medios::Precarga::iniciar(std::move(lector)));
        }
        return {};
    }

    template <class T>
    Resultado<T> con_ruta(medios::ResultadoMedios<T> resultado) const {
        if (!resultado) return fallo(texto_con_ruta(resultado.error(), archivo.ruta));
        return std::move(*resultado);
    }

    std::future<medios::ResultadoMedios<medios::LectorVideo>> apertura_;
    Resultado<> abierto_;
    std::optional<medios::LectorVideo> lector_;
    std::optional<medios::Precarga> precarga_;
    std::optional<medios::Cuadro> ultimo_;
    uint32_t rotacion_ = 0;
    const uint64_t id_ = escena::id_fuente(fmt::format("video:{}", medios::Cuadro::nueva_serie()));
    const std::shared_ptr<const void> dueno_ = std::make_shared<char>();
};

std::string texto_con_ruta(const medios::ErrorMedios& error, const Ruta& ruta) {
    if (error.tipo == medios::ErrorMedios::Tipo::Abrir) return error.texto();
    return fmt::format("«{}»: {}", ruta, error.texto());
}

Videos::Videos(Decodificacion modo, medios::OpcionesLector opciones)
    : modo_(modo), opciones_(opciones) {}
Videos::Videos(Videos&&) noexcept = default;
Videos& Videos::operator=(Videos&&) noexcept = default;
Videos::~Videos() = default;

size_t Videos::abiertos() const {
    return fuentes_.size();
}

std::vector<Resultado<std::optional<Fotograma>>> Videos::cuadros(
    std::span<const PedidoDeCuadro> pedidos) {
    ++contador_;
    al_dia_ = true;
    // Every clip keeps its own decoder before any is handed on.
    std::vector<ArchivoVisto> archivos;
    std::vector<FuenteVideo*> asignadas;
    for (const PedidoDeCuadro& pedido : pedidos) {
        archivos.push_back(ArchivoVisto::de(pedido.ruta));
        asignadas.push_back(propia(pedido, archivos.back()));
    }
    std::vector<Resultado<std::optional<Fotograma>>> respuestas;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        FuenteVideo& fuente =
            asignadas[i] ? *asignadas[i] : heredada_o_nueva(pedidos[i], archivos[i]);
        respuestas.push_back(fuente.cuadro(pedidos[i], modo_));
        al_dia_ &= pedidos[i].anticipado || fuente.al_dia();
    }
    cerrar_ociosas();
    return respuestas;
}

Videos::FuenteVideo* Videos::propia(const PedidoDeCuadro& pedido, const ArchivoVisto& archivo) {
    for (FuenteVideo& fuente : fuentes_) {
        if (fuente.clave != pedido.clave || fuente.archivo != archivo) continue;
        fuente.ultimo_uso = contador_;
        return &fuente;
    }
    return nullptr;
}

Videos::FuenteVideo& Videos::heredada_o_nueva(const PedidoDeCuadro& pedido,
                                              const ArchivoVisto& archivo) {
    // Decoding on from a little before is cheaper than any seek.
    const auto coste = [&](const FuenteVideo& fuente) {
        return std::pair(fuente.tiempo > pedido.t, std::abs(pedido.t - fuente.tiempo));
    };
    FuenteVideo* mejor = nullptr;
    for (FuenteVideo& fuente : fuentes_) {
        if (fuente.ultimo_uso == contador_ || fuente.archivo != archivo) continue;
        if (!mejor || coste(fuente) < coste(*mejor)) mejor = &fuente;
    }
    if (!mejor) mejor = &fuentes_.emplace_back(archivo, opciones_, pedido.anticipado);
    mejor->clave = pedido.clave;
    mejor->ultimo_uso = contador_;
    return *mejor;
}

void Videos::cerrar_ociosas() {
    fuentes_.sort([](const auto& a, const auto& b) { return a.ultimo_uso > b.ultimo_uso; });
    size_t ociosas = 0;
    fuentes_.remove_if([&](const FuenteVideo& fuente) {
        const uint64_t sin_uso = contador_ - fuente.ultimo_uso;
        return sin_uso > 0 && (++ociosas > ociosas_maximas || sin_uso >= escenas_sin_uso);
    });
}

}  // namespace tovel::render
