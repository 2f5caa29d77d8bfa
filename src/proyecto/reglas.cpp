/*
 * Checks proposed edits, finds clips and tracks by id, and carries out steps that edits share; a
 * refused check or failed lookup comes back as a failed Resultado with its text. Lookups go from
 * id to indices, then to references, and hallar_editable adds the lock check. dividir_en changes
 * its track in place and ends in asentar, which evens out tiny overlaps.
 */
#include "proyecto/reglas.hpp"

#include <algorithm>

namespace tovel::proyecto::reglas {

Resultado<> comprobar_duracion(double duracion) {
    // NaN compares false with everything, so the first test lets it through and finitos has to
    // catch it.
    if (duracion < tolerancia || !finitos(duracion)) return fallo("el clip quedaría sin duración");
    return {};
}

Resultado<> comprobar_desbloqueada(const Pista& pista) {
    if (pista.bloqueada) return fallo("la pista «{}» está bloqueada", pista.id);
    return {};
}

Resultado<> comprobar_libre(Tramo tramo, const Clip& otro, const Pista& pista) {
    if (!se_solapan(tramo, {otro.inicio, otro.fin()})) return {};
    return fallo("se solaparía con «{}» ({:.2f}–{:.2f} s) en la pista «{}»", otro.id, otro.inicio,
                 otro.fin(), pista.id);
}

Resultado<> comprobar_misma_clase(const Pista& origen, const Pista& destino) {
    if (origen.es_audio() == destino.es_audio()) return {};
    return fallo("un clip de la pista «{}» no puede ir en «{}»", origen.id, destino.id);
}

Resultado<PosicionClip> localizar(const Proyecto& p, std::string_view clip) {
    if (const auto posicion = p.posicion_clip(clip)) return *posicion;
    return sin_clip(clip);
}

Resultado<size_t> localizar_pista(const Proyecto& p, std::string_view pista) {
    if (const Pista* hallada = p.pista(pista)) return hallada - p.pistas.data();
    return fallo("no hay una pista «{}»", pista);
}

Resultado<Hallado> hallar(Proyecto& p, std::string_view clip) {
    const auto posicion = INTENTAR(localizar(p, clip));
    Pista& pista = p.pistas[posicion.pista];
    // These references point into p's vectors, so adding or removing tracks or clips can leave
    // them dangling.
    return Hallado{pista, pista.clips[posicion.clip], posicion.clip};
}

Resultado<Hallado> hallar_editable(Proyecto& p, std::string_view clip) {
    const auto hallado = INTENTAR(hallar(p, clip));
    INTENTAR(comprobar_desbloqueada(hallado.pista));
    return hallado;
}

void asentar(Pista& pista) {
    for (size_t i = 1; i < pista.clips.size(); ++i) {
        Clip& anterior = pista.clips[i - 1];
        Clip& clip = pista.clips[i];
        if (!invade(anterior.fin(), clip.inicio)) continue;
        if (anterior.fin() - clip.inicio > 4 * tolerancia) continue;
        // With tolerance T, a clip from 0 to 5 before one at 5 - 2T is cut to end at 5 - 2T.
        anterior.duracion = std::max(clip.inicio - anterior.inicio, tolerancia);
        // A clip of the least length has nothing to give, so the next one gives way instead.
        clip.inicio = std::max({clip.inicio, anterior.inicio, anterior.fin() - tolerancia});
    }
}

Resultado<std::string> dividir_en(const Proyecto& p, Pista& pista, size_t indice, double t) {
    Clip& clip = pista.clips[indice];
    std::string nuevo = p.id_nuevo("c");
    Clip segundo = clip;
    segundo.id = nuevo;
    segundo.inicio = t;
    // Taken while clip still has its full length; shortening it first would leave nothing for this
    // piece.
    segundo.duracion = clip.fin() - t;
    segundo.fade_in = 0;
    segundo.transicion.reset();
    if (auto* medio = segundo.contenido.medio()) {
        // A clip at 10 s with entrada 3 and velocidad 2, cut at 12 s, resumes at 3 + 2 * 2 = 7.
        medio->entrada += (t - clip.inicio) * medio->velocidad;
        if (!finitos(medio->entrada)) return tiempo_no_finito();
    }
    clip.duracion = t - clip.inicio;
    clip.fade_out = 0;
    // Inserting may move the clips in memory, so clip must not be used afterwards.
    pista.clips.insert(pista.clips.begin() + indice + 1, std::move(segundo));
    asentar(pista);  // Rounding may have moved the end past a neighbour's tolerance.
    return nuevo;
}

// Gives an insertion index, not the track's own: in a list of kinds A, A, B, asking for A gives 2.
std::optional<size_t> tras_la_ultima(const Proyecto& p, TipoPista tipo) {
    for (size_t lugar = p.pistas.size(); lugar > 0; --lugar) {
        if (p.pistas[lugar - 1].tipo == tipo) return lugar;
    }
    return std::nullopt;
}

Pista pista_nueva(const Proyecto& p, TipoPista tipo) {
    // Indexed by the enumerator's value, so the order must follow TipoPista; at() throws past the
    // third.
    constexpr std::array prefijos{"v", "s", "a"};
    return {.id = p.id_nuevo(prefijos.at(static_cast<size_t>(tipo))), .tipo = tipo};
}

}  // namespace tovel::proyecto::reglas
