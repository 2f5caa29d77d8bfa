/*
 * Checks how a project gets from bytes to a model and back, how its file is locked and saved, and
 * how ids, media and paths are worked out. Loading applies wide limits, which refuse what the
 * program could not hold, while validation applies narrower ones to a loaded project and names
 * what is out of range. Many tests build JSON through small helpers and compare whole messages or
 * their beginnings, so the wording of errors is part of what is checked.
 */
#include "proyecto/archivo.hpp"

#include <thread>

#include "i18n/i18n.hpp"
#include "muestras.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::proyecto {
namespace {

namespace fs = std::filesystem;

// Parses the bytes and writes the result as text, which shows what loading kept, filled in or
// dropped. "p" stands in for the path that error messages begin with.
std::string reescrito(std::string_view bytes) {
    return json::a_texto(bien(de_bytes(bytes, "p")));
}

// The clip is pasted in as it is, so it may be an object, a positional array or something
// malformed. Doubled braces are how fmt writes a single one.
std::string con_clip(std::string_view clip) {
    return fmt::format(R"({{"pistas":[{{"id":"v1","tipo":"video","clips":[{}]}}]}})", clip);
}

TEST(Archivo, EveryFieldSurvivesByteForByte) {
    const Ruta muestra = apoyo::en_fuentes("fuzz/casos/proyecto/de-todo.tovel");
    const auto [proyecto, bytes] = bien(cargar_con_bytes(muestra));
    // Saving returns the bytes it wrote, so they can be compared with those loaded; the next line
    // compares the files themselves.
    EXPECT_EQ(bien(guardar_con_bytes(proyecto, "copia.tovel")), bytes);
    EXPECT_EQ(apoyo::leer("copia.tovel"), apoyo::leer(muestra));
}

TEST(Archivo, LooseFormsAreWrittenBackPlain) {
    // The null render disappears, absent settings get their defaults, and the unknown key z is
    // kept with the later of its two values.
    EXPECT_EQ(reescrito(R"( {"render":null,"z":1,"z":2} )"),
              R"({"formato":"tovel-proyecto","version":1,"nombre":"","ajustes":{"ancho":1920,)"
              R"("alto":1080,"fps":{"num":30,"den":1},"frecuencia":48000},"medios":{},)"
              R"("pistas":[],"z":2})");
    const std::string llano = con_clip(
        R"({"id":"c","inicio":5.0,"duracion":1.0,"contenido":{"tipo":"color","color":"x"}})");
    // The first form gives the fields by position. The second has whole numbers for decimals, the
    // type of the content after its fields, nulls, a negative zero, an empty eq and the unknown
    // key "otra"; none of these leaves a trace in what is written.
    for (const char* clip :
         {R"(["c",5,1,["color","x"]])",
          R"({"id":"c","inicio":5,"duracion":1,"contenido":{"color":"x","texto":1,"tipo":"color"},)"
          R"("grupo":null,"transform":{"x":-0.0,"ajuste":{"encajar":null}},"eq":{},"otra":[]})"}) {
        EXPECT_EQ(reescrito(con_clip(clip)), reescrito(llano));
    }
}

TEST(Archivo, BadFilesNameThePathAndTheFault) {
    // The order of the checks shows in the cases: with both a foreign format and version 2, the
    // format is what gets reported. Names of variants are matched by case, so "Medio" is unknown.
    // The last case pins only the path in front of the message.
    const std::pair<std::string, std::string> casos[] = {
        {"", "p: EOF"},
        {"{} x", "p: trailing characters at line 1 column 4"},
        {"[]", "p: invalid type: sequence, expected struct Proyecto"},
        {"{\"nombre\":\"\xFF\"}", "p: stream did not contain valid UTF-8"},
        {R"({"formato":"Tovel-proyecto","version":2})",
         "p: no es un proyecto de tovel (formato «Tovel-proyecto»)"},
        {R"({"formato":"lusmarit-proyecto","version":2})",
         "p: versión 2 del formato; esta app entiende hasta la 1"},
        {R"({"nombre":"a","nombre":"b"})", "p: duplicate field `nombre`"},
        {R"({"ajustes":{}})", "p: missing field `ancho`"},
        {con_clip(R"(["c",0,1,["medio"]])"),
         "p: invalid length 0, expected struct variant Contenido::Medio with 3 elements"},
        {con_clip(R"(["c",0,1,{"tipo":"Medio"}])"), "p: unknown variant `Medio`"},
        {con_clip(R"({"transform":{"ajuste":{"llenar":{}}}})"), "p: invalid type: map"},
        {con_clip(R"({"volumen_db":1e39})"), "p: "},
    };
    for (const auto& [bytes, error] : casos) {
        EXPECT_THAT(error_de(de_bytes(bytes, "p")), StartsWith(error)) << bytes;
    }
    EXPECT_THAT(error_de(Proyecto::cargar("falta.tovel")), StartsWith("falta.tovel: "));
}

TEST(Archivo, AFileFarLargerThanAnyProjectIsRefusedUnread) {
    apoyo::escribir("p.tovel", "{}");
    // Growing the file fills it with zero bytes after "{}". At the limit exactly it is still read,
    // and the parser complains of those bytes; one byte more and the size alone refuses it.
    fs::resize_file("p.tovel", tamano_maximo_proyecto);
    EXPECT_THAT(error_de(Proyecto::cargar("p.tovel")), StartsWith("p.tovel: trailing characters"));
    fs::resize_file("p.tovel", tamano_maximo_proyecto + 1);
    EXPECT_EQ(error_de(Proyecto::cargar("p.tovel")), "p.tovel: pasa de 64 MiB: no es un proyecto");
}

TEST(Archivo, ANameGivenTwiceInAMapKeepsTheLaterEntryAndAFieldTwiceIsRefused) {
    // substr(1) drops the opening brace of the second text, so that the two join into a single
    // object holding both the media and the tracks.
    const auto p = bien(de_bytes(
        R"({"medios":{"m1":{"ruta":"a.mp4","tipo":"video"},"m1":{"ruta":"b.wav","tipo":"audio"}},)" +
            con_clip(
                R"({"id":"c","inicio":0,"duracion":1,)"
                R"("contenido":{"tipo":"plantilla","plantilla":"t","campos":{"a":"1","a":"2"}}})")
                .substr(1),
        "p"));
    EXPECT_EQ(p.medios.size(), 1u);
    EXPECT_EQ(p.medio("m1")->ruta, "b.wav");
    // The fields of a template are a map as well, so here too the later value stays.
    EXPECT_EQ(p.clip("c")->contenido.plantilla()->campos.at("a"), "2");
    // Inside one medium the names are fields and not keys of a map, so the repetition is an error.
    EXPECT_THAT(
        error_de(de_bytes(R"({"medios":{"m1":{"ruta":"a.mp4","ruta":"b","tipo":"video"}}})", "p")),
        StartsWith("p: duplicate field `ruta`"));
}

TEST(Archivo, NumbersThatNoProjectCanLiveWithDoNotLoad) {
    const auto ajustes = [](std::string_view valores) {
        return fmt::format(R"({{"ajustes":{{{}}}}})", valores);
    };
    // The style comes first among the parameters because most cases vary only that; in the JSON
    // the transform goes first, so the arguments of fmt are in the opposite order.
    const auto texto = [](std::string_view estilo, std::string_view transform = "{}") {
        return con_clip(fmt::format(R"({{"id":"c","inicio":0,"duracion":1,"transform":{},)"
                                    R"("contenido":{{"tipo":"texto","texto":"x","estilo":{}}}}})",
                                    transform, estilo));
    };
    const auto color = [](std::string_view tiempos) {
        return con_clip(
            fmt::format(R"({{"id":"c",{},"contenido":{{"tipo":"color","color":"x"}}}})", tiempos));
    };
    // What cannot be held safely: times past what the arithmetic of samples holds, rates that
    // times are divided by, and sizes past what memory holds.
    const std::pair<std::string, std::string> casos[] = {
        {ajustes(R"("ancho":1920,"alto":1080,"fps":{"num":30,"den":1},"frecuencia":0)"),
         "p: frecuencia 0: va de 8000 a 384000"},
        {color(R"("inicio":1e300,"duracion":1)"),
         "p: clip «c»: inicio 1e+300: va de -10000000000 a 10000000000"},
        {color(R"("inicio":0,"duracion":1e300)"),
         "p: clip «c»: duración 1e+300: va de -10000000000 a 10000000000"},
        {color(R"("inicio":6e9,"duracion":6e9)"),
         "p: clip «c»: fin 12000000000: va de -10000000000 a 10000000000"},
        {color(R"("inicio":0,"duracion":1,"fade_in":1e30)"),
         "p: clip «c»: fundido de entrada 1e+30"},
        {texto(R"({"tamano":1e30})"), "p: clip «c»: tamaño del texto 1e+30: va de -4096 a 4096"},
        {texto("{}", R"({"escala":1e9})"), "p: clip «c»: escala 1000000000: va de -100 a 100"},
        {R"({"medios":{"m1":{"ruta":"a.mp4","tipo":"video","duracion":1e300}}})",
         "p: medio «m1»: duración 1e+300: va de -10000000000 a 10000000000"},
        {R"({"medios":{"m1":{"ruta":"a.mp4","tipo":"video","fps":4294967295}}})",
         "p: medio «m1»: fps 4294967295: va de 0 a 1000"},
        {R"({"marcadores":[{"id":"mk1","t":1e308}]})",
         "p: marcador «mk1»: tiempo 1e+308: va de -10000000000 a 10000000000"},
    };
    // The end of a clip is checked as well as its parts: 6e9 and 6e9 are each within 1e10, but
    // their sum, 12000000000, is not.
    for (const auto& [bytes, error] : casos) {
        EXPECT_THAT(error_de(de_bytes(bytes, "p")), StartsWith(error)) << bytes;
    }
    // Values at the very edge must load: x at -100, scale at 100, size at 4096, and a clip that
    // ends at 86399 + 1 = 86400. The settings leave out the sample rate, which is allowed.
    for (const auto& bytes :
         {texto(R"({"tamano":1})", R"({"x":-100,"y":100,"escala":100,"desenfoque":200})"),
          texto(R"({"tamano":4096})"), color(R"("inicio":86399,"duracion":1)"),
          ajustes(R"("ancho":8192,"alto":16,"fps":{"num":30000,"den":1001})")}) {
        EXPECT_TRUE(de_bytes(bytes, "p").has_value()) << bytes;
    }
}

// A value that an edit would refuse is the person's to see and mend: the file loads, is written
// back as it was, and validation names the value.
TEST(Archivo, AValueOutsideWhatAnEditSetsLoadsAndValidationNamesIt) {
    const auto ajustes = [](std::string_view valores) {
        return fmt::format(R"({{"ajustes":{{{}}}}})", valores);
    };
    // A start and duration are added only when the values do not begin with their own, since a
    // field given twice would be refused before validation is reached.
    const auto clip = [](std::string_view valores) {
        return con_clip(fmt::format(R"({{"id":"c",{},"contenido":{{"tipo":"texto","texto":"x"}}}})",
                                    valores.starts_with(R"("inicio")")
                                        ? valores
                                        : fmt::format(R"("inicio":0,"duracion":1,{})", valores)));
    };
    // These values pass the wide limits of loading and fail the narrow ones of validation: a scale
    // of -1 loads because loading takes -100 to 100, but validation wants 0 to 100. In the case of
    // 80000 + 8000 both parts are in range and only the end, 88000, is past 86400.
    const std::pair<std::string, std::string> casos[] = {
        {clip(R"("opacidad":1.7)"), "clip «c»: opacidad 1.7: va de 0 a 1"},
        {clip(R"("opacidad":1.0000001)"), "clip «c»: opacidad 1.0000001: va de 0 a 1"},
        {clip(R"("opacidad":-1)"), "clip «c»: opacidad -1: va de 0 a 1"},
        {clip(R"("transform":{"escala":-1})"), "clip «c»: escala -1: va de 0 a 100"},
        {clip(R"("transform":{"y":-1e30})"), "clip «c»: y -1e+30: va de -100 a 100"},
        {clip(R"("transform":{"desenfoque":1e9})"),
         "clip «c»: desenfoque 1000000000: va de 0 a 200"},
        {con_clip(R"({"id":"c","inicio":0,"duracion":1,)"
                  R"("contenido":{"tipo":"texto","texto":"x","estilo":{"tamano":-5}}})"),
         "clip «c»: tamaño del texto -5: va de 1 a 4096"},
        {clip(R"("inicio":80000,"duracion":8000)"), "clip «c»: fin 88000: va de -86400 a 86400"},
        {ajustes(R"("ancho":1920,"alto":1080,"fps":{"num":30,"den":0})"),
         "30/0 fps: van de 1 a 240"},
        {ajustes(R"("ancho":1920,"alto":1080,"fps":{"num":4294967295,"den":1})"),
         "4294967295/1 fps: van de 1 a 240"},
        {ajustes(R"("ancho":1920,"alto":1080,"fps":{"num":1,"den":4294967295})"),
         "1/4294967295 fps: van de 1 a 240"},
        {ajustes(R"("ancho":0,"alto":1080,"fps":{"num":30,"den":1})"),
         "lienzo 0×1080: el ancho y el alto van de 16 a 8192 y son pares"},
        {ajustes(R"("ancho":100000,"alto":1080,"fps":{"num":30,"den":1})"),
         "lienzo 100000×1080: el ancho y el alto van de 16 a 8192 y son pares"},
        {con_clip(R"({"id":"c","inicio":0,"duracion":1,)"
                  R"("contenido":{"tipo":"texto","texto":"x","estilo":{"tamano":0}}})"),
         "clip «c»: tamaño del texto 0: va de 1 a 4096"},
        {R"({"marcadores":[{"id":"mk1","t":-1}]})", "marcador «mk1»: tiempo -1 inválido"},
    };
    for (const auto& [bytes, problema] : casos) {
        const Proyecto p = bien(de_bytes(bytes, "p"));
        // ElementsAre with one element also demands that the value raises no second problem.
        EXPECT_THAT(p.validar(), ElementsAre(problema)) << bytes;
        // The projects are compared after a second trip through bytes, so an odd value may not be
        // clamped on either way.
        EXPECT_TRUE(bien(de_bytes(bien(a_bytes(p)), "p")) == p) << bytes;
    }
}

TEST(Archivo, SavingHarmsNoOtherFileAndNeverStoresWhatWouldNotLoad) {
    apoyo::escribir("Demo.tmp", "mío");
    Proyecto p = con_medios();
    const std::string bytes = bien(guardar_con_bytes(p, "Demo.tovel"));
    // The fade is set directly on the clip, because the save itself has to refuse a value that is
    // not a number, and to do so before it touches the file already there.
    poner(p, "v1", 0, 1).fade_in = no_numero;
    EXPECT_FALSE(p.guardar("Demo.tovel"));
    EXPECT_EQ(apoyo::leer("Demo.tovel"), bytes);
    EXPECT_EQ(apoyo::leer("Demo.tmp"), "mío");
    // The refused save may leave no temporary behind, and the neighbour with the .tmp name is
    // still there.
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("Demo.tmp", "Demo.tovel"));
}

