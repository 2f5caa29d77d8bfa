/*
 * Runs the voice commands and `normalizar` on a small real project, and judges them by what they
 * print, the files they leave and the project they save. The fixture writes a take and a project
 * that plays it. Tests then give the command relative paths, and reload the project with cargar()
 * to see what reached the disk. Several tests also save a project of their own between two
 * commands, so the order of saving, running and reloading is part of what they check. A transcript
 * exists only where a test makes one, with transcrita(), by writing the file or by running the
 * command.
 */
#include <algorithm>
#include <cmath>
#include <future>

#include <sys/stat.h>

#include "apoyo/medios.hpp"
#include "apoyo/whisper.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "e2e/terminal.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using proyecto::Proyecto;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The integrated loudness as the `ffmpeg` program measures it.
double sonoridad_de(const std::string& ruta) {
    // ebur128 writes its figures to standard error, and a running " I:" goes by before the one in
    // the final summary. Hence rfind: the last " I:" is that of the whole file. Split into words,
    // the text from there reads "I:", "-14.0", "LUFS", so word 1 is the number.
    const auto informe =
        bien(plataforma::ejecutar({"ffmpeg", {"-i", ruta, "-af", "ebur128", "-f", "null", "-"}}))
            .errores;
    return base::leer_real(
               base::palabras(std::string_view(informe).substr(informe.rfind(" I:")))[1])
        .value();
}

/// A project whose clip c1, at second 10, has a second of sound, a second of pause and another of
/// sound.
class Voz : public testing::Test {
protected:
    // A second is 96000 samples, 48000 for each of two channels, so clearing all but the first and
    // last 96000 of three seconds leaves the pause at 1–2 s. With the clip starting at 10, second
    // t of the take is heard at 10 + t, which is where the timeline figures in the tests come
    // from.
    Voz() {
        auto muestras = apoyo::seno(997, 3, 0.1f);
        std::fill(muestras.begin() + 96000, muestras.end() - 96000, 0);
        apoyo::crear_audio("p/toma.wav", muestras);
        auto p = Proyecto::nuevo("p");
        const auto medio = p.anadir_medio({.ruta = "toma.wav",
                                           .tipo = proyecto::TipoMedio::Audio,
                                           .duracion = 3,
                                           .tiene_audio = true});
        auto clip = proyecto::Clip::de_medio(medio, 0, 3);
        clip.inicio = 10;
        bien(p.anadir_clip("a1", clip));
        bien(p.guardar(ruta));
    }

    // Writes the transcript where the commands look for it, beside the take and under its full
    // name, but doesn't link it in the project. The words keep to the sound: two in the first
    // second, one in the third, none in the pause.
    void transcrita() {
        const proyecto::Transcripcion hecha{
            .palabras = {{0.1, 0.3, "Eh"}, {0.4, 0.9, "hola."}, {2.1, 2.9, "Adiós"}}};
        bien(hecha.guardar("p/toma.wav.transcripcion.json"));
    }

    // Reads the disk afresh at each call, so comparing two results compares what was saved and not
    // a copy that a test has edited in memory.
    Proyecto cargar() { return bien(Proyecto::cargar(ruta)); }

    // Set before the constructor's body runs, which already saves the project here.
    const std::string ruta = "p/p.tovel";
};

// The refusal names the copy that --forzar will really make, past those that are taken.
TEST_F(Voz, TheRefusalToTranscribeOverAnUnreadableTranscriptNamesTheCopyToBeMade) {
    // Valid JSON but no transcript, so it counts as unreadable. With «.ilegible» already taken,
    // the next free name is «.ilegible-2».
    apoyo::escribir("p/toma.wav.transcripcion.json", R"({"person":"own"})");
    apoyo::escribir("p/toma.wav.transcripcion.json.ilegible", "an older one");
    EXPECT_THAT(error({"voz", "transcribir", "--proyecto", ruta, "--clip", "c1"}),
                testing::MatchesRegex(".*antes se guarda el archivo como "
                                      "[^ ]*/toma\\.wav\\.transcripcion\\.json\\.ilegible-2\\."));
}

