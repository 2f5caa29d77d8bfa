/*
 * Plays presses, drags, keys and drops on the bench from `mesa.hpp` and checks the project, the
 * selection, the playhead and the notices. Each helper runs at least one frame, so an expectation
 * between `pulsar` and `soltar` sees the gesture half done: a move is then read from
 * `linea.ensayo()`, while `p` still holds the old state. Input such as a held modifier stays on
 * `e` until the test changes it.
 */
#include "mesa.hpp"

namespace tovel::linea {
namespace {

using Gestos = Mesa;

TEST_F(Gestos, TheRulerSnapsUnlessAltIsHeld) {
    // Clip c2 ends at 8, which is 0.2 s or 8 points from the pointer, near enough to snap.
    pulsar(en_regla(8.2));
    EXPECT_EQ(e.cursor, 8);
    EXPECT_EQ(linea.senales().ajuste, 8);
    e.modificadores.alt = true;
    llevar(en("a1", 8.2));
    soltar();
    EXPECT_NEAR(e.cursor, 8.2, 1e-4);
    EXPECT_FALSE(linea.en_gesto());
}

TEST_F(Gestos, ClicksSelectGroupsAndMoveThePlayheadWhenStopped) {
    agrupar({"c1", "c4"});
    clic(en("v1", 2));
    EXPECT_EQ(seleccion, (Ids{"c1", "c4"}));
    EXPECT_EQ(e.cursor, 2);

    e.modificadores.mayus = true;
    clic(en("v1", 6));
    EXPECT_EQ(seleccion, (Ids{"c1", "c4", "c2"}));
    e.modificadores.alt = true;
    clic(en("a1", 2));
    EXPECT_EQ(seleccion, (Ids{"c1", "c2"}));

    e.modificadores = {};
    e.reproduciendo = true;
    // Pressing a clip that is already selected keeps the selection, as a drag may follow; the
    // release without one narrows it to c2. While playing, the playhead stays at 2.
    pulsar(en("v1", 6));
    EXPECT_EQ(seleccion.size(), 2U);
    soltar();
    EXPECT_EQ(seleccion, Ids{"c2"});
    EXPECT_EQ(e.cursor, 2);
}

TEST_F(Gestos, TheRubberBandSkipsLockedTracksAndPutsThePlayheadBack) {
    p.pista("a1")->bloqueada = true;
    e.cursor = 1;
    pulsar(en("s1", 6));
    EXPECT_EQ(e.cursor, 6);
    // The press put the playhead at 6, but as the press turns into a band it goes back to 1. The
    // band covers 6-13 from s1 down to a1, where the lock leaves c5 out.
    llevar(en("a1", 13));
    EXPECT_EQ(seleccion, (Ids{"c2", "c3"}));
    EXPECT_EQ(e.cursor, 1);

    llevar(d().pistas.lugar(ui::ancla::derecha) + Punto{100, 0});
    cuadro();
    // 100 * 8 * .02 is 16 points for a frame of .02 s, or 0.4 s at 40 points a second.
    EXPECT_NEAR(d().desplazamiento, 100 * 8 * .02 / 40, 1e-4);
}

TEST_F(Gestos, AMoveIsRehearsedOnACopyAndSnapsByItsNearerEnd) {
    p.marcadores.push_back({"mk1", 7.7});
    pulsar(en("v1", 6));
    // Moved by 3.9 s, c2 would lie at 7.9-11.9. Its start is 0.2 s from the marker and its end 0.1
    // s from c3, so the end wins and the clip goes to 8-12.
    llevar(en("v1", 9.9));
    EXPECT_EQ(sitio("c2"), "v1 4-8");
    EXPECT_EQ(linea.ensayo()->resultado->clip("c2")->inicio, 8);
    EXPECT_EQ(linea.senales().ajuste, 12);
    tecla(Accion::quitar);
    soltar();
    EXPECT_EQ(sitio("c2"), "v1 8-12");
    EXPECT_EQ(aviso(), "Mover clip");
}

TEST_F(Gestos, AMoveThatIsRefusedOrComesBackChangesNothing) {
    const Proyecto antes = p;
    pulsar(en("v1", 6));
    llevar(en("v1", 13));
    EXPECT_THAT(linea.ensayo()->rechazados, testing::ElementsAre(TramoDePista{"v1", 11, 15}));
    soltar();
    EXPECT_NE(error(), "");
    EXPECT_EQ(linea.aviso(), error());
    e.tiempo += 4;
    cuadro();
    EXPECT_FALSE(linea.aviso());

    e.modificadores.alt = true;
    pulsar(en("v1", 13.37));
    llevar(en("v1", 15));
    llevar(e.origen);
    soltar();
    EXPECT_EQ(aviso(), "");
    EXPECT_TRUE(p == antes);
}

TEST_F(Gestos, AGroupChangesTracksButAWiderSelectionOnlyMovesInTime) {
    agrupar({"c3", "c5"});
    arrastrar(en("v1", 15), en("s1", 16));
    EXPECT_EQ(sitio("c3") + ", " + sitio("c5"), "s1 13-21, a1 11-15");

    // Takes away c4 and c1, so that 0-4 on v1 is free for c2.
    p.pista("a1")->clips.erase(p.pista("a1")->clips.begin());
    p.pista("v1")->clips.erase(p.pista("v1")->clips.begin());
    seleccion = {"c2", "c3"};
    // The pointer goes back 14 s, but c2 starts at 4, so both clips go back just 4 s, and c3 stays
    // on s1.
    arrastrar(en("s1", 16), en("v1", 2));
    EXPECT_EQ(sitio("c2") + ", " + sitio("c3"), "v1 0-4, s1 9-17");
}

TEST_F(Gestos, AMoveTakesAlongTheClipsAsTheProjectAndTheSelectionAreInEachFrame) {
    seleccion = {"c4", "c5"};
    pulsar(en("a1", 1));
    llevar(en("a1", 2));
    EXPECT_EQ(linea.ensayo()->resultado->clip("c5")->inicio, 11);

    p.pista("a1")->clips.back().inicio = 16;  // As if another program had moved it.
    llevar(en("a1", 3));
    EXPECT_NEAR(linea.ensayo()->resultado->clip("c5")->inicio, 18, 1e-4);
    seleccion = {"c4"};
    // `cuadro` adds one to the revision, so this makes the next frame see the same number as the
    // last.
    --revision;  // Only the selection changes.
    llevar(en("a1", 4));
    EXPECT_EQ(linea.ensayo()->resultado->clip("c5")->inicio, 16);
    soltar();
    EXPECT_EQ(sitio("c4") + ", " + sitio("c5"), "a1 3-7, a1 16-20");
}

TEST_F(Gestos, NoDragTakesAClipOffALockedTrack) {
    const std::string a2 = proyecto::edicion::anadir_pista(p, TipoPista::Audio);
    const std::string a3 = proyecto::edicion::anadir_pista(p, TipoPista::Audio);
    poner(a2, "c6", 16, 2);
    agrupar({"c5", "c6"});
    p.pista("a1")->bloqueada = true;
    cuadro();
    const Proyecto antes = p;

    // The track a2 is open, but c6 has its partner c5 on the locked a1, so the whole drag is
    // refused.
    arrastrar(en(a2, 17), en(a3, 17));
    EXPECT_EQ(error(), "la pista «a1» está bloqueada");
    arrastrar(en("a1", 2), en(a3, 2));
    EXPECT_TRUE(p == antes);
}

TEST_F(Gestos, TrimsStopAtNeighboursAtTheSourceAndAtOneFrame) {
    const std::tuple<const char*, double, double, const char*, const char*> casos[] = {
        {"v1", 12.05, 2, "c3", "v1 11-20"},     // The file starts a second earlier.
        {"v1", 7.95, 19, "c2", "v1 4-12"},      // The next clip.
        {"a1", 13.95, 19, "c5", "a1 10-15"},    // The file ends.
        {"a1", 13.95, 1, "c5", "a1 10-10.04"},  // One frame is left.
        {"v1", 4.1, 1, "c2", "v1 4-8"}};        // The clip before.
    // With the list in reverse order, neighbours have to be found by their times and not by their
    // places in it.
    std::ranges::reverse(p.pista("v1")->clips);
    const Proyecto antes = p;
    // c3 reads its file from second 1, so it can grow 1 s to the left; c5 reads 1-5 of a 6 s file,
    // so it can grow 1 s to the right. One frame is 1/25 or 0.04 s.
    for (const auto& [pista, desde, hasta, clip, esperado] : casos) {
        p = antes;
        arrastrar(en(pista, desde), en(pista, hasta));
        EXPECT_EQ(sitio(clip), esperado);
        EXPECT_EQ(error(), "");
        EXPECT_EQ(e.cursor, 0);
    }
}

TEST_F(Gestos, FadesAndTransitionsAreDraggedByTheirHandles) {
    const Punto tirador = en("a1", 14) - Punto{3, 23};
    arrastrar(tirador, tirador - Punto{60, 0});
    EXPECT_NEAR(p.clip("c5")->fade_out, 1.5, 1e-4);

    p.clip("c2")->transicion = {"fundido", 1};
    // The transition covers 4-5, so its end is taken at 5. Dragged to 18, it stops at 4 s, as long
    // as c2 itself.
    arrastrar(en("v1", 5), en("v1", 18));
    EXPECT_EQ(p.clip("c2")->transicion->duracion, 4);
    EXPECT_EQ(transicion_elegida, "c2");
    tecla(Accion::quitar);
    EXPECT_FALSE(p.clip("c2")->transicion);
    EXPECT_FALSE(transicion_elegida);
}

TEST_F(Gestos, AClipRemovedFromOutsideEndsItsDragQuietly) {
    pulsar(en("v1", 6));
    llevar(en("v1", 7));
    apoyo::bien(proyecto::edicion::quitar_clip(p, "c2", false));
    soltar();
    EXPECT_EQ(error() + aviso(), "");
    EXPECT_FALSE(linea.en_gesto());
}

TEST_F(Gestos, ARubberBandThatAddsToTheSelectionDoesNotBringBackARemovedClip) {
    seleccion = {"c1"};
    e.modificadores.mayus = true;
    pulsar(en("s1", 13));
    apoyo::bien(proyecto::edicion::quitar_clip(p, "c1", false));
    llevar(en("v1", 14));
    EXPECT_EQ(seleccion, Ids{"c3"});
}

TEST_F(Gestos, TheRazorCutsTheGroupOrWithAltOneClip) {
    agrupar({"c1", "c4"});
    tecla(Accion::cuchilla);
    clic(en("v1", 3));
    EXPECT_EQ(sitio("c1") + ", " + sitio("c4"), "v1 0-3, a1 0-3");
    e.modificadores.alt = true;
    // The left part of the first cut kept the id c1, so this cuts 0-3 at 1 and leaves c4 as it is.
    clic(en("v1", 1));
    EXPECT_EQ(sitio("c1") + ", " + sitio("c4"), "v1 0-1, a1 0-3");
    EXPECT_EQ(seleccion, Ids{});
    e.escape = true;
    cuadro();
    EXPECT_FALSE(linea.cuchilla);
}

TEST_F(Gestos, AMediumLandsOnATrackOfItsKindOrWithAltReplacesAClip) {
    // The pointer is on s1, but sound goes to a1. It snaps from 4.1 to 4, and its 6 s just fill
    // the gap up to c5 at 10.
    traer(ArrastreMedio{"voz"}, en("s1", 4.1));
    ASSERT_EQ(seleccion.size(), 1U);
    EXPECT_EQ(sitio(seleccion[0]), "a1 4-10");

    p.medios["foto"] = {"foto.png", TipoMedio::Imagen};
    e.modificadores.alt = true;
    traer(ArrastreMedio{"foto"}, en("v1", 6));
    EXPECT_EQ(nombre_de_clip(p, *p.clip("c2")), "foto.png");
    EXPECT_EQ(seleccion, Ids{"c2"});

    p.pistas.pop_back();
    traer(ArrastreMedio{"voz"}, en("s1", 4), false);
    EXPECT_EQ(error(), "");
    traer(ArrastreMedio{"voz"}, en("s1", 4));
    EXPECT_EQ(error(), "no hay una pista donde poner el medio «voz»");
}

TEST_F(Gestos, AFileIsHandedToTheEditorOnlyWhereItFits) {
    const Proyecto antes = p;
    const ArrastreArchivo archivo{"/musica/a.wav", TipoMedio::Audio, 60, TrozoMedio{30, 2}};
    traer(archivo, en("a1", 11));
    EXPECT_FALSE(salida.colocar_archivo);
    EXPECT_NE(error(), "");
    // The 2 s range fits into the gap 4-10, which the file's whole 60 s would not.
    traer(archivo, en("a1", 5));
    EXPECT_EQ(std::get<AnadirMedio>(salida.colocar_archivo.value()).donde,
              (Colocacion{"a1", 5, archivo.rango}));
    EXPECT_TRUE(p == antes);
}

TEST_F(Gestos, CatalogueItemsFindTheirCutOrAFreeOverlayTrack) {
    traer(ArrastreTransicion{"fundido", .3}, en("v1", 3.5));
    EXPECT_THAT(salida.poner_transicion.value(),
                testing::FieldsAre("fundido", .3, "c2", true, "c1"));
    // The stinger gets its 1.5 s from the catalogue and not the .3 of the drag. No clip touches
    // the start of c3, so there is no partner.
    traer(ArrastreTransicion{"golpe", .3}, en("v1", 16));
    EXPECT_THAT(salida.poner_transicion.value(),
                testing::FieldsAre("golpe", 1.5, "c3", false, std::nullopt));
    for (const Punto donde : {en("v1", 10), en("a1", 2), en("s1", 2)}) {
        traer(ArrastreTransicion{"fundido"}, donde);
        EXPECT_THAT(error(), testing::StartsWith("Suelta la transición"));
    }

    poner("s1", "c6", 6, 2);
    // The template lasts 3 s. At 2 it takes 2-5, clear of c6 at 6-8; at 4 it would take 4-7 and
    // overlap c6, so no track is named.
    traer(ArrastrePlantilla{"rotulo"}, en("a1", 2));
    EXPECT_EQ(salida.insertar_plantilla.value().pista, "s1");
    traer(ArrastrePlantilla{"rotulo"}, en("s1", 4));
    EXPECT_EQ(salida.insertar_plantilla.value().pista, std::nullopt);
}

}  // namespace
}  // namespace tovel::linea
