#include "apoyo/apoyo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::i18n {
namespace {

using testing::HasSubstr;

TEST(Idiomas, ChoiceFollowsTheCodeOrTheSystem) {
    EXPECT_EQ(cambiar_idioma(" EN_gb "), "en");
    EXPECT_EQ(cambiar_idioma("de"), "en");
    EXPECT_EQ(cambiar_idioma("auto"), "es");
    apoyo::poner_variable("LANGUAGE", "fr_FR:en_US.UTF-8");
    EXPECT_EQ(cambiar_idioma(""), "en");
}

TEST(Idiomas, NumbersTakeTheSeparator) {
    EXPECT_EQ(localizar_numero("1.5 s, .5, 5., a.b"), "1,5 s, .5, 5., a.b");
    EXPECT_EQ(decimal(0.25, 1) + ' ' + decimal(-0.04, 1) + ' ' + numero(3.5), "0,2 -0,0 3,5");
    cambiar_idioma("en");
    EXPECT_EQ(decimal(1, 2), "1.00");
}

TEST(Idiomas, OwnFilesAddLanguagesAndReplaceTexts) {
    apoyo::escribir("idiomas/pt-BR.ftl",
                    "idioma-nombre = Português\nroto = {\nidioma-nombre = Outro\n");
    apoyo::escribir("idiomas/EN.ftl", "propia = one\npropia = two\n");
    apoyo::escribir("idiomas/mal.ftl", "\xFF");
    apoyo::escribir("idiomas/fr.FTL", "idioma-nombre = Français\n");

    EXPECT_THAT(iniciar("pt_br", apoyo::carpeta()),
                testing::ElementsAre(HasSubstr("mal.ftl: "), HasSubstr("pt-BR.ftl: expected"),
                                     HasSubstr("duplicate message `idioma-nombre`")));
    EXPECT_EQ(idiomas(),
              (std::vector<Idioma>{{"es", "Español"}, {"en", "English"}, {"pt-BR", "Português"}}));
    EXPECT_EQ(t("formato-decimal"), ",") << "falls back to Spanish";
    EXPECT_EQ(t("propia"), "propia");
    cambiar_idioma("en");
    EXPECT_EQ(t("propia"), "two");
}

}  // namespace
}  // namespace tovel::i18n
