/*
 * Feeds faulty WGSL to the translator and compares the Spanish message that comes back, with no
 * drawing involved. Short mistakes are checked word for word, including the line, while oversized
 * programs need only be refused as too much of something. Most cases are bare statements that
 * en_funcion wraps in a valid transition, so that the mistake under test is the only one.
 */
#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "wgsl/traductor.hpp"

namespace tovel::wgsl {
namespace {

using apoyo::error_de;
using testing::HasSubstr;

/// The statements are on line 2.
std::string en_funcion(std::string_view sentencias) {
    return fmt::format("fn transicion(uv: vec2f, p: f32) -> vec4f {{\n{}\nreturn vec4f();\n}}",
                       sentencias);
}

std::string repetido(std::string_view texto, size_t veces) {
    return base::unir(std::vector(veces, texto), "");
}

TEST(BadShader, SaysWhatIsWrongAndOnWhichLine) {
    const std::pair<std::string_view, std::string> casos[] = {
        {"let a = 1", "se esperaba «;» y hay «return»"},
        {"let a = 1 $ 2;", "carácter inesperado «$»"},
        {"/* /* */", "comentario sin cerrar"},
        {"let a = 1.2.3;", "«1.2.3» no es un número válido"},
        {"let a = nada;", "no existe «nada»"},
        {"let a = 1; let b = a * p;", "«*» no se aplica a i32, f32"},
        {"let a: u32 = -1;", "-1 no cabe en u32"},
        {"let a = 1 / 0;", "división por cero"},
        {"let a = uv.z;", "vec2<f32> no tiene «z»"},
        {"let a = array(1, 2)[2];", "el índice 2 se sale de array<entero, 2>"},
        {"let a = vec3f(uv, uv);", "no se puede construir vec3<f32> con (vec2<f32>, vec2<f32>)"},
        {"let a = max(uv, p);", "«max» no admite (vec2<f32>, f32)"},
        {"let a = desde(uv, p);", "«desde» lleva 1 argumentos, no 2"},
        {"p = 1;", "solo se puede asignar a un var o a una de sus partes"},
        {"let p = 1;", "«p» ya está declarado"},
        {"const a = p;", "«p» no es una constante"},
        {"if p {}", "se esperaba bool y hay f32"},
        {"return p;", "se esperaba vec4<f32> y hay f32"},
        {"break;", "«break» no puede ir aquí"},
        {"loop { switch 1 { default { break; } } }", "este bucle no termina nunca"},
        {"switch 1 { case 1, 1 {} default {} }", "ese case está repetido"},
        {"transicion(uv, p);", "«transicion» depende de sí mismo"},
    };
    for (const auto& [sentencias, error] : casos) {
        EXPECT_EQ(error_de(traducir_transicion(en_funcion(sentencias))), "línea 2: " + error);
    }
}

TEST(BadShader, MustFitTheHeader) {
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"", "falta fn transicion(uv: vec2f, p: f32) -> vec4f"},
        {"\nfn transicion() {}", "línea 2: falta fn transicion(uv: vec2f, p: f32) -> vec4f"},
        {"\r\n\r\nfn sobre() {}", "línea 3: «sobre» ya está declarado"},
        {"fn f(a: bool) -> i32 {\nif a { return 1; } }", "línea 1: a «f» le falta un return"},
        {"var otra: texture_2d<f32>;",
         "línea 1: fuera de una función solo puede haber var<private>"},
    };
    for (const auto& [cuerpo, error] : casos)
        EXPECT_EQ(error_de(traducir_transicion(cuerpo)), error);
}

TEST(BadShader, CannotExhaustTheStackTheMemoryOrTheDriver) {
    std::string cadena, duplicaciones = "fn f0() {}";
    // The last function calls f5000, which is not declared, so the limit on depth must be hit
    // before that name is looked up.
    for (int i = 1; i < 5000; ++i) cadena += fmt::format("fn f{}() {{ f{}(); }}", i, i + 1);
    // Each function calls the previous one twice, so following every call from f59 would reach f0
    // 2^59 times though the source is short.
    for (int i = 1; i < 60; ++i)
        duplicaciones += fmt::format("fn f{0}() {{ f{1}(); f{1}(); }}", i, i - 1);

    // The sizes multiply or add up: 4000 * 4000 is 16 million floats in one variable, and 1000
    // blocks of 4000 make 4 million although no two are in scope together.
    for (const std::string& cuerpo : {
             en_funcion("let a = " + repetido("(", 20'000)),
             en_funcion("let a = p" + repetido("+p", 20'000)),
             en_funcion("var a: " + repetido("array<", 20'000)),
             en_funcion(repetido("loop{", 20'000)),
             en_funcion(repetido("if true {} else ", 10'000)),
             en_funcion("var a: array<array<f32, 4000>, 4000>;"),
             en_funcion(repetido("{ var a: array<f32, 4000>; }", 1000)),
             cadena,
             duplicaciones,
         }) {
        // The stem matches whatever ending the message uses; the source is cut to 80 characters
        // because it can be very long.
        EXPECT_THAT(error_de(traducir_transicion(cuerpo)), HasSubstr("demasiad"))
            << cuerpo.substr(0, 80);
    }
}

}  // namespace
}  // namespace tovel::wgsl
