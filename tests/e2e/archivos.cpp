// Commands that open media files: registering, gathering and importing.

#include "plataforma/archivos.hpp"

#include <csignal>

#include <sys/stat.h>

#include "apoyo/medios.hpp"
#include "e2e/montaje.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using apoyo::escribir;
using apoyo::nombres_en;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Archivos, MediaAreProbedAndStoredRelativeOnlyInsideTheProject) {
    bien(plataforma::crear_carpetas("p"));
    apoyo::crear_video("p/toma.mp4", {.tono = 440});
    const Ruta foto = apoyo::crear_imagen("foto.png", "red");
    texto(linea("nuevo p/p.tovel"));

    EXPECT_EQ(error(linea("medio p/p.tovel foto.png falta.wav")),
              fmt::format("no existe {}/falta.wav", apoyo::carpeta()));
    EXPECT_TRUE(cargar("p/p.tovel").medios.empty());

    EXPECT_EQ(texto(linea("medio p/p.tovel p/toma.mp4 ./p/toma.mp4")), "Medios: m1, m1");
    EXPECT_EQ(texto(linea("medio p/p.tovel foto.png --duracion 4")), "Medios: m2");
    EXPECT_EQ(texto(linea("clip p/p.tovel foto.png")), "Clip c1 en v1: 0:00,000–0:04,000");
    EXPECT_EQ(texto(linea("reemplazar p/p.tovel c1 p/toma.mp4")),
              "c1 ahora usa m1: 0:00,000–0:01,000");
    const auto p = cargar("p/p.tovel");
    EXPECT_EQ(p.medio("m1")->ruta, "toma.mp4");
    EXPECT_TRUE(p.medio("m1")->suena());
    EXPECT_EQ(p.medio("m2")->ruta, foto);
}

TEST(Archivos, AGivenLengthIsOnlyForAFileWhoseOwnCannotBeFound) {
    apoyo::crear_video("toma.mp4", {.segundos = 1});
    apoyo::crear_imagen("foto.png", "red");
    texto(linea("nuevo p.tovel"));
    texto(linea("medio p.tovel toma.mp4 foto.png --duracion 3"));
    const auto p = cargar();
    EXPECT_NEAR(p.medio("m1")->duracion.value(), 1, 0.05);
    EXPECT_EQ(p.medio("m2")->duracion, 3);
}

TEST(Archivos, DotsAfterALinkStillNameTheFileThatWasGiven) {
    bien(plataforma::crear_carpetas("lejos/dentro"));
    const Ruta foto = apoyo::crear_imagen("lejos/foto.png", "red");
    std::filesystem::create_symlink("lejos/dentro", "atajo");
    texto(linea("nuevo p.tovel"));
    texto(linea("medio p.tovel atajo/../foto.png"));
    EXPECT_TRUE(plataforma::mismo_archivo(cargar().medio("m1")->ruta, foto));
}

TEST(Archivos, EverySpellingOfOneFileIsOneMedium) {
    bien(plataforma::crear_carpetas("obras/ed"));
    const Ruta foto = apoyo::carpeta() / apoyo::crear_imagen("media/a.png", "red");
    std::filesystem::create_symlink("media/a.png", "enlace.png");
    texto(linea("nuevo obras/ed/P.tovel"));
    // An item that an earlier version stored under a spelling of its own.
    auto p = cargar("obras/ed/P.tovel");
    p.medios["m1"] = {.ruta = "../ed/../../media/a.png", .tipo = proyecto::TipoMedio::Imagen};
    bien(p.guardar("obras/ed/P.tovel"));

    for (const std::string& nombre :
         {std::string("media/a.png"), foto.string(), std::string("obras/ed/../../media/a.png"),
          std::string("./media//a.png"), std::string("enlace.png")}) {
        EXPECT_EQ(texto({"medio", "obras/ed/P.tovel", nombre}), "Medios: m1") << nombre;
    }
    EXPECT_EQ(cargar("obras/ed/P.tovel").medios.size(), 1u);

    texto(linea("nuevo q.tovel"));
    EXPECT_EQ(texto(linea("medio q.tovel obras/ed/../../media/a.png")), "Medios: m1");
    EXPECT_EQ(cargar("q.tovel").medio("m1")->ruta, "media/a.png");
    EXPECT_EQ(texto({"medio", "q.tovel", foto}), "Medios: m1");
}

