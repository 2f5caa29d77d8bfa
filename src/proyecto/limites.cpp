#include "proyecto/limites.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "base/texto.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::proyecto::limites {
namespace {

constexpr double T = tiempo_maximo;
constexpr double S = tiempo_sostenible;
constexpr double sin_limite = std::numeric_limits<double>::infinity();

/// A value with the range an edit may set and the range a file may hold.
struct Rango {
    std::string_view nombre;
    double valor;
    double minimo;
    double maximo;
    double sostenible_minimo;
    double sostenible_maximo;
    /// Whether the compositor has a rule for a value outside [minimo, maximo].
    bool dibujable = false;

    bool en_rango() const { return valor >= minimo && valor <= maximo; }
    bool sostenible() const {
        return std::isfinite(valor) && valor >= sostenible_minimo && valor <= sostenible_maximo;
    }
};

/// A time or a length: a file may hold far more than an edit sets.
Rango tiempo(std::string_view nombre, double valor, double minimo = -T) {
    return {nombre, valor, minimo, T, -S, S};
}

/// Short even when huge ("1e+30"), and a 32-bit field as it was written rather than widened.
std::string numero(double valor) {
    const auto estrecho = static_cast<float>(valor);
    if (static_cast<double>(estrecho) == valor) return fmt::format("{}", estrecho);
    return fmt::format("{}", valor);
}

std::string texto_de(std::string_view nombre, double valor, double minimo, double maximo) {
    return fmt::format("{} {}: va de {} a {}", nombre, numero(valor), numero(minimo),
                       numero(maximo));
}

std::string fuera_de_edicion(const Rango& rango) {
    return texto_de(rango.nombre, rango.valor, rango.minimo, rango.maximo);
}

std::string no_sostenible(const Rango& rango) {
    if (!std::isfinite(rango.sostenible_minimo) || !std::isfinite(rango.valor)) {
        return fmt::format("{} {}: tiene que ser un número finito", rango.nombre,
                           numero(rango.valor));
    }
    return texto_de(rango.nombre, rango.valor, rango.sostenible_minimo, rango.sostenible_maximo);
}

// The lists below are arrays, so that checking a clip that is in range allocates nothing.

std::array<Rango, 16> rangos(const Clip& clip) {
    const Transform& t = clip.transform;
    const auto* medio = clip.contenido.medio();
    const auto* texto = clip.contenido.texto();
    const double finito = sin_limite;
    return {{
        tiempo("inicio", clip.inicio),
        tiempo("duración", clip.duracion),
        tiempo("fin", clip.fin()),
        tiempo("fundido de entrada", clip.fade_in, 0),
        tiempo("fundido de salida", clip.fade_out, 0),
        tiempo("bucle", clip.bucle),
        tiempo("transición", clip.transicion ? clip.transicion->duracion : 0, 0),
        tiempo("entrada", medio ? medio->entrada : 0),
        {"velocidad", medio ? medio->velocidad : 1, velocidad_minima, velocidad_maxima,
         velocidad_minima, velocidad_maxima},
        {"tamaño del texto", texto ? texto->estilo.tamano : tamano_texto_minimo,
         tamano_texto_minimo, tamano_texto_maximo, -tamano_texto_maximo, tamano_texto_maximo},
        {"x", t.x, -posicion_maxima, posicion_maxima, -finito, finito, true},
        {"y", t.y, -posicion_maxima, posicion_maxima, -finito, finito, true},
        {"escala", t.escala, 0, escala_maxima, -escala_maxima, escala_maxima, true},
        {"giro", t.rotacion, -giro_maximo, giro_maximo, -finito, finito, true},
        {"desenfoque", t.desenfoque, 0, Transform::desenfoque_maximo, -finito, finito, true},
        {"opacidad", clip.opacidad, 0, 1, -finito, finito, true},
    }};
}

std::array<Rango, 4> rangos(const Medio& medio) {
    const auto lado = [](std::optional<uint32_t> valor) {
        return static_cast<double>(valor.value_or(0));
    };
    return {{
        {"duración", medio.duracion.value_or(0), 0, T, -S, S},
        {"fps", medio.fps.value_or(1), 0, fps_medio_maximo, 0, fps_medio_maximo},
        {"ancho", lado(medio.ancho), 0, lado_medio_maximo, 0, lado_medio_maximo},
        {"alto", lado(medio.alto), 0, lado_medio_maximo, 0, lado_medio_maximo},
    }};
}

std::array<Rango, 2> rangos(const Marcador& marcador) {
    return {{tiempo("tiempo", marcador.t, 0), tiempo("duración", marcador.duracion, 0)}};
}

Rango frecuencia(const Ajustes& ajustes) {
    return {"frecuencia",      static_cast<double>(ajustes.frecuencia),
            frecuencia_minima, frecuencia_maxima,
            frecuencia_minima, frecuencia_maxima};
}

std::optional<std::string> primero_fuera(std::span<const Rango> lista) {
    for (const Rango& rango : lista) {
        if (!rango.en_rango()) return fuera_de_edicion(rango);
    }
    return std::nullopt;
}

constexpr auto todos = [](const Rango&) { return true; };

/// The first value of `lista` outside what an edit sets that `cuenta` takes into account, named
/// after what holds it, as "clip «c1»: opacidad 2: va de 0 a 1". The name is written only then.
std::optional<std::string> primero_contado(std::string_view que, std::string_view id,
                                           std::span<const Rango> lista, auto cuenta) {
    for (const Rango& rango : lista) {
        if (rango.en_rango() || !cuenta(rango)) continue;
        return fmt::format("{} «{}»: {}", que, id, fuera_de_edicion(rango));
    }
    return std::nullopt;
}

/// The same for the settings, when `con_ajustes`, and for each of the media.
std::vector<std::string> sin_clips(const Proyecto& p, auto cuenta, bool con_ajustes) {
    std::vector<std::string> problemas;
    const auto& [ancho, alto, fps, hz, solo_audio] = p.ajustes;
    if (const auto lienzo = edicion::comprobar_lienzo(ancho, alto, fps); con_ajustes && !lienzo) {
        problemas.push_back(lienzo.error());
    }
    if (const Rango rango = frecuencia(p.ajustes); con_ajustes && !rango.en_rango()) {
        problemas.push_back(fuera_de_edicion(rango));
    }
    for (const auto& [id, medio] : p.medios) {
        if (auto uno = primero_contado("medio", id, rangos(medio), cuenta)) {
            problemas.push_back(std::move(*uno));
        }
    }
    return problemas;
}

/// The first value outside what an edit sets of each of the settings, the media and the clips
/// that `cuenta` takes into account, named.
std::vector<std::string> los_de(const Proyecto& p, auto cuenta, bool con_ajustes = true) {
    auto problemas = sin_clips(p, cuenta, con_ajustes);
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) {
            if (auto uno = primero_contado("clip", clip.id, rangos(clip), cuenta)) {
                problemas.push_back(std::move(*uno));
            }
        }
    }
    return problemas;
}

}  // namespace

