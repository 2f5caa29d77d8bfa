/*
 * Makes the still for a note: renders the project at a time, shrinks the picture, encodes it as
 * JPEG and writes it with an atomic write.
 */
#include "app/ia/notas/captura.hpp"

#include "base/numeros.hpp"
#include "i18n/i18n.hpp"
#include "medios/imagen.hpp"
#include "render/escena.hpp"

namespace tovel::app::ia {
namespace {

constexpr double lado_maximo = 1280;

medios::Tamano tamano_de_captura(const proyecto::Ajustes& ajustes) {
    // The cap of 1 means a small picture is not enlarged, and the 2 in the list keeps the divisor
    // above zero.
    const double escala = std::min(1., lado_maximo / std::max({ajustes.ancho, ajustes.alto, 2U}));
    // Rounds, then drops to an even number, never below 2. For 1000 x 1500 the scale is 0.853,
    // giving 852 x 1280.
    const auto par = [&](uint32_t lado) {
        return std::max(base::saturar<uint32_t>(std::round(lado * escala)) / 2 * 2, 2U);
    };
    return {par(ajustes.ancho), par(ajustes.alto)};
}

}  // namespace

Resultado<> capturar_cuadro(const Sesion& sesion, double t, motor::Motor* motor,
                            const Ruta& destino) {
    if (!motor) return fallo(i18n::t("notas-error-vista-previa"));
    INTENTAR(plataforma::crear_carpetas(destino.parent_path()));
    const proyecto::Proyecto& proyecto = sesion.proyecto();
    const auto cuadro =
        INTENTAR(render::escena::capturar_cuadro(proyecto, sesion.carpeta(), t, *motor));
    const auto reducido = medios::escalar(cuadro, tamano_de_captura(proyecto.ajustes));
    // A failed scaling is passed on as the encoding's error, so the single test below covers both
    // steps.
    const auto jpeg = reducido ? medios::codificar_jpeg(*reducido) : fallo(reducido.error());
    if (!jpeg) return fallo(i18n::t("notas-error-tamano-cuadro"));
    INTENTAR(plataforma::escribir_atomico(destino, *jpeg));
    return {};
}

}  // namespace tovel::app::ia
