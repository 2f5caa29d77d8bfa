/*
 * Answers questions about a project from its current records and makes the few changes that need
 * no editing rules: track order, media items and their paths. Look-ups of clips share one walk
 * over the tracks, whose result is a pair of indices that the other methods turn into a clip or a
 * track. No index is kept between calls, so there is nothing to refresh after a change, but each
 * call pays for its own scan. Adding a medium first searches for an item that already stands for
 * it and only then numbers a new one.
 */
#include "proyecto/modelo.hpp"

#include <algorithm>
#include <compare>
#include <limits>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::proyecto {

// A ".GIF" matches too, but an item typed as an image does not, whatever its extension.
bool Medio::es_gif() const {
    return tipo == TipoMedio::Video && base::minusculas_ascii(ruta).ends_with(".gif");
}

void Pista::ordenar_clips() {
    const auto antes = [](const Clip& a, const Clip& b) {
        // A total order even over NaN, where a plain `<` would break what the sort requires of its
        // comparison.
        return std::strong_order(a.inicio, b.inicio) < 0;
    };
    // Stable, so clips with the same start keep their relative order.
    if (!std::ranges::is_sorted(clips, antes)) std::ranges::stable_sort(clips, antes);
}

Proyecto Proyecto::nuevo(std::string nombre) {
    return {
        .nombre = std::move(nombre),
        .pistas = {
            {"v1", TipoPista::Video}, {"s1", TipoPista::Superposicion}, {"a1", TipoPista::Audio}}};
}

Proyecto Proyecto::nuevo_solo_audio(std::string nombre) {
    return {.nombre = std::move(nombre),
            .ajustes = {.solo_audio = true},
            .pistas = {{"a1", TipoPista::Audio}}};
}

// Memberwise, `otros` included: `Historial::aplicar` relies on it to tell whether a change
// deserves a step.
bool Proyecto::operator==(const Proyecto&) const = default;

std::optional<PosicionClip> Proyecto::posicion_clip(std::string_view id) const {
    for (size_t i = 0; i < pistas.size(); ++i) {
        if (const Clip* hallado = base::buscar(pistas[i].clips, id, &Clip::id)) {
            // The index comes from pointer arithmetic, which holds because the clips lie
            // contiguously in a vector.
            return PosicionClip{i, static_cast<size_t>(hallado - pistas[i].clips.data())};
        }
    }
    return std::nullopt;
}

const Clip* Proyecto::clip(std::string_view id) const {
    const auto posicion = posicion_clip(id);
    return posicion ? &pistas[posicion->pista].clips[posicion->clip] : nullptr;
}

Clip* Proyecto::clip(std::string_view id) {
    // Casting const away is sound here, since this overload is only reached through a project that
    // is not const.
    return const_cast<Clip*>(std::as_const(*this).clip(id));
}

const Pista* Proyecto::pista(std::string_view id) const {
    return base::buscar(pistas, id, &Pista::id);
}

Pista* Proyecto::pista(std::string_view id) {
    return base::buscar(pistas, id, &Pista::id);
}

const Medio* Proyecto::medio(std::string_view id) const {
    return base::buscar(medios, id);
}

// Null both for a clip without media content and for one whose medium id is not in the project.
const Medio* Proyecto::medio_de(const Clip& clip) const {
    const auto* contenido = clip.contenido.medio();
    return contenido ? medio(contenido->medio) : nullptr;
}

const Pista* Proyecto::pista_de(std::string_view clip) const {
    const auto posicion = posicion_clip(clip);
    return posicion ? &pistas[posicion->pista] : nullptr;
}

double Proyecto::duracion() const {
    // Starting at 0 gives an empty project length 0, and a NaN end is ignored because it never
    // compares greater.
    double fin = 0;
    for (const Pista& pista : pistas) {
        for (const Clip& clip : pista.clips) fin = std::max(fin, clip.fin());
    }
    return fin;
}

namespace {

/// The number that an id ends in after its prefix, 0 when it ends in none. This may run over every
/// id of the project for each new one, so the few digits that ids end in are read on the spot, and
/// only anything else goes through the general reading.
uint64_t numero_de_id(std::string_view cifras) {
    const auto en_general = [&] { return base::leer_entero<uint64_t>(cifras).value_or(0); };
    // Up to 19 digits always fit in 64 bits, so the loop below needs no overflow check.
    if (cifras.empty() || cifras.size() > std::numeric_limits<uint64_t>::digits10) {
        return en_general();
    }
    uint64_t numero = 0;
    for (const char cifra : cifras) {
        if (cifra < '0' || cifra > '9') return en_general();
        numero = numero * 10 + static_cast<uint64_t>(cifra - '0');
    }
    return numero;
}

}  // namespace