// Each case gives the settings, the loudness they must reach and the channels they must yield: the
// defaults, a preset with its own target, and a preset whose target is replaced by --lufs.
TEST_F(Voz, TheResultMeetsItsTargetByAnIndependentMeter) {
    const std::string toma = apoyo::en_fuentes("tests/voz/datos/ruidosa.wav");
    const std::tuple<Palabras, double, int> casos[] = {
        {{}, -14, 2},
        {{"--preset", "podcast", "--mono"}, -16, 1},
        {{"--preset", "raw", "--sin-ruido", "--float32", "--lufs=-11", "--graves-ganancia", "3"},
         -11,
         2},
    };
    // Taken by value, so that the words of the command can be put ahead of the options without
    // touching the constant table.
    for (auto [orden, objetivo, canales] : casos) {
        orden.insert(orden.begin(), {"voz", "procesar", toma, "--salida", "voz.wav"});
        const auto informe = en_json(orden)["informe"];
        EXPECT_NEAR(sonoridad_de("voz.wav"), objetivo, 0.3);

        // The peak is worked out again from the samples: the larger of the highest one and the
        // lowest with its sign changed, in dB. The limit of −1 dB is a sample of about 0.891, and
        // the report must agree to within 0.01 dB. Four seconds give 384000 samples in stereo and
        // 192000 in mono.
        const auto muestras = apoyo::muestras_de("voz.wav", 48000, canales);
        const auto [menor, mayor] = std::ranges::minmax(muestras);
        const double pico_db = 20 * std::log10(std::max(-menor, mayor));
        EXPECT_LE(pico_db, -1 + 1e-6);
        EXPECT_NEAR(informe["pico_db"].real().value(), pico_db, 0.01);
        EXPECT_EQ(muestras.size(), 4 * 48000 * canales);
        EXPECT_EQ(informe["canales"], canales);
    }
}

TEST_F(Voz, SettingsAreCheckedBeforeTheInput) {
    // no.wav doesn't exist, yet the complaint is about the ratio; the next command names no input
    // at all and is still told about its minimum. A check moved after the opening of the input
    // would change both messages.
    EXPECT_THAT(error({"voz", "procesar", "no.wav", "--compresor-ratio", "20"}),
                StartsWith("compresor_ratio = 20"));
    EXPECT_THAT(error({"voz", "silencios", "--minimo", "0.01"}), StartsWith("minimo = 0.01"));
    EXPECT_THAT(error({"voz", "silencios", "a.wav", "--proyecto", ruta, "--clip", "c1"}),
                HasSubstr("no las dos"));
    EXPECT_THAT(error({"voz", "procesar"}), StartsWith("Falta el audio"));
    EXPECT_THAT(error({"voz", "transcribir", "a.wav", "--idioma", "ES"}),
                StartsWith("idioma «ES»"));
    EXPECT_THAT(texto({"voz", "presets"}), HasSubstr("\nRaw (sin EQ)     graves +0 dB"));
    EXPECT_EQ(en_json({"voz", "presets"})[1]["parametros"]["formato"], "pcm16");
}

// Gathers the ways in which an output can land on something of value: the take through a link,
// another medium, a project in use or not, and transcripts found by their name or by the project's
// link.
TEST_F(Voz, AnOutputNeverDestroysTheProjectOrItsMedia) {
    transcrita();
    auto p = cargar();
    const auto musica = p.anadir_medio(
        {.ruta = apoyo::crear_tono("p/musica.wav"), .tipo = proyecto::TipoMedio::Audio});
    // This transcript's name has nothing to do with its medium's, so only the link kept in the
    // project tells that it belongs there.
    p.medios.at(musica).transcripcion = "otra.transcripcion.json";
    bien(p.guardar(ruta));
    apoyo::escribir("p/otra.transcripcion.json", R"({"palabras": []})");
    bien(Proyecto::nuevo("g").guardar("g.tovel"));
    std::filesystem::create_symlink("p/toma.wav", "enlace.wav");
    // The name a processed voice would take is here a link to the music, so writing through it
    // would overwrite another medium of the project.
    std::filesystem::create_symlink("musica.wav", "p/toma.voz.wav");
    const std::vector<Ruta> protegidos{ruta,
                                       "g.tovel",
                                       "p/toma.wav",
                                       "p/musica.wav",
                                       "p/toma.wav.transcripcion.json",
                                       "p/otra.transcripcion.json"};
    // The contents of all the protected files in one string, with a zero byte after each so that
    // the end of one can't pass for the start of the next.
    const auto todo = [&] {
        std::string bytes;
        for (const Ruta& archivo : protegidos) bytes += apoyo::leer(archivo) + '\0';
        return bytes;
    };
    const auto antes = todo();

    EXPECT_THAT(error({"voz", "procesar", "p/toma.wav", "--salida", "enlace.wav"}),
                HasSubstr("es el archivo de entrada: la salida lo pisaría"));
    EXPECT_THAT(error({"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--salida",
                       "p/toma.voz.wav"}),
                HasSubstr("la salida lo pisaría"));
    EXPECT_THAT(error({"voz", "procesar", "p/toma.wav", "--salida", "g.tovel"}),
                HasSubstr("es un archivo de proyecto: la salida lo pisaría"));
    // The last name spells a protected transcript with «..» and «.», so comparing the paths as
    // text would miss it. Both commands that write an output are held to the same list.
    for (const std::string salida :
         {"enlace.wav", "p/musica.wav", "p/p.tovel", "g.tovel", "p/toma.wav.transcripcion.json",
          "p/otra.transcripcion.json", "p/../p/./otra.transcripcion.json"}) {
        EXPECT_THAT(
            error({"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--salida", salida}),
            HasSubstr("la salida lo pisaría"))
            << salida;
        EXPECT_THAT(error({"voz", "subtitulos", ruta, "--srt", salida}),
                    HasSubstr("la salida lo pisaría"))
            << salida;
    }
    EXPECT_TRUE(todo() == antes);
}

