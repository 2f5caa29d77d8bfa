// What sits beside the tracks: markers, canvas, style and render settings.

#include <algorithm>
#include <compare>
#include <ranges>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/limites.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto {

using reglas::pista_nueva;
using reglas::tras_la_ultima;

// Stops at the first problem: the time, then the duration, then the colour, which has to be a name
// in `colores`.
Resultado<> Marcador::validar() const {
    // Written as a negated range because NaN fails both comparisons, so it is refused along with
    // negative and oversized times.
    if (!(t >= 0 && t <= limites::tiempo_maximo)) {
        return fallo("tiempo {} inválido", base::texto_corto(t));
    }
    if (!(duracion >= 0 && duracion <= limites::tiempo_maximo)) {
        return fallo("duración {} inválida", base::texto_corto(duracion));
    }
    if (base::buscar(colores, color, &ColorMarcador::nombre)) return {};
    return fallo("color «{}»: usa {}", color,
                 base::unir(colores | std::views::transform(&ColorMarcador::nombre), ", "));
}

// An unknown name gives the first colour of the table, so drawing a marker does not depend on
// `validar` having passed.
std::array<uint8_t, 3> Marcador::color_rgb() const {
    const auto* hallado = base::buscar(colores, color, &ColorMarcador::nombre);
    return hallado ? hallado->rgb : colores.front().rgb;
}

void Proyecto::ordenar_marcadores() {
    std::ranges::stable_sort(marcadores, [](const Marcador& a, const Marcador& b) {
        // `strong_order` is total even for NaN, which a plain `<` is not, and the sort needs that.
        // Markers at the same time go by id.
        const auto orden = std::strong_order(a.t, b.t);
        return orden != 0 ? orden < 0 : a.id < b.id;
    });
}

Resultado<> Proyecto::poner_estilo(const std::optional<std::string>& id) {
    // A view into the caller's string: the new value is built as a string of its own before
    // `estilo` is assigned, so passing `estilo` itself works.
    const std::string_view limpio = id ? base::recortar(*id) : std::string_view();
    if (limpio.find_first_of("/\\:") != limpio.npos || limpio == "." || limpio == "..") {
        return fallo("estilo «{}»: el id es el nombre de su carpeta, sin rutas", limpio);
    }
    // Absent, empty and blank ids all end up as no style.
    estilo = limpio.empty() ? std::nullopt : std::optional<std::string>(limpio);
    return {};
}

// Gathers every problem instead of stopping at the first; an empty list means that the settings
// are valid.
std::vector<std::string> AjustesRender::validar() const {
    std::vector<std::string> problemas;
    const auto exigir = [&](std::string_view campo, const std::string& valor, const auto& validos) {
        if (base::contiene(validos, valor)) return;
        problemas.push_back(
            fmt::format("render: {} «{}» (vale {})", campo, valor, base::unir(validos, ", ")));
    };
    exigir("formato", formato, formatos);
    exigir("calidad", calidad, calidades);
    // An empty name passes, since `ruta_render` then takes one from the project file.
    if (nombre.find_first_of("/\\*:?\"<>|") != nombre.npos) {
        problemas.push_back(fmt::format(
            "render: el nombre «{}» lleva caracteres que no valen en un archivo", nombre));
    }
    return problemas;
}

// Without a value it skips the checks and clears the settings. On failure `render` keeps what it
// had.
Resultado<> Proyecto::validar_render(std::optional<AjustesRender> nuevos) {
    if (nuevos) {
        const auto problemas = nuevos->validar();
        if (!problemas.empty()) return fallo(base::unir(problemas, "; "));
        if (nuevos->formato == "mp4" && ajustes.solo_audio) {
            return fallo("render: un proyecto de solo audio no tiene video (usa wav, m4a o flac)");
        }
    }
    render = std::move(nuevos);
    return {};
}

Ruta Proyecto::ruta_render(const AjustesRender& ajustes, const Ruta& archivo_proyecto) {
    std::string nombre(base::recortar(ajustes.nombre));
    if (nombre.empty()) nombre = nombre_desde_archivo(archivo_proyecto);
    // For "/v/viaje.json" with folder "out", name "v1.2" and format "mp4" this gives
    // "/v/out/v1.2.mp4": the format is appended, so dots in the name survive.
    return archivo_proyecto.parent_path() / base::recortar(ajustes.carpeta) /
           fmt::format("{}.{}", nombre, ajustes.formato);
}

namespace edicion {

Resultado<std::string> anadir_marcador(Proyecto& p, Marcador marcador) {
    INTENTAR(marcador.validar());
    if (marcador.id.empty()) {
        marcador.id = p.id_nuevo("mk");
    } else if (base::buscar(p.marcadores, marcador.id, &Marcador::id) || p.clip(marcador.id)) {
        return fallo("ya hay un marcador o un clip «{}»", marcador.id);
    }
    // Copied before the marker is moved into the list, and returned after the sort has changed its
    // position.
    std::string id = marcador.id;
    p.marcadores.push_back(std::move(marcador));
    p.ordenar_marcadores();
    return id;
}

Resultado<> quitar_marcador(Proyecto& p, std::string_view marcador) {
    const std::string id(marcador);  // The view may be of the very marker that goes.
    if (std::erase_if(p.marcadores, [&](const Marcador& uno) { return uno.id == id; }) > 0)
        return {};
    return fallo("no hay un marcador «{}»", id);
}

Resultado<> comprobar_lienzo(uint32_t ancho, uint32_t alto, Fps fps) {
    // 1080 passes; 1081 is odd and fails.
    const auto vale = [](uint32_t lado) { return lado >= 16 && lado <= 8192 && lado % 2 == 0; };
    if (!vale(ancho) || !vale(alto)) {
        return fallo("lienzo {}×{}: el ancho y el alto van de 16 a 8192 y son pares", ancho, alto);
    }
    // Fewer than one picture a second, and a project of seconds would render to none.
    if (fps.num == 0 || fps.den == 0 || fps.valor() < 1 || fps.valor() > 240) {
        return fallo("{}/{} fps: van de 1 a 240", fps.num, fps.den);
    }
    return {};
}

Resultado<> cambiar_lienzo(Proyecto& p, uint32_t ancho, uint32_t alto, Fps fps) {
    // Checked before anything is touched, so a refused canvas leaves settings and tracks alone.
    INTENTAR(comprobar_lienzo(ancho, alto, fps));
    // Fields not named here return to their defaults, `solo_audio` among them; the sample rate has
    // to be carried over explicitly.
    p.ajustes = {.ancho = ancho, .alto = alto, .fps = fps, .frecuencia = p.ajustes.frecuencia};
    // Video goes first because the overlay's place is worked out from it: a project with one audio
    // track becomes video, audio, and then video, overlay, audio.
    for (const auto tipo : {TipoPista::Video, TipoPista::Superposicion}) {
        if (tras_la_ultima(p, tipo)) continue;
        // The video goes at the bottom, and the overlay above every video.
        const size_t lugar = tras_la_ultima(p, TipoPista::Video).value_or(0);
        p.pistas.insert(p.pistas.begin() + lugar, pista_nueva(p, tipo));
    }
    return {};
}

}  // namespace edicion
}  // namespace tovel::proyecto
