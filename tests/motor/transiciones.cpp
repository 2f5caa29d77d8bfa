/*
 * Paints transitions between layers on a canvas of 100 by 100 and reads single pixels to tell
 * which layer is there. The layer that arrives carries the transition, and with it the layer that
 * leaves, so a test paints just the new one. Most cases go from plain red to plain blue, which
 * makes a pixel's red and blue the shares of old and new. The last tests register shader bodies
 * and check which names they take over.
 */
#include "lienzo.hpp"

namespace tovel::motor {
namespace {

using apoyo::es_color;
using testing::HasSubstr;

class Transicion : public ConMotor {
protected:
    static CapaEscena pasando(CapaEscena desde, CapaEscena hacia, std::string tipo,
                              float progreso) {
        // Both layers come in by value, so moving from `desde` leaves the caller's layer intact
        // and the same pair can be painted again at another progress.
        hacia.transicion = {std::move(tipo), std::make_shared<CapaEscena>(std::move(desde)),
                            progreso};
        return hacia;
    }

    apoyo::Fotograma de_rojo_a_azul(std::string tipo, float progreso) {
        return pintar(pasando({Color{rojo}}, {Color{azul}}, std::move(tipo), progreso));
    }
};

TEST_F(Transicion, EachBuiltInArrivesFromItsSide) {
    // Halfway through, `llegado` is a pixel that already shows the new layer and `sin_llegar` one
    // that still shows the old.
    struct Caso {
        const char* tipo;
        std::pair<int, int> llegado;
        std::pair<int, int> sin_llegar;
    };
    constexpr std::pair izquierda{10, 50}, derecha{90, 50}, arriba{50, 10}, abajo{50, 90};
    // A direction names where the movement goes, so `deslizar-izquierda` brings the new layer in
    // from the right. The bare names differ: `deslizar` and `empujar` go left, but `barrido` goes
    // right.
    for (const auto& [tipo, llegado, sin_llegar] : std::vector<Caso>{
             {"deslizar-izquierda", derecha, izquierda},
             {"deslizar", derecha, izquierda},
             {"deslizar-derecha", izquierda, derecha},
             {"deslizar-arriba", abajo, arriba},
             {"deslizar-abajo", arriba, abajo},
             {"empujar", derecha, izquierda},
             {"empujar-derecha", izquierda, derecha},
             {"barrido-izquierda", derecha, izquierda},
             {"barrido", izquierda, derecha},
             {"circulo", {50, 50}, izquierda},
         }) {
        const auto medio = de_rojo_a_azul(tipo, 0.5f);
        EXPECT_THAT(medio.pixel(llegado.first, llegado.second), es_color(0, 0, 255)) << tipo;
        EXPECT_THAT(medio.pixel(sin_llegar.first, sin_llegar.second), es_color(255, 0, 0)) << tipo;
    }
    // An unknown name, or one in another case, still gives a mix and not an error. At 0.25 red
    // keeps 0.75 * 255 = 191 and blue gets 64.
    for (const char* tipo : {"cruzado", "disolver", "zoom", "Zoom", "no-existe"}) {
        EXPECT_THAT(de_rojo_a_azul(tipo, 0.25f).pixel(50, 50), es_color(191, 0, 64)) << tipo;
    }
    EXPECT_THAT(de_rojo_a_azul("negro", 0.5f).pixel(50, 50), es_color(0, 0, 0));
    EXPECT_THAT(de_rojo_a_azul("negro", 0).pixel(50, 50), es_color(255, 0, 0));
    // A progress that is not a number counts as finished, so the new layer is shown.
    EXPECT_THAT(de_rojo_a_azul("negro", NAN).pixel(50, 50), es_color(0, 0, 255));
}

TEST_F(Transicion, WithNoLayerToLeaveItArrivesOverWhatLiesBelow) {
    // Moved 0.4 of the width to the left of the centre, the strip covers columns 0 to 20. The
    // half-pushed blue has only reached the right side, and the strip must stay in place.
    const CapaEscena debajo{.contenido = Rectangulo{verde, 20, 100}, .x = -0.4f};
    const CapaEscena nueva{.contenido = Color{azul}, .transicion = {{"empujar", nullptr, 0.5f}}};
    const auto medio = pintar(Escena{.capas = {debajo, nueva}, .ancho = 100, .alto = 100});
    EXPECT_THAT(medio.pixel(10, 50), es_color(0, 255, 0));
    EXPECT_THAT(medio.pixel(90, 50), es_color(0, 0, 255));
}

TEST_F(Transicion, GroupsAreDrawnWholeAndBlendedOnce) {
    // The top layer of each group is opaque, so green must not show. Blending member by member
    // would let it through; blending the two finished groups gives half red and half blue.
    const CapaEscena sale{Grupo{{{Color{verde}}, {Color{rojo}}}}};
    const CapaEscena entra{Grupo{{{Color{verde}}, {Color{verde}}, {Color{azul}}}}};
    EXPECT_THAT(pintar(pasando(sale, entra, "cruzado", 0.5f)).pixel(50, 50), es_color(128, 0, 128));
    EXPECT_THAT(pintar(pasando(sale, entra, "cruzado", 0)).pixel(50, 50), es_color(255, 0, 0));
}

TEST_F(Transicion, ARegisteredBodyReplacesTheNameUnlessItIsInvalid) {
    apoyo::bien(motor.registrar_transicion("cruzado", R"(
        fn transicion(uv: vec2f, p: f32) -> vec4f {
            return vec4f(uv.y, p, hacia(uv).b * datos.aspecto, 1);
        })"));
    // Called twice below, so that a repeated failure reports the same error. The line is counted
    // within the given body, where `nada` stands on the second.
    const auto malo = [&] {
        return apoyo::error_de(motor.registrar_transicion(
            "cruzado", "fn transicion(uv: vec2f, p: f32) -> vec4f {\n    return nada;\n}"));
    };
    EXPECT_THAT(malo(), testing::StartsWith("shader inválido: línea 2"));
    EXPECT_THAT(malo(), HasSubstr("línea 2"));
    // `mezcla` draws what was registered as `cruzado`, and the failed attempts have not displaced
    // it. The centre of the top row has uv.y = 0.005, which gives 1; progress 0.2 gives 51; blue
    // is 1 times the aspect of a square canvas, 255.
    EXPECT_THAT(de_rojo_a_azul("mezcla", 0.2f).pixel(50, 0), es_color(1, 51, 255));
}

TEST_F(Transicion, ABodyRegisteredUnderAnotherNameOfABuiltInIsTheOneDrawn) {
    // The reverse of the test above: a body registered as `cruzado` reaches `mezcla`, but one
    // registered as `mezcla` stays with that name.
    apoyo::bien(motor.registrar_transicion("mezcla", R"(
        fn transicion(uv: vec2f, p: f32) -> vec4f {
            return vec4f(0, 1, 0, 1);
        })"));
    EXPECT_THAT(de_rojo_a_azul("mezcla", 0.25f).pixel(50, 50), es_color(0, 255, 0));
    // The built-in's other names still draw the built-in.
    EXPECT_THAT(de_rojo_a_azul("disolver", 0.25f).pixel(50, 50), es_color(191, 0, 64));
    EXPECT_THAT(de_rojo_a_azul("cruzado", 0.25f).pixel(50, 50), es_color(191, 0, 64));
}

}  // namespace
}  // namespace tovel::motor
