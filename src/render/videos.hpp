#pragma once

#include <list>
#include <span>

#include "medios/video.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::render {

/// A file as it is now: one that is replaced or rewritten is another.
struct ArchivoVisto {
    Ruta ruta;
    std::optional<plataforma::Sello> sello;

    static ArchivoVisto de(const Ruta& ruta) { return {ruta, plataforma::sello(ruta)}; }
    auto operator<=>(const ArchivoVisto&) const = default;
};

/// The error's text, which names the file.
std::string texto_con_ruta(const medios::ErrorMedios& error, const Ruta& ruta);

/// A picture for the engine, and the source that it is uploaded as. It may cross threads.
struct Fotograma {
    uint64_t id = 0;
    medios::Cuadro cuadro;
    uint32_t rotacion = 0;
    /// Held by the cache for as long as the engine should keep that source.
    std::shared_ptr<const void> dueno;
};

struct PedidoDeCuadro {
    std::string clave;  ///< Who asks: it gets the same decoder from one scene to the next.
    Ruta ruta;
    double t = 0;  ///< In the file.
    /// Only gets a decoder ready, for a clip that is about to start.
    bool anticipado = false;
    /// Where this clip's pictures end and those of `sigue`, the next clip, start in the same file.
    /// Its decoder then goes straight on to them, and is handed on to `sigue` after the cut.
    std::optional<medios::Salto> salto;
    std::string sigue;
};

enum class Decodificacion {
    /// Each picture is exact, and decoded on the calling thread: for exports and stills.
    directa,
    /// Workers decode ahead, and a late one repeats its last picture: for playback.
    precarga,
};

/// The open video decoders of a scene cache. One that no clip is using goes to the next clip of
/// its file, so a long list of cuts needs one or two.
class Videos {
public:
    Videos(Decodificacion modo, medios::OpcionesLector opciones);
    Videos(Videos&&) noexcept;
    Videos& operator=(Videos&&) noexcept;
    ~Videos();

    /// Answers, in their order, all the requests of one scene, and closes idle decoders. There is
    /// no picture and no error while a worker has not produced its first.
    std::vector<Resultado<std::optional<Fotograma>>> cuadros(
        std::span<const PedidoDeCuadro> pedidos);

    /// Pictures decoded from now on shrink to fit `maximo`, which is at most the size they were
    /// opened with.
    void limitar(std::optional<medios::Tamano> maximo);

    /// Whether every picture of the last scene was the one asked for.
    bool al_dia() const { return al_dia_; }
    size_t abiertos() const;
    /// How many pictures all its decoders have decoded, those since closed included.
    size_t decodificados() const;

private:
    class FuenteVideo;

    FuenteVideo* propia(const PedidoDeCuadro& pedido, const ArchivoVisto& archivo);
    FuenteVideo& heredada_o_nueva(const PedidoDeCuadro& pedido, const ArchivoVisto& archivo);
    void cerrar_ociosas();

    Decodificacion modo_;
    medios::OpcionesLector opciones_;
    std::optional<medios::Tamano> maximo_;
    std::list<FuenteVideo> fuentes_;
    uint64_t contador_ = 0;
    bool al_dia_ = true;
    size_t de_los_cerrados_ = 0;  // Pictures decoded by decoders since closed.
};

namespace escena {

/// The engine's source id for a key; the same in every run.
uint64_t id_fuente(std::string_view clave);

}  // namespace escena
}  // namespace tovel::render
