/*
 * Defines how queue lines and project versions map to JSON, and builds the lines that the editor
 * writes. A new line starts in `del_editor`, receives its text through `poner_texto` so that the
 * links match it, and leaves through `a_json`; `desde_json` is the way back.
 */
#include "cola/linea.hpp"

#include <cmath>

#include "base/hash.hpp"
#include "base/json/esquema.hpp"
#include "base/sellos.hpp"
#include "cola/enlaces.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::cola {

using json::omitible;

// clang-format off
JSON_DEFINIR(Version, json::registro("Version",
    json::campo("bytes", &Version::bytes),
    json::campo("modificado", &Version::modificado),
    json::campo("duracion", &Version::duracion),
    omitible("hash", &Version::hash)))

JSON_DEFINIR(Linea, json::registro("Linea",
    json::obligatorio("tipo", &Linea::tipo),
    json::obligatorio("id", &Linea::id),
    omitible("en", &Linea::en),
    omitible("video", &Linea::video),
    omitible("t", &Linea::t),
    omitible("fin", &Linea::fin),
    omitible("texto", &Linea::texto),
    omitible("accion", &Linea::accion),
    omitible("carpeta", &Linea::carpeta),
    omitible("grabacion", &Linea::grabacion),
    omitible("ficha", &Linea::ficha),
    omitible("tipo_proyecto", &Linea::tipo_proyecto),
    omitible("esperar_visto_bueno", &Linea::esperar_visto_bueno),
    omitible("escena", &Linea::escena),
    omitible("proyecto", &Linea::proyecto),
    omitible("clip", &Linea::clip),
    omitible("pista", &Linea::pista),
    omitible("alcance", &Linea::alcance),
    omitible("medio", &Linea::medio),
    omitible("archivo", &Linea::archivo),
    omitible("captura", &Linea::captura),
    omitible("adjuntos", &Linea::adjuntos),
    omitible("enlaces", &Linea::enlaces),
    omitible("version", &Linea::version),
    omitible("estado", &Linea::estado),
    omitible("detalle", &Linea::detalle),
    omitible("por", &Linea::por)))
// clang-format on

std::optional<Version> Version::de_archivo(const Ruta& proyecto, double duracion) {
    // Both the stamp and the content are needed; if either fails there is no version at all, not a
    // partly filled one.
    const auto sello = plataforma::sello(proyecto);
    const auto bytes = plataforma::leer_bytes(proyecto);
    if (!sello || !bytes) return std::nullopt;
    // The date is cut from nanoseconds to milliseconds. JSON has no NaN or infinity, so such a
    // duration becomes 0. The hash covers the whole content and is padded to 16 hexadecimal
    // digits, so versions can be compared as text.
    return Version{.bytes = bytes->size(),
                   .modificado = base::texto_fecha_ms(sello->modificado_ns / 1'000'000),
                   .duracion = std::isfinite(duracion) ? duracion : 0,
                   .hash = fmt::format("{:016x}", base::Fnv1a().bytes(*bytes).valor())};
}

Linea Linea::del_editor(std::string tipo, std::string id) {
    return {.tipo = std::move(tipo),
            .id = id.empty() ? base::nuevo_id() : std::move(id),
            .en = base::fecha_hora_iso(),
            .por = std::string(autor_del_editor)};
}

void Linea::poner_texto(std::string nuevo) {
    // The links are taken before the move, which would leave `nuevo` without its text. They
    // replace the earlier list, so links added by other means must be merged in afterwards.
    enlaces = extraer_enlaces(nuevo);
    texto = std::move(nuevo);
}

Resultado<Linea> Linea::desde_json(std::string_view texto) {
    return json::leer<Linea>(texto);
}

std::string Linea::a_json() const {
    return json::a_texto(*this);
}

}  // namespace tovel::cola
