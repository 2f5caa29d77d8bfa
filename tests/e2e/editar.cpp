#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::e2e {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Paso {
    std::string_view orden;
    std::string_view texto;
    std::string_view json;
};

/// Runs each step for its text, undoes it, and runs it again for its JSON.
void seguir(std::initializer_list<Paso> pasos) {
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.orden);
        const auto antes = cargar();
        EXPECT_EQ(texto(linea(paso.orden)), paso.texto);
        ASSERT_FALSE(cargar() == antes);
        texto(linea("deshacer p.tovel"));
        ASSERT_TRUE(cargar() == antes);
        EXPECT_EQ(json::a_texto(en_json(linea(paso.orden))), paso.json);
    }
}

TEST(Editar, NewProjects) {
    EXPECT_EQ(texto(linea("nuevo demo.tovel --ancho 1280 --alto 720 --fps 25")),
              "Proyecto creado: demo.tovel");
    auto esperado = proyecto::Proyecto::nuevo("demo");
    esperado.ajustes = {.ancho = 1280, .alto = 720, .fps = {25, 1}};
    EXPECT_TRUE(cargar("demo.tovel") == esperado);

    texto(linea("nuevo voz.tovel --solo-audio --nombre Charla"));
    EXPECT_TRUE(cargar("voz.tovel") == proyecto::Proyecto::nuevo_solo_audio("Charla"));

    EXPECT_THAT(error(linea("nuevo malo.tovel --ancho 1281")), HasSubstr("son pares"));
    EXPECT_THAT(error(linea("nuevo malo.tovel --fps 0")), HasSubstr("de 1 a 240"));
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("demo.tovel", "voz.tovel"));
}

TEST(Editar, PlacingClips) {
    crear_montaje();
    seguir({
        {"clip p.tovel m1 --desde 1:20", "Clip c3 en v1: 1:00,000–1:10,000",
         R"({"clip":"c3","fin":70.0,"inicio":60.0})"},
        {"clip p.tovel m3 --pista s1 --en 1,5 --desde 1", "Clip c4 en s1: 0:01,500–0:06,500",
         R"({"clip":"c4","fin":6.5,"inicio":1.5})"},
        {"texto p.tovel Hola --en 10 --tamano 80 --color #FF0000 --y=-0.25", "Texto c5 en s1",
         R"({"clip":"c5"})"},
        {"bucle p.tovel c4 --no", "c4: sin bucle",
         R"({"bucle":0.0,"clip":"c4","duracion":0.19999999999999996})"},
        {"bucle p.tovel c4", "c4: en bucle (cada 1,20 s)",
         R"({"bucle":1.2,"clip":"c4","duracion":0.19999999999999996})"},
        {"reemplazar p.tovel c3 m4", "c3 ahora usa m4: 1:00,000–1:10,000",
         R"({"clip":"c3","fin":70.0,"inicio":60.0,"medio":"m4"})"},
    });
    const auto clip = *cargar().clip("c5");
    EXPECT_EQ(clip.contenido.texto()->estilo,
              (proyecto::EstiloTexto{.tamano = 80, .color = "#FF0000"}));
    EXPECT_EQ(std::tuple(clip.inicio, clip.duracion, clip.transform.y), std::tuple(10, 3, -0.25f));
}

TEST(Editar, SpansReachTheWholeGroup) {
    crear_montaje();
    seguir({
        {"agrupar p.tovel c1 c2", "Grupo g1: c1, c2", R"({"clips":["c1","c2"],"grupo":"g1"})"},
        {"mover p.tovel c1 --en 0:05", "c1 → v1 en 0:05 (con su grupo: c2)",
         R"({"clip":"c1","clips":["c1","c2"],"pista":"v1"})"},
        {"recortar p.tovel c2 --inicio 10 --fin 50", "c2: 0:10,000–0:50,000",
         R"({"clip":"c2","fin":50.0,"inicio":10.0})"},
        {"dividir p.tovel c1 20", "c1 dividido; la segunda parte es c3 (con su grupo: c4)",
         R"({"clip":"c1","nuevo":"c3","nuevos":["c3","c4"]})"},
        {"quitar p.tovel c2 --cerrar-hueco", "c2 quitado (con su grupo: c1)",
         R"({"clip":"c2","clips":["c2","c1"]})"},
        {"quitar-tramo p.tovel 0 10", "Tramo 0:00,000–0:10,000 quitado; dura 0:30,000",
         R"({"duracion":30.0})"},
        {"desagrupar p.tovel c3", "Sueltos: c3, c4", R"({"clips":["c3","c4"]})"},
    });
}

