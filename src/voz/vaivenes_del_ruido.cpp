#include "voz/vaivenes_del_ruido.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/numeros.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz {
namespace {

using proyecto::Tramo;

/// The percentile of the windows that lie in the quiet of most takes, as the silence detection
/// takes the floor of the noise at.
constexpr double percentil_del_suelo = 10;

/// How far over its floor the level of a noise flickers in a band of it. Pink noise is steady
/// over the voice's range, where a short window holds many of its cycles, and its 20 ms levels
/// stay within 2 dB of their floor there; its swings lie under it, where a window holds few. The
/// softest syllable over noise 15 dB under the voice stands twice as far over that floor in the
/// voice's band, a consonant with no voice in the highs.
constexpr double vaiven_db = 3;

/// How many of the `ventanas` windows from `desde` on, by `paso`, hold only the noise before one
/// that does not.
size_t de_ruido(std::span<const char> ruido, size_t desde, size_t ventanas, ptrdiff_t paso) {
    size_t cuantas = 0;
    while (cuantas < ventanas &&
           ruido[desde + static_cast<size_t>(paso * static_cast<ptrdiff_t>(cuantas))] != 0)
        ++cuantas;
    return cuantas;
}

/// Whether the windows from `primera` to `ultima`, every `salto` seconds, all hold only the noise
/// by `ruido` but for one run of them as short as a tap (on the desk, of the lips) struck while
/// the noise swung: it dies away within a click's length, where the vowel of the shortest word
/// rises over the noise for longer.
bool solo_ruido_y_un_golpe(std::span<const char> ruido, size_t primera, size_t ultima,
                           double salto) {
    constexpr double golpe = 0.03;  // s: the longest a click holds
    const auto de_un_golpe = base::saturar<size_t>(std::floor(golpe / salto + 1e-9));
    const auto tramo = ruido.subspan(primera, ultima - primera + 1);
    const auto sonido = std::ranges::find(tramo, char{0});
    const auto tras_el_sonido = std::find(sonido, tramo.end(), char{1});
    return std::distance(sonido, tras_el_sonido) <= static_cast<ptrdiff_t>(de_un_golpe) &&
           std::find(tras_el_sonido, tramo.end(), char{0}) == tramo.end();
}

}  // namespace

std::vector<char> silencios::solo_ruido(std::span<const double> banda,
                                        std::span<const double> agudos) {
    if (banda.empty() || agudos.size() != banda.size()) return {};
    const auto techo = [](std::span<const double> niveles) {
        return silencios::percentil({niveles.begin(), niveles.end()}, percentil_del_suelo) +
               vaiven_db;
    };
    const double techo_banda = techo(banda), techo_agudos = techo(agudos);
    std::vector<char> ruido(banda.size());
    for (size_t i = 0; i < banda.size(); ++i)
        ruido[i] = banda[i] < techo_banda && agudos[i] < techo_agudos;
    return ruido;
}

std::vector<Tramo> silencios::vaivenes_del_ruido(std::span<const Tramo> voz,
                                                 const std::vector<char>& ruido, double largo,
                                                 double salto) {
    if (ruido.empty() || !(salto > 0)) return {};
    std::vector<Tramo> vaivenes;
    std::ranges::copy_if(voz, std::back_inserter(vaivenes), [&](const Tramo& tramo) {
        const auto primera =
            std::min(base::saturar<size_t>(std::round(tramo.desde / salto)), ruido.size() - 1);
        const auto ultima =
            std::clamp(base::saturar<size_t>(std::round((tramo.hasta - largo) / salto)), primera,
                       ruido.size() - 1);
        return solo_ruido_y_un_golpe(ruido, primera, ultima, salto);
    });
    return vaivenes;
}

std::vector<Tramo> silencios::sin_bordes_de_ruido(std::vector<Tramo> voz,
                                                  const std::vector<char>& ruido, double largo,
                                                  double salto) {
    if (ruido.empty() || !(salto > 0)) return voz;
    for (Tramo& tramo : voz) {
        const auto primera =
            std::min(base::saturar<size_t>(std::round(tramo.desde / salto)), ruido.size() - 1);
        const auto ultima =
            std::clamp(base::saturar<size_t>(std::round((tramo.hasta - largo) / salto)), primera,
                       ruido.size() - 1);
        // A stretch that holds only the noise throughout is left whole to `vaivenes_del_ruido`.
        const size_t ventanas = ultima - primera + 1;
        const size_t antes = de_ruido(ruido, primera, ventanas, 1);
        if (antes >= ventanas) continue;
        const size_t despues = de_ruido(ruido, ultima, ventanas, -1);
        tramo.desde = static_cast<double>(primera + antes) * salto;
        tramo.hasta = std::min(tramo.hasta, static_cast<double>(ultima - despues) * salto + largo);
    }
    return voz;
}

void silencios::calmar_vaivenes(std::vector<bool>& calma, std::span<const char> ruido,
                                bool hasta_la_voz) {
    if (ruido.size() < calma.size()) return;
    if (hasta_la_voz) {
        // Where the noise swings alone, a swing that runs on into the soft first sound of the word
        // after the pause, or out of the last of the word before it, is the swing's as far as it
        // holds only the noise: that sound, a hiss or a breathy onset under the threshold, lies
        // over the noise in the voice's band or in the highs, and is where the pause ends.
        for (size_t i = 0; i < calma.size(); ++i) calma[i] = calma[i] || ruido[i] != 0;
        return;
    }
    for (size_t i = 0; i < calma.size();) {
        size_t fin = i;
        while (fin < calma.size() && !calma[fin]) ++fin;
        const bool aparte = i > 0 && fin < calma.size();
        if (fin > i && aparte &&
            std::all_of(ruido.begin() + static_cast<ptrdiff_t>(i),
                        ruido.begin() + static_cast<ptrdiff_t>(fin),
                        [](char solo) { return solo != 0; }))
            std::fill(calma.begin() + static_cast<ptrdiff_t>(i),
                      calma.begin() + static_cast<ptrdiff_t>(fin), true);
        i = std::max(fin, i + 1);
    }
}

}  // namespace tovel::voz