// With prefix "c" and clips c2, c10, c7 on one track, c7 is read first, then c10 raises the
// largest to 10, c2 is skipped as too short, and the result is "c11". Gaps are not refilled.
// Media, tracks, clips, groups and markers all count, so the new id clashes with none of them.
std::string Proyecto::id_nuevo(std::string_view prefijo) const {
    uint64_t mayor = 0;
    // Any k characters read as a number below 10^k, so an id with fewer after its prefix than the
    // largest number has digits cannot be larger, and is passed over unread.
    size_t cifras_del_mayor = 0;
    const auto contar = [&](std::string_view id) {
        if (id.size() < prefijo.size() + cifras_del_mayor || !id.starts_with(prefijo)) return;
        const uint64_t numero = numero_de_id(id.substr(prefijo.size()));
        // The largest 64-bit value is passed over, as adding one to it would wrap to 0.
        if (numero == UINT64_MAX || numero <= mayor) return;
        mayor = numero;
        cifras_del_mayor = fmt::formatted_size("{}", mayor);
    };
    for (const auto& [id, medio] : medios) contar(id);
    for (const Pista& pista : pistas) {
        contar(pista.id);
        // Clips are numbered as they are made, and the last ones of a track tend to be the latest:
        // read from the end, the largest number comes early and most ids go unread.
        for (const Clip& clip : pista.clips | std::views::reverse) {
            contar(clip.id);
            if (clip.grupo) contar(*clip.grupo);
        }
    }
    for (const Marcador& marcador : marcadores) contar(marcador.id);
    return fmt::format("{}{}", prefijo, mayor + 1);
}

Ids Proyecto::clips_del_grupo(std::string_view grupo) const {
    Ids ids;
    for (const Pista& pista : pistas) {
        for (const Clip& clip : pista.clips) {
            // An empty optional equals no string, so ungrouped clips never match, even for an
            // empty `grupo`.
            if (clip.grupo == grupo) ids.push_back(clip.id);
        }
    }
    return ids;
}

Ids Proyecto::clip_con_grupo(std::string_view id) const {
    const Clip* hallado = clip(id);
    if (!hallado) return {};
    Ids ids = hallado->grupo ? clips_del_grupo(*hallado->grupo) : Ids{};
    // The group's list holds the clip in timeline order; it is removed there so that putting it
    // first does not repeat it.
    std::erase(ids, id);
    ids.insert(ids.begin(), hallado->id);
    return ids;
}

// Indexed, since the selection to widen may be the whole timeline.
Ids Proyecto::ampliar_con_grupos(const Ids& ids) const {
    // The maps and the set hold views into `ids` and the project's own strings, which stay
    // unchanged during the call. Views into `ampliados` would dangle when it grows.
    std::unordered_map<std::string_view, const Clip*> pedidos;
    for (const std::string& id : ids) pedidos.emplace(id, nullptr);
    std::unordered_map<std::string_view, std::vector<std::string_view>> grupos;
    for (const Pista& pista : pistas) {
        for (const Clip& clip : pista.clips) {
            // Should two clips share an id, the first in track order is kept.
            if (auto* pedido = base::buscar(pedidos, clip.id); pedido && !*pedido) *pedido = &clip;
            if (clip.grupo) grupos[*clip.grupo].push_back(clip.id);
        }
    }

    Ids ampliados;
    std::unordered_set<std::string_view> vistos;
    const auto anadir = [&](std::string_view id) {
        if (vistos.insert(id).second) ampliados.emplace_back(id);
    };
    for (const std::string& id : ids) {
        const Clip* pedido = pedidos[id];
        if (!pedido) continue;
        anadir(id);
        // Taking the list out leaves it empty, so a group is walked once however many of its clips
        // were asked for. With c1, c2, c3 in one group and c9 alone, asking for c3, c9, c1 gives
        // c3, c1, c2, c9.
        if (pedido->grupo) std::ranges::for_each(std::exchange(grupos[*pedido->grupo], {}), anadir);
    }
    return ampliados;
}

std::string Proyecto::anadir_medio(Medio medio) {
    for (const auto& [id, otro] : medios) {
        if (otro.ruta == medio.ruta) return id;
    }
    return medios.emplace(id_nuevo("m"), std::move(medio)).first->first;
}

std::string Proyecto::anadir_medio(Medio medio, const Ruta& carpeta) {
    // When nothing matches, the path is stored as the caller spelled it, not as
    // `ruta_para_proyecto` would.
    if (auto id = medio_del_archivo(carpeta, carpeta / medio.ruta)) return std::move(*id);
    return anadir_medio(std::move(medio));
}

std::optional<std::string> Proyecto::medio_del_archivo(const Ruta& carpeta,
                                                       const Ruta& archivo) const {
    // Spelling is compared across all items before any file identity, so an exact path wins over a
    // link that comes earlier in the map.
    const std::string ruta = ruta_para_proyecto(archivo, carpeta);
    for (const auto& [id, medio] : medios) {
        if (medio.ruta == ruta) return id;
    }
    // Stored under an earlier spelling, or reached through a link.
    for (const auto& [id, medio] : medios) {
        if (plataforma::mismo_archivo(carpeta / medio.ruta, archivo)) return id;
    }
    return std::nullopt;
}

std::optional<Ruta> Proyecto::ruta_medio(const Ruta& carpeta, std::string_view id) const {
    const Medio* hallado = medio(id);
    // Only an unknown id gives nothing; whether the file exists is not checked.
    return hallado ? std::optional(carpeta / hallado->ruta) : std::nullopt;
}

size_t Proyecto::cambiar_rutas_medios(std::span<const Reubicacion> cambios) {
    size_t cambiados = 0;
    for (const Reubicacion& cambio : cambios) {
        for (const std::string& id : cambio.medios) {
            Medio* hallado = base::buscar(medios, id);
            // Unknown ids and paths already in place are not counted. Changes apply in order, so
            // the last path given for an id stays.
            if (!hallado || hallado->ruta == cambio.ruta) continue;
            hallado->ruta = cambio.ruta;
            ++cambiados;
        }
    }
    return cambiados;
}

}  // namespace tovel::proyecto
