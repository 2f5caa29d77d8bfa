// What a clip looks and sounds like.

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/limites.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto::edicion {

using reglas::comprobar_desbloqueada;
using reglas::comprobar_duracion;
using reglas::finitos;
using reglas::hallar;
using reglas::hallar_editable;
using reglas::sin_medio;

namespace {

// Each edge is checked by itself and together with the opposite one, as the two eat into the same
// width or height: 0.5 on the left and 0.5 on the right would leave nothing.
Resultado<> comprobar_recorte(const Recorte& recorte) {
    const auto caben = [](float uno, float otro) {
        constexpr float suma_maxima = 0.9501f;  // Room for the rounding of a sum of 0.95.
        // The conditions say what is allowed, so NaN fails them and is refused without a check of
        // its own.
        return uno >= 0 && uno <= Recorte::maximo && otro >= 0 && otro <= Recorte::maximo &&
               uno + otro <= suma_maxima;
    };
    if (caben(recorte.izquierda, recorte.derecha) && caben(recorte.arriba, recorte.abajo))
        return {};
    constexpr float por_ciento = 100;
    return fallo(
        "el recorte va de 0 a {} por borde, y entre dos bordes opuestos tiene que quedar al menos "
        "un {} % a la vista",
        base::reemplazar(fmt::format("{}", Recorte::maximo), ".", ","),
        std::lround((1 - Recorte::maximo) * por_ciento));
}

Resultado<> comprobar_desenfoque(float radio) {
    if (radio >= 0 && radio <= Transform::desenfoque_maximo) return {};
    return fallo("el desenfoque va de 0 a {} píxeles", Transform::desenfoque_maximo);
}

// Takes optionals; a value that isn't set counts as 0 and passes.
Resultado<> comprobar_numeros(const auto&... valores) {
    if (finitos(valores.value_or(0)...)) return {};
    return fallo("el volumen, los fundidos, el ecualizador y el paneo tienen que ser números");
}

// Checks the whole set before `cambiar_audio` applies any of it; values that aren't set pass.
// Volume and overlong fades aren't refused for their size, as `limitar_volumen` and `fundir` bring
// them into range later.
Resultado<> comprobar_cambios(const CambiosAudio& c) {
    INTENTAR(comprobar_numeros(c.volumen_db, c.graves_db, c.medios_db, c.agudos_db, c.paneo,
                               c.fade_in, c.fade_out));
    for (const auto& [banda, db] :
         {std::pair{"graves", c.graves_db}, {"medios", c.medios_db}, {"agudos", c.agudos_db}}) {
        if (std::abs(db.value_or(0)) > Ecualizador::maximo_db) {
            return fallo("{0}: el ecualizador va de −{1} a +{1} dB", banda, Ecualizador::maximo_db);
        }
    }
    if (std::abs(c.paneo.value_or(0)) > Clip::paneo_maximo) {
        return fallo("el paneo va de −{0} (izquierda) a {0} (derecha)", Clip::paneo_maximo);
    }
    if (c.fade_in.value_or(0) < 0 || c.fade_out.value_or(0) < 0) {
        return fallo("un fundido no puede durar menos de 0 s");
    }
    return {};
}

float limitar_volumen(double db) {
    // Clamped as a double, before the conversion, so that a huge number can't overflow the float.
    // A clamp lets NaN through, so callers check for finite numbers first.
    return static_cast<float>(
        std::clamp<double>(db, Clip::volumen_minimo_db, Clip::volumen_maximo_db));
}

// A fade that isn't given keeps its value. Each is held between 0 and the clip's length on its
// own: a fade of 8 s on a 5 s clip becomes 5.
void fundir(Clip& clip, std::optional<double> entrada, std::optional<double> salida) {
    // Keeps the upper bound from falling below 0, since `std::clamp` requires its bounds to be in
    // order.
    const double maximo = std::max(0.0, clip.duracion);
    if (entrada) clip.fade_in = std::clamp(*entrada, 0.0, maximo);
    if (salida) clip.fade_out = std::clamp(*salida, 0.0, maximo);
}

/// The length that a clip of this file loops over.
Resultado<double> periodo_de(const Medio* medio) {
    // There is no file when the clip holds something else, such as text.
    if (!medio) return fallo("solo se repite un clip de video");
    if (medio->tipo != TipoMedio::Video || medio->suena()) {
        return fallo(
            "solo se repite un video sin sonido (un GIF, una animación): el audio no se repite");
    }
    const double periodo = medio->duracion.value_or(0);
    if (!finitos(periodo) || periodo <= 0) return fallo("no se sabe cuánto dura el archivo");
    return periodo;
}

}  // namespace

Resultado<> poner_transicion(Proyecto& p, std::string_view id,
                             std::optional<Transicion> transicion) {
    Clip& clip = *INTENTAR(clip_mut(p, id));
    // Stated as a negated range so that a NaN length is refused too. An empty `transicion` skips
    // the check and removes the one the clip had.
    if (transicion && !(transicion->duracion > 0 && transicion->duracion <= clip.duracion)) {
        return fallo("la transición tiene que durar entre 0 y {:.2f} s", clip.duracion);
    }
    clip.transicion = std::move(transicion);
    return {};
}

Resultado<> cambiar_transform(Proyecto& p, std::string_view id, const Transform& transform,
                              float opacidad) {
    Clip& clip = INTENTAR(hallar_editable(p, id)).clip;
    if (!finitos(transform.x, transform.y, transform.escala, transform.rotacion, opacidad)) {
        return fallo("la posición, la escala, el giro y la opacidad tienen que ser números");
    }
    // What the file held already is the person's to mend; only what this edit sets is checked.
    const Transform& antes = clip.transform;
    // A scale of 0 or less is let through if the clip had it already, so that its other properties
    // can still be edited.
    if (transform.escala <= 0 && transform.escala != antes.escala) {
        return fallo("la escala tiene que ser mayor que 0");
    }
    // Changes are gathered in a copy, which the limits check compares with the present clip. The
    // clip is replaced only once every check has passed.
    Clip propuesto = clip;
    propuesto.transform = transform;
    // Opacity is clamped, not refused, and only when it changes: 1.4 becomes 1.
    if (opacidad != clip.opacidad) propuesto.opacidad = std::clamp(opacidad, 0.0f, 1.0f);
    if (const auto problema = limites::puesto_fuera_de_rango(clip, propuesto)) {
        return fallo(*problema);
    }
    if (transform.recorte != antes.recorte) INTENTAR(comprobar_recorte(transform.recorte));
    if (transform.desenfoque != antes.desenfoque)
        INTENTAR(comprobar_desenfoque(transform.desenfoque));
    clip = std::move(propuesto);
    return {};
}

Resultado<> poner_desenfoque(Proyecto& p, std::string_view id, float radio) {
    Clip& clip = INTENTAR(hallar_editable(p, id)).clip;
    INTENTAR(comprobar_desenfoque(radio));
    clip.transform.desenfoque = radio;
    return {};
}

Resultado<> poner_recorte(Proyecto& p, std::string_view id, const Recorte& recorte) {
    Clip& clip = INTENTAR(hallar_editable(p, id)).clip;
    INTENTAR(comprobar_recorte(recorte));
    clip.transform.recorte = recorte;
    return {};
}

Resultado<> poner_bucle(Proyecto& p, std::string_view id, bool repetir) {
    Clip& clip = INTENTAR(hallar_editable(p, id)).clip;
    // Asked for when the loop is turned off too, so both directions fail for a file that can't
    // repeat or has no known length. Success also means that the clip has a file, which the
    // dereference of `medio()` below depends on.
    const double periodo = INTENTAR(periodo_de(p.medio_de(clip)));
    if (repetir) {
        clip.bucle = periodo;
        return {};
    }
    // Splits and trims of a loop carry `entrada` past the file's end; keep the frame it shows.
    double& entrada = clip.contenido.medio()->entrada;
    // Brings the entry back inside the file: with a loop of 3 s, an entry of 7 becomes 1. It needs
    // the old period, so it has to run before `bucle` is set to 0.
    if (clip.bucle > 0) entrada = base::modulo(entrada, clip.bucle);
    clip.bucle = 0;
    // `duracion_maxima` sets no limit while the clip loops, so this must follow the reset. An 8 s
    // clip of a 3 s file entered at 1, at speed 1, is cut to 2 s. If nothing of the file is left,
    // `tolerancia` serves as the length.
    if (const auto maxima = duracion_maxima(p, clip); maxima && clip.duracion > *maxima) {
        clip.duracion = std::max(*maxima, tolerancia);
    }
    return {};
}

// Keeps the clip's place, speed and look, and starts the new file from its beginning. The clip may
// get shorter but not longer, so no neighbour needs checking.
Resultado<> reemplazar_medio(Proyecto& p, std::string_view id, std::string_view medio) {
    const auto [pista, clip, indice] = INTENTAR(hallar(p, id));
    const Medio* nuevo = p.medio(medio);
    if (!nuevo) return sin_medio(medio);
    INTENTAR(comprobar_desbloqueada(pista));
    if (pista.es_audio() != (nuevo->tipo == TipoMedio::Audio)) {
        return fallo(
            "«{}» no puede ir en la pista «{}»: el audio va en pistas de audio; el video y las "
            "imágenes, en las demás",
            medio, pista.id);
    }
    // A clip that had no file before, such as a text, plays the new one at speed 1.
    const double velocidad = clip.contenido.medio() ? clip.contenido.medio()->velocidad : 1;
    double duracion = clip.duracion;
    if (nuevo->duracion && nuevo->tipo != TipoMedio::Imagen) {
        // The entry goes back to 0, so the whole file is available: 6 s at speed 2 fill at most 3
        // s of timeline.
        duracion = std::min(duracion, *nuevo->duracion / velocidad);
    }
    INTENTAR(comprobar_duracion(duracion));

    clip.contenido = ContenidoMedio{std::string(medio), 0, velocidad};
    clip.duracion = duracion;
    // Fades and transition are cut down to the new length, so that none outlasts the clip.
    clip.fade_in = std::min(clip.fade_in, duracion);
    clip.fade_out = std::min(clip.fade_out, duracion);
    if (clip.transicion) clip.transicion->duracion = std::min(clip.transicion->duracion, duracion);
    // A looping clip takes the period of the new file, or stops looping if that file can't repeat.
    if (clip.bucle > 0) clip.bucle = periodo_de(nuevo).value_or(0);
    return {};
}

// Applies only the values that are set. All of them are checked first, so one bad value leaves the
// clip unchanged.
Resultado<> cambiar_audio(Proyecto& p, std::string_view id, const CambiosAudio& cambios) {
    Clip& clip = INTENTAR(hallar_editable(p, id)).clip;
    const Medio* medio = p.medio_de(clip);
    if (!medio || !medio->suena()) return fallo("el clip «{}» no tiene sonido", id);
    INTENTAR(comprobar_cambios(cambios));

    if (cambios.volumen_db) clip.volumen_db = limitar_volumen(*cambios.volumen_db);
    fundir(clip, cambios.fade_in, cambios.fade_out);
    clip.eq = {cambios.graves_db.value_or(clip.eq.graves_db),
               cambios.medios_db.value_or(clip.eq.medios_db),
               cambios.agudos_db.value_or(clip.eq.agudos_db)};
    clip.paneo = cambios.paneo.value_or(clip.paneo);
    clip.silenciado = cambios.silenciado.value_or(clip.silenciado);
    return {};
}

// The gain is the distance from the measured loudness to the target: from -20 to -14 LUFS it is +6
// dB. It replaces the clip's volume instead of adding to it, so `medido` has to be the loudness
// without that volume.
Resultado<float> normalizar_objetivo(Proyecto& p, std::string_view id, double medido,
                                     double objetivo) {
    if (!finitos(objetivo)) return fallo("el objetivo tiene que ser un número de LUFS");
    if (!finitos(medido)) return fallo("el clip «{}» es silencio: no hay nada que normalizar", id);
    // The limit may hold back part of the gain. The limited value is both stored and returned, so
    // the caller learns what was really applied.
    const float ganancia = limitar_volumen(objetivo - medido);
    INTENTAR(cambiar_audio(p, id, {.volumen_db = ganancia}));
    return ganancia;
}

Resultado<> poner_volumen_clip(Proyecto& p, std::string_view id, float volumen_db) {
    Clip& clip = *INTENTAR(clip_mut(p, id));
    INTENTAR(comprobar_numeros(std::optional(volumen_db)));
    clip.volumen_db = limitar_volumen(volumen_db);
    return {};
}

Resultado<> poner_fundidos(Proyecto& p, std::string_view id, std::optional<double> entrada,
                           std::optional<double> salida) {
    Clip& clip = *INTENTAR(clip_mut(p, id));
    // Only finite numbers are asked for here. A negative fade isn't an error as it is in
    // `cambiar_audio`; `fundir` turns it into 0.
    INTENTAR(comprobar_numeros(entrada, salida));
    fundir(clip, entrada, salida);
    return {};
}

}  // namespace tovel::proyecto::edicion
