/*
 * Keeps what is known of a recorded take in a JSON sidecar next to it, and answers how good the
 * take sounds. `toma::calidad` asks the sidecar first and decodes the audio only when none can be
 * read; a fresh measurement is rounded as a stored one would be, but is not written back.
 */
#include "voz/toma.hpp"

#include <cmath>

#include "audio/calidad.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "medios/audio.hpp"
#include "plataforma/archivo_json.hpp"
#include "proyecto/salida.hpp"

namespace tovel::voz {
namespace {

// Halves go away from zero: -0.25 becomes -2.5, then -3, then -0.3. A float stays a float, so the
// braces in `FichaCalidad::de` accept it without narrowing.
auto a_un_decimal(auto valor) {
    return std::round(valor * 10) / 10;
}

std::optional<audio::MedidaCalidad> medir_calidad(const Ruta& toma) {
    constexpr uint32_t frecuencia = 48000;
    auto lector = medios::LectorAudio::abrir(toma, frecuencia);
    if (!lector) return std::nullopt;
    audio::AnalizadorCalidad analizador(frecuencia);
    const auto oir = [&](std::span<const float> bloque) {
        analizador.alimentar_entrelazado(bloque, 2);
    };
    // A pass that fails gives no measurement, even if some blocks were already fed.
    return lector->recorrer(oir, {}, 0, 60) ? analizador.resultado() : std::nullopt;
}

}  // namespace

JSON_DEFINIR(FichaCalidad, json::registro("FichaCalidad",
                                          json::obligatorio("medios_db", &FichaCalidad::medios_db),
                                          json::obligatorio("agudos_db", &FichaCalidad::agudos_db),
                                          json::obligatorio("voz_s", &FichaCalidad::voz_s),
                                          json::obligatorio("apagada", &FichaCalidad::apagada)))

JSON_DEFINIR(FichaToma,
             json::registro("FichaToma", json::obligatorio("dispositivo", &FichaToma::dispositivo),
                            json::omitible("dispositivo_id", &FichaToma::dispositivo_id),
                            json::omitible("preferido", &FichaToma::preferido),
                            json::obligatorio("frecuencia", &FichaToma::frecuencia),
                            json::obligatorio("canales", &FichaToma::canales),
                            json::obligatorio("duracion", &FichaToma::duracion),
                            json::obligatorio("pico_db", &FichaToma::pico_db),
                            json::omitible("grabada", &FichaToma::grabada),
                            json::campo("calidad", &FichaToma::calidad)))

FichaCalidad FichaCalidad::de(const audio::MedidaCalidad& medida) {
    // `apagada` is judged on the unrounded measurement, so it may differ from what the rounded
    // figures suggest near a limit.
    return {a_un_decimal(medida.medios_db), a_un_decimal(medida.agudos_db),
            a_un_decimal(medida.voz_s), medida.apagada()};
}

std::optional<FichaToma> FichaToma::leer(const Ruta& toma) {
    auto ficha = plataforma::leer_archivo_json<FichaToma>(ruta_de_ficha(toma));
    return ficha ? std::optional(std::move(*ficha)) : std::nullopt;
}

Ruta ruta_de_ficha(Ruta toma) {
    // Only the last extension changes: "a.b.wav" gives "a.b.json".
    return toma.replace_extension("json");
}

Resultado<> FichaToma::guardar(const Ruta& toma) const {
    return proyecto::escribir_salida(
        ruta_de_ficha(toma), json::a_texto(*this, json::Formato::Legible), {.entradas = {toma}});
}

bool toma::es_toma(std::string_view ruta) {
    // The slash put in front lets a relative "grabaciones/toma-1.wav" match too. The folder's case
    // counts, the extension's does not: "grabaciones/A.WAV" passes, "Grabaciones/a.wav" does not.
    const std::string texto = "/" + base::reemplazar(ruta, "\\", "/");
    return base::minusculas_ascii(texto).ends_with(".wav") && texto.contains("/grabaciones/");
}

std::optional<FichaCalidad> toma::calidad(const Ruta& toma) {
    // A sidecar that reads but holds no quality ends the search here: the result is none, and the
    // audio is not measured.
    if (const auto ficha = FichaToma::leer(toma)) return ficha->calidad;
    const auto medida = medir_calidad(toma);
    return medida ? std::optional(FichaCalidad::de(*medida)) : std::nullopt;
}

}  // namespace tovel::voz