// Nothing is processed for an output that could never be written.
TEST_F(Voz, AnOutputThatCannotBeWrittenIsRefusedBeforeTheWork) {
    // In order: no name, something that exists but isn't a regular file, a folder, and a path
    // whose parent is a file and so can hold nothing.
    for (const auto& [salida, dicho] : std::vector<std::pair<std::string, std::string>>{
             {"", "Falta el nombre del archivo de salida"},
             {"/dev/null", "/dev/null no es un archivo en el que se pueda escribir"},
             {"p", "p no es un archivo"},
             {"p/toma.wav/v.wav",
              "No se puede escribir en " + (apoyo::carpeta() / "p/toma.wav").string()},
         }) {
        const auto fin = correr({"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--salida",
                                 salida, "--sin-ruido"});
        EXPECT_EQ(fin.codigo, 1) << salida;
        EXPECT_THAT(fin.errores, HasSubstr(dicho)) << salida;
    }
}

// Follows one project through three runs. p keeps in memory the state after the first, with m2 in
// it, so saving p later brings back what the undo took away.
TEST_F(Voz, AProcessedClipPlaysTheNewFileAsOneUndoStep) {
    const auto antes = cargar();
    const Palabras procesar{"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--sin-ruido"};
    EXPECT_THAT(texto(procesar), EndsWith("sin reducción de ruido\nc1 usa ahora m2 (antes m1)"));
    auto p = cargar();
    EXPECT_EQ(p.medio_de(*p.clip("c1"))->ruta, "toma.voz.wav");
    texto({"deshacer", ruta});
    // Processing both adds a medium and changes the clip; a single undo has to take back the two.
    EXPECT_TRUE(cargar() == antes);

    // The voice that tovel made of the take, unchanged, is replaced by the next one, medium and
    // all; once changed, it stays and the next voice takes a name of its own.
    p.clip("c1")->contenido.medio()->medio = "m1";
    // The clip plays m1 again while m2 and its file remain, so the next run finds its own earlier
    // voice and reuses both the name and the id.
    bien(p.guardar(ruta));
    EXPECT_EQ(en_json(procesar)["medio"], "m2");
    EXPECT_FALSE(plataforma::existe("p/toma.voz-2.wav"));
    bien(p.guardar(ruta));
    // The added bytes make the file differ from what tovel wrote. The run that follows must leave
    // it as it is, and make m3 with the name «toma.voz-2.wav».
    const auto cambiada = apoyo::leer("p/toma.voz.wav") + "edited";
    apoyo::escribir("p/toma.voz.wav", cambiada);
    EXPECT_EQ(en_json(procesar)["medio"], "m3");
    EXPECT_EQ(cargar().medio("m3")->ruta, "toma.voz-2.wav");
    EXPECT_EQ(apoyo::leer("p/toma.voz.wav"), cambiada);
}

