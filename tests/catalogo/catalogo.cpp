/*
 * Builds small trees of templates, transitions and fonts on disk, loads them, and checks which
 * source wins, what is reported as a problem and what stays cached. The settings file in the data
 * folder names the libraries, and a project file names the style in use. The loads go through
 * cargar_sin_cache, which sees files written just before, except in the cache test, where
 * olvidar_catalogo must come before a new template can be relied on to appear.
 */
#include "catalogo/catalogo.hpp"

#include "apoyo/apoyo.hpp"
#include "catalogo/carpetas.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::escribir;
using testing::ElementsAre;
using testing::StartsWith;

// The id inside the JSON is blank, so the template is known by the name of its folder. That leaves
// `nombre` free to tell which source a loaded template came from.
void poner_plantilla(const Ruta& raiz, std::string_view id, std::string_view nombre) {
    escribir(raiz / "plantillas" / id / "plantilla.json",
             fmt::format(R"({{"id": " ", "nombre": "{}", "categoria": "titulo", "elementos": []}})",
                         nombre));
}

TEST(Catalogo, LaterSourcesWin) {
    escribir(apoyo::carpeta_datos() / "config.json", R"({"bibliotecas": ["uno", 3, "dos"]})");
    escribir("dos/estilos/usado/estilo.json", R"({"formato": "tovel-estilo"})");
    escribir("dos/estilos/sin-usar/estilo.json", R"({"formato": "tovel-estilo"})");
    escribir("p/a.tovel", R"({"estilo": "usado"})");
    const std::vector<std::string> ids = {"titulo", "b", "c", "d"};
    const std::vector<std::string> raices = {"uno", "dos", "dos/estilos/usado", "p"};
    // Each root skips the ids before its own index, so ids[i] is last defined by raices[i].
    // "titulo" exists only in uno, while "d" exists in all four and must come from p.
    for (size_t raiz = 0; raiz < raices.size(); ++raiz) {
        for (size_t id = raiz; id < ids.size(); ++id)
            poner_plantilla(raices[raiz], ids[id], raices[raiz]);
        escribir(raices[raiz] + "/fuentes/f.TTF", "");
    }
    poner_plantilla("dos/estilos/sin-usar", "ajena", "Ajena");

    const CatalogoLocal local = cargar_sin_cache("p");
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(local.buscar_plantilla(ids[i])->nombre, raices[i]);
    EXPECT_EQ(local.buscar_plantilla("c")->origen,
              (OrigenCatalogo{TipoOrigen::CarpetaEstilo,
                              "dos/estilos/usado/plantillas/c/plantilla.json"}));
    // No project file names the style sin-usar, so its template stays out.
    EXPECT_FALSE(local.buscar_plantilla("ajena"));
    // Only the fonts of the style in use and of the project are listed, though uno and dos hold
    // one too. The extension is matched whatever its case.
    EXPECT_THAT(local.fuentes, ElementsAre("dos/estilos/usado/fuentes/f.TTF", "p/fuentes/f.TTF"));

    std::vector<std::string> titulos;
    for (const Plantilla& una : local.plantillas) {
        if (una.categoria == CategoriaPlantilla::Titulo) titulos.push_back(una.id);
    }
    // The templates written by this test follow those that come with the catalogue, and are sorted
    // by id.
    EXPECT_THAT(titulos,
                ElementsAre("elegante", "impacto", "marcador", "maquina-de-escribir", "neon", "ola",
                            "palabra-a-palabra", "letras-pop", "b", "c", "d", "titulo"));
}

