/*
 * Maps the JSON that a source answers with to pieces and their audio, tying English field names to
 * the members. Reading accepts a bare array or an object around it, and nulls in certain text and
 * list fields. A failure to read becomes a `Formato` error with the reader's own message.
 */
#include "fuentes/piezas.hpp"

#include "base/json/esquema.hpp"

namespace tovel::fuentes {
namespace {

/// Services write null for an empty text or list.
struct NuloEsVacio {
    template <class T>
    static bool leer(json::Lector& lector, T& valor) {
        // The null has to be consumed for the reader to go on to the next field. `valor` is not
        // touched, so a freshly made piece keeps its empty text or list.
        return lector.siguiente() == json::Clase::Nulo ? lector.saltar() : leer_json(lector, valor);
    }
    template <class T>
    static void escribir(json::Escritor& escritor, const T& valor) {
        // Writing is not altered: null is accepted when reading but not produced here.
        escribir_json(escritor, valor);
    }
};

// Exists only while reading, to give both shapes of the answer one type.
struct Lista {
    std::vector<Pieza> piezas;
};

bool leer_json(json::Lector& lector, Lista& lista) {
    static constexpr auto tabla = json::registro("Lista", json::campo("pieces", &Lista::piezas));
    // The next value's kind decides the shape: [{"id": "1"}] is read straight into `piezas`, while
    // {"pieces": [{"id": "1"}]} goes through the table.
    const bool sin_envolver = lector.siguiente() == json::Clase::Lista;
    return sin_envolver ? json::leer_json(lector, lista.piezas) : tabla.leer(lector, lista);
}

}  // namespace

using json::obligatorio;
using json::omitible;

// A null "name" leaves an empty text, which differs from a null status as a whole: that one is an
// optional of `Pieza`.
JSON_DEFINIR(EstadoPieza,
             json::registro("EstadoPieza",
                            omitible("name", &EstadoPieza::nombre).como<NuloEsVacio>()))

JSON_DEFINIR(Audio, json::registro("Audio", obligatorio("name", &Audio::nombre),
                                   omitible("size", &Audio::tamano),
                                   omitible("mimeType", &Audio::tipo_mime),
                                   obligatorio("url", &Audio::url)))

JSON_DEFINIR(Pieza,
             json::registro("Pieza", obligatorio("id", &Pieza::id),
                            omitible("title", &Pieza::titulo).como<NuloEsVacio>(),
                            omitible("type", &Pieza::tipo), omitible("status", &Pieza::estado),
                            omitible("priority", &Pieza::prioridad),
                            omitible("recordDate", &Pieza::fecha_grabacion),
                            omitible("script", &Pieza::guion).como<NuloEsVacio>(),
                            omitible("action", &Pieza::accion),
                            omitible("uploadUrl", &Pieza::url_subida),
                            omitible("audio", &Pieza::audio).como<NuloEsVacio>(),
                            omitible("panelUrl", &Pieza::url_panel)))

Intento<std::vector<Pieza>> leer_lista(std::string_view cuerpo) {
    auto lista = json::leer<Lista>(cuerpo);
    if (!lista) return fallar(ErrorFuentes::Formato, lista.error());
    return std::move(lista->piezas);
}

}  // namespace tovel::fuentes
