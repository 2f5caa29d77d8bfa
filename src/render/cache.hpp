#pragma once

#include <map>

#include "audio/fuente.hpp"
#include "render/videos.hpp"

namespace tovel::proyecto {
struct Proyecto;
}

namespace tovel::render {

struct OpcionesCache {
    Decodificacion decodificacion = Decodificacion::directa;
    bool hardware = false;                         ///< Try the GPU's video decoder first.
    std::optional<medios::Tamano> tamano_maximo;   ///< Larger video pictures shrink to fit.
    std::optional<medios::FormatoCuadro> formato;  ///< Of the video pictures; none keeps theirs.
    bool rapido = false;  ///< Their RGB may be a level or so off, as a preview's may.
};

/// What is costly to open again while the scenes and the mix of one project folder are built:
/// decoders, stills, sound sources and lengths. All is keyed by path and file stamp, so a replaced
/// file is read afresh. One thread uses it at a time. The engine frees the textures of whatever
/// the cache lets go of, the cache itself included.
class CacheEscena {
public:
    explicit CacheEscena(Ruta carpeta, const OpcionesCache& opciones = {});

    const Ruta& carpeta() const { return carpeta_; }

    /// False while the last scene holds a picture that is late or missing; build it again soon.
    bool al_dia() const { return videos_.al_dia(); }
    /// Why each file that was asked for gave no picture or no sound, until it does.
    const std::map<Ruta, std::string>& errores() const { return errores_; }

    /// The sample rate of the sound sources, 48000 at first. After a change, build the mix again.
    uint32_t frecuencia() const { return frecuencia_; }
    void fijar_frecuencia(uint32_t frecuencia);
    /// Forgets the sound sources; a mix that holds one goes on using it.
    void vaciar_audio() { audios_.clear(); }

    /// The one streaming source of a file, shared by all its clips. Null when it has no sound.
    using Sonido = Resultado<std::shared_ptr<audio::FuenteAudio>>;
    Sonido audio_de_archivo(const Ruta& ruta);
    Sonido audio_de(const proyecto::Proyecto& proyecto, std::string_view medio);

    /// The length of a media file, when it is known and positive.
    std::optional<double> duracion_de(const Ruta& ruta);

    // For the scene builder.

    /// Video pictures decoded from now on shrink to fit `maximo`, within the size in the options.
    void limitar(std::optional<medios::Tamano> maximo) { videos_.limitar(maximo); }

    /// Notes that a scene is built for `t`, and tells whether that looks like playback.
    bool avanzar(double t);
    std::vector<Resultado<std::optional<Fotograma>>> cuadros(
        std::span<const PedidoDeCuadro> pedidos);
    Resultado<Fotograma> imagen(const Ruta& ruta);
    size_t videos_abiertos() const { return videos_.abiertos(); }
    /// How many video pictures have been decoded for its scenes.
    size_t videos_decodificados() const { return videos_.decodificados(); }

private:
    template <class T>
    struct Guardado {
        std::optional<plataforma::Sello> sello;
        T valor;
        uint64_t ultimo_uso = 0;
    };
    template <class T>
    using PorArchivo = std::map<Ruta, Guardado<T>>;

    template <class T, class Abrir>
    const T& recordar(PorArchivo<T>& guardados, const Ruta& ruta, Abrir&& abrir);
    template <class T>
    void anotar(const Ruta& ruta, const Resultado<T>& resultado);

    Ruta carpeta_;
    Decodificacion decodificacion_;
    uint32_t frecuencia_ = 48000;
    uint64_t contador_ = 0;
    std::optional<double> ultimo_tiempo_;
    uint64_t ultimo_avance_ = 0;
    Videos videos_;
    PorArchivo<Resultado<Fotograma>> imagenes_;
    PorArchivo<Sonido> audios_;
    PorArchivo<double> duraciones_;
    std::map<Ruta, std::string> errores_;
};

}  // namespace tovel::render
