#include "importar/reunir.hpp"

#include <sys/stat.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::importar {
namespace {

using apoyo::bien;
using proyecto::TipoMedio;
using testing::ElementsAre;

/// A short mono WAV, whatever the name says; a longer one makes a larger file.
Ruta sonido(const Ruta& ruta, double segundos = 0.01) {
    const Ruta wav = apoyo::crear_audio(Ruta(ruta) += ".wav",
                                        apoyo::seno(440, segundos, 0.5f, 8000, 1), 8000, 1);
    std::filesystem::rename(wav, ruta);
    return plataforma::absoluta(ruta);
}

uint64_t tamano(const Ruta& ruta) {
    return std::filesystem::file_size(ruta);
}

/// The plan for a project in "p" whose media, m1 onwards, are these: pictures for ".png", sounds
/// for the rest.
PlanReunir plan_de(std::initializer_list<Ruta> rutas) {
    proyecto::Proyecto p;
    for (const Ruta& ruta : rutas) {
        const bool foto = ruta.extension() == ".png";
        p.anadir_medio({ruta.string(), foto ? TipoMedio::Imagen : TipoMedio::Audio});
    }
    return planificar_reunir(p, "p/Demo.tovel");
}

TEST(Reunir, EachOutsideFileIsCopiedOnceUnderAFreeName) {
    apoyo::crear_imagen("p/assets/foto.png", "red");
    sonido("p/assets/toma.v1.wav", 0.02);
    apoyo::escribir("p/assets/voz.wav.parcial", "mío");
    const auto plan = plan_de({sonido("a/voz.wav"), sonido("b/Voz.WAV", 0.03), "../a/./voz.wav",
                               apoyo::crear_imagen("a/foto.png", "red"), sonido("a/toma.v1.wav"),
                               "dentro.mp4", "/no/hay.mp4"});
    EXPECT_EQ(plan.bytes, tamano("a/voz.wav") + tamano("b/Voz.WAV") + tamano("a/toma.v1.wav"));
    ASSERT_THAT(plan.faltan, ElementsAre(FaltaReunir{"m7", "/no/hay.mp4"}));

    const auto resultado = copiar_medios(plan.copias);
    EXPECT_FALSE(resultado.error || resultado.cancelado);
    EXPECT_EQ(contar_nuevas(resultado.hechas), 3u);
    using proyecto::Reubicacion;
    EXPECT_THAT(
        resultado.reubicaciones(),
        ElementsAre(Reubicacion{{"m1", "m3"}, "assets/voz.wav"},
                    Reubicacion{{"m2"}, "assets/Voz-2.WAV"}, Reubicacion{{"m4"}, "assets/foto.png"},
                    Reubicacion{{"m5"}, "assets/toma.v1-2.wav"}));
    EXPECT_EQ(apoyo::leer("p/assets/Voz-2.WAV"), apoyo::leer("b/Voz.WAV"));
    EXPECT_EQ(apoyo::leer("p/assets/voz.wav.parcial"), "mío");
    EXPECT_EQ(apoyo::nombres_en("p/assets").size(), 6u);
}

// Copied there, the file would become what that medium plays.
TEST(Reunir, ANameThatAMediumHoldsWhileItsFileIsAwayIsNotFree) {
    const auto plan = plan_de({"assets/toma.wav", sonido("a/toma.wav"),
                               "./assets/../assets/Voz.wav", sonido("b/voz.wav")});
    ASSERT_EQ(plan.copias.size(), 2u);
    EXPECT_EQ(plan.copias[0].ruta, "assets/toma-2.wav");
    EXPECT_EQ(plan.copias[1].ruta, "assets/voz-2.wav");
}

TEST(Reunir, TheCopiesGoOnlyToTheIdsThatStillNameTheirFilesHoweverSpelled) {
    proyecto::Proyecto p;
    p.anadir_medio({sonido("a/voz.wav").string(), TipoMedio::Audio});
    p.anadir_medio({sonido("a/otra.wav").string(), TipoMedio::Audio});
    const auto resultado = copiar_medios(planificar_reunir(p, "p/Demo.tovel").copias);
    ASSERT_EQ(resultado.hechas.size(), 2u);

    // Meanwhile one is spelled another way, and the other names another file.
    p.medios.at("m1").ruta = "../a/./voz.wav";
    const std::string nueva = sonido("b/otra.wav").string();
    p.medios.at("m2").ruta = nueva;
    usar_las_copias(p, "p", resultado);
    EXPECT_EQ(p.medio("m1")->ruta, "assets/voz.wav");
    EXPECT_EQ(p.medio("m2")->ruta, nueva);
}

TEST(Reunir, OnlyFilesThatOpenAsMediaOfTheirKindAreCopied) {
    using enum FallaMedio;
    std::filesystem::create_directories("fuera/carpeta.wav");
    ASSERT_EQ(mkfifo("fuera/tubo.wav", 0600), 0);
    const auto plan =
        plan_de({apoyo::escribir("fuera/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY"), "/etc/shadow",
                 apoyo::carpeta() / "fuera/carpeta.wav", apoyo::carpeta() / "fuera/tubo.wav",
                 "/dev/null", apoyo::crear_imagen("fuera/foto.jpg", "red"),
                 sonido("fuera/no-es-foto.png"), sonido("fuera/voz.wav")});
    EXPECT_THAT(plan.ajenos,
                ElementsAre(FaltaReunir{"m1", apoyo::carpeta() / "fuera/id_rsa", NoAbre},
                            FaltaReunir{"m2", "/etc/shadow", NoAbre},
                            FaltaReunir{"m3", apoyo::carpeta() / "fuera/carpeta.wav", NoEsArchivo},
                            FaltaReunir{"m4", apoyo::carpeta() / "fuera/tubo.wav", NoEsArchivo},
                            FaltaReunir{"m5", "/dev/null", NoEsArchivo},
                            FaltaReunir{"m6", apoyo::carpeta() / "fuera/foto.jpg", NoAbre},
                            FaltaReunir{"m7", apoyo::carpeta() / "fuera/no-es-foto.png", NoAbre}));
    ASSERT_EQ(plan.copias.size(), 1u);
    EXPECT_EQ(plan.copias[0].origen, apoyo::carpeta() / "fuera/voz.wav");
    EXPECT_TRUE(plan.faltan.empty());
}

TEST(Reunir, ACopyIsNeverReadableByMoreThanItsOriginal) {
    namespace fs = std::filesystem;
    const std::pair<fs::perms, unsigned> casos[] = {
        {fs::perms::owner_read | fs::perms::owner_write, 0600},
        {fs::perms::owner_read | fs::perms::group_read, 0440},
        {fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read, 0644},
    };
    for (const auto& [permisos, esperados] : casos) {
        const Ruta origen = sonido(fmt::format("fuera/{:o}.wav", esperados));
        fs::permissions(origen, permisos);
        const auto resultado = copiar_medios(plan_de({origen}).copias);
        ASSERT_EQ(resultado.hechas.size(), 1u);
        EXPECT_EQ(bien(plataforma::metadatos(resultado.hechas[0].destino)).permisos, esperados)
            << resultado.hechas[0].destino;
    }
}

TEST(Reunir, AStepUpFromALinkedFolderCopiesTheFileThatReallyPlays) {
    std::filesystem::create_directories("disco/p");
    std::filesystem::create_directory_symlink("disco/p", "p");
    sonido("disco/voz.wav", 0.02);
    sonido("voz.wav", 0.03);
    copiar_medios(plan_de({"../voz.wav"}).copias);
    EXPECT_EQ(apoyo::leer("p/assets/voz.wav"), apoyo::leer("disco/voz.wav"));
}

TEST(Reunir, AStopKeepsFinishedCopiesAndNoHalfOne) {
    constexpr uint64_t mega = 1 << 20;
    const Ruta grande = sonido("2");
    std::filesystem::resize_file(grande, 3 * mega);
    const auto plan = plan_de({sonido("1"), grande, sonido("3")});
    const uint64_t uno = tamano("1");
    std::stop_source parada;
    std::vector<uint64_t> avances;
    const auto progreso = [&](uint64_t hechos, uint64_t total) {
        EXPECT_EQ(total, 3 * mega + 2 * uno);
        avances.push_back(hechos);
        if (hechos > 2 * mega) parada.request_stop();
    };
    const auto resultado = copiar_medios(plan.copias, progreso, parada.get_token());
    EXPECT_TRUE(resultado.cancelado && !resultado.error);
    EXPECT_THAT(resultado.hechas, ElementsAre(plan.copias[0]));
    EXPECT_THAT(avances, ElementsAre(uno, mega + uno, 2 * mega + uno));
    EXPECT_THAT(apoyo::nombres_en("p/assets"), ElementsAre("1"));
}

TEST(Reunir, AFileThatAppearsMeanwhileIsNeverReplaced) {
    const auto plan = plan_de({sonido("1"), sonido("2")});
    const Ruta destino = plan.copias[0].destino;
    const auto durante =
        copiar_medios(plan.copias, [&](uint64_t, uint64_t) { apoyo::escribir(destino, "ajeno"); });
    for (const auto& resultado : {durante, copiar_medios(plan.copias)}) {
        EXPECT_EQ(resultado.error, destino.string() + " ya existe");
        EXPECT_TRUE(resultado.hechas.empty());
    }
    EXPECT_EQ(apoyo::leer(destino), "ajeno");
    EXPECT_THAT(apoyo::nombres_en("p/assets"), ElementsAre("1"));
}

}  // namespace
}  // namespace tovel::importar
