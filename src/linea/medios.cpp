/*
 * Turns a medium into a clip of suitable length and puts it on a track that can hold its kind.
 * Both ways of adding build the clip first, so an unknown medium id fails before a track is looked
 * for or added. They differ in the choice of track: one settles on a single track and returns
 * whatever that track answers, the other tries track after track and adds a new one as the last
 * resort. The names and lengths worked out here come from the same project data and change
 * nothing.
 */
#include "linea/medios.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::linea {

namespace edicion = proyecto::edicion;
using proyecto::Clip;
using proyecto::Medio;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::TipoMedio;
using proyecto::TipoPista;
using proyecto::tolerancia;

namespace {

constexpr double largo_por_defecto = 5;

TipoPista pista_exacta(TipoMedio tipo) {
    return tipo == TipoMedio::Audio ? TipoPista::Audio : TipoPista::Video;
}

/// The tracks that can hold that kind of medium, the best first.
std::vector<const Pista*> candidatas(const Proyecto& proyecto, TipoMedio tipo) {
    std::vector<const Pista*> pistas;
    for (const Pista& pista : proyecto.pistas) {
        if (pista.es_audio() == (tipo == TipoMedio::Audio)) pistas.push_back(&pista);
    }
    // Stable, so that tracks of equal rank keep the project's order and the choice stays
    // predictable.
    std::ranges::stable_partition(
        pistas, [&](const Pista* pista) { return pista->tipo == pista_exacta(tipo); });
    return pistas;
}

Resultado<Clip> clip_nuevo(const Proyecto& proyecto, const std::string& id, double inicio,
                           const std::optional<TrozoMedio>& trozo) {
    const Medio* medio = proyecto.medio(id);
    if (!medio) return fallo(i18n::t("linea-error-no-hay-medio", {{"medio", id}}));
    const bool con_trozo = trozo && medio->tipo != TipoMedio::Imagen;
    // The entry is clamped but the length is worked out apart from it: a piece with entrada -1 and
    // duracion 4 starts at 0 and is still 4 long.
    Clip clip = Clip::de_medio(id, con_trozo ? std::max(0.0, trozo->entrada) : 0,
                               largo_de_medio(*medio, trozo));
    clip.inicio = std::max(0.0, inicio);
    return clip;
}

}  // namespace

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
// name.
std::string nombre_de_medio(const Medio& medio) {
    // Projects travel between systems, so both separators count.
    return medio.ruta.substr(medio.ruta.find_last_of("/\\") + 1);
}

std::string nombre_de_clip(const Proyecto& proyecto, const Clip& clip) {
    if (!clip.nombre.empty()) return clip.nombre;
    if (const auto* texto = clip.contenido.texto()) {
        const auto lineas = base::lineas(texto->texto);
        return lineas.empty() ? "" : std::string(lineas.front());
    }
    if (const auto* plantilla = clip.contenido.plantilla()) return plantilla->plantilla;
    if (const auto* color = clip.contenido.color()) return color->color;
    const Medio* medio = proyecto.medio_de(clip);
    // The other kinds of content have returned by now, which is why medio() is dereferenced
    // unchecked. A medium that the project lacks still gets a label.
    if (!medio) return clip.contenido.medio()->medio;
    return nombre_de_medio(*medio);
}

double largo_de_medio(const Medio& medio, const std::optional<TrozoMedio>& trozo) {
    if (medio.tipo == TipoMedio::Imagen) return largo_por_defecto;
    if (trozo) return std::max(tolerancia, trozo->duracion);
    if (!medio.duracion) return largo_por_defecto;
    // A GIF of 1.2 s gets 5 and one of 12 s keeps 12; any other medium of 0.03 s gets 0.1.
    return std::max(medio.es_gif() ? largo_por_defecto : 0.1, *medio.duracion);
}

const Pista* pista_para(const Proyecto& proyecto, TipoMedio tipo, std::string_view preferida) {
    const auto pistas = candidatas(proyecto, tipo);
    const Pista* pedida = proyecto.pista(preferida);
    // The candidates are addresses of real tracks, so a null `pedida` never matches and falls
    // through to the first one.
    if (base::contiene(pistas, pedida)) return pedida;
    return pistas.empty() ? nullptr : pistas.front();
}

Resultado<std::string> poner_medio(Proyecto& proyecto, const std::string& medio,
                                   const Colocacion& donde) {
    Clip clip = INTENTAR(clip_nuevo(proyecto, medio, donde.inicio.value_or(0), donde.trozo));
    // clip_nuevo has already failed for an unknown id, so this lookup needs no check.
    const TipoMedio tipo = proyecto.medio(medio)->tipo;
    const Pista* pista = pista_para(proyecto, tipo, donde.pista);
    if (!pista) {
        return fallo(i18n::t(tipo == TipoMedio::Audio ? "linea-error-sin-pista-audio"
                                                      : "linea-error-sin-pista-video"));
    }
    if (donde.inicio) return proyecto.anadir_clip(pista->id, std::move(clip));
    return edicion::anadir_clip_al_final(proyecto, pista->id, std::move(clip));
}

Resultado<std::string> anadir_trozo_de_medio(Proyecto& proyecto, const std::string& medio,
                                             double inicio,
                                             const std::optional<TrozoMedio>& trozo) {
    const Clip clip = INTENTAR(clip_nuevo(proyecto, medio, inicio, trozo));
    const TipoMedio tipo = proyecto.medio(medio)->tipo;
    // The clip is const and passed as it is, so a refusal by one track leaves it intact for the
    // next.
    for (const Pista* pista : candidatas(proyecto, tipo)) {
        if (auto puesto = proyecto.anadir_clip(pista->id, clip)) return puesto;
    }
    // Adding a track may move the others in memory, so the candidates' pointers must not be used
    // after this.
    return proyecto.anadir_clip(edicion::anadir_pista(proyecto, pista_exacta(tipo)), clip);
}

}  // namespace tovel::linea