TEST(Editar, SoundAndPictureReportWhatWasStored) {
    crear_montaje();
    seguir({
        {"volumen p.tovel c1 30", "c1: +24,0 dB", R"({"clip":"c1","db":24.0})"},
        {"fundido p.tovel c1 --salida 99", "c1: entra en 0,00 s, sale en 60,00 s",
         R"({"clip":"c1","fade_in":0.0,"fade_out":60.0})"},
        {"eq p.tovel c1 --graves -6 --agudos 3",
         "c1: graves -6,0 dB, medios +0,0 dB, agudos +3,0 dB",
         R"({"agudos_db":3.0,"clip":"c1","graves_db":-6.0,"medios_db":0.0})"},
        {"paneo p.tovel c1 -0.25", "c1: paneo 25 % a la izquierda",
         R"({"clip":"c1","paneo":-0.25})"},
        {"silenciar p.tovel c1", "c1: silenciado", R"({"clip":"c1","silenciado":true})"},
        {"silenciar p.tovel c1 --no", "c1: vuelve a sonar", R"({"clip":"c1","silenciado":false})"},
        {"desenfocar p.tovel c1 8", "c1: desenfoque 8 px", R"({"clip":"c1","desenfoque":8.0})"},
        {"recortar-bordes p.tovel c1 --abajo 25", "c1: recorte abajo 25,0 %",
         R"({"clip":"c1","recorte":{"abajo":0.25,"arriba":0.0,"derecha":0.0,"izquierda":0.0}})"},
        {"recortar-bordes p.tovel c1 --derecha 50", "c1: recorte der. 50,0 % · abajo 25,0 %",
         R"({"clip":"c1","recorte":{"abajo":0.25,"arriba":0.0,"derecha":0.5,"izquierda":0.0}})"},
        {"recortar-bordes p.tovel c1 --quitar", "c1: sin recorte",
         R"({"clip":"c1","recorte":{"abajo":0.0,"arriba":0.0,"derecha":0.0,"izquierda":0.0}})"},
    });
}

TEST(Editar, TracksCanvasAndMarkers) {
    texto(linea("nuevo p.tovel --solo-audio"));
    seguir({
        {"lienzo p.tovel VERTICAL --fps 25", "Ahora es un video de 1080×1920 a 25,00 fps.",
         R"({"alto":1920,"ancho":1080,"fps":25.0,"pistas":["v1","s1","a1"],"solo_audio":false})"},
        {"pista p.tovel Superposición", "Pista s2 creada", R"({"pista":"s2"})"},
        {"quitar-pista p.tovel s1", "Quité la pista s1", R"({"pista":"s1"})"},
        {"pista p.tovel a", "Pista a2 creada", R"({"pista":"a2"})"},
        {"quitar-pistas-vacias p.tovel", "Quité 1 pista vacía: a2", R"({"quitadas":["a2"]})"},
        {"marcador p.tovel --en 1:00 --fin 1:05 --nombre Fin --color ROJO",
         "Marcador mk1 en 1:00,000",
         R"({"marcador":{"color":"rojo","duracion":5.0,"id":"mk1","nombre":"Fin","t":60.0}})"},
        {"quitar-marcador p.tovel mk1", "Marcador mk1 quitado", R"({"quitado":"mk1"})"},
    });
    EXPECT_EQ(en_json(linea("lienzo p.tovel Audio"))["solo_audio"], true);
    EXPECT_TRUE(cargar().ajustes.solo_audio);
}

TEST(Editar, RenderSettingsChangeOnlyWhatIsGiven) {
    texto(linea("nuevo p.tovel --solo-audio"));
    EXPECT_EQ(json::a_texto(en_json(linea("ajustes-render p.tovel"))), R"({"render":null})");
    EXPECT_THAT(texto(linea("ajustes-render p.tovel --sin-hardware true")), HasSubstr("p.wav"));
    const auto puestos = texto(linea("ajustes-render p.tovel --formato .FLAC --nombre final"));
    EXPECT_EQ(cargar().render, (proyecto::AjustesRender{
                                   .formato = "flac", .nombre = "final", .sin_hardware = true}));
    EXPECT_EQ(texto(linea("ajustes-render p.tovel")), puestos);
    texto(linea("ajustes-render p.tovel --quitar --calidad mala"));
    EXPECT_FALSE(cargar().render);
}

