/*
 * Produces one thumbnail, from a PNG kept on disk or from the source file. `crear_miniatura` gets
 * the name of the copy from `archivo_de` and, when that copy cannot be read or decoded, calls
 * `hacer`, which picks a path for pictures, drawings or videos. For videos, `fotograma` tries the
 * media library before it runs an external process. The functions share no variables that change;
 * what lasts between calls is the folder of copies.
 */
#include "escritorio/miniatura.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "medios/imagen.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::escritorio {
namespace {

using medios::Cuadro;

/// A second in, past any fade from black; or the start, for a video that has nothing there.
constexpr std::array segundos_de_muestra{1, 0};

Ruta archivo_de(const PedidoMiniatura& pedido, const Ruta& carpeta) {
    base::Fnv1a clave;
    // Size and modification time are part of the key, so an edited file gets a new name and its
    // old copy is no longer found. The absolute path keeps the key the same from any current
    // folder.
    clave.texto(plataforma::absoluta(pedido.ruta).string()).numero(pedido.lado);
    clave.numero(pedido.sello.bytes).numero(pedido.sello.modificado_ns);
    return carpeta / fmt::format("{:016x}.png", clave.valor());
}

/// The installed program may know a format that our libraries do not.
Resultado<Cuadro> fotograma_externo(const PedidoMiniatura& pedido, int segundo,
                                    std::stop_token parar) {
    // "-ss" stands before "-i" to seek in the input instead of decoding up to that point. The
    // scale keeps proportions: 1920x1080 with `lado` 256 gives 256x144. The final "-" sends the
    // PNG to standard output, which is decoded below.
    const plataforma::Comando comando{
        "ffmpeg",
        {"-v", "error", "-ss", std::to_string(segundo), "-i",
         plataforma::absoluta(pedido.ruta).string(), "-frames:v", "1", "-vf",
         fmt::format("scale={0}:{0}:force_original_aspect_ratio=decrease", pedido.lado), "-f",
         "image2pipe", "-vcodec", "png", "-"}};
    const auto fin =
        INTENTAR(plataforma::ejecutar(comando, {.plazo = std::chrono::minutes(1), .parar = parar}));
    return INTENTAR(medios::decodificar_imagen(fin.salida));
}

Resultado<Cuadro> fotograma(const PedidoMiniatura& pedido, std::stop_token parar) {
    for (const int segundo : segundos_de_muestra) {
        const medios::Tamano maximo{pedido.lado, pedido.lado};
        if (auto cuadro = medios::leer_fotograma(pedido.ruta, segundo, maximo)) return *cuadro;
    }
    // Starting a process is the costly way, so it comes after the library has failed at both
    // seconds. When a video is shorter than a second, the try at 0 can still give a picture.
    for (const int segundo : segundos_de_muestra) {
        if (auto cuadro = fotograma_externo(pedido, segundo, parar)) return cuadro;
    }
    return fallo("sin imagen");
}

Resultado<Cuadro> hacer(const PedidoMiniatura& pedido, std::stop_token parar) {
    if (!plataforma::es_archivo(pedido.ruta)) return fallo("no es un archivo");
    switch (pedido.clase) {
        case ClaseMiniatura::Imagen: return leer_imagen_a_lado(pedido.ruta, pedido.lado);
        case ClaseMiniatura::Video: return fotograma(pedido, parar);
        case ClaseMiniatura::Svg: break;
    }
    return dibujar_svg(INTENTAR(plataforma::leer_bytes(pedido.ruta)), pedido.lado);
}

}  // namespace

Ruta carpeta_de_miniaturas() {
    return plataforma::carpeta_datos_locales().value_or(plataforma::carpeta_temporal()) / "tovel" /
           "miniaturas";
}

Resultado<Cuadro> ajustar_a_lado(const Cuadro& imagen, uint32_t lado) {
    const double factor = static_cast<double>(lado) / std::max(imagen.ancho, imagen.alto);
    const auto medida = [&](uint32_t pixeles) {
        // 800x600 with `lado` 200 has factor 0.25 and gives 200x150. At 1000x2 with `lado` 100 the
        // height rounds to 0, and the minimum of 1 keeps the picture from vanishing.
        return std::max(1u, base::saturar<uint32_t>(std::round(pixeles * factor)));
    };
    if (factor == 1) return imagen;
    return INTENTAR(medios::escalar(imagen, {medida(imagen.ancho), medida(imagen.alto)}));
}

Resultado<Cuadro> leer_imagen_a_lado(const Ruta& ruta, uint32_t lado) {
    return ajustar_a_lado(INTENTAR(medios::leer_imagen(ruta)), lado);
}

std::optional<Cuadro> crear_miniatura(const PedidoMiniatura& pedido, const Ruta& carpeta,
                                      std::stop_token parar) {
    const Ruta copia = archivo_de(pedido, carpeta);
    if (const auto bytes = plataforma::leer_bytes(copia)) {
        // A damaged copy is not an error: it falls through, and the new thumbnail is written over
        // it.
        if (auto guardada = medios::decodificar_imagen(*bytes)) return std::move(*guardada);
    }
    auto nueva = hacer(pedido, parar);
    // Failures leave nothing on disk, so a later call with the same request tries again.
    if (!nueva) return std::nullopt;
    // Without its copy a thumbnail is only slower the next time.
    if (const auto png = medios::codificar_png(*nueva);
        png && plataforma::crear_carpetas(carpeta)) {
        (void)plataforma::escribir_atomico(copia, *png);
    }
    return std::move(*nueva);
}

}  // namespace tovel::escritorio
