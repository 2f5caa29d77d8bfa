// Edits that place and time clips.

#include "muestras.hpp"

namespace tovel::proyecto {
namespace {

using edicion::agrupar;
using edicion::anadir_clip_al_final;
using edicion::anadir_marcador;
using edicion::anadir_pista;
using edicion::desagrupar;
using edicion::dividir_clip;
using edicion::dividir_con_grupo;
using edicion::mover_clips;
using edicion::mover_con_grupo;
using edicion::normalizar_tramos;
using edicion::quitar_clip;
using edicion::quitar_clips;
using edicion::quitar_pista;
using edicion::quitar_pistas_vacias;
using edicion::quitar_tramo;
using edicion::quitar_tramos;
using edicion::recortar_fin;
using edicion::recortar_fin_con_grupo;
using edicion::recortar_inicio;
using edicion::recortar_inicio_con_grupo;

// Clip and group ids are numbered as they are created, so the ids written in these tests depend on
// the order of the calls before them.
class Tiempos : public testing::Test {
protected:
    /// c1 on v1 and c2 on a1, both 0 to 10 and grouped.
    void pareja() {
        poner(p, "v1", 0, 10);
        poner(p, "a1", 0, 10, "voz");
        bien(agrupar(p, {"c1", "c2"}));
    }

