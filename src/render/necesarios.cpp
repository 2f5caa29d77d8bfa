/*
 * Checks, before an export starts, that the media it uses can be read as far as it needs them.
 * Clips seen or heard in the range are first reduced to one entry per medium, holding the furthest
 * second used. Each file is then tested once against that figure, and the first failure ends the
 * check.
 */
#include "render/necesarios.hpp"

#include <algorithm>
#include <map>

#include "base/tiempo.hpp"
#include "medios/info.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/consultas.hpp"
#include "render/videos.hpp"

namespace tovel::render {
namespace {

using proyecto::Clip;
using proyecto::Proyecto;

/// The message rounds to tenths, and a clip trimmed to the time that it gives must pass.
constexpr double holgura_del_mensaje = 0.1;

/// Media ids, each with the last second of it that is used.
using Usos = std::map<std::string, double>;

// Example: a clip at 10 s that enters its medium at 5 s, at speed 2, with the export ending at 13
// s, uses it up to 5 + 2 * 3 = 11.
void anotar(Usos& usos, const Clip& clip, double hasta) {
    const proyecto::ContenidoMedio& contenido = *clip.contenido.medio();
    const double fin =
        contenido.entrada + contenido.velocidad * std::min(hasta - clip.inicio, clip.duracion);
    double& usado = usos[contenido.medio];
    // A looping clip never reads past `bucle`, however long it lasts. The maximum keeps the most
    // demanding clip of each medium.
    usado = std::max(usado, clip.bucle > 0 ? std::min(fin, clip.bucle) : fin);
}

void anotar_imagenes(Usos& usos, const Proyecto& proyecto, proyecto::Tramo tramo) {
    for (const proyecto::Pista& pista : proyecto.pistas) {
        if (pista.oculta || pista.es_audio()) continue;
        for (const Clip& clip : pista.clips) {
            const proyecto::Medio* medio = proyecto.medio_de(clip);
            // `hasta` is the time of the last picture, so a clip starting exactly there still
            // counts, while one ending at the first picture's time does not.
            if (medio && medio->tipo != proyecto::TipoMedio::Audio && clip.inicio <= tramo.hasta &&
                clip.fin() > tramo.desde + proyecto::tolerancia) {
                anotar(usos, clip, tramo.hasta);
            }
        }
    }
}

Resultado<> comprobar_medio(const proyecto::Medio& medio, const Ruta& ruta, double usado) {
    if (medio.tipo == proyecto::TipoMedio::Imagen) {
        INTENTAR(plataforma::metadatos(ruta));
        return {};
    }
    const auto corte = medios::buscar_corte(ruta, medio.duracion.value_or(0));
    if (!corte) return fallo(texto_con_ruta(corte.error(), ruta));
    // No cut found means the file is whole. With a cut at 12.36 the message says 12.4, and a clip
    // trimmed to 12.4 passes because the limit is 12.46.
    if (!*corte || usado <= **corte + holgura_del_mensaje) return {};
    return fallo("«{}»: el archivo está incompleto: se acaba en {} y el proyecto lo usa hasta {}",
                 ruta, base::texto_minutos(**corte, 1), base::texto_minutos(usado, 1));
}

}  // namespace

Resultado<> comprobar_medios(const Proyecto& proyecto, const Ruta& carpeta,
                             const Alcance& alcance) {
    Usos usos;
    if (alcance.imagenes) anotar_imagenes(usos, proyecto, *alcance.imagenes);
    const auto [desde, hasta] = alcance.sonido;
    for (const auto& audible : proyecto.clips_audibles(desde, hasta)) {
        anotar(usos, *audible.clip, hasta);
    }
    for (const auto& [id, usado] : usos) {
        if (const auto ruta = proyecto.ruta_medio(carpeta, id)) {
            INTENTAR(comprobar_medio(proyecto.medios.at(id), *ruta, usado));
        }
    }
    return {};
}

}  // namespace tovel::render
