/*
 * Drives the install, update and uninstall calls against a scripted `claude` command and real
 * files, then reads back what they left. The sample files of an installation hold its own name as
 * their text, so the contents of a copied file tell which installation wrote it. The fixture's
 * members are built from the test's folder and environment, so both must be in place before the
 * fixture is constructed.
 */
#include "agentes/ganchos.hpp"

#include "agentes/skills.hpp"
#include "apoyo/claude.hpp"
#include "plataforma/enlaces.hpp"

namespace tovel::agentes::ganchos {
namespace {

using testing::ElementsAre;

class Ganchos : public testing::Test {
protected:
    static Instalacion instalacion_en(std::string_view nombre) {
        const Ruta programas = apoyo::carpeta() / nombre;
        // The source skill has a nested file too, while the first test expects the installed copy
        // to hold `SKILL.md` alone.
        for (const char* archivo :
             {"AGENTS.md", "skill/tovel-cola/SKILL.md", "skill/tovel-cola/sub/x"})
            apoyo::escribir(programas / archivo, nombre);
        return {programas, apoyo::carpeta_datos()};
    }

    const apoyo::Claude claude;
    // The space, the `&` and the `$(...)` would split or run as shell code if a path reached a
    // shell unquoted.
    const Instalacion una = instalacion_en("a & $(touch b)");
    const Ruta ordenes = *plataforma::carpeta_personal() / ".local/bin";
    const Ruta skill = *carpeta_skill_cola();
};

TEST_F(Ganchos, InstallUpdateAndRemovalLeaveNothingBehind) {
    al_instalar(una);
    EXPECT_EQ(claude.registrado(), una.programas / "tovel-mcp");
    EXPECT_THAT(apoyo::nombres_en(skill), ElementsAre("SKILL.md"));
    EXPECT_THAT(apoyo::leer(una.datos / "puesto.json"),
                testing::StartsWith("{\n  \"skill\": true,\n  \"mcp\": true,\n  \"guia\": \""));
    // A repeated install asks, finds its own entry and adds nothing: `get add` comes from the
    // first call and the last `get` from this one.
    al_instalar(una);
    EXPECT_EQ(claude.tomar_llamadas(), "get add get");

    const Instalacion otra = instalacion_en("nueva");
    al_actualizar(otra);
    EXPECT_EQ(claude.registrado(), otra.programas / "tovel-mcp");
    EXPECT_EQ(plataforma::destino_de_enlace(ordenes / "tovel"), otra.programas / "tovel");
    EXPECT_EQ(apoyo::leer(skill / "SKILL.md"), "nueva");
    EXPECT_EQ(apoyo::leer(otra.datos / "AGENTS.md"), "nueva");

    al_desinstalar(otra);
    EXPECT_EQ(claude.registrado(), "");
    for (const Ruta& carpeta : {ordenes, carpeta_skills(), otra.datos})
        EXPECT_THAT(apoyo::nombres_en(carpeta), ElementsAre()) << carpeta;
}

TEST_F(Ganchos, AGuideThePersonEditedIsKeptAndSaidSo) {
    EXPECT_THAT(al_instalar(una), ElementsAre());
    const Ruta guia = una.datos / "AGENTS.md";
    apoyo::escribir(guia, "con mis reglas");
    const Instalacion otra = instalacion_en("nueva");
    // The edited guide stays, and the one notice returned carries the path of the new version, so
    // that the person can compare them.
    EXPECT_THAT(al_actualizar(otra),
                ElementsAre(testing::HasSubstr((otra.programas / "AGENTS.md").string())));
    EXPECT_EQ(apoyo::leer(guia), "con mis reglas");
    al_desinstalar(otra);
    EXPECT_EQ(apoyo::leer(guia), "con mis reglas");

    // With the edited file gone, the install writes the guide afresh, and the update may then
    // replace it.
    apoyo::bien(plataforma::borrar(guia));
    EXPECT_THAT(al_instalar(una), ElementsAre());
    EXPECT_THAT(al_actualizar(otra), ElementsAre()) << "the guide as written is brought up to date";
    EXPECT_EQ(apoyo::leer(guia), "nueva");
}

TEST_F(Ganchos, WhatWasNotOursIsNeitherAddedNorTouched) {
    // No install came before, so the update may ask about the entry but must not create it or the
    // skill.
    al_actualizar(una);
    EXPECT_EQ(claude.tomar_llamadas(), "get");
    EXPECT_FALSE(plataforma::existe(skill));

    apoyo::escribir(skill / "SKILL.md", "mine");
    al_desinstalar(una);
    EXPECT_EQ(apoyo::leer(skill / "SKILL.md"), "mine");

    // The entry and the script now belong to someone else. One `get` is expected over the
    // uninstall above, this install and the uninstall after it, with no `add` or `remove`.
    claude.registrar("npx");
    apoyo::escribir(ordenes / "tovel", "my script");
    al_instalar(una);
    al_desinstalar(una);
    EXPECT_EQ(claude.tomar_llamadas(), "get");
    EXPECT_EQ(apoyo::leer(ordenes / "tovel"), "my script");
}

}  // namespace
}  // namespace tovel::agentes::ganchos