// Processing a file again replaces the voice that tovel made of it, and only that one.
TEST_F(Voz, ProcessingAFileAgainReplacesTheVoiceTovelMadeOfIt) {
    // Four runs in all: the second replaces the first voice, the third finds a foreign file in its
    // place and moves on to «-2», and the fourth replaces that «-2» instead of going on to «-3».
    const Palabras procesar{"voz", "procesar", "p/toma.wav", "--sin-ruido"};
    EXPECT_THAT(texto(procesar), HasSubstr("p/toma.voz.wav"));
    EXPECT_THAT(texto(procesar), HasSubstr("p/toma.voz.wav"));
    EXPECT_FALSE(plataforma::existe("p/toma.voz-2.wav"));
    // Made by tovel, then put back by someone else with the same name: not the file tovel made.
    const auto hecha = apoyo::leer("p/toma.voz.wav");
    std::filesystem::remove("p/toma.voz.wav");
    apoyo::escribir("p/toma.voz.wav", hecha.substr(0, hecha.size() - 2));
    EXPECT_THAT(texto(procesar), HasSubstr("p/toma.voz-2.wav"));
    EXPECT_THAT(texto(procesar), HasSubstr("p/toma.voz-2.wav"));
    EXPECT_FALSE(plataforma::existe("p/toma.voz-3.wav"));
}

TEST_F(Voz, AClipGivenAnotherFileWhileProcessingKeepsIt) {
    // Declared before the lock on purpose of order: a future from std::async waits for its thread
    // when destroyed. If the ASSERT below leaves early, the lock goes first and the command can
    // finish; the other way round, the test would wait for ever.
    std::future<std::string> mensaje;
    auto p = cargar();
    {
        // The lock stops the command between writing the voice and editing the project.
        const auto cerrojo = bien(proyecto::Cerrojo::tomar(ruta));
        mensaje = std::async(std::launch::async, [&] {
            return error({"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--sin-ruido"});
        });
        // Once the voice exists the command has already chosen m1 as its source, so the change of
        // medium made next comes in the middle of its work.
        ASSERT_TRUE(apoyo::esperar([] { return plataforma::existe("p/toma.voz.wav"); }));
        auto otra = *p.medio("m1");
        otra.ruta = "otra.wav";
        p.clip("c1")->contenido.medio()->medio = p.anadir_medio(otra);
        bien(p.guardar(ruta));
    }
    // The lock was released at the end of the block; asking for the message inside it would wait
    // on a command that is itself waiting. The project must then equal p, with neither the new
    // voice nor any other edit.
    EXPECT_THAT(mensaje.get(), HasSubstr("c1 cambió de archivo"));
    EXPECT_TRUE(cargar() == p);
}

TEST_F(Voz, SilencesAreListedInTheFileAndOnTheTimeline) {
    const Palabras orden{"voz", "silencios", "--proyecto", ruta, "--clip", "c1"};
    // The pause runs from 1 to 2 s, but what is listed leaves 0.19 s after the sound and 0.13 s
    // before the next. The 0.68 s that remain are shown as 0,7, and the clip's start adds 10 to
    // both ends.
    EXPECT_THAT(texto(orden),
                EndsWith("\n  0:01,190–0:01,870  0,7 s  en la línea: 0:11,190–0:11,870 (c1)"));
    EXPECT_NEAR(en_json(orden)["linea"][0]["t1"].real().value(), 11.87, 1e-6);
}

