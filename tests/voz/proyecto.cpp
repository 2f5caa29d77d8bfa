/*
 * Exercises the voice tools on small projects: choosing the clips that carry voice, carrying
 * proposed cuts over to an edited project, putting processed audio in place, and grouping timed
 * words into captions. Each test builds its own project, mostly through the helpers medio and
 * poner, so no state passes from one test to the next. Most caption tests hand words straight to
 * agrupar_tramos, while the last starts from a clip and a transcription supplied by a lambda. Two
 * time scales meet here: positions in a media file, and positions on the project's line, which a
 * clip's inicio shifts.
 */
#include "apoyo/apoyo.hpp"
#include "proyecto/edicion.hpp"
#include "voz/cortes.hpp"
#include "voz/procesar.hpp"
#include "voz/subtitulos.hpp"

namespace tovel::voz {
namespace {

namespace edicion = proyecto::edicion;
using apoyo::bien;
using proyecto::Clip;
using proyecto::Ids;
using proyecto::Medio;
using proyecto::Proyecto;
using proyecto::TipoMedio;
using proyecto::Tramo;
using proyecto::Transcripcion;
using testing::ElementsAre;
using testing::IsEmpty;

// Returns the id that clips use to refer to the medium. Video is marked as having audio too, which
// the tests that look for voice on v1 rely on.
std::string medio(Proyecto& p, const std::string& ruta, TipoMedio tipo, double duracion = 30) {
    return p.anadir_medio({.ruta = ruta, .tipo = tipo, .duracion = duracion, .tiene_audio = true});
}

// The clip plays its file from 0, so a file time t is heard on the line at inicio + t.
std::string poner(Proyecto& p, std::string_view pista, const std::string& id, double inicio,
                  double duracion = 10) {
    Clip clip = Clip::de_medio(id, 0, duracion);
    clip.inicio = inicio;
    return bien(p.anadir_clip(pista, clip));
}

/// The stretches of its file that a track plays.
std::vector<Tramo> suena(const Proyecto& p, std::string_view pista) {
    // The track must exist and hold only clips of media, since both pointers are followed
    // directly; a text clip has no entrada to read.
    std::vector<Tramo> tramos;
    for (const Clip& clip : p.pista(pista)->clips) {
        const double entrada = clip.contenido.medio()->entrada;
        tramos.push_back({entrada, entrada + clip.duracion});
    }
    return tramos;
}

TEST(Cortes, AudioTracksComeFirstUnlessMutedOrLocked) {
    auto p = Proyecto::nuevo("p");
    const auto video = poner(p, "v1", medio(p, "a.mp4", TipoMedio::Video), 0);
    const auto audio = poner(p, "a1", medio(p, "a.wav", TipoMedio::Audio), 0);
    // The video has sound as well, yet it is left out while an audio track can be heard.
    EXPECT_THAT(clips_con_voz(p), ElementsAre(audio));
    p.pista("a1")->silenciada = true;
    EXPECT_THAT(clips_con_voz(p), ElementsAre(video));
    // a1 is still muted here, so locking v1 leaves no track to take voice from.
    p.pista("v1")->bloqueada = true;
    EXPECT_THAT(clips_con_voz(p), IsEmpty());
}

TEST(Cortes, AreFoundAgainInAProjectThatWasEditedMeanwhile) {
    auto analizado = Proyecto::nuevo("p");
    const auto toma = medio(analizado, "a.wav", TipoMedio::Audio);
    const auto clip = poner(analizado, "a1", toma, 0);
    // A second clip of the same file, not passed to propuestas_en_linea below, so it must come
    // through uncut although it plays the same stretches.
    poner(analizado, "a1", toma, 50);
    const std::vector<Propuesta> propuestas{
        {.t0 = 1, .t1 = 2}, {.t0 = 4, .t1 = 5}, {.t0 = 7, .t1 = 8}, {.t0 = 20, .t1 = 21}};
    const auto colocadas = propuestas_en_linea(analizado, toma, propuestas, {clip});
    // The clip plays 0 to 10 of its file, so the proposal at 20 to 21 falls outside it and three
    // of length 1 remain.
    EXPECT_EQ(duracion_de(colocadas), 3);

    // The clip is moved, and its middle is cut out by hand.
    Proyecto ahora = analizado;
    // The order matters: once the clip starts at 10, removing 13 to 16 from the line takes out 3
    // to 6 of the file.
    ahora.clip(clip)->inicio = 10;
    bien(edicion::quitar_tramo(ahora, 13, 16));
    const auto cortes = bien(aplicar_propuestas(ahora, analizado, colocadas, {}, {}));
    // The proposal at 4 to 5 went with the cut made by hand. Those at 1 to 2 and 7 to 8 are still
    // played and are found by their place in the file, not by their old place on the line.
    EXPECT_EQ(cortes.propuestas, 2);
    EXPECT_EQ(cortes.quitado, 2);
    // The first clip is left with 0 to 3 and 6 to 10 after the cut by hand, and the two proposals
    // split each of those again. The last stretch is the untouched second clip.
    EXPECT_THAT(suena(ahora, "a1"),
                ElementsAre(Tramo{0, 1}, Tramo{2, 3}, Tramo{6, 7}, Tramo{8, 10}, Tramo{0, 10}));
}

TEST(PonerVoz, AVideoKeepsOneAudibleVoiceClipHoweverOftenItIsProcessed) {
    auto p = Proyecto::nuevo("p");
    const auto video = poner(p, "v1", medio(p, "a.mp4", TipoMedio::Video), 2);
    const auto musica = medio(p, "musica.wav", TipoMedio::Audio, 200);
    // The music starts together with the video, so a matching start alone must not make it pass
    // for the video's voice clip.
    const auto fondo = poner(p, "a1", musica, 2);
    p.clip(video)->volumen_db = -3;
    // Checks what must hold after every run: the voice clip plays the new file, starts with the
    // video, and the video itself is turned down to -96 so the voice is not heard twice.
    const auto procesar = [&](const std::string& ruta) {
        const auto id = medio(p, ruta, TipoMedio::Audio);
        const auto voz = bien(poner_voz_en_clip(p, video, id)).value();
        EXPECT_EQ(p.clip(voz.clip)->contenido.medio()->medio, id);
        EXPECT_EQ(p.clip(voz.clip)->inicio, 2);
        EXPECT_EQ(p.clip(video)->volumen_db, -96);
        return voz;
    };

    const auto primera = procesar("a.voz.wav");
    EXPECT_NE(primera.pista, "a1");
    EXPECT_EQ(procesar("a.voz.wav").clip, primera.clip);
    // A different processed file replaces the medium inside the existing voice clip instead of
    // adding another clip.
    EXPECT_EQ(procesar("otra.wav").clip, primera.clip);
    // The voice took over the -3 the video had before it was turned down. Later runs find the
    // video at -96 and must not copy that level.
    EXPECT_EQ(p.clip(primera.clip)->volumen_db, -3);

    // With the voice clip gone, the video's old level is no longer recorded anywhere, so the new
    // clip starts at 0 rather than at the video's -96.
    p.pista(primera.pista)->clips.clear();
    const auto nueva = procesar("a.voz.wav");
    EXPECT_EQ(p.clip(nueva.clip)->volumen_db, 0);
    EXPECT_EQ(p.clip(fondo)->contenido.medio()->medio, musica);
}

TEST(AplicarVoz, AClipThatWentOrPlaysAnotherFileIsLeftAsItIs) {
    auto p = Proyecto::nuevo("p");
    const auto toma = medio(p, "toma.wav", TipoMedio::Audio);
    const auto clip = poner(p, "a1", toma, 0);
    // A text clip plays no file, so it can never match the original medium.
    const auto rotulo = bien(p.anadir_clip("v1", Clip::de_texto("hola", 2)));
    const auto sondear = [] {
        return Resultado<Medio>(Medio{.ruta = "toma.voz.wav", .tipo = TipoMedio::Audio});
    };
    const auto sin_archivo = []() -> Resultado<Medio> { return fallo("no está"); };

    using enum FalloDeVoz::Motivo;
    // Each row breaks one condition: an unknown clip, a clip that plays another medium than the
    // one processed, a clip without a medium, and a result that cannot be probed.
    const struct {
        std::string clip, original;
        std::function<Resultado<Medio>()> sondear;
        FalloDeVoz::Motivo motivo;
    } casos[] = {
        {"c99", toma, sondear, ClipDesaparecido},
        {clip, "m99", sondear, ClipCambiado},
        {rotulo, toma, sondear, ClipCambiado},
        {clip, toma, sin_archivo, Otro},
    };
    for (const auto& [id, original, como, motivo] : casos) {
        // Working on a copy lets the comparison below show that a failure leaves the whole project
        // equal to what it was, with no stray medium added.
        Proyecto copia = p;
        const auto puesta = aplicar_voz(copia, "/p", id, original, como);
        ASSERT_FALSE(puesta) << id;
        EXPECT_EQ(puesta.error().motivo, motivo) << id;
        EXPECT_TRUE(copia == p) << id;
    }
    // The message from the probe reaches the caller unchanged.
    EXPECT_EQ(aplicar_voz(p, "/p", clip, toma, sin_archivo).error().texto(), "no está");

    const auto puesta = aplicar_voz(p, "/p", clip, toma, sondear);
    ASSERT_TRUE(puesta);
    // The voice of an audio clip replaces the medium in that same clip, so nothing is set apart.
    EXPECT_FALSE(puesta->aparte);
    EXPECT_EQ(p.clip(clip)->contenido.medio()->medio, puesta->medio);
    EXPECT_EQ(p.medio(puesta->medio)->ruta, "toma.voz.wav");
}

TEST(Subtitulos, EachLimitStartsACaptionLine) {
    const PalabraEnLinea palabras[] = {{"Fin…", "c1", 0, 0.2},  {"a", "c1", 0.2, 0.3},
                                       {"b", "c1", 0.3, 0.4},   {"tres", "c1", 0.4, 1},
                                       {"larga", "c1", 1, 3},   {"pausa", "c1", 3.7, 3.8},
                                       {"otro", "c2", 3.8, 3.9}};
    Ids textos;
    // The limits are 2 words, a length of 2.55 and a pause of 0.6. "Fin…" closes a sentence, "a b"
    // is full at two words, "tres larga" would run from 0.4 to 3, which is 2.6, "pausa" comes 0.7
    // after "larga", and "otro" belongs to another clip.
    for (const auto& linea : agrupar_tramos(palabras, 2, 2.55, 0.6)) {
        textos.push_back(fmt::format("{} {}", linea.texto, linea.hasta));
    }
    EXPECT_THAT(textos, ElementsAre("Fin… 0.2", "a b 0.4", "tres 1", "larga 3", "pausa 3.8",
                                    // held long enough to be read
                                    "otro 4"));
}

TEST(Subtitulos, ASentenceClosedWithinQuoteMarksEndsItsLine) {
    // The recogniser may write a sentence within quote marks, after its last mark.
    const PalabraEnLinea palabras[] = {
        {"\"¿Sí?\"", "c1", 0, 0.3}, {"«Claro.»", "c1", 0.3, 0.6}, {"Luego", "c1", 0.6, 0.9}};
    Ids textos;
    // The words touch and stay far below the limits of 5, so only the end of a sentence can split
    // them. The closing quote mark has to be looked past to find it.
    for (const auto& linea : agrupar_tramos(palabras, 5, 5, 0.6)) textos.push_back(linea.texto);
    EXPECT_THAT(textos, ElementsAre("\"¿Sí?\"", "«Claro.»", "Luego"));
}

TEST(Subtitulos, ALineSaidFasterThanItCanBeReadIsHeldWhereTheLinesBesideItLeaveRoom) {
    // A line needs at least 0.2 on screen and «¿eh?» is shorter in every row. Free time after it
    // is used first, then free time before it, then what the previous line can spare, then the
    // next. In the fourth row the previous line lasts exactly 0.2, so the line runs from 1.15 and
    // pushes the next start from 1.32 to 1.35.
    const struct {
        const char* nombre;
        std::vector<PalabraEnLinea> palabras;
        double desde, hasta;  // of the line «¿eh?»
    } casos[] = {
        {"into the quiet after it",
         {{"casa.", "c1", 0.5, 1}, {"¿eh?", "c1", 1.2, 1.3}, {"Luego", "c1", 2, 2.4}},
         1.2,
         1.4},
        {"before it, where the next line follows at once",
         {{"casa.", "c1", 0.5, 1}, {"¿eh?", "c1", 1.2, 1.3}, {"Luego", "c1", 1.3, 2.4}},
         1.1,
         1.3},
        {"with the time it lacks from the end of a longer line before it",
         {{"casa.", "c1", 0.5, 1.15}, {"¿eh?", "c1", 1.2, 1.3}, {"Luego", "c1", 1.32, 2.4}},
         1.12,
         1.32},
        {"and from the start of the line after it, where the one before has none to give",
         {{"casa.", "c1", 0.95, 1.15}, {"¿eh?", "c1", 1.2, 1.3}, {"Luego", "c1", 1.32, 2.4}},
         1.15,
         1.35},
        {"the last line", {{"casa.", "c1", 0.5, 1}, {"¿eh?", "c1", 1.2, 1.25}}, 1.2, 1.4},
    };
    for (const auto& [nombre, palabras, desde, hasta] : casos) {
        const auto lineas = agrupar_tramos(palabras, 6, 2.5, 0.6);
        // Each word stands alone on its line, as every word but the last ends a sentence; the
        // index 1 below relies on this.
        ASSERT_EQ(lineas.size(), palabras.size()) << nombre;
        EXPECT_NEAR(lineas[1].desde, desde, 1e-9) << nombre;
        EXPECT_NEAR(lineas[1].hasta, hasta, 1e-9) << nombre;
        EXPECT_DOUBLE_EQ(lineas[0].desde, palabras[0].desde) << nombre;
        // Time lent to a neighbour must neither make lines overlap nor push the lender under 0.2.
        // The small tolerance absorbs rounding.
        for (size_t i = 0; i < lineas.size(); ++i) {
            if (i + 1 < lineas.size()) {
                EXPECT_LE(lineas[i].hasta, lineas[i + 1].desde) << nombre;
            }
            EXPECT_GE(lineas[i].hasta - lineas[i].desde, 0.2 - 1e-9) << nombre;
        }
    }
}

TEST(Subtitulos, ALineTheLinesBesideItLeaveTooLittleTimeIsShownWithTheNearerOfThem) {
    // Here borrowing is not enough. In the first row the gap from 1.15 to 1.32 gives 0.17 and each
    // neighbour can spare 0.01, so 0.19 is the most available. The line then joins the next, which
    // is 0.02 away against 0.05 for the previous. In the last row "Bien." stays alone because
    // "Luego" lasts 0.4 and can lend it 0.1.
    const struct {
        const char* nombre;
        std::vector<PalabraEnLinea> palabras;
        std::vector<std::string> lineas;
    } casos[] = {
        {"the line after it, where each beside it has only a little to spare",
         {{"casa.", "c1", 0.94, 1.15}, {"¿eh?", "c1", 1.2, 1.3}, {"Luego", "c1", 1.32, 1.53}},
         {"casa.", "¿eh? Luego"}},
        {"the line before it, where that one is nearer",
         {{"casa.", "c1", 0.94, 1.15},
          {"¿eh?", "c1", 1.15, 1.25},
          {"Luego.", "c1", 1.31, 1.52},
          {"Vino", "c1", 1.52, 1.9}},
         {"casa. ¿eh?", "Luego.", "Vino"}},
        {"a run of short sentences, as many times as it takes",
         {{"Sí.", "c1", 0, 0.1},
          {"No.", "c1", 0.1, 0.2},
          {"Sí.", "c1", 0.2, 0.3},
          {"No.", "c1", 0.3, 0.4},
          {"Bien.", "c1", 0.4, 0.5},
          {"Luego", "c1", 0.5, 0.9}},
         {"Sí. No.", "Sí. No.", "Bien.", "Luego"}},
    };
    for (const auto& [nombre, palabras, esperadas] : casos) {
        const auto lineas = agrupar_tramos(palabras, 6, 2.5, 0.6);
        Ids textos;
        for (const auto& linea : lineas) textos.push_back(linea.texto);
        EXPECT_EQ(textos, esperadas) << nombre;
        for (size_t i = 0; i < lineas.size(); ++i) {
            EXPECT_GE(lineas[i].hasta - lineas[i].desde, 0.2 - 1e-9) << nombre << " " << i;
            if (i + 1 < lineas.size()) {
                EXPECT_LE(lineas[i].hasta, lineas[i + 1].desde) << nombre;
            }
        }
        EXPECT_DOUBLE_EQ(lineas.front().desde, palabras.front().desde) << nombre;
    }
}

TEST(Subtitulos, AWordThatStartsAndEndsAtOnceIsShown) {
    auto p = Proyecto::nuevo("p");
    const auto toma = medio(p, "a.wav", TipoMedio::Audio);
    p.medios.at(toma).transcripcion = "a.wav.transcripcion.json";
    poner(p, "a1", toma, 5);
    // Returns the same transcription whatever path is asked for. Its times are those of the file,
    // and three of its words have no length.
    const auto leer = [](const Ruta&) {
        return std::make_shared<const Transcripcion>(
            Transcripcion{.palabras = {{0.6, 0.6, "Welcome"},
                                       {0.6, 0.94, "back."},
                                       {1.2, 1.2, "Bye"},
                                       {1.2, 1.5, "now."},
                                       {1.5, 1.5, "Again."},
                                       {1.5, 1.8, "And"}}});
    };
    const auto subtitulos = subtitulos_de(p, "", {}, leer);
    EXPECT_EQ(subtitulos.palabras, 6);
    ASSERT_EQ(subtitulos.frases.size(), 4);
    EXPECT_EQ(subtitulos.frases[0].texto, "Welcome back.");
    // File time 0.6 plus the clip's start at 5: the word without length still sets where the
    // phrase begins.
    EXPECT_DOUBLE_EQ(subtitulos.frases[0].desde, 5.6);
    EXPECT_EQ(subtitulos.frases[1].texto, "Bye now.");
    // A phrase that ends on such a word does not reach over the next one: it takes the time it
    // needs to be read from the phrases beside it.
    EXPECT_DOUBLE_EQ(subtitulos.frases[2].hasta, subtitulos.frases[3].desde);
    // "Again." has no length and no quiet around it. The phrases beside it last 0.3 each and can
    // give 0.1 apiece, so it is shown from 6.4 to 6.6.
    EXPECT_NEAR(subtitulos.frases[2].hasta - subtitulos.frases[2].desde, 0.2, 1e-9);
    EXPECT_EQ(subtitulos.frases[3].texto, "And");
}

}  // namespace
}  // namespace tovel::voz
