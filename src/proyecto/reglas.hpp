#pragma once

#include <cmath>
#include <string_view>

#include "proyecto/modelo.hpp"

// The checks and texts that the edits share. Private to this library.
namespace tovel::proyecto::reglas {

inline auto sin_clip(std::string_view id) {
    return fallo("no hay un clip «{}»", id);
}
inline auto sin_medio(std::string_view id) {
    return fallo("no hay un medio «{}»", id);
}
inline auto tiempo_no_finito() {
    return fallo("el tiempo tiene que ser un número");
}

bool finitos(auto... valores) {
    return (std::isfinite(valores) && ...);
}

/// Whether something that ends at `fin` runs too far into what starts at `inicio`.
inline bool invade(double fin, double inicio) {
    return fin - tolerancia > inicio;
}

/// Exactly when validation would reject the two as neighbours, whichever is listed first.
inline bool se_solapan(Tramo a, Tramo b) {
    return (a.desde <= b.desde && invade(a.hasta, b.desde)) ||
           (b.desde <= a.desde && invade(b.hasta, a.desde));
}

/// Whether a cut at `t` leaves two pieces that are long enough.
inline bool cae_dentro(Tramo tramo, double t) {
    return t - tramo.desde > tolerancia && tramo.hasta - t > tolerancia;
}

Resultado<> comprobar_duracion(double duracion);
Resultado<> comprobar_desbloqueada(const Pista& pista);
/// Fails, naming `otro`, when it is in the way of that span.
Resultado<> comprobar_libre(Tramo tramo, const Clip& otro, const Pista& pista);
Resultado<> comprobar_misma_clase(const Pista& origen, const Pista& destino);

Resultado<PosicionClip> localizar(const Proyecto& p, std::string_view clip);
Resultado<size_t> localizar_pista(const Proyecto& p, std::string_view pista);

struct Hallado {
    Pista& pista;
    Clip& clip;
    size_t indice;
};

Resultado<Hallado> hallar(Proyecto& p, std::string_view clip);
/// The same, refusing a locked track.
Resultado<Hallado> hallar_editable(Proyecto& p, std::string_view clip);

/// After clips were shifted, two tolerated overlaps can add up to one that is not: trims the
/// earlier clip of each such pair. Larger overlaps were there before, and are left to validation.
void asentar(Pista& pista);

/// Splits a clip of one of `p`'s tracks at a time inside it; gives the second piece's id.
Resultado<std::string> dividir_en(const Proyecto& p, Pista& pista, size_t indice, double t);

/// The place right after the last track of a kind.
std::optional<size_t> tras_la_ultima(const Proyecto& p, TipoPista tipo);
/// An empty track with a new id.
Pista pista_nueva(const Proyecto& p, TipoPista tipo);

/// Runs an edit of several steps on the tracks, and puts them back if it fails half-way.
template <class Edicion>
auto todo_o_nada(Proyecto& p, Edicion edicion) {
    auto antes = p.pistas;
    auto resultado = edicion();
    if (!resultado) p.pistas = std::move(antes);
    return resultado;
}

}  // namespace tovel::proyecto::reglas
