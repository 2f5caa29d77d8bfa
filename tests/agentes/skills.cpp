/*
 * Writes small skill folders below the current folder and checks what `listar_skills` makes of
 * them: first the parsing of one `SKILL.md`, then the order and the file lists of several.
 */
#include "agentes/skills.hpp"

#include "apoyo/apoyo.hpp"

namespace tovel::agentes {
namespace {

TEST(Skills, ReadsTheFrontMatter) {
    // Each row is a text, then the expected name, description and body. Without a usable `name`
    // key the folder's name stands in, but an empty value stays empty. An unclosed block is all
    // body.
    const std::vector<std::array<std::string, 4>> casos{
        {"\xEF\xBB\xBF---\r\nname: 'a'\r\ndescription: \"b\"\r\n---\r\n\r\n# c", "a", "b", "# c"},
        {"---\ndescription: >\n  one\n\ttwo\nname: n\n---", "n", "one two", ""},
        {"---\n name: a\nName: b\n---\nx", "carpeta", "", "x"},
        {"---\nname:\n---\nx", "", "", "x"},
        {"---\nname: a\n", "carpeta", "", "---\nname: a\n"},
    };
    for (const auto& [texto, nombre, descripcion, cuerpo] : casos) {
        apoyo::escribir("skills/carpeta/SKILL.md", texto);
        const Skill skill = listar_skills("skills").at(0);
        EXPECT_EQ(std::tie(skill.nombre, skill.descripcion, skill.cuerpo),
                  std::tie(nombre, descripcion, cuerpo));
    }
}

TEST(Skills, ListsByNameWithTheirFiles) {
    for (const char* ruta : {"alpha/SKILL.md", "alpha/a/b/c.txt", "alpha/a/b/c/d.txt",
                             "alpha/node_modules/x", "sin/otro.md", "suelto.md"}) {
        apoyo::escribir(Ruta("skills") / ruta, "");
    }
    apoyo::escribir("skills/z/SKILL.md", "---\nname: Beta\n---");
    // The link leads back to `skills`, so a walk that followed it would go round.
    std::filesystem::create_symlink("..", "skills/alpha/bucle");
    const auto skills = listar_skills("skills");
    ASSERT_EQ(skills.size(), 2U);
    // `Beta` sorts before `alpha` by bytes, though its folder `z` comes last.
    EXPECT_EQ(skills[0].nombre, "Beta");
    EXPECT_THAT(skills[1].archivos, testing::ElementsAre("SKILL.md", "a/b/c.txt"));
}

}  // namespace
}  // namespace tovel::agentes
