/*
 * Describes the voice settings for JSON, reads, sets and range-checks the numeric ones by key, and
 * finds ready-made sets of them by name. One table ties each key to its unit, its range and a
 * pointer to the member it stands for, so the check, the getter and the setter all go through it
 * and need no code for a single setting. Setting a value does not check it: validation is a
 * separate call, to be made once the values are in. Presets are built afresh at each request, so a
 * caller may change the one it gets.
 */
#include "voz/parametros.hpp"

#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::voz {
namespace {

// Works byte by byte after lowercasing, so spaces, punctuation and every byte of a letter outside
// ASCII drop out: «Podcast (dry)» becomes «podcastdry». A name with nothing else in it comes out
// empty.
std::string normalizar_nombre(std::string_view nombre) {
    std::string forma = base::minusculas(nombre);
    std::erase_if(forma, [](char c) { return !base::es_digito(c) && (c < 'a' || c > 'z'); });
    return forma;
}

// The views point into the presets' own names, so `presets` must live until they are joined; a
// temporary passed by the caller lasts that long.
std::string nombres_de(const std::vector<Preset>& presets) {
    std::vector<std::string_view> nombres;
    for (const Preset& preset : presets) nombres.push_back(preset.nombre);
    return base::unir(nombres, ", ");
}

}  // namespace

JSON_DEFINIR(FormatoWav, json::enumeracion("pcm16", "float32"))

JSON_DEFINIR(
    ParametrosVoz,
    json::registro("ParametrosVoz",
                   json::campo("graves_frecuencia", &ParametrosVoz::graves_frecuencia),
                   json::campo("graves_ganancia", &ParametrosVoz::graves_ganancia),
                   json::campo("agudos_frecuencia", &ParametrosVoz::agudos_frecuencia),
                   json::campo("agudos_ganancia", &ParametrosVoz::agudos_ganancia),
                   json::campo("puerta_umbral", &ParametrosVoz::puerta_umbral),
                   json::campo("compresor_umbral", &ParametrosVoz::compresor_umbral),
                   json::campo("compresor_ratio", &ParametrosVoz::compresor_ratio),
                   json::campo("compresor_ataque", &ParametrosVoz::compresor_ataque),
                   json::campo("compresor_liberacion", &ParametrosVoz::compresor_liberacion),
                   json::campo("limitador_umbral", &ParametrosVoz::limitador_umbral),
                   json::campo("ganancia_compensacion", &ParametrosVoz::ganancia_compensacion),
                   json::campo("lufs_objetivo", &ParametrosVoz::lufs_objetivo),
                   json::campo("reduccion_ruido", &ParametrosVoz::reduccion_ruido),
                   json::campo("mono", &ParametrosVoz::mono),
                   json::campo("formato", &ParametrosVoz::formato)))

JSON_DEFINIR(Preset, json::registro("Preset", json::obligatorio("nombre", &Preset::nombre),
                                    json::obligatorio("parametros", &Preset::parametros)))

const std::array<parametros::Fila, 12> parametros::TABLA{{
    {"graves_frecuencia", "Hz", "Graves: frecuencia", 60, 500, &ParametrosVoz::graves_frecuencia},
    {"graves_ganancia", "dB", "Graves: ganancia", -10, 15, &ParametrosVoz::graves_ganancia},
    {"agudos_frecuencia", "Hz", "Agudos: frecuencia", 2000, 10000,
     &ParametrosVoz::agudos_frecuencia},
    {"agudos_ganancia", "dB", "Agudos: ganancia", -10, 15, &ParametrosVoz::agudos_ganancia},
    {"puerta_umbral", "dB", "Puerta de ruido: umbral", -60, -10, &ParametrosVoz::puerta_umbral},
    {"compresor_umbral", "dB", "Compresor: umbral", -40, 0, &ParametrosVoz::compresor_umbral},
    {"compresor_ratio", ":1", "Compresor: ratio", 1, 10, &ParametrosVoz::compresor_ratio},
    {"compresor_ataque", "ms", "Compresor: ataque", 1, 50, &ParametrosVoz::compresor_ataque},
    {"compresor_liberacion", "ms", "Compresor: liberación", 10, 500,
     &ParametrosVoz::compresor_liberacion},
    {"limitador_umbral", "dB", "Limitador: umbral", -6, 0, &ParametrosVoz::limitador_umbral},
    {"ganancia_compensacion", "dB", "Ganancia de compensación", 0, 12,
     &ParametrosVoz::ganancia_compensacion},
    {"lufs_objetivo", "LUFS", "Sonoridad objetivo", -40, -5, &ParametrosVoz::lufs_objetivo},
}};