TEST(Archivos, WhatIsNotMediaGetsOneLine) {
    texto(linea("nuevo p.tovel"));
    escribir("roto.mp4", "not a video");
    mkfifo("tubo", 0600);
    for (const char* archivo : {"roto.mp4", "tubo"}) {
        const auto fin = bien(plataforma::ejecutar(comando({"medio", "p.tovel", archivo}),
                                                   {.plazo = std::chrono::minutes(1)}));
        EXPECT_EQ(fin.codigo, 1) << archivo;
        EXPECT_THAT(base::lineas(fin.errores), ElementsAre(StartsWith("tovel: ")));
    }
}

/// A short mono sound of a few kilobytes.
Ruta sonido(const Ruta& ruta, double segundos) {
    return apoyo::crear_audio(ruta, apoyo::seno(440, segundos, 0.5f, 8000, 1), 8000, 1);
}

/// A WAV of 4 GiB that takes no room: a hole after a header that leaves the length open, as a
/// recorder that streams writes it, so that it opens at once.
void sonido_largo(const Ruta& ruta) {
    using namespace std::string_literals;
    escribir(ruta,
             "RIFF\xff\xff\xff\xffWAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0"
             "\x80\x3e\0\0\x02\0\x10\0data\xff\xff\xff\xff"s);
    std::filesystem::resize_file(ruta, uint64_t{4} << 30);
}

void crear_proyecto_disperso() {
    auto p = proyecto::Proyecto::nuevo("Disperso");
    using proyecto::TipoMedio;
    p.anadir_medio({.ruta = sonido("a/voz.wav", 0.1), .tipo = TipoMedio::Audio});
    p.anadir_medio({.ruta = sonido("b/Voz.WAV", 0.2), .tipo = TipoMedio::Audio});
    p.anadir_medio({.ruta = apoyo::carpeta() / "perdido.mp4"});
    escribir("p/assets/voz.wav.parcial", "not ours");
    bien(p.guardar("p/p.tovel"));
}

TEST(Archivos, GatheringCopiesRelinksAndCanBeUndone) {
    crear_proyecto_disperso();
    const auto antes = cargar("p/p.tovel");
    const auto fin = correr(linea("reunir p/p.tovel"));
    EXPECT_EQ(fin.salida, fmt::format("2 medios en assets/; el proyecto ya usa las copias:\n"
                                      "  {0}/a/voz.wav → assets/voz.wav\n"
                                      "  {0}/b/Voz.WAV → assets/Voz-2.WAV\n"
                                      "⚠ no está el archivo de m3: {0}/perdido.mp4\n",
                                      apoyo::carpeta()));
    EXPECT_THAT(fin.errores, EndsWith("\rCopiando… 100,0 %   \n"));
    EXPECT_EQ(apoyo::leer("p" / Ruta(cargar("p/p.tovel").medio("m2")->ruta)),
              apoyo::leer("b/Voz.WAV"));
    EXPECT_THAT(nombres_en("p/assets"), ElementsAre("Voz-2.WAV", "voz.wav", "voz.wav.parcial"));
    EXPECT_EQ(apoyo::leer("p/assets/voz.wav.parcial"), "not ours");
    EXPECT_THAT(texto(linea("reunir p/p.tovel")), StartsWith("Todos los medios ya están"));

    EXPECT_EQ(texto(linea("deshacer p/p.tovel")), "Deshecho: reunir medios");
    EXPECT_TRUE(cargar("p/p.tovel") == antes);
    EXPECT_EQ(json::a_texto(en_json(linea("reunir p/p.tovel"))["copias"][0]),
              fmt::format(R"({{"medios":["m1"],"origen":"{}/a/voz.wav","ruta":"assets/voz.wav",)"
                          R"("ya_estaba":true}})",
                          apoyo::carpeta()));
}