TEST(Archivo, Names) {
    // The endings are matched without regard to case and a double one is removed whole. A plain
    // .json loses its ending but is no project, ".tovel.bak" is not recognised and stays in the
    // name, and a path that ends in ".." has no name to give.
    const std::tuple<const char*, bool, const char*> casos[] = {
        {"/p/Mi Video.TOVEL.json", true, "Mi Video"},
        {"a.quendril", true, "a"},
        {"a.Quendril.JSON", true, "a"},
        {"a.json", false, "a"},
        {"a.tovel.bak", false, "a.tovel.bak"},
        {"a.tovel/..", false, ""}};
    for (const auto& [ruta, es_proyecto, nombre] : casos) {
        EXPECT_EQ(es_archivo_proyecto(ruta), es_proyecto) << ruta;
        EXPECT_EQ(nombre_desde_archivo(ruta), nombre);
    }
}

TEST(Cerrojo, WritersLoseNoEditAndLeaveNoFile) {
    bien(Proyecto::nuevo("p").guardar("p.tovel"));
    std::vector<std::jthread> hilos;
    for (int i = 0; i < 8; ++i) {
        hilos.emplace_back([] {
            for (int vez = 0; vez < 4; ++vez) {
                // The lock must be taken before loading and outlive the save. Otherwise two
                // threads could load the same markers, and the later save would wipe out the
                // other's addition. Being declared first, it is released last.
                const auto cerrojo = bien(Cerrojo::tomar("p.tovel"));
                Proyecto p = bien(Proyecto::cargar("p.tovel"));
                bien(edicion::anadir_marcador(p, {}));
                bien(p.guardar("p.tovel"));
            }
        });
    }
    // Clearing the vector joins the threads, so the 8 × 4 = 32 additions are finished before they
    // are counted.
    hilos.clear();
    EXPECT_EQ(bien(Proyecto::cargar("p.tovel")).marcadores.size(), 32u);
    EXPECT_THAT(apoyo::nombres_en("."), ElementsAre("p.tovel"));
}

