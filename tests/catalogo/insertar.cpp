/*
 * Exercises placing templates as clips in a project: inserting one, editing its fields, and
 * turning transcribed phrases into a row of captions. Each test starts from the fixture's fresh
 * project and reads the outcome back from it through the ids that the calls return. Many refusals
 * are compared by their exact message, so rewording one in the library means changing it here too.
 */
#include "catalogo/plantillas/insertar.hpp"

#include "apoyo/apoyo.hpp"
#include "catalogo/catalogo.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::bien;
using apoyo::error_de;

struct Insertar : testing::Test {
    const CatalogoLocal local = CatalogoLocal::integrado();
    // Both lookups read local, so local must stay declared above them: members are initialised in
    // that order.
    const Plantilla& mencion = *local.buscar_plantilla("mencion");
    const Plantilla& ola = *local.buscar_plantilla("ola");
    proyecto::Proyecto p = proyecto::Proyecto::nuevo("p");

    // Refers to the fields stored in the project, so tests see what was kept rather than what was
    // passed.
    ValoresCampos& campos_de(std::string_view clip) {
        return p.clip(clip)->contenido.plantilla()->campos;
    }
};

TEST_F(Insertar, TakesAFreeOverlayTrackOrMakesOne) {
    // Asking for v1 still yields the overlay track s1, and the field left out, usuario, gets its
    // default.
    const auto primera = bien(insertar_plantilla(p, mencion, -3, {}, {{"nombre", "Ana"}}, "v1"));
    EXPECT_EQ(primera.pista, "s1");
    EXPECT_EQ(p.clip(primera.clip)->fin(), 4);
    EXPECT_EQ(campos_de(primera.clip), (ValoresCampos{{"nombre", "Ana"}, {"usuario", "@usuario"}}));

    // The second from 1 to 2 is taken on s1, so the preference gives way to a new track.
    const auto encima = bien(insertar_plantilla(p, mencion, 1, 1.0, {}, "s1"));
    EXPECT_TRUE(encima.nueva);
    // An overlap of 1/480 s is forgiven: a start just before 4 still counts as free after a clip
    // ending at 4.
    EXPECT_EQ(pista_libre(p, 4 - 1.0 / 480, 5), "s1");
    EXPECT_EQ(pista_libre(p, 4, 5, encima.pista), encima.pista);
    p.pista("s1")->bloqueada = true;
    EXPECT_EQ(pista_libre(p, 4, 5, "s1"), encima.pista);
}

TEST_F(Insertar, RefusesBadValuesAndChangesNothing) {
    const auto antes = p;
    EXPECT_EQ(error_de(insertar_plantilla(p, mencion, 0, {}, {{"x", ""}})),
              "la plantilla «mencion» no tiene el campo «x»; tiene: nombre, usuario");
    EXPECT_EQ(error_de(insertar_plantilla(p, mencion, 0, {}, {{"nombre", "  "}})),
              "el campo «nombre» de «mencion» no puede quedar vacío");
    EXPECT_EQ(error_de(insertar_plantilla(p, ola, 0, {}, {{"color", "#fff"}})),
              "campo «color»: «#fff» no es un color; usa #rrggbb o un token como {acento}");
    // An explicit 0.0 is refused, unlike {}, which leaves the duration to the template.
    EXPECT_EQ(error_de(insertar_plantilla(p, ola, 0, 0.0)),
              "la plantilla tiene que durar más de 0 s (pediste 0)");
    EXPECT_EQ(p, antes);
}

TEST_F(Insertar, EditingKeepsTheOtherFields) {
    const std::string clip = bien(insertar_plantilla(p, ola, 0)).clip;
    bien(editar_campos_plantilla(p, clip, {{"color", "{acento}"}}, &ola));
    // A refused edit applies neither pair: the last check still finds {acento} and "Buenas
    // vibras".
    EXPECT_FALSE(editar_campos_plantilla(p, clip, {{"texto", ""}, {"color", "ffffff"}}, &ola));
    EXPECT_EQ(error_de(editar_campos_plantilla(p, clip, {}, &mencion)),
              fmt::format("el clip «{}» es de la plantilla «ola», no de «mencion»", clip));
    // Without a template there is no list of fields to check against, so the unknown "extra" is
    // stored.
    bien(editar_campos_plantilla(p, clip, {{"extra", "1"}}, nullptr));
    EXPECT_EQ(campos_de(clip),
              (ValoresCampos{{"color", "{acento}"}, {"extra", "1"}, {"texto", "Buenas vibras"}}));
}

TEST_F(Insertar, CaptionsEndWhereTheNextBegins) {
    // "uno" is cut to run from 0 to 1.5, where "dos" begins, though it was spoken until 2. "breve"
    // lasts only 0.04 s and the last phrase is blank, so two clips remain.
    const std::vector<FraseLinea> frases = {
        {"uno", -1, 2}, {"dos", 1.5, 3}, {"breve", 3, 3.04}, {" ", 4, 5}};
    const auto puestos = bien(subtitulos_con_plantilla(p, ola, frases));
    EXPECT_NE(puestos.pista, "s1");
    ASSERT_EQ(puestos.clips, 2U);
    const auto& clips = p.pista(puestos.pista)->clips;
    EXPECT_EQ(std::tuple(clips[0].inicio, clips[0].fin(), clips[1].fin()),
              std::tuple(0.0, 1.5, 3.0));
    EXPECT_EQ(campos_de(clips[1].id).at("texto"), "dos");

    EXPECT_THAT(error_de(subtitulos_con_plantilla(p, ola, {})),
                testing::StartsWith("no hay nada transcrito"));
    // The phrases are empty here too, but the missing text field is what gets reported.
    EXPECT_EQ(error_de(subtitulos_con_plantilla(p, {.id = "x"}, {})),
              "la plantilla «x» no tiene un campo de texto");
}

}  // namespace
}  // namespace tovel::catalogo