// A project folder that came with "assets" as a link to somewhere else gathers nothing there.
TEST(Archivos, GatheringNeverCopiesWhereALinkedFolderLeads) {
    auto p = proyecto::Proyecto::nuevo("Enlazado");
    p.anadir_medio({.ruta = sonido("a/voz.wav", 0.1), .tipo = proyecto::TipoMedio::Audio});
    std::filesystem::create_directories("p");
    bien(p.guardar("p/p.tovel"));
    std::filesystem::create_directory("fuera");
    std::filesystem::create_symlink("../fuera", "p/assets");
    EXPECT_THAT(error(linea("reunir p/p.tovel")), HasSubstr("queda fuera de"));
    EXPECT_THAT(nombres_en("fuera"), testing::IsEmpty());
    EXPECT_TRUE(cargar("p/p.tovel") == p);
}

TEST(Archivos, WhatWasGatheredBeforeAFailureIsKept) {
    crear_proyecto_disperso();
    // A full disk: no file may outgrow the limit, and the signal that enforces it is ignored.
    sonido("b/Voz.WAV", 10);
    const auto fin = bien(plataforma::ejecutar(
        {.programa = "sh",
         .argumentos = {"-c", "trap '' XFSZ; ulimit -f 32; exec \"$0\" reunir p/p.tovel",
                        apoyo::programa("tovel")}}));
    EXPECT_EQ(fin.codigo, 1);
    EXPECT_THAT(fin.errores, HasSubstr("\ntovel: Se copió 1 y falló: "));
    const auto p = cargar("p/p.tovel");
    EXPECT_EQ(p.medio("m1")->ruta, "assets/voz.wav");
    EXPECT_THAT(p.medio("m2")->ruta, EndsWith("/b/Voz.WAV"));
    EXPECT_THAT(nombres_en("p/assets"), ElementsAre("voz.wav", "voz.wav.parcial"));
}