TEST(Cerrojo, HoldsAcrossSavesAndLinksAndGivesUpInTime) {
    fs::create_directory("real");
    // The project does not exist yet when it is locked, and the save below creates it while the
    // lock is held. A second attempt must fail even from this same process and through a link.
    const auto cerrojo = bien(Cerrojo::tomar("real/p.tovel"));
    bien(Proyecto::nuevo("p").guardar("real/p.tovel"));
    fs::create_symlink("real/p.tovel", "enlace.tovel");
    // The message gives the path as the caller wrote it, not the target of the link, and the
    // seconds with the decimal mark of the language.
    EXPECT_EQ(error_de(Cerrojo::tomar("enlace.tovel", std::chrono::milliseconds(5))),
              "enlace.tovel: otro programa está cambiando el proyecto y no lo soltó en 0,005 s; "
              "ciérralo o espera a que acabe, y vuelve a intentarlo");
    i18n::cambiar_idioma("en");
    EXPECT_EQ(error_de(Cerrojo::tomar("enlace.tovel", std::chrono::milliseconds(5))),
              "enlace.tovel: another program is changing the project and did not let go of it in "
              "0.005 s; close it or wait for it to finish, and try again");
    // The language is shared by the whole program, so it is put back for tests that compare
    // Spanish messages.
    i18n::cambiar_idioma("es");
}

