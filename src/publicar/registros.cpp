/*
 * Maps the publishing records to and from JSON through tables that pair a key with a field, and
 * adds a few small lookups on services, accounts and destinations. `Cliente` and `Visibilidad`
 * have their own reader and writer, because what goes to the file differs from what is in memory:
 * one loses its secret, the other passes through `VisibilidadEscrita`. Enumerations are written as
 * words matched by position, so a table and its enum must change together.
 */
#include "publicar/registros.hpp"

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"

namespace tovel::publicar {

using json::campo;
using json::obligatorio;
using json::omitible;

// The words follow the order of the enumerators: `EstadoRegistro::AMedias` is the second, so it is
// "a-medias". Inserting an enumerator without its word in the same place would shift the meaning
// of files already written.
JSON_DEFINIR(Servicio, json::enumeracion("youtube", "drive"))
JSON_DEFINIR(EstadoRegistro, json::enumeracion("pendiente", "a-medias", "hecha", "error"))
JSON_DEFINIR(Visibilidad::Tipo, json::enumeracion("privado", "no-listado", "publico", "programado"))

JSON_DEFINIR(Cuenta,
             json::registro("Cuenta", obligatorio("id", &Cuenta::id),
                            obligatorio("servicio", &Cuenta::servicio),
                            obligatorio("nombre", &Cuenta::nombre),
                            obligatorio("email", &Cuenta::email), omitible("foto", &Cuenta::foto),
                            omitible("canal", &Cuenta::canal), campo("alcances", &Cuenta::alcances),
                            obligatorio("conectada", &Cuenta::conectada)))

JSON_DEFINIR(DatosYouTube,
             json::registro("DatosYouTube", obligatorio("titulo", &DatosYouTube::titulo),
                            campo("descripcion", &DatosYouTube::descripcion),
                            campo("etiquetas", &DatosYouTube::etiquetas),
                            campo("categoria", &DatosYouTube::categoria),
                            campo("visibilidad", &DatosYouTube::visibilidad),
                            campo("para_ninos", &DatosYouTube::para_ninos),
                            omitible("idioma", &DatosYouTube::idioma),
                            omitible("miniatura", &DatosYouTube::miniatura),
                            omitible("lista", &DatosYouTube::lista),
                            omitible("subtitulos", &DatosYouTube::subtitulos)))

JSON_DEFINIR(DatosDrive, json::registro("DatosDrive", obligatorio("nombre", &DatosDrive::nombre),
                                        campo("carpeta", &DatosDrive::carpeta)))

JSON_DEFINIR(Destino, json::etiquetado("Destino", "servicio", "youtube", "drive"))

JSON_DEFINIR(
    Registro,
    json::registro(
        "Registro", obligatorio("id", &Registro::id), obligatorio("servicio", &Registro::servicio),
        obligatorio("cuenta", &Registro::cuenta), obligatorio("archivo", &Registro::archivo),
        obligatorio("bytes", &Registro::bytes), obligatorio("modificado", &Registro::modificado),
        omitible("proyecto", &Registro::proyecto), obligatorio("titulo", &Registro::titulo),
        obligatorio("destino", &Registro::destino), obligatorio("estado", &Registro::estado),
        campo("subido", &Registro::subido), omitible("enlace", &Registro::enlace),
        omitible("recurso", &Registro::recurso), obligatorio("creada", &Registro::creada),
        omitible("terminada", &Registro::terminada), omitible("detalle", &Registro::detalle)))

namespace {

// The secret is in the table so that reading accepts it; `escribir_json` is what keeps it out of
// the output.
constexpr auto tabla_de_cliente = json::registro("Cliente", obligatorio("id", &Cliente::id),
                                                 omitible("secreto", &Cliente::secreto));

/// In a file only a scheduled video has a date.
struct VisibilidadEscrita {
    Visibilidad::Tipo tipo{};
    // Optional, unlike `Visibilidad::fecha`, so that a missing key can be told from an empty text.
    std::optional<std::string> fecha;
};

constexpr auto tabla_de_visibilidad =
    json::registro("Visibilidad", obligatorio("tipo", &VisibilidadEscrita::tipo),
                   omitible("fecha", &VisibilidadEscrita::fecha).exigido_en_lista());

}  // namespace

bool leer_json(json::Lector& lector, Cliente& valor) {
    return tabla_de_cliente.leer(lector, valor);
}

// Writes a new `Cliente` that has just the id. Reading a file and writing it back therefore drops
// the secret it had.
void escribir_json(json::Escritor& escritor, const Cliente& valor) {
    tabla_de_cliente.escribir(escritor, Cliente{.id = valor.id});
}

bool leer_json(json::Lector& lector, Visibilidad& valor) {
    VisibilidadEscrita leida;
    if (!tabla_de_visibilidad.leer(lector, leida)) return false;
    // `valor` is filled before the check below, so a caller that gets false must not use it.
    valor = {leida.tipo, leida.fecha.value_or("")};
    // Both sides must agree. "programado" without a date compares false with true and fails;
    // "publico" with a date compares true with false and fails too.
    return leida.fecha.has_value() == (leida.tipo == Visibilidad::Tipo::Programado) ||
           lector.fallar("`fecha` goes with `programado`, and only with it");
}

void escribir_json(json::Escritor& escritor, const Visibilidad& valor) {
    VisibilidadEscrita escrita{valor.tipo};
    // A date left over from an earlier choice is dropped here when the type is another one;
    // otherwise `leer_json` would refuse the file.
    if (valor.tipo == Visibilidad::Tipo::Programado) escrita.fecha = valor.fecha;
    tabla_de_visibilidad.escribir(escritor, escrita);
}

std::string_view nombre_de(Servicio servicio) {
    return servicio == Servicio::YouTube ? "YouTube" : "Google Drive";
}

// The same words as in the JSON enumeration of `Servicio`, so the two must be kept equal.
std::string_view clave_de(Servicio servicio) {
    return servicio == Servicio::YouTube ? "youtube" : "drive";
}

// " YouTube " is trimmed and lowered to "youtube", which matches. It takes keys, not display
// names: "Google Drive" gives nothing.
std::optional<Servicio> servicio_desde_texto(std::string_view texto) {
    return json::caso_de<Servicio>(base::minusculas_ascii(base::recortar(texto)));
}

// Looks for that exact scope among those of the account; a list without it, even an empty one,
// gives false.
bool Cuenta::permite_listas_y_subtitulos() const {
    return base::contiene(alcances, alcance_completo);
}

// The reference points into the alternative held, so it lasts until the `Destino` is destroyed or
// assigned another value.
const std::string& Destino::titulo() const {
    if (const auto* video = std::get_if<DatosYouTube>(this)) return video->titulo;
    return std::get<DatosDrive>(*this).nombre;
}

std::string ahora_texto() {
    // The division drops the milliseconds: 1999 ms counts as second 1.
    return base::texto_fecha_utc(static_cast<int64_t>(base::ahora_ms() / 1000));
}

}  // namespace tovel::publicar
