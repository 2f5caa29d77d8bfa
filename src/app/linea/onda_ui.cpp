/*
 * Draws a stretch of a file's waveform as bars one screen pixel wide, over shading for the marked
 * stretches. Each bar takes the lowest and highest sample of its slice of time, scaled by the
 * gains and, for a clip, by its fades. Times are in the file's seconds throughout, and are turned
 * into clip time only to find the fade.
 */
#include "app/linea/onda_ui.hpp"

#include "ui/entrada.hpp"
#include "ui/pintar.hpp"

namespace tovel::app {
namespace {

/// What the clip's fades leave of its sound, `u` seconds into it.
float envolvente(const proyecto::Clip& clip, double u) {
    if (u < 0 || u > clip.duracion) return 0;
    double parte = 1;
    // With a fade-in of 1 s, `u` = 0.5 gives half the sound; where both fades overlap, their parts
    // multiply. A fade of zero is never divided by, since `u` is not below it.
    if (u < clip.fade_in) parte *= u / clip.fade_in;
    if (clip.duracion - u < clip.fade_out) parte *= (clip.duracion - u) / clip.fade_out;
    return static_cast<float>(parte);
}

void sombrear(const ui::Rect& rect, proyecto::Tramo tramo,
              std::span<const std::pair<double, double>> marcados) {
    const auto x_de = [&](double t) {
        const double parte = std::clamp((t - tramo.desde) / tramo.duracion(), 0.0, 1.0);
        return rect.min.x + static_cast<float>(parte) * rect.ancho();
    };
    const ui::Color color = ui::paleta().texto_suave.al(.45F);
    // Skips the stretches that end before the visible part, and the loop stops at the first that
    // starts after it. Both rely on the stretches being in order; `x_de` trims those that are cut
    // by an edge.
    auto uno =
        std::ranges::lower_bound(marcados, tramo.desde, {}, &std::pair<double, double>::second);
    for (; uno != marcados.end() && uno->first < tramo.hasta; ++uno)
        ui::pintar::relleno({{x_de(uno->first), rect.min.y}, {x_de(uno->second), rect.max.y}},
                            color);
}

}  // namespace

void dibujar_onda(const ui::Rect& rect, const medios::Picos& picos, proyecto::Tramo tramo,
                  const OpcionesDeOnda& opciones) {
    const proyecto::Clip* clip = opciones.clip;
    const auto* fuente = clip ? clip->contenido.medio() : nullptr;
    // Written as a negation so that a NaN duration is turned away as well as zero or less.
    if ((clip && !fuente) || rect.vacio() || !(tramo.duracion() > 0)) return;
    sombrear(rect, tramo, opciones.marcados);
    if (clip && clip->silenciado) return;

    const float pixel = 1 / ui::entrada().pixeles_por_punto;
    // Rounded up, then the width is shared out: 100.3 points at 2 pixels per point make 201
    // columns of about 0.499.
    const int columnas = static_cast<int>(std::ceil(rect.ancho() / pixel));
    const float ancho = rect.ancho() / static_cast<float>(columnas);
    const double paso = tramo.duracion() / columnas;
    const float centro = rect.centro().y;
    const float medio_alto = std::max(rect.alto() / 2 - 1, 1.F);
    const float volumen = opciones.ganancia * (clip ? std::pow(10.F, clip->volumen_db / 20) : 1);
    const double bucle = clip ? clip->bucle : 0;

    for (int k = 0; k < columnas; ++k) {
        const double t = tramo.desde + k * paso;
        // A looped sound repeats in the file: with a loop of 3 s, 7 s reads at 1 s. The fade below
        // uses the unwrapped time, as it runs over the whole clip.
        const double en_archivo = bucle > 0 ? std::fmod(t, bucle) : t;
        const auto rango = picos.rango(en_archivo, en_archivo + paso);
        if (!rango) continue;
        float ganancia = volumen;
        // Taken at the middle of the column. With an entry at 10 s and speed 2, 14 s in the file
        // is 2 s into the clip. A speed near zero would make the division meaningless, so the
        // fades are then left out.
        if (clip && std::abs(fuente->velocidad) > 1e-9)
            ganancia *= envolvente(*clip, (t + paso / 2 - fuente->entrada) / fuente->velocidad);
        const float minimo = rango->first * ganancia;
        const float maximo = rango->second * ganancia;
        const float x = rect.min.x + static_cast<float>(k) * ancho;
        ui::Rect barra{{x, centro - std::clamp(maximo, -1.F, 1.F) * medio_alto},
                       {x + ancho, centro - std::clamp(minimo, -1.F, 1.F) * medio_alto}};
        // Silence would give a bar of no height; this widens it to one pixel, so a quiet stretch
        // still shows as a line.
        barra = barra.ampliado(0, std::max(0.F, pixel - barra.alto()) / 2);
        // Tested on the values before clamping, which would hide how far they go over.
        const bool satura = std::max(maximo, -minimo) >= .9999F;
        ui::pintar::relleno(barra, satura ? ui::paleta().peligro : opciones.color);
    }
}

}  // namespace tovel::app
