/*
 * Keeps a list of open decoders and answers each scene's picture requests from it. `cuadros`
 * stamps the scene with `contador_`, first gives every request the decoder that already has its
 * key and file, then lets the rest inherit an unused one or open another, and finally closes idle
 * ones. A decoder whose `ultimo_uso` equals the counter is taken for this scene, so the stamp is
 * what stops two requests from sharing one. Inside, a decoder opens through a future and then
 * decodes either on the calling thread or ahead on workers.
 */
#include "render/videos.hpp"

#include <algorithm>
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
          maximo_(opciones.tamano_maximo),
          apertura_(std::async(sin_prisa ? std::launch::async : std::launch::deferred,
                               medios::LectorVideo::abrir, archivo.ruta, opciones)) {}

    // `tiempo` and `sigue` are noted before any early return, because `heredada_o_nueva` chooses
    // by them. `sigue` is cleared when there is no jump, so an old cut cannot claim the decoder.
    // When the workers have nothing new, `ultimo_` is given again.
    Resultado<std::optional<Fotograma>> cuadro(const PedidoDeCuadro& pedido, Decodificacion modo,
                                               std::optional<medios::Tamano> maximo) {
        tiempo = pedido.t;
        sigue = pedido.salto ? pedido.sigue : std::string();
        if (apertura_.valid()) {
            const bool abriendo =
                apertura_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
            // Only an early request may leave without waiting. A deferred opening reports
            // `deferred` rather than `timeout`, so it goes on and runs inside `abrir`.
            if (pedido.anticipado && abriendo) return std::nullopt;
            abierto_ = abrir(modo);
        }
        // The future can be taken only once, so the outcome of opening is kept and a failure is
        // returned on each later call.
        if (!abierto_) return fallo(abierto_.error());
        if (lector_) {
            lector_->limitar(maximo);
            ultimo_ = INTENTAR(con_ruta(lector_->cuadro_en(pedido.t)));
        } else {
            ajustar(pedido, maximo);
            if (auto nuevo = pedido.anticipado ? precarga_->anticipar(pedido.t)
                                               : precarga_->cuadro_con_espera(pedido.t))
                ultimo_ = std::move(nuevo);
        }
        if (!ultimo_) return std::nullopt;
        return Fotograma{id_, *ultimo_, rotacion_, dueno_};
    }

    // A worker with an error counts as up to date, so it alone cannot turn the scene's `al_dia_`
    // false.
    bool al_dia() const { return !precarga_ || precarga_->al_dia() || precarga_->error(); }

    size_t decodificados() const {
        if (lector_) return lector_->decodificados();
        return precarga_ ? precarga_->decodificados() : 0;
    }

    const ArchivoVisto archivo;
    std::string clave;
    std::string sigue;  ///< The clip that this decoder goes on to after a cut, if any.
    uint64_t ultimo_uso = 0;
    double tiempo = 0;

private:
    /// A larger limit decodes the picture on show again, which would otherwise stay as small as
    /// it came.
    void ajustar(const PedidoDeCuadro& pedido, std::optional<medios::Tamano> maximo) {
        if (maximo != maximo_) {
            const medios::InfoVideo& video = precarga_->resumen();
            // With a 1920x1080 video shown at 640x360, raising the limit to 1280x720 makes both
            // flags true and decoding restarts at the requested time. Going from no limit to some
            // limit is not growth. Both are worked out before `maximo_` is overwritten below.
            const bool menor =
                ultimo_ && ultimo_->ancho < video.ancho && ultimo_->alto < video.alto;
            const bool crece =
                !maximo ||
                (maximo_ && (maximo->ancho > maximo_->ancho || maximo->alto > maximo_->alto));
            precarga_->limitar(maximo_ = maximo);
            if (menor && crece && !pedido.anticipado) precarga_->reiniciar(pedido.t);
        }
        if (pedido.salto) precarga_->encadenar(*pedido.salto);
    }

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

    std::optional<medios::Tamano> maximo_;  // What its pictures are shrunk to fit.
    // Destroying a future from `std::async` waits for its thread, so closing a decoder that is
    // still opening blocks until it has opened.
    std::future<medios::ResultadoMedios<medios::LectorVideo>> apertura_;
    Resultado<> abierto_;
    std::optional<medios::LectorVideo> lector_;
    std::optional<medios::Precarga> precarga_;
    std::optional<medios::Cuadro> ultimo_;
    uint32_t rotacion_ = 0;
    const uint64_t id_ = escena::id_fuente(fmt::format("video:{}", medios::Cuadro::nueva_serie()));
    // Only its lifetime matters: the decoder's own reference ends when the decoder is closed.
    const std::shared_ptr<const void> dueno_ = std::make_shared<char>();
};