TEST(Archivos, GatheringCopiesOnlyMediaAndKeepsThemAsPrivateAsTheyWere) {
    bien(plataforma::crear_carpetas("p"));
    auto p = proyecto::Proyecto::nuevo("Ajeno");
    p.anadir_medio({.ruta = escribir("casa/.ssh/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\n")});
    p.anadir_medio({.ruta = "/etc/shadow"});
    p.anadir_medio({.ruta = sonido("casa/nota.wav", 0.1), .tipo = proyecto::TipoMedio::Audio});
    bien(p.guardar("p/p.tovel"));
    std::filesystem::permissions("casa/.ssh/id_rsa", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
    std::filesystem::permissions(
        "casa/nota.wav", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const auto aqui = apoyo::carpeta();
    EXPECT_EQ(texto(linea("reunir p/p.tovel")),
              fmt::format("1 medio en assets/; el proyecto ya usa la copia:\n"
                          "  {0}/casa/nota.wav → assets/nota.wav\n"
                          "⚠ no se copia m1: {0}/casa/.ssh/id_rsa: no es un archivo de medios "
                          "de su tipo\n"
                          "⚠ no se copia m2: /etc/shadow: no es un archivo de medios de su tipo",
                          aqui));
    EXPECT_THAT(nombres_en("p/assets"), ElementsAre("nota.wav"));
    EXPECT_EQ(bien(plataforma::metadatos("p/assets/nota.wav")).permisos, 0600u);
}

TEST(Archivos, AnInterruptedGatherLeavesNoHalfCopy) {
    // The one that is cut short, and what the project then uses: the copies finished before it.
    for (const auto& [largo, relinked, dicho] :
         {std::tuple("a/voz.wav", "",
                     "Detenido: no se terminó ninguna copia y el proyecto no cambió."),
          std::tuple("b/Voz.WAV", "assets/voz.wav",
                     "Detenido: el proyecto ya usa la copia terminada")}) {
        std::filesystem::remove_all(apoyo::carpeta() / "p");
        crear_proyecto_disperso();
        const auto antes = cargar("p/p.tovel");
        // One hole, which takes no room and far longer to copy than the signal to arrive.
        sonido_largo(largo);
        const size_t hechos = std::string_view(relinked).empty() ? 1 : 2;
        auto proceso = bien(plataforma::Proceso::lanzar(comando(linea("reunir p/p.tovel"))));
        ASSERT_TRUE(apoyo::esperar([&] { return nombres_en("p/assets").size() > hechos; }));
        kill(static_cast<pid_t>(proceso.id()), SIGTERM);
        const auto fin = proceso.esperar();
        EXPECT_EQ(fin.codigo, 128 + SIGTERM);
        EXPECT_THAT(fin.errores, HasSubstr(dicho));
        const auto despues = cargar("p/p.tovel");
        EXPECT_EQ(despues.medio("m1")->ruta, *relinked ? relinked : antes.medio("m1")->ruta);
        EXPECT_EQ(despues.medio("m2")->ruta, antes.medio("m2")->ruta);
        std::vector<std::string> quedan = {"voz.wav.parcial"};
        if (*relinked) quedan.insert(quedan.begin(), "voz.wav");
        EXPECT_EQ(nombres_en("p/assets"), quedan);
    }
}

TEST(Archivos, ImportingReplacesOnlyWhatItIsToldTo) {
    escribir("v/video-src/data/timeline.json", R"([{"id": "a", "t0": 0, "t1": 1}])");
    const auto video = apoyo::leer(apoyo::crear_video("v/final.mp4", {.tono = 440}));

    const auto valor = en_json(linea("importar v"));
    EXPECT_EQ(valor["proyecto"], apoyo::carpeta() / "v/final.tovel");
    EXPECT_THAT(std::tuple(valor["escenas"], valor["desde_segs"], valor["desde_final"]),
                testing::FieldsAre(1, 0, 1));
    EXPECT_THAT(texto(linea("importar v/video-src --reemplazar")),
                HasSubstr("/v/final (2).tovel\n1 escena (0 de segs/, 1 del video final)"));
    EXPECT_EQ(texto(linea("validar v/final.tovel")), "Sin problemas");

    escribir("p.tovel", "mine");
    EXPECT_THAT(error(linea("importar v --salida p.tovel")), StartsWith("p.tovel ya existe"));
    EXPECT_EQ(apoyo::leer("p.tovel"), "mine");
    texto(linea("importar v --salida p.tovel --reemplazar"));
    EXPECT_EQ(cargar().medio("m1")->ruta, "v/final.mp4");

    // An undo copy is the project's own: no import replaces it, and no project is made among them.
    texto(linea("marcador p.tovel --en 0"));
    const std::string copia = "p.tovel.historial/00001-marcador.json";
    const std::string guardada = apoyo::leer(copia);
    EXPECT_THAT(error(linea("importar v --salida " + copia + " --reemplazar")),
                HasSubstr("el historial de deshacer"));
    EXPECT_THAT(error(linea("nuevo p.tovel.historial/otro.tovel")),
                HasSubstr("el historial de deshacer"));
    EXPECT_EQ(apoyo::leer(copia), guardada);
    EXPECT_FALSE(std::filesystem::exists("p.tovel.historial/otro.tovel"));

    EXPECT_THAT(error(linea("importar v --salida v/final.mp4 --reemplazar")),
                HasSubstr("uno de sus medios"));
    EXPECT_EQ(apoyo::leer("v/final.mp4"), video);
}

}  // namespace
}  // namespace tovel::e2e
