/*
 * Maps a transition's JSON card to its record and writes catalogue transitions as JSON. The writer
 * puts the shared fields, a "tipo" and, for a stinger, a nested object into one object.
 */
#include "catalogo/transicion.hpp"

#include "base/json/esquema.hpp"

namespace tovel::catalogo {

// The optional members have no default here, so a card that gives no duration stays distinct from
// one that states 0.5.
JSON_DEFINIR(FichaTransicion,
             json::registro("Ficha", json::campo("nombre", &FichaTransicion::nombre),
                            json::campo("descripcion", &FichaTransicion::descripcion),
                            json::omitible("duracion", &FichaTransicion::duracion),
                            json::omitible("video", &FichaTransicion::video),
                            json::omitible("corte", &FichaTransicion::corte),
                            json::omitible("miniatura", &FichaTransicion::miniatura)))

void escribir_json(json::Escritor& escritor, const TransicionCatalogo& transicion) {
    using T = TransicionCatalogo;
    // Does not include the shader's source; only its compile error is printed.
    static constexpr auto comun = json::registro(
        "TransicionCatalogo", json::campo("id", &T::id), json::campo("nombre", &T::nombre),
        json::omitible("descripcion", &T::descripcion), json::campo("duracion", &T::duracion),
        json::campo("origen", &T::origen), json::omitible("error", &T::error));
    static constexpr auto video = json::registro("Stinger", json::campo("video", &Stinger::video),
                                                 json::omitible("corte", &Stinger::corte),
                                                 json::omitible("duracion", &Stinger::duracion),
                                                 json::omitible("miniatura", &Stinger::miniatura));

    escritor.objeto([&] {
        // Must come right before comun.escribir, whose fields share the object with "tipo" and
        // "stinger".
        escritor.incrustar();
        comun.escribir(escritor, transicion);
        escritor.clave("tipo");
        // Only the stinger is tested, so a transition that the engine draws by its id is printed
        // as "shader" too.
        escritor.texto(transicion.stinger ? "stinger" : "shader");
        // Leaves the lambda only; control goes back to escritor.objeto.
        if (!transicion.stinger) return;
        escritor.clave("stinger");
        video.escribir(escritor, *transicion.stinger);
    });
}

}  // namespace tovel::catalogo