std::string texto_con_ruta(const medios::ErrorMedios& error, const Ruta& ruta) {
    if (error.tipo == medios::ErrorMedios::Tipo::Abrir) return error.texto();
    return fmt::format("«{}»: {}", ruta, error.texto());
}

Videos::Videos(Decodificacion modo, medios::OpcionesLector opciones)
    : modo_(modo), opciones_(opciones), maximo_(opciones.tamano_maximo) {
    opciones_.reproduccion = modo == Decodificacion::precarga;
}
Videos::Videos(Videos&&) noexcept = default;
Videos& Videos::operator=(Videos&&) noexcept = default;
Videos::~Videos() = default;

size_t Videos::abiertos() const {
    return fuentes_.size();
}

size_t Videos::decodificados() const {
    size_t total = de_los_cerrados_;
    for (const FuenteVideo& fuente : fuentes_) total += fuente.decodificados();
    return total;
}

// Each side is capped on its own by the opening limit: 1920x400 against 1280x720 gives 1280x400.
// Without `maximo` the opening limit comes back.
void Videos::limitar(std::optional<medios::Tamano> maximo) {
    const auto abierto = opciones_.tamano_maximo;
    if (maximo && abierto) {
        maximo = medios::Tamano{std::min(maximo->ancho, abierto->ancho),
                                std::min(maximo->alto, abierto->alto)};
    }
    maximo_ = maximo ? maximo : abierto;
}

std::vector<Resultado<std::optional<Fotograma>>> Videos::cuadros(
    std::span<const PedidoDeCuadro> pedidos) {
    ++contador_;
    al_dia_ = true;
    // Every clip keeps its own decoder before any is handed on.
    std::vector<ArchivoVisto> archivos;
    // These pointers outlive the `emplace_back` in `heredada_o_nueva` because a list does not move
    // its elements.
    std::vector<FuenteVideo*> asignadas;
    for (const PedidoDeCuadro& pedido : pedidos) {
        archivos.push_back(ArchivoVisto::de(pedido.ruta));
        asignadas.push_back(propia(pedido, archivos.back()));
    }
    std::vector<Resultado<std::optional<Fotograma>>> respuestas;
    for (size_t i = 0; i < pedidos.size(); ++i) {
        FuenteVideo& fuente =
            asignadas[i] ? *asignadas[i] : heredada_o_nueva(pedidos[i], archivos[i]);
        respuestas.push_back(fuente.cuadro(pedidos[i], modo_, maximo_));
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
        // `false` sorts first, so a decoder at or before the requested time beats one past it,
        // however near. For t = 10, one at 3 wins over one at 10.5, and one at 9 wins over both.
        return std::pair(fuente.tiempo > pedido.t, std::abs(pedido.t - fuente.tiempo));
    };
    FuenteVideo* mejor = nullptr;
    for (FuenteVideo& fuente : fuentes_) {
        if (fuente.ultimo_uso == contador_ || fuente.archivo != archivo) continue;
        // One that has gone on to this clip's pictures is the one to take.
        if (!fuente.sigue.empty() && fuente.sigue == pedido.clave) {
            mejor = &fuente;
            break;
        }
        if (!mejor || coste(fuente) < coste(*mejor)) mejor = &fuente;
    }
    if (!mejor) mejor = &fuentes_.emplace_back(archivo, opciones_, pedido.anticipado);
    mejor->clave = pedido.clave;
    mejor->ultimo_uso = contador_;
    return *mejor;
}

void Videos::cerrar_ociosas() {
    // Sorting puts the most recently used first, so the count below spares the three freshest idle
    // ones. In scene 1000, with idle decoders last used in 999, 990, 980 and 900, the one from 900
    // is the fourth and closes; a lone one from 760 closes too, at 240 scenes unused.
    fuentes_.sort([](const auto& a, const auto& b) { return a.ultimo_uso > b.ultimo_uso; });
    size_t ociosas = 0;
    fuentes_.remove_if([&](const FuenteVideo& fuente) {
        const uint64_t sin_uso = contador_ - fuente.ultimo_uso;
        const bool cerrar =
            sin_uso > 0 && (++ociosas > ociosas_maximas || sin_uso >= escenas_sin_uso);
        if (cerrar) de_los_cerrados_ += fuente.decodificados();
        return cerrar;
    });
}

}  // namespace tovel::render