TEST(Catalogo, WhatIsBrokenIsListedAndTheRestLoads) {
    escribir("p/plantillas/rota/plantilla.json", "{\n\"id\": 5}");
    // A folder without plantilla.json is not reported as a problem.
    escribir("p/plantillas/vacia/nota.txt", "");
    poner_plantilla("p", "sana", "Sana");
    escribir("p/transiciones/barrido_suave-2.WGSL", "cuerpo");
    escribir("p/transiciones/barrido_suave-2.json", "7");
    escribir("p/transiciones/.wgsl", "");
    escribir("p/transiciones/ausente/transicion.json", R"({"video": "v.webm"})");
    escribir("p/transiciones/blanco/transicion.json", R"({"video": " "})");

    const CatalogoLocal local = cargar_sin_cache("p");
    EXPECT_THAT(
        local.problemas,
        ElementsAre(
            "p/plantillas/rota/plantilla.json: invalid type: integer `5`, expected a string at "
            "line 2 column 7",
            StartsWith("p/transiciones/barrido_suave-2.json: invalid type: integer `7`"),
            "p/transiciones/ausente/transicion.json: no existe p/transiciones/ausente/v.webm",
            "p/transiciones/blanco/transicion.json: falta «video»"));
    EXPECT_TRUE(local.buscar_plantilla("sana"));
    // Of the project's transitions only barrido_suave-2 loads, and it comes last. Its unreadable
    // JSON is reported without losing the shader, and the name is that of the file with "_" and
    // "-" turned into spaces.
    ASSERT_EQ(local.transiciones.size(), 13U);
    EXPECT_EQ(local.transiciones.back().nombre, "barrido suave 2");
    EXPECT_EQ(local.transiciones.back().shader, "cuerpo");
}

TEST(Catalogo, AStingerReplacesAShaderInItsPlaceAndDropsUselessValues) {
    escribir("p/transiciones/cruzado.wgsl", "");
    escribir("p/transiciones/cruzado/v.webm", "");
    escribir("p/transiciones/cruzado/transicion.json",
             R"({"video": " v.webm ", "duracion": 0, "corte": -0.5, "miniatura": "no.png"})");
    // The stinger keeps the first place. A duration of 0 becomes 1.0, and the negative cut and the
    // thumbnail that does not exist are left out of the text.
    EXPECT_EQ(json::a_texto(cargar_sin_cache("p").transiciones.front()),
              R"({"id":"cruzado","nombre":"cruzado","duracion":1.0,)"
              R"("origen":{"tipo":"proyecto","ruta":"p/transiciones/cruzado/transicion.json"},)"
              R"("tipo":"stinger","stinger":{"video":"p/transiciones/cruzado/v.webm"}})");
}

TEST(Catalogo, TheCacheHoldsUntilItIsForgotten) {
    const Ruta proyecto = apoyo::carpeta() / "p";
    const auto antes = cargar_catalogo(proyecto);
    poner_plantilla(proyecto, "nueva", "Nueva");
    // Two loads in a row share one catalogue, unless the machine stalls for seconds between them.
    EXPECT_TRUE(apoyo::esperar(
        [&] { return cargar_catalogo(proyecto) == cargar_catalogo(proyecto / ""); }));
    olvidar_catalogo();
    EXPECT_TRUE(cargar_catalogo(proyecto)->buscar_plantilla("nueva"));
    // A catalogue already handed out does not change when the cache is dropped.
    EXPECT_FALSE(antes->buscar_plantilla("nueva"));
}

TEST(Carpetas, DefaultsAndEarlierNames) {
    EXPECT_THAT(carpetas_biblioteca(), ElementsAre(biblioteca_por_defecto()));
    escribir(apoyo::carpeta_datos() / "config.json", R"({"bibliotecas": []})");
    // An empty list means no libraries, so the default one is not put in its place.
    EXPECT_THAT(carpetas_biblioteca(), ElementsAre());

    apoyo::quitar_variable("TOVEL_DIR");
    const Ruta madre = biblioteca_por_defecto().parent_path();
    // The folders of earlier rounds stay on disk, so each name has to win over those before it.
    for (const char* nombre : {"lusmarit", "quendril", "tovel"}) {
        escribir(madre / nombre / "config.json", "{}");
        EXPECT_EQ(carpeta_datos(), madre / nombre);
    }
}

}  // namespace
}  // namespace tovel::catalogo
