// Runs translated shaders on a real OpenGL device.

#include <ranges>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "motor/gl/dispositivo.hpp"
#include "motor/gl/objetos.hpp"
#include "wgsl/integradas.hpp"
#include "wgsl/traductor.hpp"

namespace tovel::wgsl {
namespace {

using apoyo::bien;

// Translates WGSL transitions, compiles them with the driver and draws each into a single pixel,
// whose red byte carries the verdict back to the test: 255 means success. Lists of conditions go
// through se_cumplen, which wraps them in one shader and hands it to rojo_de, while the other
// tests give rojo_de a whole shader. The fixture's two members hold the device and a turn on it
// throughout each test, because the static helpers create GL objects without being passed a
// device.
class Shader : public testing::Test {
protected:
    /// The red of a 1 × 1 picture at progress 1, as 0 to 255. `desde` is four pixels in a row,
    /// whose reds are 0, 0.2, 0.4 and 1.
    static int rojo_de(const std::string& cuerpo) {
        const auto programa = bien(motor::Programa::compilar(
            "#version 330 core\n" +
                apoyo::leer(apoyo::en_fuentes("src/motor/sombreadores/pantalla.vert")),
            bien(traducir_transicion(cuerpo))));
        // RGBA bytes, four per pixel: 51 / 255 is 0.2 and 102 / 255 is 0.4, the reds that the
        // texture conditions in BuiltInsKeepWgslsMeaning count on.
        static constexpr uint8_t pixeles[] = {0,   0, 0, 255, 51,  0, 0, 255,
                                              102, 0, 0, 255, 255, 0, 0, 255};
        motor::Textura desde(4, 1);
        desde.escribir({pixeles, sizeof pixeles});
        const motor::Destino destino(1, 1);
        programa.usar();
        programa.poner("datos.progreso", {1});
        programa.poner_textura("t_desde", 0, desde);
        programa.dibujar(destino, 3, motor::Mezclado::reemplazar);
        std::vector<uint8_t> resultado;
        bien(destino.leer({0, 0, 1, 1}, resultado));
        return resultado.at(0);
    }

