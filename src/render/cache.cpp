/*
 * Keeps stills, sound sources and lengths by path and stamp through recordar, and hands video
 * requests on to videos_. Building a scene starts with avanzar: it raises contador_, the clock
 * that recordar stamps on whatever is used, and drops stills that have gone out of use. Sounds,
 * stills and video answers pass through anotar, which keeps errores_ in step with the latest
 * outcome.
 */
#include "render/cache.hpp"

#include <algorithm>

#include "medios/imagen.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::render {
namespace {

constexpr size_t imagenes_guardadas = 24;
/// Playback moves on by less than this from one scene to the next; a seek does not.
constexpr double paso_maximo = 0.5;
/// A display faster than the video asks for the same time more than once.
constexpr uint64_t repeticiones_toleradas = 8;

}  // namespace

CacheEscena::CacheEscena(Ruta carpeta, const OpcionesCache& opciones)
    : carpeta_(std::move(carpeta)),
      decodificacion_(opciones.decodificacion),
      videos_(opciones.decodificacion,
              {opciones.tamano_maximo, opciones.hardware, opciones.formato, opciones.rapido}) {}

// A failure is stored like any other value, so a broken file is not opened again until its stamp
// changes. The reference points into a map node and holds until that entry is replaced or erased.
template <class T, class Abrir>
const T& CacheEscena::recordar(PorArchivo<T>& guardados, const Ruta& ruta, Abrir&& abrir) {
    const auto sello = plataforma::sello(ruta);
    auto hallado = guardados.find(ruta);
    if (hallado == guardados.end() || hallado->second.sello != sello) {
        hallado = guardados.insert_or_assign(ruta, Guardado<T>{sello, abrir()}).first;
    }
    hallado->second.ultimo_uso = contador_;
    return hallado->second.valor;
}

template <class T>
void CacheEscena::anotar(const Ruta& ruta, const Resultado<T>& resultado) {
    if (resultado) {
        errores_.erase(ruta);
    } else {
        errores_[ruta] = resultado.error();
    }
}

void CacheEscena::fijar_frecuencia(uint32_t frecuencia) {
    // Sources already opened were made for the old rate, so they must not be handed out again.
    if (std::exchange(frecuencia_, frecuencia) != frecuencia) vaciar_audio();
}

CacheEscena::Sonido CacheEscena::audio_de_archivo(const Ruta& ruta) {
    const Sonido& sonido = recordar(audios_, ruta, [&]() -> Sonido {
        auto fuente = audio::abrir_fuente(ruta, std::max(frecuencia_, 1u));
        if (fuente) return std::move(*fuente);
        // A file without sound is a null success, not an error, so anotar clears its entry.
        if (fuente.error().tipo == medios::ErrorMedios::Tipo::SinAudio) return nullptr;
        return fallo(texto_con_ruta(fuente.error(), ruta));
    });
    anotar(ruta, sonido);
    return sonido;
}

CacheEscena::Sonido CacheEscena::audio_de(const proyecto::Proyecto& proyecto,
                                          std::string_view medio) {
    const auto ruta = proyecto.ruta_medio(carpeta_, medio);
    return ruta ? audio_de_archivo(*ruta) : Sonido(nullptr);
}

std::optional<double> CacheEscena::duracion_de(const Ruta& ruta) {
    // Zero stands for a length that could not be read, and it is remembered as well.
    const double duracion = recordar(duraciones_, ruta, [&] {
        const auto info = medios::leer_info(ruta);
        return info ? info->duracion : 0.0;
    });
    return duracion > 0 ? std::optional(duracion) : std::nullopt;
}

bool CacheEscena::avanzar(double t) {
    ++contador_;
    while (imagenes_.size() > imagenes_guardadas) {
        const auto vieja = std::ranges::min_element(
            imagenes_, {}, [](const auto& par) { return par.second.ultimo_uso; });
        // Stills of the scene just built carry contador_ - 1 and stay even above the limit: with
        // the counter at 10, one last used at 9 stays and one at 8 goes.
        if (vieja->second.ultimo_uso + 1 >= contador_) break;
        imagenes_.erase(vieja);
    }
    const double paso = t - std::exchange(ultimo_tiempo_, t).value_or(t);
    // The first call has a step of 0. A repeated time leaves the last advance alone, while a step
    // back or a jump clears it: an advance at count 10 still passes for playback at 18, but not at
    // 19.
    if (paso != 0) ultimo_avance_ = paso > 0 && paso < paso_maximo ? contador_ : 0;
    return decodificacion_ == Decodificacion::precarga && ultimo_avance_ > 0 &&
           contador_ - ultimo_avance_ <= repeticiones_toleradas;
}

std::vector<Resultado<std::optional<Fotograma>>> CacheEscena::cuadros(
    std::span<const PedidoDeCuadro> pedidos) {
    auto respuestas = videos_.cuadros(pedidos);
    for (size_t i = 0; i < pedidos.size(); ++i) anotar(pedidos[i].ruta, respuestas[i]);
    return respuestas;
}

Resultado<Fotograma> CacheEscena::imagen(const Ruta& ruta) {
    const auto& imagen = recordar(imagenes_, ruta, [&]() -> Resultado<Fotograma> {
        auto cuadro = medios::leer_imagen(ruta);
        if (!cuadro) return fallo(texto_con_ruta(cuadro.error(), ruta));
        const uint64_t id = escena::id_fuente(fmt::format("imagen:{}", cuadro->serie));
        return Fotograma{id, std::move(*cuadro), 0, std::make_shared<char>()};
    });
    anotar(ruta, imagen);
    return imagen;
}

}  // namespace tovel::render
