// `en`: what is seen and heard at one time.

#include <cmath>

#include "base/texto.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/consultas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using json::Objeto;

/// How long a clip has to be listened for to count as sounding at an instant.
constexpr double ventana_de_escucha = 0.001;

// The keys are present in each answer: a layer without a transition gets a default-made value for
// `transicion`, and a transition without a `desde` clip gets one for `desde`.
json::Valor valor_de(const proyecto::CapaVisible& capa) {
    json::Valor transicion;
    if (const auto& activa = capa.transicion) {
        transicion = Objeto{{"tipo", activa->tipo},
                            {"progreso", activa->progreso},
                            {"desde", activa->desde ? activa->desde->clip->id : json::Valor()}};
    }
    return Objeto{{"pista", capa.pista},
                  {"clip", capa.clip->id},
                  {"tiempo_fuente", capa.tiempo_medio},
                  {"transicion", transicion}};
}

// Linear gain of the clip by itself. Decibels become a factor of 10^(dB/20), so -20 dB gives 0.1,
// and the fades then scale it. Outside the clip, or when it is silenced, the gain is 0.
float ganancia_en(const proyecto::Clip& clip, double tiempo) {
    const double dentro = tiempo - clip.inicio;
    const double queda = clip.duracion - dentro;
    if (dentro < 0 || queda < 0 || clip.silenciado) return 0;
    float ganancia = std::pow(10.0f, clip.volumen_db / 20);
    // A fade counts only while it is longer than the time to its edge, which also keeps a fade of
    // 0 from being a divisor. With `fade_in` 2 and 0.5 s played, the factor is 0.25. Where both
    // fades overlap, their factors multiply.
    if (clip.fade_in > dentro) ganancia *= static_cast<float>(dentro / clip.fade_in);
    if (clip.fade_out > queda) ganancia *= static_cast<float>(queda / clip.fade_out);
    return ganancia;
}

json::Valor valor_de(const proyecto::ClipAudible& sonido, double tiempo) {
    return Objeto{{"pista", sonido.pista},
                  {"clip", sonido.clip->id},
                  {"medio", sonido.medio},
                  {"tiempo_fuente", sonido.clip->tiempo_medio(tiempo)},
                  {"ganancia", ganancia_en(*sonido.clip, tiempo) * sonido.ganancia}};
}

// Works on the JSON entries, so one function serves layers and sounds; both `valor_de` overloads
// must keep the `clip` and `pista` keys.
std::string enumerar(const json::Lista& lista) {
    std::vector<std::string> nombres;
    for (const auto& uno : lista) {
        nombres.push_back(fmt::format("{} ({})", uno["clip"].texto_o(), uno["pista"].texto_o()));
    }
    return nombres.empty() ? t("cli-nada") : base::unir(nombres, ", ");
}

}  // namespace

Respuesta manejar(const orden::En& orden) {
    const auto p = INTENTAR(proyecto::Proyecto::cargar(orden.proyecto));
    const double tiempo = INTENTAR(leer_tiempo(orden.tiempo));
    json::Lista capas, sonidos;
    for (const auto& capa : p.capas_en_tiempo(tiempo)) capas.push_back(valor_de(capa));
    // The query takes a span, so the instant is widened a little. The gain is still taken at
    // `tiempo` itself: a clip that began later within the span would show 0.
    for (const auto& sonido : p.clips_audibles(tiempo, tiempo + ventana_de_escucha)) {
        sonidos.push_back(valor_de(sonido, tiempo));
    }
    return SalidaOrden{fmt::format("{}\n{}\n{}", texto_tiempo(tiempo),
                                   t("cli-se-ve", {{"lista", enumerar(capas)}}),
                                   t("cli-suena", {{"lista", enumerar(sonidos)}})),
                       Objeto{{"t", tiempo}, {"capas", capas}, {"sonidos", sonidos}}};
}

}  // namespace tovel::cli
