// The files beside a project: transcriptions, program states, activity marks and the render log.

#include <thread>

#include "muestras.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/estado.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::proyecto {
namespace {

TEST(Transcripcion, IsSavedReadAndChecked) {
    const Transcripcion hecha{.huella = Huella::de_archivo(apoyo::escribir("a.wav", "1234")),
                              .segmentos = {{0, 1.5, "Hola", 0, 2}},
                              .palabras = {{0, 1, " Hola", 0.1f}, {1, 1.5, "mundo ", 1}}};
    bien(hecha.guardar("t.json"));
    EXPECT_EQ(bien(Transcripcion::leer("t.json")), hecha);
    EXPECT_EQ(hecha.huella.value().bytes, 4u);
    // The outer blanks of each word are dropped and a single space goes between words.
    EXPECT_EQ(transcripcion::unir_palabras(hecha), "Hola mundo");

    // Only the start of each message is compared. The first row reads without error, so a file
    // with a recognised formato may leave out its version and its lists; the third is refused
    // because it has none of the expected fields.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"formato":"quendril-transcripcion"})", "(no error)"},
        {R"({"formato":"x"})", "t.json: no es una transcripción de tovel (formato «x»)"},
        {R"({"person":"own"})", "t.json no es una transcripción de tovel: no tiene ninguno"},
        {R"({"version":2})", "t.json: versión 2 de la transcripción; esta app entiende hasta la 1"},
        {R"({"palabras":[{"t0":0,"t1":1,"texto":""}]})", "t.json: missing field `confianza`"}};
    for (const auto& [bytes, error] : casos) {
        apoyo::escribir("t.json", bytes);
        EXPECT_THAT(error_de(Transcripcion::leer("t.json")), StartsWith(error));
    }
}

TEST(Transcripcion, IsTheNamedFileOrTheOneBesideTheMedia) {
    Proyecto p = con_medios();
    EXPECT_FALSE(p.ruta_transcripcion("p", "voz"));
    apoyo::escribir("p/voz.wav.transcripcion.json", "{}");
    EXPECT_EQ(p.ruta_transcripcion("p", "voz"), "p/voz.wav.transcripcion.json");
    // An unreadable file beside the media counts as no transcription. One named in the project is
    // reported instead: the optional then holds the error.
    EXPECT_FALSE(p.leer_transcripcion_medio("p", "voz"));
    // The named path is taken from the project's folder and returned without looking whether the
    // file exists.
    p.medios["voz"].transcripcion = "otra.json";
    EXPECT_EQ(p.ruta_transcripcion("p", "voz"), "p/otra.json");
    EXPECT_THAT(error_de(p.leer_transcripcion_medio("p", "voz").value()),
                StartsWith("p/otra.json: "));
}