std::optional<std::string> fuera_de_rango(const Clip& clip) {
    return primero_fuera(rangos(clip));
}

std::optional<std::string> puesto_fuera_de_rango(const Clip& antes, const Clip& despues) {
    const auto tenia = rangos(antes);
    const auto tiene = rangos(despues);
    for (size_t i = 0; i < tiene.size(); ++i) {
        if (tiene[i].en_rango() || tiene[i].valor == tenia[i].valor) continue;
        return fuera_de_edicion(tiene[i]);
    }
    return std::nullopt;
}

std::optional<std::string> fuera_de_rango(const Marcador& marcador) {
    return primero_fuera(rangos(marcador));
}

std::vector<std::string> fuera_de_rango(const Proyecto& p) {
    return los_de(p, todos);
}

std::vector<std::string> fuera_de_rango_sin_clips(const Proyecto& p) {
    return sin_clips(p, todos, true);
}

std::optional<std::string> fuera_de_rango_nombrado(const Clip& clip) {
    return primero_contado("clip", clip.id, rangos(clip), todos);
}

std::vector<std::string> fuera_de_rango_dibujables(const Proyecto& p) {
    // The canvas and the sample rate have no drawing of their own.
    return los_de(
        p, [](const Rango& rango) { return rango.dibujable; }, false);
}

std::vector<std::string> que_un_render_rechaza(const Proyecto& p) {
    auto problemas = p.validar();
    const auto en_rango = fuera_de_rango(p);
    std::erase_if(problemas, [&](const std::string& problema) {
        return std::ranges::find(en_rango, problema) != en_rango.end();
    });
    for (auto& problema : los_de(p, [](const Rango& rango) { return !rango.dibujable; })) {
        problemas.push_back(std::move(problema));
    }
    return problemas;
}

Resultado<> exigir_dibujable(const Proyecto& p) {
    if (const auto problemas = que_un_render_rechaza(p); !problemas.empty()) {
        return fallo(base::unir(problemas, "; "));
    }
    return {};
}

Resultado<> exigir_sostenible(const Proyecto& p) {
    if (const Rango rango = frecuencia(p.ajustes); !rango.sostenible()) {
        return fallo(no_sostenible(rango));
    }
    // The name is written only for a value that does not fit, as a load reads every clip.
    const auto primero = [](std::string_view que, std::string_view id,
                            std::span<const Rango> lista) -> Resultado<> {
        for (const Rango& rango : lista) {
            if (!rango.sostenible()) return fallo("{} «{}»: {}", que, id, no_sostenible(rango));
        }
        return {};
    };
    for (const auto& [id, medio] : p.medios) INTENTAR(primero("medio", id, rangos(medio)));
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) INTENTAR(primero("clip", clip.id, rangos(clip)));
    }
    for (const Marcador& marcador : p.marcadores) {
        INTENTAR(primero("marcador", marcador.id, rangos(marcador)));
    }
    return {};
}

}  // namespace tovel::proyecto::limites