// A folder that several programs fill is waited for as a project is: with a limit, and a reason.
TEST(Cerrojo, AFoldersLockGivesUpInTimeToo) {
    fs::create_directory("estilos");
    const auto tenido = bien(plataforma::Bloqueo::probar("estilos"));
    // Without the lock in hand the wait below would succeed and prove nothing. The variable keeps
    // it until the test ends.
    ASSERT_TRUE(tenido);
    EXPECT_EQ(error_de(tomar_avisando("estilos", std::chrono::milliseconds(5))),
              "estilos: otro programa está cambiando la carpeta y no la soltó en 0,005 s; "
              "ciérralo o espera a que acabe, y vuelve a intentarlo");
}

TEST(Modelo, NewIdsFollowTheLargestNumberAnywhere) {
    Proyecto p = Proyecto::nuevo("p");
    // "c+9" and "c007" count as 9 and 7, so the next is 10. "cx", "c" and "c-40" give no number,
    // and the long run of nines does not fit in 64 bits, so none of these moves the count.
    for (const char* id : {"c2", "c+9", "c007", "cx", "c", "c-40", "c99999999999999999999"}) {
        p.pistas[0].clips.push_back({.id = id});
    }
    EXPECT_EQ(p.id_nuevo("c"), "c10");
    // Groups draw from the same numbers as clips, so a group c12 makes the next id c13 although no
    // clip is called that.
    p.pistas[0].clips[0].grupo = "c12";
    p.marcadores.push_back({"mk3"});
    EXPECT_EQ(p.id_nuevo("c"), "c13");
    // "mk3" begins with m, but "k3" is not a number, so markers do not push up the ids of media.
    EXPECT_EQ(p.id_nuevo("m"), "m1");
    // The most digits that always fit, and more of them that still do.
    for (const auto& [id, siguiente] : {std::pair("c9999999999999999999", "c10000000000000000000"),
                                        {"c0018446744073709551614", "c18446744073709551615"}}) {
        // The clips are replaced on each turn, so the id under test is the largest one. The second
        // case reaches the largest value of 64 bits, with leading zeros that must not count as
        // digits.
        p.pistas[1].clips = {{.id = id}};
        EXPECT_EQ(p.id_nuevo("c"), siguiente) << id;
    }
}