// Checks the numbering of the proposals, the choice among them, the cut and its undo, all on a
// take reshaped to agree with the words of transcrita().
TEST_F(Voz, CleanUpListsThenCutsWhatIsChosen) {
    // The first second is an «Eh» and a word, each between breaks of 0.1 s.
    auto muestras = apoyo::seno(997, 3, 0.1f);
    std::fill(muestras.begin() + 96000, muestras.end() - 96000, 0);
    // At 96000 samples a second, these clear 0–0.1 s and 0.3–0.4 s. The sound left between them,
    // 0.1–0.3 s, is where the transcript has its «Eh».
    std::fill_n(muestras.begin(), 9600, 0);
    std::fill_n(muestras.begin() + 28800, 9600, 0);
    apoyo::crear_audio("p/toma.wav", muestras);
    EXPECT_EQ(en_json({"voz", "limpiar", "--proyecto", ruta, "--sin-transcribir"})["avisos"]
                  .elementos()
                  .size(),
              1);
    transcrita();
    const auto antes = cargar();
    // Proposals are numbered from 1, so 3 is past the end of two.
    EXPECT_EQ(error({"voz", "limpiar", "--proyecto", ruta, "--solo", "3"}),
              "No hay una propuesta 3: hay 2");
    // A number given twice counts once. The project lasted 13 s, the clip's start plus its three
    // seconds, and without the 0.68 s of silence it lasts 12.32. The scissors mark what was
    // chosen; the filler is listed but stays.
    EXPECT_EQ(texto({"voz", "limpiar", "--proyecto", ruta, "--solo", "2,2", "--aplicar"}),
              "  1. Muletilla  0:10,050–0:10,351  «Eh» · Muletilla «eh»\n"
              "  2. ✂ Silencio   0:11,190–0:11,870  Silencio de 0,7 s (el ruido de fondo está en "
              "−120 dB)\n"
              "Se quitó 1 propuesta (0,7 s); el proyecto dura ahora 0:12,320");
    EXPECT_EQ(cargar().medio("m1")->transcripcion, "toma.wav.transcripcion.json");
    // The command also linked the transcript it found; one undo takes back that link together with
    // the cut.
    texto({"deshacer", ruta});
    EXPECT_TRUE(cargar() == antes);
}

// Each line is of one language: a proposal's kind and reason are Spanish in every language, and
// so are its times; what is translated is translated whole.
TEST_F(Voz, InEnglishEachLineOfTheCleanUpIsOfOneLanguage) {
    // Without a transcript there are no words, so no filler is proposed and the silence is number
    // 1. The decimal mark follows the language of its line: «0,7 s» above, 0.7 s in the English
    // total.
    EXPECT_THAT(base::lineas(texto(
                    {"--idioma", "en", "voz", "limpiar", "--proyecto", ruta, "--sin-transcribir"})),
                testing::ElementsAre("  1. Silencio   0:11,190–0:11,870  Silencio de 0,7 s (el "
                                     "ruido de fondo está en −120 dB)",
                                     StartsWith("toma.wav has no transcript"),
                                     "1 proposal (0.7 s). Remove it with --aplicar"));
}

// A media file's errors are whole Spanish sentences in every language; a command's own are
// translated whole.
TEST_F(Voz, AFileThatDoesNotOpenIsToldInOneLanguage) {
    const std::pair<Palabras, std::string> casos[] = {
        {{"--idioma", "en", "voz", "procesar", "nothere.wav"},
         "no se pudo abrir nothere.wav: no existe"},
        {{"--idioma", "en", "voz", "silencios", "nothere.wav"},
         "no se pudo abrir nothere.wav: no existe"},
        {{"--idioma", "en", "medio", ruta, "nothere.wav"},
         (apoyo::carpeta() / "nothere.wav").string() + " does not exist"},
    };
    // Word 3 of each command, the subcommand or the project, tells the cases apart when one fails.
    for (const auto& [orden, mensaje] : casos) EXPECT_EQ(error(orden), mensaje) << orden[3];
}

TEST_F(Voz, SubtitlesAreListedSavedAndPlaced) {
    EXPECT_THAT(error({"voz", "subtitulos", ruta}), StartsWith("No hay nada transcrito"));
    transcrita();
    auto p = cargar();
    // The same clip at the same time on a second track: its words are heard twice but must be
    // counted and written once. The id is emptied so that the copy isn't a second c1.
    auto eco = *p.clip("c1");
    eco.id.clear();
    p.pistas.push_back({.id = "a2", .tipo = proyecto::TipoPista::Audio});
    bien(p.anadir_clip("a2", eco));
    bien(p.guardar(ruta));

    // The words' times plus the clip's start of 10 give the file's times: 0.1 becomes
    // 00:00:10,100. The gap from 0.9 to 2.1 separates the words into two subtitles, which are also
    // the two clips on the new track.
    const auto hecho = en_json({"voz", "subtitulos", ruta, "--srt", "a.srt", "--insertar"});
    EXPECT_EQ(hecho["palabras"], 3);
    EXPECT_EQ(
        apoyo::leer("a.srt"),
        "1\n00:00:10,100 --> 00:00:10,900\nEh hola.\n\n2\n00:00:12,100 --> 00:00:12,900\nAdiós\n");
    EXPECT_EQ(cargar().pista(hecho["pista"].texto_o())->clips.size(), 2);
    EXPECT_THAT(error({"voz", "subtitulos", ruta, "--insertar", "--plantilla", "x"}),
                HasSubstr("subtitulo-contorno"));
}