    Proyecto p = con_medios();
};

TEST_F(Tiempos, AddingChecksTheClipAndItsRoom) {
    poner(p, "v1", 2, 4);
    p.pista("s1")->bloqueada = true;
    Clip repetido = clip_en(8, 9);
    repetido.id = "c1";
    Clip sin_volumen = clip_en(8, 9);
    sin_volumen.volumen_db = infinito;
    // The last case overlaps c1 by 0.005 s and is refused; an overlap of 0.004 s is accepted
    // below. The refused clips use up no id, so the next one is c2.
    const std::tuple<const char*, Clip, const char*> casos[] = {
        {"v1", repetido, "ya hay un clip «c1»"},
        {"v1", clip_en(8, 9, "m9"), "no hay un medio «m9»"},
        {"v1", clip_en(8, 8.004), "el clip quedaría sin duración"},
        {"v1", clip_en(8, infinito), "el clip quedaría sin duración"},
        {"v1", sin_volumen, "los valores del clip tienen que ser números"},
        {"v9", clip_en(8, 9), "no hay una pista «v9»"},
        {"s1", clip_en(8, 9), "la pista «s1» está bloqueada"},
        {"v1", clip_en(0, 2.005), "se solaparía con «c1» (2.00–4.00 s) en la pista «v1»"}};
    for (const auto& [pista, clip, error] : casos) {
        EXPECT_EQ(error_de(p.anadir_clip(pista, clip)), error);
    }
    poner(p, "v1", 0, 2.004);
    // Placed at the end of the last clip, whatever its own start. Its 9 s exceed the 2.5 s of the
    // gif, so it loops with that period.
    EXPECT_EQ(p.clip(bien(anadir_clip_al_final(p, "v1", clip_en(0, 9, "gif"))))->bucle, 2.5);
    EXPECT_EQ(ver(p, "v1"), "c2 0-2.004, c1 2-4, c3 4-13");
}

TEST_F(Tiempos, TrimsStopAtTheEndsOfTheFile) {
    // At double speed the 60 s file fills 30 s, so the end can reach 40 but not 41. Moving the
    // start by 3 s skips 6 s of file, and from 13 to 40 the clip uses exactly the other 54.
    poner(p, "v1", 10, 20).contenido.medio()->velocidad = 2;
    EXPECT_EQ(error_de(recortar_fin(p, "c1", 41)),
              "el archivo se acaba: el clip puede durar hasta 30.00 s");
    EXPECT_EQ(error_de(recortar_inicio(p, "c1", 9.99)),
              "el archivo no tiene nada antes de ese punto");
    bien(recortar_inicio(p, "c1", 13));
    bien(recortar_fin(p, "c1", 40));
    EXPECT_EQ(ver(p, "v1"), "c1 13-40");
    EXPECT_EQ(p.clip("c1")->contenido.medio()->entrada, 6);
    // A looping clip is not held to the length of its file.
    p.clip("c1")->bucle = 60;
    bien(recortar_fin(p, "c1", 500));
}

TEST_F(Tiempos, ASplitKeepsEachFadeOnItsOwnSide) {
    Clip& clip = poner(p, "v1", 10, 20);
    clip.contenido = ContenidoMedio{"video", 1, 2};
    clip.fade_in = clip.fade_out = 1;
    clip.transicion = Transicion{"cruzado", 1};
    // A cut 0.003 s from an edge would leave a piece too short to be a clip.
    for (const double t : {10.003, 19.997, no_numero}) {
        EXPECT_EQ(error_de(dividir_clip(p, "c1", t)), "el corte tiene que caer dentro del clip");
    }
    const Clip& segundo = *p.clip(bien(dividir_clip(p, "c1", 15)));
    // Looked up after the cut, because inserting the second half may move the clips of the track.
    // The second half starts at 1 + 5 × 2 = 11 in the file.
    const Clip& primero = *p.clip("c1");
    EXPECT_EQ(ver(p, "v1"), "c1 10-15, c2 15-20");
    EXPECT_EQ(segundo.contenido.medio()->entrada, 11);
    EXPECT_TRUE(primero.fade_in == 1 && primero.fade_out == 0 && primero.transicion);
    EXPECT_TRUE(segundo.fade_in == 0 && segundo.fade_out == 1 && !segundo.transicion);
}

TEST_F(Tiempos, ClipsMoveTogetherOrNotAtAll) {
    poner(p, "v1", 0, 2);
    poner(p, "v1", 2, 4);
    poner(p, "s1", 0, 2);
    // c1 passes over the place c2 is leaving, so overlaps can only be judged once all the clips
    // have their new positions.
    bien(mover_clips(p, {{"c1", "v1", 1}, {"c2", "v1", 3}}));
    EXPECT_EQ(error_de(mover_clips(p, {{"c1", "v1", 9}, {"c3", "v1", 10}})),
              "«c3» y «c1» se solaparían en la pista «v1»");
    EXPECT_EQ(error_de(mover_clips(p, {{"c1", "a1", 0}})),
              "un clip de la pista «v1» no puede ir en «a1»");
    EXPECT_EQ(error_de(mover_clips(p, {{"c1", "v1", infinito}})),
              "el tiempo tiene que ser un número");
    EXPECT_EQ(ver(p, "v1"), "c1 1-3, c2 3-5");

    p.pista("s1")->bloqueada = true;
    // The last entry for a clip counts and a negative time becomes 0, so c3 lands at 0 and not at
    // 20. Its old track is locked, which does not hold it back.
    bien(mover_clips(p, {{"c3", "v1", 20}, {"c1", "v1", 7}, {"c3", "v1", -5}}));
    EXPECT_EQ(ver(p, "v1"), "c3 0-2, c2 3-5, c1 7-9");
    EXPECT_EQ(ver(p, "s1"), "");
}

TEST_F(Tiempos, GroupsAbsorbOneAnotherAndDissolveWhole) {
    pareja();
    poner(p, "s1", 0, 1);
    // c2 brings in the rest of its group, and as that is exactly g1 the id stays.
    EXPECT_EQ(bien(agrupar(p, {"c2"})), "g1");
    // Repeated ids count once.
    EXPECT_EQ(error_de(agrupar(p, {"c3", "c3"})), "para agrupar hacen falta al menos dos clips");
    EXPECT_EQ(error_de(desagrupar(p, "c3")), "el clip «c3» no está en un grupo");
    // Unknown ids are dropped, and a clip that is both named and in a named clip's group appears
    // once.
    EXPECT_THAT(p.ampliar_con_grupos({"c3", "x", "c2", "c1"}), ElementsAre("c3", "c2", "c1"));
    // Grouping c3 with c2 takes in c1 as well and leaves nothing under g1. The clips freed below
    // are listed in track order, not in the order they were grouped.
    EXPECT_EQ(bien(agrupar(p, {"c3", "c2"})), "g2");
    EXPECT_EQ(error_de(desagrupar(p, "g1")), "no hay un clip ni un grupo «g1»");
    EXPECT_THAT(bien(desagrupar(p, "c2")), ElementsAre("c1", "c3", "c2"));
    EXPECT_EQ(ver(p, "v1"), "c1 0-10");
}

TEST_F(Tiempos, AGroupTrimTakesTheAlignedClipsOrNone) {
    pareja();
    bien(recortar_fin(p, "c2", 10.01));
    bien(recortar_fin_con_grupo(p, "c1", 8));
    bien(recortar_fin(p, "c2", 8.02));
    // The ends are 0.02 s apart by now, too far to count as aligned, so c2 stays at 8.02.
    bien(recortar_fin_con_grupo(p, "c1", 7));
    p.pista("a1")->bloqueada = true;
    // Both starts are at 0, so c2 would have to be trimmed too; its lock refuses the whole trim
    // and c1 stays as it was.
    EXPECT_EQ(error_de(recortar_inicio_con_grupo(p, "c1", 1)), "la pista «a1» está bloqueada");
    EXPECT_EQ(ver(p, "v1"), "c1 0-7 g1");
    EXPECT_EQ(ver(p, "a1"), "c2 0-8.02 g1");
}

TEST_F(Tiempos, AGroupSplitMakesAGroupOfEachSide) {
    pareja();
    // The new halves come back with the one from the named clip first: c3 from c2, then c4 from
    // c1.
    EXPECT_THAT(bien(dividir_con_grupo(p, "c2", 6)), ElementsAre("c3", "c4"));
    bien(recortar_fin(p, "c2", 2));
    // c2 now ends at 2 and stays whole on the left with c1. c5 is alone on the right, and a single
    // clip keeps no group.
    bien(dividir_con_grupo(p, "c1", 4));
    bien(recortar_inicio(p, "c3", 9));
    // c3 starts after the cut, so it joins c6 in the new group without being split, and c4 is left
    // ungrouped.
    bien(dividir_con_grupo(p, "c4", 8));
    EXPECT_EQ(ver(p, "v1"), "c1 0-4 g1, c5 4-6, c4 6-8, c6 8-10 g3");
    EXPECT_EQ(ver(p, "a1"), "c2 0-2 g1, c3 9-10 g3");
}

TEST_F(Tiempos, AGroupKeepsItsLayoutWhenMovedAndLeavesTogether) {
    poner(p, "v1", 5, 6);
    poner(p, "a1", 2, 3, "voz");
    poner(p, "a1", 8, 9, "voz");
    bien(agrupar(p, {"c1", "c2"}));
    // Moving c1 from 5 to 1 would put c2 at −2, so the whole group shifts by only −2 and keeps its
    // spacing.
    EXPECT_THAT(bien(mover_con_grupo(p, "c1", "s1", 1)), ElementsAre("c1", "c2"));
    EXPECT_EQ(ver(p, "s1"), "c1 3-4 g1");
    EXPECT_EQ(ver(p, "a1"), "c2 0-1 g1, c3 8-9");
    bien(agrupar(p, {poner(p, "v1", 0, 1).id, "c1"}));
    // The group moves one track up, and c1 is already on the only overlay track.
    EXPECT_EQ(error_de(mover_con_grupo(p, "c4", "s1", 0)),
              "el grupo no cabe: «c1» se saldría de las pistas");
    p.pista("a1")->bloqueada = true;
    // The lock on a1 does not stop the removal of c2 or the closing of its 1 s gap, which brings
    // c3 from 8 to 7.
    EXPECT_EQ(bien(quitar_clips(p, "c1", true)).size(), 3u);
    EXPECT_EQ(ver(p, "a1"), "c3 7-8");
}

TEST_F(Tiempos, ACutClosesUpEveryUnlockedTrackAndLeavesMarkers) {
    poner(p, "v1", 5, 20);
    poner(p, "s1", 9.998, 15);
    poner(p, "a1", 12, 15, "voz");
    p.pista("a1")->bloqueada = true;
    bien(anadir_marcador(p, {.t = 30}));
    EXPECT_EQ(error_de(quitar_tramo(p, 1, 1.004)), "el tramo está vacío");
    EXPECT_EQ(error_de(quitar_tramo(p, 1, infinito)), "el tiempo tiene que ser un número");
    // The part of the s1 clip before the cut would last 0.002 s, so it is dropped. On v1 the rest
    // resumes at second 7 of the file, 12 − 5.
    bien(quitar_tramo(p, 10, 12));
    EXPECT_EQ(ver(p, "v1"), "c1 5-10, c5 10-18");
    EXPECT_EQ(p.clip("c5")->contenido.medio()->entrada, 7);
    EXPECT_EQ(ver(p, "s1"), "c6 10-13");
    EXPECT_EQ(ver(p, "a1"), "c3 12-15");
    EXPECT_EQ(p.marcadores[0].t, 30);

    // Times refer to the timeline before any of these cuts. The two that overlap become 16 to 18
    // and the last is too short, so 1 + 2 = 3 s go; cutting 0 to 1 first without adjusting the
    // rest would leave c5 ending at 16.
    EXPECT_EQ(bien(quitar_tramos(p, {{0, 1}, {16, 17}, {16.5, 18}, {3, 3.001}})), 3);
    EXPECT_EQ(ver(p, "v1"), "c1 4-9, c5 9-15");
}

TEST_F(Tiempos, TwoToleratedOverlapsDoNotAddUp) {
    poner(p, "v1", 0, 2.004);
    poner(p, "v1", 2, 4);
    poner(p, "v1", 3.996, 6);
    Proyecto cortado = p;
    // Closing the 2 s gap puts c3 at 1.996, where it would overlap c1 by 0.008 s, more than is
    // tolerated, so c1 is shortened to meet it. Cutting 2 to 4 must give the same project.
    bien(quitar_clip(p, "c2", true));
    bien(quitar_tramo(cortado, 2, 4));
    EXPECT_EQ(ver(p, "v1"), "c1 0-1.996, c3 1.996-4");
    EXPECT_EQ(cortado, p);
}

TEST_F(Tiempos, OneTrackOfEachKindAlwaysStays) {
    for (const auto tipo : {TipoPista::Video, TipoPista::Superposicion, TipoPista::Superposicion}) {
        anadir_pista(p, tipo);
    }
    EXPECT_THAT(pistas_de(p), ElementsAre("v1", "v2", "s1", "s2", "s3", "a1"));
    poner(p, "s2", 0, 1);
    p.pista("s3")->bloqueada = true;
    EXPECT_EQ(error_de(quitar_pista(p, "s2")), "la pista «s2» tiene un clip: quítalo antes");
    EXPECT_EQ(error_de(quitar_pista(p, "s3")), "la pista «s3» está bloqueada");
    EXPECT_EQ(error_de(quitar_pista(p, "a1")), "«a1» es la única pista de su tipo");
    // s2 stays for its clip and s3 for its lock; v1 and a1 stay because removing them would leave
    // no track of their kind.
    EXPECT_THAT(quitar_pistas_vacias(p), ElementsAre("v2", "s1"));
    EXPECT_THAT(pistas_de(p), ElementsAre("v1", "s2", "s3", "a1"));
}

TEST(Tramos, AreCleanedAndMerged) {
    // Spans are sorted, cut off at 0 and joined when they touch, as 1–2 and 2–2.5 do. Those that
    // are empty, wholly negative or not a number disappear.
    EXPECT_THAT(
        normalizar_tramos({{3, 4}, {1, 2}, {2, 2.5}, {-1, 0.5}, {5, no_numero}, {6, 6}, {-9, -8}}),
        ElementsAre(Tramo{0, 0.5}, Tramo{1, 2.5}, Tramo{3, 4}));
}

}  // namespace
}  // namespace tovel::proyecto