TEST(Modelo, MediaAreSharedByPathAndRecognisedByIdentity) {
    Proyecto p;
    EXPECT_EQ(p.anadir_medio({"medios/a.mp4"}), "m1");
    EXPECT_EQ(p.anadir_medio({"/otro/A.mp4"}), "m2");
    // The path alone decides: a different type neither creates a second medium nor changes the
    // type stored first.
    EXPECT_EQ(p.anadir_medio({"medios/a.mp4", TipoMedio::Audio}), "m1");
    EXPECT_EQ(p.medio("m1")->tipo, TipoMedio::Video);
    EXPECT_EQ(p.ruta_medio("/p", "m1"), "/p/medios/a.mp4");
    EXPECT_EQ(p.ruta_medio("/p", "m2"), "/otro/A.mp4");

    // A hard link is the same file under another name, which comparing paths could not tell. The
    // file under /otro need not exist, as its path matches once tidied.
    fs::create_hard_link(apoyo::escribir("medios/a.mp4", "x"), "duro.mp4");
    EXPECT_TRUE(p.usa_archivo(".", "duro.mp4"));
    EXPECT_TRUE(p.usa_archivo(".", "/otro/x/../A.mp4"));
    EXPECT_FALSE(p.usa_archivo(".", "medios/A.mp4"));
}

