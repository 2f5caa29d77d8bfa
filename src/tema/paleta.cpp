/*
 * Derives what the interface draws with from a theme: `paleta_de` reads the colour texts, and
 * `estilo_de` adds to that palette the hover and press colours, spacing and letter sizes.
 */
#include "tema/paleta.hpp"

#include <algorithm>

#include "base/numeros.hpp"

namespace tovel::tema {

Paleta paleta_de(const Tema& tema) {
    const auto leer = [](const std::string& texto) {
        // A text that cannot be read becomes opaque magenta instead of failing the whole palette.
        return leer_color(texto).value_or(Color{255, 0, 255, 255});
    };
    const Colores& colores = tema.colores;
    return {
        .fondo = leer(colores.fondo),
        .panel = leer(colores.panel),
        .panel_alto = leer(colores.panel_alto),
        .borde = leer(colores.borde),
        .texto = leer(colores.texto),
        .texto_suave = leer(colores.texto_suave),
        .acento = leer(colores.acento),
        .exito = leer(colores.exito),
        .aviso = leer(colores.aviso),
        .peligro = leer(colores.peligro),
        .cursor = leer(colores.cursor),
        .pista_video = leer(colores.pistas.video),
        .pista_superposicion = leer(colores.pistas.superposicion),
        .pista_audio = leer(colores.pistas.audio),
    };
}

Estilo estilo_de(const Tema& tema) {
    struct Holgura {
        Estilo::Par separacion, relleno_boton;
    };
    constexpr Holgura por_densidad[] = {{{6, 3}, {6, 2}}, {{8, 6}, {8, 4}}, {{10, 8}, {12, 6}}};
    // The density's value picks the row, so the rows must follow the order of that enum.
    const Holgura& holgura = por_densidad[std::to_underlying(tema.espaciado.densidad)];

    const Paleta paleta = paleta_de(tema);
    // Any base but `claro` counts as dark, which decides whether `realce` lightens or darkens.
    const bool oscuro = tema.base != Base::claro;
    // Hovering and pressing move a widget away from the background, by 8% and 16%.
    const float realce = oscuro ? 20.4f : -20.4f;
    // The other sizes are fractions of this one: 20 gives 15.6 for small, 29 for titles and 18.6
    // for mono.
    const float letra = tema.tipografia.tamano;
    return {
        .paleta = paleta,
        .oscuro = oscuro,
        .seleccion = paleta.acento.al(0.45f),
        .relleno_encima = paleta.panel_alto.desplazado(realce),
        .relleno_pulsado = paleta.panel_alto.desplazado(2 * realce),
        .borde_encima = paleta.acento.al(0.7f),
        .redondeo = std::min<float>(base::saturar<uint8_t>(tema.espaciado.redondeo), 24),
        .separacion = holgura.separacion,
        .relleno_boton = holgura.relleno_boton,
        .letra_pequena = 0.78f * letra,
        .letra = letra,
        .letra_titulo = 1.45f * letra,
        .letra_mono = 0.93f * letra,
    };
}

}  // namespace tovel::tema
