#include "mesa.hpp"

namespace tovel::linea {
namespace {

using apoyo::bien;
using Pasos = Mesa;

TEST_F(Pasos, ASplitTakesTheSelectedClipsUnderThePlayheadOrElseAll) {
    e.cursor = 13;
    seleccion = {"c1", "c5"};
    tecla(Accion::dividir);
    EXPECT_EQ(sitio("c3") + ", " + sitio("c5"), "v1 12-20, a1 10-13");

    e.cursor = 2;
    seleccion = {"c3"};
    agrupar({"c1", "c4"});
    tecla(Accion::dividir);
    EXPECT_EQ(sitio("c1") + ", " + sitio("c4"), "v1 0-2, a1 0-2");

    e.cursor = 9;
    tecla(Accion::dividir);
    EXPECT_EQ(error(), "no hay ningún clip bajo el cursor");
}

TEST_F(Pasos, AnEdgeWithinRoundingOfThePlayheadDoesNotSpoilTheSplit) {
    e.cursor = 12.001;
    tecla(Accion::dividir);
    EXPECT_EQ(sitio("c3") + ", " + sitio("c5"), "v1 12-20, a1 10-12");
}

TEST_F(Pasos, AGroupWithAClipOnALockedTrackIsNeverSplit) {
    agrupar({"c1", "c4"});
    p.pista("a1")->bloqueada = true;
    poner("s1", "c6", 0, 4);
    e.cursor = 2;
    seleccion = {"c1"};
    tecla(Accion::dividir);
    EXPECT_EQ(error(), "la pista «a1» está bloqueada");

    seleccion.clear();
    tecla(Accion::dividir);
    EXPECT_EQ(sitio("c1") + ", " + sitio("c4") + ", " + sitio("c6"), "v1 0-4, a1 0-4, s1 0-2");
}

TEST_F(Pasos, RemovingTakesTheWholeGroupOrNothing) {
    agrupar({"c1", "c4"});
    seleccion = {"c1"};
    p.pista("a1")->bloqueada = true;
    tecla(Accion::quitar);
    EXPECT_EQ(sitio("c1"), "v1 0-4");
    EXPECT_EQ(seleccion, Ids{"c1"});

    p.pista("a1")->bloqueada = false;
    tecla(Accion::quitar_cerrar);
    EXPECT_EQ(sitio("c2") + ", " + sitio("c4") + ", " + sitio("c5"), "v1 0-4, gone, a1 6-10");
    tecla(Accion::quitar);
    EXPECT_EQ(error(), "no hay clips seleccionados");
}

TEST_F(Pasos, GroupingNeedsTwoClipsAndUngroupingAGroup) {
    seleccion = {"c1"};
    tecla(Accion::agrupar);
    EXPECT_EQ(error(), "para agrupar hay que elegir al menos dos clips");
    seleccion = {"c1", "c4"};
    tecla(Accion::agrupar);
    EXPECT_EQ(aviso(), "Grupo g1: 2 clips juntos");
    tecla(Accion::desagrupar);
    EXPECT_FALSE(p.clip("c4")->grupo);
    tecla(Accion::desagrupar);
    EXPECT_EQ(error(), "ningún clip elegido está en un grupo");
}

TEST_F(Pasos, ATransitionKeepsItsLengthUnlessTheNewOneIsAStinger) {
    const auto largo_tras = [&](const char* tipo) {
        linea.ediciones.poner_transicion("c2", tipo, &catalogo);
        return p.clip("c2")->transicion.value().duracion;
    };
    EXPECT_EQ(largo_tras("fundido"), .8);
    EXPECT_EQ(largo_tras("desconocida"), .8);
    EXPECT_EQ(largo_tras("golpe"), 1.5);
}

TEST_F(Pasos, MarkersAreAddedInTheNewestColourVisitedAndOpened) {
    p.marcadores = {{.id = "mk10", .t = 10, .color = "verde"},
                    {.id = "mk2", .t = 20, .color = "rojo"}};
    e.cursor = 10.01;
    tecla(Accion::marcador_anterior);
    EXPECT_EQ(aviso(), "No hay más marcadores en esa dirección");
    tecla(Accion::marcador_siguiente);
    EXPECT_EQ(e.cursor, 20);

    tecla(Accion::ir_al_inicio);
    tecla(Accion::marcador);
    EXPECT_EQ(p.marcadores[0].color, "verde");
    tecla(Accion::marcador);
    EXPECT_EQ(p.marcadores.size(), 3U);
    EXPECT_EQ(linea.marcador_abierto.value().original.id, "mk11");
}

TEST_F(Pasos, SavingAMarkerKeepsWhatChangedWhileItsWindowWasOpen) {
    const proyecto::Marcador original{"mk1", 3};
    proyecto::Marcador editado = original;
    editado.nombre = "Intro";
    p.marcadores = {{.id = "mk1", .t = 7, .nota = "del agente"}};
    linea.ediciones.guardar_marcador(original, editado);
    EXPECT_EQ(p.marcadores[0], (proyecto::Marcador{"mk1", 7, 0, "Intro", "del agente"}));

    p.marcadores.clear();
    linea.ediciones.guardar_marcador(original, editado);
    EXPECT_EQ(linea.terminar().noticias.error, "no hay un marcador «mk1»");
}

TEST(Medios, ANewClipsLengthDependsOnItsKind) {
    const std::tuple<proyecto::Medio, std::optional<TrozoMedio>, double> casos[] = {
        {{"a.png", TipoMedio::Imagen, 1}, TrozoMedio{1, 2}, 5},
        {{"a.GIF", TipoMedio::Video, 2}, {}, 5},
        {{"a.gif", TipoMedio::Video, 8}, {}, 8},
        {{"a.wav", TipoMedio::Audio}, {}, 5},
        {{"a.wav", TipoMedio::Audio, .05}, {}, .1},
        {{"a.wav", TipoMedio::Audio, 9}, TrozoMedio{1, .001}, 1.0 / 240}};
    for (const auto& [medio, trozo, largo] : casos)
        EXPECT_EQ(largo_de_medio(medio, trozo), largo) << medio.ruta;
}

TEST_F(Pasos, MediaGoToTheEndOfTheirTrackOrToTheFirstWithRoom) {
    EXPECT_EQ(sitio(bien(poner_medio(p, "voz", {.pista = "v1"}))), "a1 14-20");
    EXPECT_EQ(sitio(bien(anadir_trozo_de_medio(p, "video", -2, TrozoMedio{3, 2}))), "s1 0-2");
    EXPECT_EQ(sitio(bien(anadir_trozo_de_medio(p, "video", 1))), "v2 1-13");
    std::erase_if(p.pistas, [](const auto& pista) { return pista.es_audio(); });
    EXPECT_EQ(apoyo::error_de(poner_medio(p, "voz")), "no hay ninguna pista de audio");
}

TEST_F(Pasos, AClipWithoutANameIsCalledAfterWhatItShows) {
    EXPECT_EQ(nombre_de_clip(p, *p.clip("c1")), "toma.mp4");
    p.medios["video"].ruta = "C:\\videos\\toma 1.mp4";
    EXPECT_EQ(nombre_de_clip(p, *p.clip("c1")), "toma 1.mp4");
    EXPECT_EQ(nombre_de_clip(p, Clip::de_texto("Hola\r\nmundo", 1)), "Hola");
    EXPECT_EQ(nombre_de_clip(p, Clip::de_medio("m9", 0, 1)), "m9");
}

}  // namespace
}  // namespace tovel::linea