TEST(Rutas, AreTidiedByNameAlone) {
    const std::pair<const char*, const char*> casos[] = {{"/V/./clips/../t.mp4", "/V/t.mp4"},
                                                         {"/a//b/", "/a/b"},
                                                         {"a/../../x", "../x"},
                                                         {"./a", "a"},
                                                         {"", ""},
                                                         {"/", "/"}};
    // Compared as text, because path comparison ignores repeated separators and would accept
    // "/a//b" for "/a/b".
    for (const auto& [ruta, normal] : casos)
        EXPECT_EQ(reunir::normalizar_ruta(ruta).string(), normal);
    EXPECT_EQ(ruta_relativa("/p/Demo/a/b.mp4", "/p/Demo"), "a/b.mp4");
    // "/p/Demo2" begins with the same letters as "/p/Demo" but is not inside it, so the path stays
    // absolute.
    EXPECT_EQ(ruta_relativa("/p/Demo2/b.mp4", "/p/Demo"), "/p/Demo2/b.mp4");
    EXPECT_EQ(ruta_relativa("a/b.mp4", ""), "a/b.mp4");
}

TEST(Rutas, ADestinationIsFreeOnlyWhenNothingIsThere) {
    using enum reunir::Coincidencia;
    // The files have the same size and differ only in their last byte, so neither the size nor the
    // first stretch of content is enough to tell them apart.
    const std::string datos(200'000, 'a');
    apoyo::escribir("origen", datos + '1');
    apoyo::escribir("igual", datos + '1');
    apoyo::escribir("casi", datos + '2');
    // A link counts as something being there even if it leads nowhere. Following it would report
    // the place as free.
    fs::create_symlink("nada", "colgado");
    fs::create_symlink("igual", "enlace");
    const std::pair<const char*, reunir::Coincidencia> casos[] = {
        {"nada", Libre}, {"igual", Igual},      {"casi", Distinto},
        {".", Distinto}, {"colgado", Distinto}, {"enlace", Distinto}};
    for (const auto& [destino, esperada] : casos) {
        EXPECT_EQ(reunir::mismo_contenido("origen", destino), esperada) << destino;
    }
    // A source that cannot be read never counts as equal.
    EXPECT_EQ(reunir::mismo_contenido("nada", "igual"), Distinto);
}

}  // namespace
}  // namespace tovel::proyecto
