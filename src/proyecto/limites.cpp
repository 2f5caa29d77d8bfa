#include "proyecto/limites.hpp"

#include "proyecto/edicion.hpp"

namespace tovel::proyecto::limites {
namespace {

struct Rango {
    std::string_view nombre;
    double valor;
    double minimo;
    double maximo;
};

/// Short even when huge ("1e+30"), and a 32-bit field as it was written rather than widened.
std::string numero(double valor) {
    const auto estrecho = static_cast<float>(valor);
    if (static_cast<double>(estrecho) == valor) return fmt::format("{}", estrecho);
    return fmt::format("{}", valor);
}

/// The first value outside its range; a value that is not a number is outside every range.
std::optional<std::string> primero_fuera(std::initializer_list<Rango> rangos) {
    for (const Rango& rango : rangos) {
        if (rango.valor >= rango.minimo && rango.valor <= rango.maximo) continue;
        return fmt::format("{} {}: va de {} a {}", rango.nombre, numero(rango.valor),
                           numero(rango.minimo), numero(rango.maximo));
    }
    return std::nullopt;
}

constexpr double T = tiempo_maximo;

std::optional<std::string> fuera_de_rango(const Medio& medio) {
    return primero_fuera({
        {"duración", medio.duracion.value_or(0), 0, T},
        {"fps", medio.fps.value_or(1), 0, fps_medio_maximo},
        {"ancho", static_cast<double>(medio.ancho.value_or(0)), 0, lado_medio_maximo},
        {"alto", static_cast<double>(medio.alto.value_or(0)), 0, lado_medio_maximo},
    });
}

std::optional<std::string> fuera_de_rango(const Ajustes& ajustes) {
    if (const auto lienzo = edicion::comprobar_lienzo(ajustes.ancho, ajustes.alto, ajustes.fps);
        !lienzo) {
        return lienzo.error();
    }
    return primero_fuera({{"frecuencia", static_cast<double>(ajustes.frecuencia), frecuencia_minima,
                           frecuencia_maxima}});
}

}  // namespace

std::optional<std::string> fuera_de_rango(const Clip& clip) {
    const Transform& t = clip.transform;
    const auto* medio = clip.contenido.medio();
    const auto* texto = clip.contenido.texto();
    return primero_fuera({
        {"inicio", clip.inicio, -T, T},
        {"duración", clip.duracion, -T, T},
        {"fin", clip.fin(), -T, T},
        {"fundido de entrada", clip.fade_in, 0, T},
        {"fundido de salida", clip.fade_out, 0, T},
        {"bucle", clip.bucle, -T, T},
        {"transición", clip.transicion ? clip.transicion->duracion : 0, 0, T},
        {"entrada", medio ? medio->entrada : 0, -T, T},
        {"velocidad", medio ? medio->velocidad : 1, velocidad_minima, velocidad_maxima},
        {"tamaño del texto", texto ? texto->estilo.tamano : tamano_texto_minimo,
         tamano_texto_minimo, tamano_texto_maximo},
        {"x", t.x, -posicion_maxima, posicion_maxima},
        {"y", t.y, -posicion_maxima, posicion_maxima},
        {"escala", t.escala, 0, escala_maxima},
        {"giro", t.rotacion, -giro_maximo, giro_maximo},
        {"desenfoque", t.desenfoque, 0, Transform::desenfoque_maximo},
        {"opacidad", clip.opacidad, 0, 1},
    });
}

std::optional<std::string> fuera_de_rango(const Marcador& marcador) {
    return primero_fuera({{"tiempo", marcador.t, 0, T}, {"duración", marcador.duracion, 0, T}});
}

std::vector<std::string> fuera_de_rango(const Proyecto& p) {
    std::vector<std::string> problemas;
    if (auto problema = fuera_de_rango(p.ajustes)) problemas.push_back(std::move(*problema));
    for (const auto& [id, medio] : p.medios) {
        if (const auto problema = fuera_de_rango(medio)) {
            problemas.push_back(fmt::format("medio «{}»: {}", id, *problema));
        }
    }
    for (const Pista& pista : p.pistas) {
        for (const Clip& clip : pista.clips) {
            if (const auto problema = fuera_de_rango(clip)) {
                problemas.push_back(fmt::format("clip «{}»: {}", clip.id, *problema));
            }
        }
    }
    return problemas;
}

Resultado<> exigir_en_rango(const Proyecto& p) {
    if (const auto problemas = fuera_de_rango(p); !problemas.empty()) return fallo(problemas[0]);
    for (const Marcador& marcador : p.marcadores) {
        if (const auto problema = fuera_de_rango(marcador)) {
            return fallo("marcador «{}»: {}", marcador.id, *problema);
        }
    }
    return {};
}

}  // namespace tovel::proyecto::limites