    /// Each condition must hold when F, I and U (all 1) are constants, so that the translator
    /// works it out; when only the GPU knows them; and when the driver's compiler works them out.
    static void se_cumplen(const std::vector<std::string_view>& condiciones) {
        // The braces of each string are only the list's own: the function opened below stays open
        // until the final return closes it, after all conditions have been added.
        for (const std::string_view unos :
             {"const F = 1f; const I = 1i; const U = 1u;",
              "let F = p; let I = i32(p); let U = u32(p);",
              "let F = 1 + uv.x * 0; let I = i32(F); let U = u32(F);"}) {
            std::string cuerpo =
                fmt::format("fn transicion(uv: vec2f, p: f32) -> vec4f {{ {}", unos);
            // A failing condition returns its own index as red, so the byte read back names the
            // first one that failed: index 3 gives 3 / 255.0 and reads as 3. A list must stay
            // below 256 conditions, since index 255 would look like success. The all() lets a
            // condition be either a bool or a vector of bools.
            for (size_t i = 0; i < condiciones.size(); ++i) {
                cuerpo +=
                    fmt::format("if !all({}) {{ return vec4({} / 255.0); }}\n", condiciones[i], i);
            }
            const int fallida = rojo_de(cuerpo + "return vec4f(1); }");
            EXPECT_EQ(fallida, 255) << unos << '\n' << condiciones.at(fallida);
        }
    }

private:
    // Declared before turno_, which is built from it; members are destroyed in reverse, so the
    // turn ends while the device still exists.
    std::shared_ptr<motor::Dispositivo> dispositivo_ = bien(motor::Dispositivo::propio());
    motor::Dispositivo::Turno turno_{*dispositivo_};
};

// Many of these differ from what a plain copy into GLSL would give. The remainder takes the sign
// of the dividend: -5.5 % 2 is -5.5 + 4 = -1.5, where GLSL's mod gives 0.5. Dividing the lowest
// i32 by -1 yields itself, with remainder 0. In the product of matrices, column 1 of the doubled
// transpose is (0, 2, 0), so it picks twice the column (3, 4), which is (6, 8).
TEST_F(Shader, OperatorsKeepWgslsMeaning) {
    se_cumplen({
        "-5.5 * F % 2 == -1.5",
        "vec2(-7, 7) * I % vec2(3, -3) == vec2(-1, 1)",
        "-7 * I / 2 == -3",
        "7 % vec2(2u * U, 4) == vec2u(1, 3)",
        "1 / 2 * F == 0 && 1 / 2.0 * F == .5",
        "0x10 + 0x1.8p1 * F + 1e1 + 2f == 31",
        "0u - U == 0xFFFFFFFF && 2147483647 + I == -2147483648",
        "(-2147483647 - I) / -I == -2147483647 - I && (-2147483647 - I) % -I == 0",
        "vec2(-2147483647 - I, 7) / vec2(-I) == vec2(-2147483647 - I, -7)",
        "vec2(-2147483647 - I, 7) % -I == vec2(0)",
        "0xFFFFFFFFu * U * 0xFFFFFFFFu == 1",
        "(-8 * I >> U) == -4 && (1 << (4 * U)) == 16",
        "(~U & 0xF) == 14 && (5 ^ I) == 4 && (4 | I) == 5",
        "- -F == 1 && -(-1) * I == 1",
        "(vec2(F, 2) < vec2(2)) == vec2(true, false)",
        "!vec2(F > 2, false) & vec2(true) | vec2(false)",
        "i32(-2.9 * F) == -2 && u32(-F) == 0 && i32(3e9 * F) > 2147483000",
        "u32(-I) == 0xFFFFFFFF && f32(F > 0) == 1 && bool(U)",
        "bitcast<u32>(F) == 0x3F800000 && bitcast<i32>(0xFFFFFFFF) == -I",
        "vec4(vec2(F, 2), 3, 4).wzy.bg == vec2f(2, 3)",
        "vec3f() == vec3(F - 1)",
        "mat2x2(1, 2, 3, 4 * F) * vec2(1, 0) == vec2f(1, 2)",
        "vec2(1, 0) * mat2x2f(vec2(1, 2), vec2(3, 4 * F)) == vec2f(1, 3)",
        "(mat3x2f(1, 2, 3, 4, 5, 6) * transpose(2 * mat3x2<f32>(F, 0, 0, 1, 0, 0)))[1] == vec2f(6, "
        "8)",
        "array(array(1, 2), array(3, 4.5))[I][U] == 4.5",
        "array<vec2<f32>, 1 + 1>(vec2(0), vec2(F))[1].x == 1",
    });
}

// Worked values: smoothstep(1, 0, 0.25) has t = 0.75 and gives 0.5625 * 1.5 = 0.84375 though its
// edges are reversed. Clearing bits 2 to 5 of 0xFF leaves 0xC3. The pixel's centre lies between
// the reds 0.2 and 0.4, so sampling gives 0.3, and one texel further on, between 0.4 and 1, it
// gives 0.7. Loading texel 9 of 4 must return the last one, whereas desde() outside the picture
// must return zeros.
TEST_F(Shader, BuiltInsKeepWgslsMeaning) {
    se_cumplen({
        "select(1, 2, F > 0) == 2",
        "select(vec2(1, 2), vec2(3, 4.0), vec2(F < 0, true)) == vec2f(1, 4)",
        "round(vec2(2.5, 3.5) * F) == vec2f(2, 4)",
        "smoothstep(1, 0, 0.25 * F) == 0.84375",
        "clamp(3 * I, 2, 1) == 1 && saturate(2 * F) == 1 && max(1, 2) * U == 2",
        "abs(atan2(F, 0) - radians(90)) < 1e-4",
        "dot(vec2(I, 2), vec2(3, -4)) == -5",
        "modf(-1.25 * F).fract == -0.25 && modf(vec2(2.5 * F)).whole.y == 2",
        "frexp(12 * F).fract == 0.75 && frexp(vec2(12 * F)).exp.y == 4 && ldexp(0.75, 4 * I) == 12",
        "quantizeToF16(2049 * F) == 2048",
        "countOneBits(vec2(-I, 6)) == vec2(32, 2)",
        "countLeadingZeros(U) == 31 && countTrailingZeros(8 * I) == 3 && reverseBits(U) == 1u << "
        "31",
        "firstLeadingBit(vec3(-I, -8, 8)) == vec3(-1, 2, 3)",
        "firstTrailingBit(vec2(0, 12 * U)) == vec2(0xFFFFFFFFu, 2)",
        "extractBits(0xF0 * I, 4, 4) == -1 && extractBits(0xF0 * U, 4, 40) == 15",
        "insertBits(0xFF * U, 0, 2, 4) == 0xC3",
        "pack4x8unorm(vec4(F, 0, 2, 0.5)) == 0x80FF00FF",
        "unpack4x8snorm(pack4x8snorm(vec4(-F, 0, 1, 1))) == vec4f(-1, 0, 1, 1)",
        "unpack2x16snorm(pack2x16snorm(vec2(-F, 1))) == vec2f(-1, 1)",
        "pack2x16float(vec2(F, -2)) == 0xC0003C00",
        "unpack2x16float(0x0001C000 * U) == vec2(-2, 0x1p-24)",
        "textureDimensions(t_desde) == vec2u(4, U)",
        "textureLoad(t_desde, vec2(9 * U, 0), 0).r == 1",
        "abs(textureSample(t_desde, muestreo, uv).r - 0.3) < 0.01",
        "abs(textureSampleLevel(t_desde, muestreo, uv, 0, vec2(1, 0)).r - 0.7) < 0.01",
        "round(textureGather(0, t_desde, muestreo, uv) * 5) == vec4f(1, 2, 2, 1)",
        "desde(vec2(1.01 * F, 0.5)) == vec4f()",
        "mascara(1, F) == 1 && mascara(0, F - 1) == 0",
    });
}

// Unlike se_cumplen, a failure here shows just the red that was drawn, not a condition's text.
TEST_F(Shader, StatementsScopesAndPointers) {
    EXPECT_EQ(rojo_de(apoyo::leer(apoyo::en_fuentes("fuzz/casos/wgsl/sentencias.wgsl"))), 255);
}

// With p at 1, neither p > 2 nor the end of p < 2 is ever reached, so only the cap stops those
// loops. The bounded loop must still do all its 4096 turns, the first endless one between 1001 and
// 32768, and the next one none. sin_fin is called last, with the allowance spent, and must give 0
// because its return is never reached.
TEST_F(Shader, LoopsEndWithinTheirCap) {
    // A blur's loop runs to its end; after it every loop would run for ever, and so stops where
    // the work runs out, and so does every loop after that.
    EXPECT_EQ(rojo_de(R"(
        fn sin_fin(p: f32) -> f32 { loop { if p > 2 { return 1.0; } } }
        fn transicion(uv: vec2f, p: f32) -> vec4f {
            var hechas = 0;
            var suma = vec4f();
            for (var i = 0; i < 4096; i++) {
                suma += desde(uv + vec2(f32(i) * 1e-9, 0)) + hacia(uv) * 0.5;
                hechas++;
            }
            var vueltas = 0u;
            loop { if p > 2 { break; } vueltas++; }
            var despues = 0u;
            while p < 2 { despues++; }
            let ok = hechas == 4096 && vueltas > 1000 && vueltas <= 32768 && despues == 0;
            return vec4(f32(ok && sin_fin(p) == 0));
        })"),
              255);
    // Nested loops share it: without that these would take 10¹² turns.
    EXPECT_EQ(rojo_de(R"(
        fn transicion(uv: vec2f, p: f32) -> vec4f {
            var vueltas = 0u;
            for (var i = 0; i < 1000000; i++) { for (var j = 0; j < 1000000; j++) { vueltas++; } }
            return vec4(f32(vueltas > 1000 && vueltas < 32768));
        })"),
              255);
}

/// The WGSL for an argument of a built-in, by the word of its signature.
std::string argumento(std::string_view palabra, char escalar, int largo) {
    const std::string_view nombre = escalar == 'b'   ? "bool"
                                    : escalar == 'i' ? "i32"
                                    : escalar == 'u' ? "u32"
                                                     : "f32";
    // Every component is converted from p, so the translator cannot fold the call away as a
    // constant: 3 components of i32 give vec3(i32(p)).
    const auto valor = [](std::string_view tipo, int componentes) {
        return componentes == 1 ? fmt::format("{}(p)", tipo)
                                : fmt::format("vec{}({}(p))", componentes, tipo);
    };
    if (palabra == "T") return valor(nombre, largo);
    // With largo 1 or 3, T becomes a scalar or a vec3 and V a vec2 or a vec4, so V is never a
    // scalar.
    if (palabra == "V") return valor(nombre, largo + 1);
    if (palabra == "2" || palabra == "3") return valor(nombre, palabra[0] - '0');
    if (palabra == "S") return valor(nombre, 1);
    if (palabra == "B") return valor("bool", largo + 1);
    if (palabra == "I") return valor("i32", largo);
    // A literal rather than a value made from p, in typed form on one pass and untyped on the
    // other.
    if (palabra == "N") return largo == 1 ? "0u" : "0";
    if (palabra == "M" || palabra == "Q") return "mat3x3f()";
    if (palabra == "textura") return "t_hacia";
    if (palabra == "sampler") return "muestreo";
    // Any other word is taken as the name of a type and becomes its zero value.
    return fmt::format("{}()", palabra);
}

TEST_F(Shader, EveryOverloadOfEveryBuiltInCompiles) {
    std::string cuerpo = "fn transicion(uv: vec2f, p: f32) -> vec4f {\n";
    for (const Integrada& funcion : integradas()) {
        // A built-in without a list of scalars is still tried once per length, with f32.
        for (const char escalar : funcion.escalares.empty() ? "f" : funcion.escalares) {
            for (const int largo : {1, 3}) {
                std::vector<std::string> argumentos;
                const auto firma = base::partir(funcion.firma, ' ');
                // The first word of a signature is not an argument, so it is skipped.
                for (const auto palabra : firma | std::views::drop(1)) {
                    argumentos.push_back(argumento(palabra, escalar, largo));
                }
                // The inner braces give each call its own scope; without them the second x would
                // be a redeclaration.
                cuerpo += fmt::format("{{ let x = {}({}); }}\n", funcion.nombre,
                                      base::unir(argumentos, ", "));
            }
        }
    }
    // The results in x are never compared: this shows that the calls translate, compile and draw,
    // not that their values are right.
    EXPECT_EQ(rojo_de(cuerpo + "return vec4f(1); }"), 255);
}

}  // namespace
}  // namespace tovel::wgsl
