// usa: catalogo

#include "catalogo/catalogo.hpp"

#include "catalogo/recursos_plantillas.hpp"
#include "medir.hpp"

// Writes 200 copies of a built-in template into a project folder, each with its own number as id
// and folder name, then times loading the catalogue from disk in milliseconds and asking the cache
// for it in microseconds.
int main() {
    using namespace tovel;
    const apoyo::Entorno entorno;
    const std::string_view modelo = catalogo::recursos_plantillas().front().datos;
    for (int i = 0; i < 200; ++i) {
        auto plantilla = json::leer(modelo).value();
        plantilla.poner("id", std::to_string(i));
        apoyo::escribir(fmt::format("p/plantillas/{}/plantilla.json", i), json::a_texto(plantilla));
    }

    medir::dato("catalogue: load with 200 templates of the project's own",
                1e3 * medir::segundos(5, [] { catalogo::cargar_sin_cache("p"); }), "ms");
    medir::dato("catalogue: the same from the cache, as every frame asks",
                1e6 * medir::segundos(100, [] { catalogo::cargar_catalogo("p"); }), "us");
}