TEST_F(Voz, ATranscriptIsMadeOnceAndLinked) {
    apoyo::poner_variable("TOVEL_MODELOS", "modelos");
    const auto modelo = apoyo::crear_modelo_whisper("modelos/ggml-base.bin", 147'951'465);
    const Palabras orden{"voz", "transcribir", "--proyecto", ruta, "--clip", "c1"};
    const auto primera = en_json(orden);
    EXPECT_EQ(primera["modelo"], "ggml-base");
    EXPECT_NE(primera["idioma"], "auto");
    EXPECT_THAT(primera["texto"].texto_o(), HasSubstr("voz"));
    EXPECT_EQ(cargar().medio("m1")->transcripcion, "toma.wav.transcripcion.json");

    // With the model gone nothing can be transcribed again, so an equal answer can only come from
    // the saved transcript.
    std::filesystem::remove(modelo);
    EXPECT_EQ(en_json(orden), primera);
}

TEST_F(Voz, ASavedTranscriptServesWithOnlyTheLineEndOnStandardError) {
    transcrita();
    const auto fin = correr({"voz", "transcribir", "p/toma.wav"});
    ASSERT_TRUE(fin.bien()) << fin.errores;
    EXPECT_THAT(fin.salida, HasSubstr("3 palabras"));
    EXPECT_EQ(fin.errores, "\n");
}

// A processed voice and a transcript hold what the take holds: made beside a private take, they
// are private too, whatever the umask.
TEST_F(Voz, WhatIsMadeBesideAPrivateTakeIsPrivateToo) {
    namespace fs = std::filesystem;
    // With this mask a new file would normally be readable by everyone (0644), so a result of 0600
    // has to come from the take's own permissions.
    umask(022);
    fs::permissions("p/toma.wav", fs::perms::owner_read | fs::perms::owner_write);
    apoyo::poner_variable("TOVEL_MODELOS", "modelos");
    apoyo::crear_modelo_whisper("modelos/ggml-base.bin", 147'951'465);
    texto({"voz", "transcribir", "--proyecto", ruta, "--clip", "c1"});
    texto({"voz", "procesar", "--proyecto", ruta, "--clip", "c1", "--sin-ruido"});
    for (const char* hecho : {"p/toma.voz.wav", "p/toma.wav.transcripcion.json"}) {
        EXPECT_EQ(bien(plataforma::metadatos(hecho)).permisos, 0600u) << hecho;
    }
}

TEST_F(Voz, NormalisingMeasuresWhatTheClipPlaysAndTellsWhatItReached) {
    // Saves the clip as the case needs it and returns the command to run on it. The volume isn't
    // reset, so the second case starts with the +6 dB that the first one left.
    const auto con_clip = [&](double entrada, float medios_db, const std::string& lufs) {
        auto p = cargar();
        proyecto::Clip& clip = *p.clip("c1");
        clip.duracion = 0.4;
        clip.contenido = proyecto::ContenidoMedio{"m1", entrada, 2};
        clip.eq.medios_db = medios_db;
        bien(p.guardar(ruta));
        return Palabras{"normalizar", ruta, "c1", "--lufs=" + lufs};
    };
    // The tone peaks at 0.1, which is −20 dB and reads as −20 LUFS in stereo; reaching −14 takes
    // +6.
    EXPECT_EQ(texto(con_clip(0, 0, "-14")),
              "c1: medía -20,0 LUFS; con el volumen en +6,0 dB queda en -14,0 LUFS");
    EXPECT_NEAR(cargar().clip("c1")->volumen_db, 6, 0.05);
    // The equaliser's −12 dB brings the tone to −32, so it is measured after the equaliser but
    // without the volume already set. Reaching −5 would take +27; the volume stops at +24, and the
    // message gives the −8 really reached.
    EXPECT_EQ(texto(con_clip(2, -12, "-5")),
              "c1: medía -32,0 LUFS; con el volumen en +24,0 dB queda en -8,0 LUFS");
    // Second 1.1 falls inside the pause, where there is no loudness to measure and so no gain to
    // work out.
    EXPECT_EQ(error(con_clip(1.1, 0, "-14")), "«c1» es silencio: no hay nada que normalizar");
}

}  // namespace
}  // namespace tovel::e2e