// Stops at the first row that fails, in table order, so one call reports one setting even if
// others are out of range too.
Resultado<> ParametrosVoz::validar() const {
    for (const parametros::Fila& fila : parametros::TABLA) {
        const double actual = this->*fila.campo;
        // Both ends are allowed: a ratio of 1 or 10 passes, 0.5 does not. NaN fails both
        // comparisons and so is reported, which a test for being below or above the range would
        // miss.
        if (actual >= fila.minimo && actual <= fila.maximo) continue;
        return fallo("{} = {} está fuera de rango (permitido: {} a {} {})", fila.clave,
                     base::texto_corto(actual), base::texto_corto(fila.minimo),
                     base::texto_corto(fila.maximo), fila.unidad);
    }
    return {};
}

// Empty for an unknown key, and for the switches and the format, which have no row in the table.
std::optional<double> ParametrosVoz::valor(std::string_view clave) const {
    const auto* fila = base::buscar(parametros::TABLA, clave, &parametros::Fila::clave);
    return fila ? std::optional(this->*fila->campo) : std::nullopt;
}

// An unknown key changes nothing. A known one takes the value as it comes, even out of range,
// until `validar` is called.
Resultado<> ParametrosVoz::poner(std::string_view clave, double valor) {
    const auto* fila = base::buscar(parametros::TABLA, clave, &parametros::Fila::clave);
    if (!fila) return fallo("no hay un parámetro «{}»", clave);
    this->*fila->campo = valor;
    return {};
}

// The numbers fill the fields in the order they are declared, so moving a field in the struct
// would shift them without an error: in «Podcast», -40 is the fifth, `puerta_umbral`. Fields left
// off the end keep their defaults.
std::vector<Preset> parametros::presets() {
    return {
        {"YouTube Voice", {}},
        {"Podcast", {250, 4, 4000, 3, -40, -20, 3, 15, 150, -1.5, 1.5, -16}},
        {"Podcast (dry)", {250, 4, 4000, 3, -32, -20, 3, 15, 90, -1.5, 0.8, -16}},
        {"Raw (sin EQ)", {250, 0, 4000, 0, -40, -30, 2, 12, 120, -1.5, 0, -14}},
        {"Radio/Broadcast", {250, 3, 4000, 4, -40, -18, 4, 8, 80, -1, 2, -14}},
    };
}

Resultado<Preset> parametros::preset_por_nombre(std::string_view nombre) {
    const std::string buscado = normalizar_nombre(nombre);
    // An empty text is a prefix of every name and would otherwise match them all.
    if (buscado.empty()) return fallo("falta el nombre del preset");

    std::vector<Preset> candidatos;
    for (const Preset& preset : presets()) {
        const std::string forma = normalizar_nombre(preset.nombre);
        // An exact name wins at once over any prefix: «podcast» also begins «podcastdry», yet is
        // not ambiguous, while «pod» matches both and is refused.
        if (forma == buscado) return preset;
        if (forma.starts_with(buscado)) candidatos.push_back(preset);
    }
    if (candidatos.empty()) {
        return fallo("no existe el preset «{}». Disponibles: {}", nombre, nombres_de(presets()));
    }
    if (candidatos.size() > 1) return fallo("«{}» es ambiguo: {}", nombre, nombres_de(candidatos));
    return candidatos.front();
}

}  // namespace tovel::voz
