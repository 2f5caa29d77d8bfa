/*
 * Tests the shortcuts from text to action: how key texts are read and named, whether the bundled
 * theme documents the actual defaults, which action wins for a press, and what a frame's list of
 * presses yields. Most cases start from Atajos::por_defecto(), so a change to the defaults can
 * require changes here.
 */
#include "tema/atajos.hpp"

#include <algorithm>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "tema/tema.hpp"

namespace tovel::tema {
namespace {

using enum Accion;
using testing::ElementsAre;

EventoTecla pulsar(std::string_view texto, bool repeticion = false) {
    // value() throws on a text that cannot be read, so a mistyped case fails instead of passing as
    // no key.
    const Combinacion combinacion = parsear_combinacion(texto).value();
    return {combinacion.tecla, combinacion.modificadores, repeticion};
}

TEST(Shortcuts, ReadsAndNamesKeyTexts) {
    // An empty name means that the text must be rejected. Names are not always readable back:
    // "Ctrl+Plus" is shown as "Ctrl++", which is itself refused as input.
    const std::pair<std::string_view, std::string_view> casos[] = {
        {" shift + CMD + z ", "Ctrl+Mayús+Z"},
        {"MAYÚS+Opt+Up", "Alt+Mayús+↑"},
        {"f35", "F35"},
        {"Numpad7", "7"},
        {"A+KeyB", "B"},
        {"Ctrl+Plus", "Ctrl++"},
        {"-", "−"},
        {"Ctrl++", ""},
        {"Ctrl+Alt", ""},
        {"space", ""},
        {"F36", ""}};
    for (const auto& [texto, nombre] : casos) {
        const auto combinacion = parsear_combinacion(texto);
        EXPECT_EQ(combinacion ? nombre_combinacion(*combinacion) : "", nombre) << texto;
    }
    EXPECT_EQ(Atajos::por_defecto().texto_de(quitar), "Supr o Retroceso");
}

TEST(Shortcuts, TheThemeFileDocumentsTheRealDefaults) {
    std::string texto;
    const std::string_view incluido = texto_incluido(Base::oscuro);
    for (const auto linea : base::lineas(incluido.substr(incluido.find("\n[atajos]")))) {
        // Drops the first two characters of each line with an assignment and puts the table name
        // in front: "# x = 1" would become "atajos.x = 1". If the section were absent, substr
        // would throw.
        if (linea.contains(" = ")) texto += fmt::format("atajos.{}\n", linea.substr(2));
    }
    const Tema tema = apoyo::bien(Tema::desde_toml(texto));
    for (const Accion accion : todas_las_acciones()) {
        std::vector<Combinacion> documentadas;
        for (const std::string& teclas : tema.atajos.at(std::string(id_de(accion)))) {
            documentadas.push_back(parsear_combinacion(teclas).value());
        }
        // Compares number and order too, so the same keys listed in another order fail.
        EXPECT_TRUE(std::ranges::equal(Atajos::por_defecto().de(accion), documentadas))
            << id_de(accion);
    }
}

TEST(Shortcuts, TheMostSpecificCombinationWins) {
    Atajos atajos = Atajos::por_defecto();
    // S belongs to dividir by default, so the S case below shows that the assignment prevails
    // although dividir is also a candidate.
    apoyo::bien(atajos.asignar("ajustar", {{Tecla::S}}));
    const std::pair<std::string_view, std::optional<Accion>> casos[] = {
        {"Ctrl+Z", deshacer},   {"Ctrl+Shift+Z", rehacer},     {"Shift+Delete", quitar_cerrar},
        {"Alt+Delete", quitar}, {"Ctrl+Delete", std::nullopt}, {"S", ajustar},
        {"M", std::nullopt}};
    for (const auto& [texto, accion] : casos) {
        EXPECT_EQ(atajos.mejor_accion(pulsar(texto),
                                      {dividir, quitar, quitar_cerrar, deshacer, rehacer, ajustar}),
                  accion)
            << texto;
    }
}

TEST(Shortcuts, AFrameGivesEachActionOnceAndTakenPressesAreGone) {
    const Atajos& atajos = Atajos::por_defecto();
    std::vector eventos{pulsar("Delete", true), pulsar("S"), pulsar("X"), pulsar("S")};
    // S is pressed twice but reported once, and the Delete that comes from key repeat is left out.
    // The presses stay in the list for the next call.
    EXPECT_THAT(atajos.acciones_pulsadas(eventos, {dividir, quitar}, false), ElementsAre(dividir));
    // Here the repeated Delete counts. The result follows the presses, not the order of the
    // candidates, and both S presses are removed, so only X is left.
    EXPECT_THAT(atajos.tomar_acciones(eventos, {dividir, quitar}), ElementsAre(quitar, dividir));
    EXPECT_THAT(eventos, ElementsAre(pulsar("X")));

    const auto solo_l = [](Tecla tecla) { return tecla == Tecla::L; };
    EXPECT_TRUE(atajos.mantenida(solo_l, shuttle_adelante));
    EXPECT_FALSE(atajos.mantenida(solo_l, shuttle_atras));
}

}  // namespace
}  // namespace tovel::tema