TEST(Transcripcion, Srt) {
    // Times are clamped at zero and rounded to milliseconds before they are split, so 59.9996 s
    // becomes 60000 ms and carries into 00:01:00,000. Hours may take three digits: 360000 s is
    // 100:00:00,000.
    const Segmento segmentos[] = {{-2, 59.9996, "Hola"}, {3725.0004, 360'000, "Adiós"}};
    EXPECT_EQ(transcripcion::a_srt(segmentos),
              "1\n00:00:00,000 --> 00:01:00,000\nHola\n\n"
              "2\n01:02:05,000 --> 100:00:00,000\nAdiós\n");
}

/// The id of a process that has ended.
uint32_t pid_de_uno_que_acabo() {
    auto proceso = bien(plataforma::Proceso::lanzar({.programa = "true"}));
    const uint32_t pid = proceso.id();
    // On Unix an ended child keeps its process id until its parent waits for it, so without this
    // the id could still pass for a running program.
    proceso.esperar();
    return pid;
}

TEST(Estado, FreshStatesAreListedEditorFirstAndOldOnesDeleted) {
    const uint32_t vivo = plataforma::id_de_proceso();
    EstadoPrograma editor{"app", vivo, 0, "/p.tovel", EstadoEditor{1.5}, {{.tipo = "render"}}};
    bien(editor.escribir("."));
    const uint64_t ahora = editor.actualizado_ms;
    const auto dejar = [&](const char* nombre, EstadoPrograma estado) {
        apoyo::escribir(Ruta("estado") / nombre, json::a_texto(estado));
        return estado;
    };
    // A state is fresh for 15 s inclusive: a.json, exactly 15000 ms old, is listed and c.json, 1
    // ms older, is not. A date in the future counts as fresh too. Only past 24 h, as in d.json, is
    // the file deleted.
    const auto justo = dejar("a.json", {"agente", vivo, ahora - 15'000});
    const auto futuro = dejar("b.json", {"agente", 1, ahora + 1000});
    dejar("c.json", {"tovel", 1, ahora - 15'001});
    dejar("d.json", {"tovel", 1, ahora - 86'400'001});
    dejar("e.JSON", {"tovel", 1, ahora});
    apoyo::escribir("estado/roto.json", "{}");

    EXPECT_THAT(estado::leer_estados(".", ahora), ElementsAre(editor, futuro, justo));
    estado::borrar_viejos(".", ahora);
    EXPECT_THAT(apoyo::nombres_en("estado"),
                ElementsAre("a.json", "app-" + std::to_string(vivo) + ".json", "b.json", "c.json",
                            "e.JSON", "roto.json"));
}

TEST(Estado, TheJobsOfAKilledProgramEndAsInterrupted) {
    EstadoPrograma matado{.programa = "tovel",
                          .pid = pid_de_uno_que_acabo(),
                          .tareas = {{.tipo = "render",
                                      .proyecto = "/p.tovel",
                                      .salida = "/s.mp4",
                                      .fraccion = 0.59,
                                      .inicio_ms = base::ahora_ms() - 2000}}};
    // The state has just been stamped, so it is the ended process, not its age, that keeps it out
    // of the list.
    bien(matado.escribir("."));
    EXPECT_THAT(estado::leer_estados("."), IsEmpty());

    // The unfinished job becomes a line of the render log with the given detail, and the state
    // file is removed.
    estado::cerrar_de_idos(".", "se interrumpió");
    EXPECT_THAT(apoyo::nombres_en("estado"), ElementsAre("renders.jsonl"));
    const auto registro = renders::leer_de_proyecto(".", {}, 9);
    ASSERT_EQ(registro.size(), 1U);
    EXPECT_EQ(std::tie(registro[0].resultado, registro[0].detalle, registro[0].salida),
              std::tuple("error", "se interrumpió", "/s.mp4"));
    EXPECT_GE(registro[0].segundos, 2);
}

TEST(Actividad, AnEditRenewsACurrentMarkOrLeavesAShortOne) {
    constexpr uint64_t minuto = 60'000;
    auto manual = bien(actividad::marcar(".", "p.tovel", "editando", " cortes ", "yo"));
    EXPECT_EQ(manual.detalle, "cortes");
    // The clock is moved by hand. After 50 minutes the mark is still current, so the edit renews
    // its time and keeps the rest, and 60 minutes after that it is still listed. The path through
    // x/.. must lead to the same project.
    manual.actualizado_ms += 50 * minuto;
    actividad::marcar_edicion(".", apoyo::carpeta() / "x/../p.tovel", manual.actualizado_ms);
    EXPECT_THAT(actividad::leer_todas(".", manual.actualizado_ms + 60 * minuto),
                ElementsAre(manual));

    // At 61 minutes the manual mark has run out, so the edit leaves a new one without detail,
    // which lasts 3 minutes inclusive and is gone 1 ms later.
    const uint64_t tarde = manual.actualizado_ms + 61 * minuto;
    actividad::marcar_edicion(".", "p.tovel", tarde);
    EXPECT_THAT(actividad::leer_todas(".", tarde + 3 * minuto),
                ElementsAre(Actividad{manual.proyecto, "editando", {}, {}, tarde, true}));
    EXPECT_THAT(actividad::leer_todas(".", tarde + 3 * minuto + 1), IsEmpty());

    bien(actividad::marcar(".", "p.tovel", "libre"));
    EXPECT_THAT(actividad::leer_todas("."), IsEmpty());
    EXPECT_EQ(actividad::ruta_archivo("r", " "), "r/estado/actividad/cbf29ce484222325.json");
}

TEST(Renders, NoLineIsLostToOtherWritersOrToABadOne) {
    RenderHecho hecho{.tipo = "render", .proyecto = apoyo::carpeta() / "p.tovel"};
    hecho.fechar(951'782'400'000, 951'782'401'250);
    EXPECT_EQ(std::tie(hecho.fin, hecho.segundos), std::tuple("2000-02-29T00:00:01.250Z", 1.25));
    std::vector<std::jthread> hilos;
    for (int i = 0; i < 4; ++i) {
        hilos.emplace_back([&] {
            for (int vez = 0; vez < 10; ++vez) bien(renders::anotar(".", hecho));
        });
    }
    // Destroying the threads joins them, so their 40 lines are all written before the bad one.
    hilos.clear();
    bien(plataforma::anadir_linea("estado/renders.jsonl", "{\"tipo\":\"\xFF"));
    const RenderHecho suelto{.tipo = "render-audio"};
    bien(renders::anotar(".", suelto));

    // The newest comes first, and the broken line is skipped without using up the limit of 2.
    EXPECT_THAT(renders::leer_de_proyecto(".", {}, 2), ElementsAre(suelto, hecho));
    // The record without a project is filtered out, and the relative name matches the absolute
    // path that was stored.
    EXPECT_EQ(renders::leer_de_proyecto(".", "p.tovel", 99), std::vector(40, hecho));
    EXPECT_EQ(estado::formatear_fecha(-1), "1969-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace tovel::proyecto