TEST(Editar, BadInputIsOneLineAndTouchesNothing) {
    crear_montaje();
    const auto antes = apoyo::leer("p.tovel");
    const std::pair<const char*, const char*> casos[] = {
        {"mover p.tovel c1 --en nan", "tiempo «nan»: usa segundos"},
        {"recortar p.tovel c1 --inicio 5 --fin inf", "tiempo «inf»: usa segundos"},
        {"clip p.tovel m4 --duracion 1e999", "tiempo «1e999»: usa segundos"},
        {"medio p.tovel --duracion nan", "tiempo «NaN»: usa segundos"},
        {"medio p.tovel --duracion=-2", "tiempo «-2» negativo"},
        {"volumen p.tovel c1 nan", "db: «NaN» no es un número finito"},
        {"volumen p.tovel c1 1e39", "db: «inf» no es un número finito"},
        {"fundido p.tovel c1 --entrada inf", "--entrada: «inf»"},
        {"texto p.tovel x --en 0 --tamano nan", "--tamano: «NaN»"},
        {"texto p.tovel x --en 0 --y inf", "--y: «inf»"},
        {"eq p.tovel c1 --graves nan", "tienen que ser números"},
        {"paneo p.tovel c1 nan", "tienen que ser números"},
        {"desenfocar p.tovel c1 nan", "el desenfoque va de 0 a 200"},
        {"recortar-bordes p.tovel c1 --arriba nan", "el recorte va de 0 a 0,95"},
        {"clip p.tovel m4", "no se sabe cuánto dura"},
        {"clip p.tovel m1 --en 30", "se solaparía"},
        {"clip p.tovel nada.mp4 --desde x", "no existe /"},
        {"texto p.tovel x --en 0 --color red", "color «red»"},
        {"mover p.tovel c9 --en x", "no hay un clip «c9»"},
        {"recortar p.tovel c9", "indica --inicio"},
        {"eq p.tovel c1", "Falta --graves"},
        {"recortar-bordes p.tovel c1", "Di qué borde"},
        {"pista p.tovel Subtitulos", "tipo de pista «subtitulos»"},
        {"lienzo nada.tovel Ancho", "lienzo «ancho»"},
        {"lienzo p.tovel audio --fps 25", "quita --fps"},
        {"ajustes-render p.tovel --calidad mala", "mala"},
        {"marcador p.tovel --en 1 --color gris", "gris"},
        {"pista nada/p.tovel x", "nada/p.tovel: "},
        {"deshacer p.tovel", "no hay nada que deshacer"},
    };
    for (const auto& [orden, mensaje] : casos) {
        EXPECT_THAT(base::lineas(error(linea(orden))), ElementsAre(HasSubstr(mensaje))) << orden;
    }
    EXPECT_EQ(apoyo::leer("p.tovel"), antes);
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("p.tovel"));
    EXPECT_FALSE(plataforma::existe(apoyo::carpeta_datos()));
}

TEST(Editar, NumbersThatNoProjectCanUseAreRefusedAndTouchNothing) {
    crear_montaje();
    const auto antes = apoyo::leer("p.tovel");
    const std::pair<const char*, const char*> casos[] = {
        {"texto p.tovel x --en 1e308", "inicio 1e+308: va de -86400 a 86400"},
        {"texto p.tovel x --en 1e26", "inicio 1e+26: va de -86400 a 86400"},
        {"texto p.tovel x --en 0 --tamano=-5", "tamaño del texto -5: va de 1 a 4096"},
        {"texto p.tovel x --en 0 --tamano 0", "tamaño del texto 0: va de 1 a 4096"},
        {"texto p.tovel x --en 0 --tamano 1e30", "tamaño del texto 1e+30: va de 1 a 4096"},
        {"texto p.tovel x --en 0 --y=-1e30", "y -1e+30: va de -100 a 100"},
        {"mover p.tovel c1 --en 1e26", "inicio 1e+26"},
        {"marcador p.tovel --en 100000", "tiempo 100000 inválido"},
    };
    for (const auto& [orden, mensaje] : casos) {
        EXPECT_THAT(base::lineas(error(linea(orden))), ElementsAre(HasSubstr(mensaje))) << orden;
    }
    EXPECT_EQ(apoyo::leer("p.tovel"), antes);
}

}  // namespace
}  // namespace tovel::e2e
