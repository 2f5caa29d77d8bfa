#include "importar/reunir.hpp"

#include "apoyo/apoyo.hpp"

namespace tovel::importar {
namespace {

using testing::ElementsAre;

/// The plan for a project in "p" whose media, m1 onwards, are these.
PlanReunir plan_de(std::initializer_list<Ruta> rutas) {
    proyecto::Proyecto p;
    for (const Ruta& ruta : rutas) p.anadir_medio({ruta.string()});
    return planificar_reunir(p, "p/Demo.tovel");
}

TEST(Reunir, EachOutsideFileIsCopiedOnceUnderAFreeName) {
    apoyo::escribir("p/assets/foto.png", "foto");
    apoyo::escribir("p/assets/a.tar.gz", "otro");
    apoyo::escribir("p/assets/voz.wav.parcial", "mío");
    const auto plan =
        plan_de({apoyo::escribir("a/voz.wav", "uno"), apoyo::escribir("b/Voz.WAV", "dos"),
                 "../a/./voz.wav", apoyo::escribir("a/foto.png", "foto"),
                 apoyo::escribir("a/a.tar.gz", ""), "dentro.mp4", "/no/hay.mp4"});
    EXPECT_EQ(plan.bytes, 6u);
    ASSERT_THAT(plan.faltan, ElementsAre(FaltaReunir{"m7", "/no/hay.mp4"}));

    const auto resultado = copiar_medios(plan.copias);
    EXPECT_FALSE(resultado.error || resultado.cancelado);
    EXPECT_EQ(contar_nuevas(resultado.hechas), 3u);
    using proyecto::Reubicacion;
    EXPECT_THAT(resultado.reubicaciones(), ElementsAre(Reubicacion{{"m1", "m3"}, "assets/voz.wav"},
                                                       Reubicacion{{"m2"}, "assets/Voz-2.WAV"},
                                                       Reubicacion{{"m4"}, "assets/foto.png"},
                                                       Reubicacion{{"m5"}, "assets/a.tar-2.gz"}));
    EXPECT_EQ(apoyo::leer("p/assets/Voz-2.WAV"), "dos");
    EXPECT_EQ(apoyo::leer("p/assets/voz.wav.parcial"), "mío");
    EXPECT_EQ(apoyo::nombres_en("p/assets").size(), 6u);
}

TEST(Reunir, AStepUpFromALinkedFolderCopiesTheFileThatReallyPlays) {
    std::filesystem::create_directories("disco/p");
    std::filesystem::create_directory_symlink("disco/p", "p");
    apoyo::escribir("disco/voz.wav", "buena");
    apoyo::escribir("voz.wav", "otra");
    copiar_medios(plan_de({"../voz.wav"}).copias);
    EXPECT_EQ(apoyo::leer("p/assets/voz.wav"), "buena");
}

TEST(Reunir, AStopKeepsFinishedCopiesAndNoHalfOne) {
    constexpr uint64_t mega = 1 << 20;
    const auto plan =
        plan_de({apoyo::escribir("1", "x"), apoyo::escribir("2", std::string(3 * mega, 'x')),
                 apoyo::escribir("3", "x")});
    std::stop_source parada;
    std::vector<uint64_t> avances;
    const auto progreso = [&](uint64_t hechos, uint64_t total) {
        EXPECT_EQ(total, 3 * mega + 2);
        avances.push_back(hechos);
        if (hechos > 2 * mega) parada.request_stop();
    };
    const auto resultado = copiar_medios(plan.copias, progreso, parada.get_token());
    EXPECT_TRUE(resultado.cancelado && !resultado.error);
    EXPECT_THAT(resultado.hechas, ElementsAre(plan.copias[0]));
    EXPECT_THAT(avances, ElementsAre(1, mega + 1, 2 * mega + 1));
    EXPECT_THAT(apoyo::nombres_en("p/assets"), ElementsAre("1"));
}

TEST(Reunir, AFileThatAppearsMeanwhileIsNeverReplaced) {
    const auto plan = plan_de({apoyo::escribir("1", "x"), apoyo::escribir("2", "x")});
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
