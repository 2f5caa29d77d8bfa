/*
 * Reads, checks and saves the JSON transcript of a media file, finds the transcript that belongs
 * to a medium of a project, and turns it into SRT or running text. The tables at the top tie each
 * struct field to its JSON name. `Transcripcion::leer` parses through them first and judges format
 * and version afterwards. The project lookups join the paths held by a medium to `carpeta`, and
 * fall back on the naming rule of `ruta_junto_a` where they accept a neighbouring file.
 */
#include "proyecto/transcripcion.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::proyecto {

// clang-format off
JSON_DEFINIR(Huella, json::registro("Huella",
    json::obligatorio("bytes", &Huella::bytes),
    json::obligatorio("modificado", &Huella::modificado)))

JSON_DEFINIR(Segmento, json::registro("Segmento",
    json::obligatorio("t0", &Segmento::t0),
    json::obligatorio("t1", &Segmento::t1),
    json::obligatorio("texto", &Segmento::texto),
    json::obligatorio("primera", &Segmento::primera),
    json::obligatorio("cuantas", &Segmento::cuantas)))

JSON_DEFINIR(Palabra, json::registro("Palabra",
    json::obligatorio("t0", &Palabra::t0),
    json::obligatorio("t1", &Palabra::t1),
    json::obligatorio("texto", &Palabra::texto),
    json::obligatorio("confianza", &Palabra::confianza)))

JSON_DEFINIR(Transcripcion, json::registro("Transcripcion",
    json::campo("formato", &Transcripcion::formato),
    json::campo("version", &Transcripcion::version),
    json::campo("idioma", &Transcripcion::idioma),
    json::campo("modelo", &Transcripcion::modelo),
    json::campo("duracion", &Transcripcion::duracion),
    json::omitible("huella", &Transcripcion::huella),
    json::campo("segmentos", &Transcripcion::segmentos),
    json::campo("palabras", &Transcripcion::palabras)))
// clang-format on

std::optional<Huella> Huella::de_archivo(const Ruta& ruta) {
    const auto sello = plataforma::sello(ruta);
    // A time before 1970 is refused, since the cast to unsigned below would turn it into a huge
    // number.
    if (!sello || sello->modificado_ns < 0) return std::nullopt;
    // The division drops the fraction: 1'999'999'999 ns is stored as 1. Two changes within the
    // same second that keep the size therefore give equal fingerprints.
    return Huella{sello->bytes, static_cast<uint64_t>(sello->modificado_ns / 1'000'000'000)};
}

Resultado<Transcripcion> Transcripcion::leer(const Ruta& ruta) {
    // Default-constructed to supply the format name and version that the checks below compare
    // against.
    const Transcripcion actual;
    const std::string texto = INTENTAR(plataforma::leer_texto(ruta));
    auto leida = json::leer<Transcripcion>(texto);
    if (!leida) return fallo("{}: {}", ruta, leida.error());
    // Every field may be missing, but an object with none of them is someone else's file.
    constexpr std::array campos{"formato",  "version",   "idioma",   "modelo",
                                "duracion", "segmentos", "palabras", "huella"};
    // Parsed a second time as plain JSON, because the struct cannot tell a missing field from one
    // that holds its default value.
    const auto valor = json::leer(texto);
    if (!valor ||
        std::ranges::none_of(campos, [&](const char* campo) { return valor->tiene(campo); }))
        return fallo(i18n::t("archivo-no-es-transcripcion", {{"ruta", ruta}}));
    if (leida->formato != actual.formato && leida->formato != "quendril-transcripcion") {
        return fallo("{}: no es una transcripción de tovel (formato «{}»)", ruta, leida->formato);
    }
    // Older versions pass and newer ones do not: while the current version is 1, a file with 2 is
    // refused. Raising the default in the struct moves this limit too.
    if (leida->version > actual.version) {
        return fallo("{}: versión {} de la transcripción; esta app entiende hasta la {}", ruta,
                     leida->version, actual.version);
    }
    return leida;
}

Resultado<> Transcripcion::guardar(const Ruta& ruta, std::optional<unsigned> permisos) const {
    return plataforma::guardar_archivo_json(ruta, *this, permisos);
}

std::optional<Ruta> Proyecto::ruta_transcripcion(const Ruta& carpeta, std::string_view id) const {
    const Medio* hallado = medio(id);
    if (!hallado) return std::nullopt;
    // A transcript recorded in the project wins and is returned without looking at the disk, so
    // the path may lead to no file. The neighbour below is offered only if it exists.
    if (hallado->transcripcion) return carpeta / *hallado->transcripcion;
    const Ruta vecina = transcripcion::ruta_junto_a(carpeta / hallado->ruta);
    return plataforma::es_archivo(vecina) ? std::optional(vecina) : std::nullopt;
}

// The outer optional is empty when the medium is unknown or has no recorded transcript; the inner
// result carries a failed read. The neighbouring file that `ruta_transcripcion` accepts is not
// tried here.
std::optional<Resultado<Transcripcion>> Proyecto::leer_transcripcion_medio(
    const Ruta& carpeta, std::string_view id) const {
    const Medio* hallado = medio(id);
    if (!hallado || !hallado->transcripcion) return std::nullopt;
    return Transcripcion::leer(carpeta / *hallado->transcripcion);
}

namespace transcripcion {
namespace {

std::string tiempo_srt(double segundos) {
    // Rounding to whole milliseconds comes before the split, so a carry reaches every part:
    // 59.9996 s becomes 60000 ms and prints as 00:01:00,000. Likewise 3661.5 s gives 01:01:01,500.
    const auto ms = base::saturar<uint64_t>(std::round(segundos * 1000));
    return fmt::format("{:02}:{:02}:{:02},{:03}", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                       ms % 1000);
}

}  // namespace

Ruta ruta_junto_a(const Ruta& medio) {
    // The suffix follows the whole name, extension included, so "clase.mp4" and "clase.wav" do not
    // share a transcript.
    return Ruta(medio) += ".transcripcion.json";
}

std::string a_srt(std::span<const Segmento> segmentos) {
    std::vector<std::string> bloques;
    for (const Segmento& segmento : segmentos) {
        // Numbering starts at 1, as the size is read before the block is added. Each block ends
        // its own last line, so the newline used for joining becomes the blank line between
        // blocks.
        bloques.push_back(fmt::format("{}\n{} --> {}\n{}\n", bloques.size() + 1,
                                      tiempo_srt(segmento.t0), tiempo_srt(segmento.t1),
                                      segmento.texto));
    }
    return base::unir(bloques, "\n");
}

std::string unir_palabras(const Transcripcion& transcripcion) {
    const auto recortada = [](const Palabra& palabra) { return base::recortar(palabra.texto); };
    return base::unir(transcripcion.palabras | std::views::transform(recortada), " ");
}

}  // namespace transcripcion
}  // namespace tovel::proyecto
