/*
 * Stores pasted pictures as PNG files and makes small previews of attachments. A paste takes its
 * path from `ruta_de_adjunto_nuevo` and hands it to `guardar_imagen_pegada`, which checks the
 * pixels, writes the file and returns the preview.
 */
#include "escritorio/adjuntos.hpp"

#include "base/sellos.hpp"
#include "catalogo/carpetas.hpp"
#include "escritorio/miniatura.hpp"
#include "i18n/i18n.hpp"
#include "medios/imagen.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::escritorio {
namespace {

constexpr uint32_t lado_de_vista_previa = 256;

Resultado<medios::Cuadro> guardar(const Ruta& destino, std::vector<uint8_t> rgba,
                                  medios::Tamano tamano) {
    // Widening first keeps the product from wrapping at 32 bits. The test divides the buffer's
    // size instead of multiplying the pixels: 100 by 50 needs at least 20,000 bytes, and any
    // surplus is cut off below.
    const uint64_t pixeles = uint64_t{tamano.ancho} * tamano.alto;
    if (pixeles == 0 || pixeles > rgba.size() / 4) return fallo(i18n::t("adjuntos-error-tamano"));
    rgba.resize(pixeles * 4);
    const auto imagen = medios::Cuadro::de_rgba(std::move(rgba), tamano.ancho, tamano.alto);
    const std::string png = INTENTAR(medios::codificar_png(imagen));
    INTENTAR(plataforma::crear_carpetas(plataforma::carpeta_de(destino)));
    INTENTAR(plataforma::escribir_atomico(destino, png));
    // The preview comes from the pixels in memory, without reading the file back.
    return ajustar_a_lado(imagen, lado_de_vista_previa);
}

}  // namespace

Resultado<medios::Cuadro> vista_previa_de_adjunto(const Ruta& ruta) {
    return leer_imagen_a_lado(ruta, lado_de_vista_previa);
}

Ruta carpeta_adjuntos() {
    return catalogo::carpeta_datos() / "adjuntos";
}

Ruta ruta_de_adjunto_nuevo() {
    // Each call makes a new id, so keep the path for as long as it refers to the same picture.
    return carpeta_adjuntos() / (base::nuevo_id() + ".png");
}

Resultado<medios::Cuadro> guardar_imagen_pegada(const Ruta& destino, std::vector<uint8_t> rgba,
                                                medios::Tamano tamano) {
    auto vista = guardar(destino, std::move(rgba), tamano);
    if (!vista) return fallo(i18n::t("adjuntos-error-guardar", {{"error", vista.error()}}));
    return vista;
}

}  // namespace tovel::escritorio
