// usa: wgsl motor

#include <array>
#include <cstdlib>

#include "motor/gl/dispositivo.hpp"
#include "motor/gl/objetos.hpp"
#include "motor/pintor.hpp"
#include "wgsl/traductor.hpp"

namespace {

using namespace tovel;

/// Makes a shader that translates out of any bytes: integer and float arithmetic, built-ins,
/// compound assignments and loops, on values that only the GPU knows, on values that the driver's
/// compiler works out, and on extreme constants. Random text seldom gets past the parser.
class Generador {
public:
    Generador(const uint8_t* datos, size_t largo) : datos_(datos), largo_(largo) {}

    // Declares inputs of each kind, assigns x, y and z once, adds random statements and returns a
    // colour. The colour depends on x, y and z, so the compiler cannot drop their calculations as
    // unused. Multiplying uv by 0.0 gives k the value -1 and m the value -2147483648 without
    // writing either as a plain constant; m takes two subtractions because 2147483648 does not fit
    // in an i32.
    std::string shader() {
        return "fn transicion(uv: vec2f, p: f32) -> vec4f {\n"
               "let a = i32(uv.x * 4e9 - 2e9); let b = i32(uv.y * 8.0) - 4; let c = i32(p * 3.0);\n"
               "let k = i32(uv.x * 0.0) - 1; let m = i32(uv.y * 0.0) - 2147483647 - 1;\n"
               "let u = u32(uv.x * 4e9);\nvar x = 0; var y = 0u; var z = 0.0;\n"
               "x = " +
               entero(3) + ";\ny = " + natural(3) + ";\nz = " + real(3) + ";\n" + sentencias(2) +
               "return vec4f(f32(x & 255) / 255.0, f32(y & 255u) / 255.0, fract(z), 1.0);\n}\n";
    }

private:
    // Gives 0 once the input runs out. Zero selects a leaf in the expressions and no statements in
    // a block, so generation winds down: an empty input yields x = a, y = u and z = p with nothing
    // after them.
    uint8_t byte() { return pos_ < largo_ ? datos_[pos_++] : 0; }

    template <size_t N>
    std::string uno(const std::array<const char*, N>& opciones) {
        // The remainder keeps the index in range for any byte, so each input makes some shader.
        return opciones[byte() % N];
    }

    // Returns an i32 expression. The three expression methods call one another, but each call
    // passes a lower level, so the recursion ends at a leaf when the level reaches 0.
    std::string entero(int nivel) {
        // Few, so that the driver's own cases (k is -1 and m the lowest i32) meet often.
        static constexpr std::array hojas{"a", "b", "k", "m", "-1", "0", "x", "2147483647"};
        if (nivel == 0 || byte() % 4 == 0) return uno(hojas);
        const auto e = [&] { return entero(nivel - 1); };
        const auto n = [&] { return natural(nivel - 1); };
        switch (byte() % 9) {
            case 0:
                // Division and remainder are listed twice, which gives them four of the seven
                // choices; their edge cases are a zero divisor and the lowest i32 divided by -1.
                return "(" + e() +
                       uno(std::array{" + ", " - ", " * ", " / ", " % ", " / ", " % "}) + e() + ")";
            case 1: return "(" + e() + uno(std::array{" & ", " | ", " ^ "}) + e() + ")";
            // The shift amount comes from natural because WGSL wants it unsigned; it can be 32 or
            // more.
            case 2: return "(" + e() + uno(std::array{" << ", " >> "}) + n() + ")";
            case 3: return uno(std::array{"(-", "(~"}) + e() + ")";
            case 4:
                return uno(std::array{"abs(", "countOneBits(", "countLeadingZeros(",
                                      "firstLeadingBit(", "firstTrailingBit(", "reverseBits("}) +
                       e() + ")";
            case 5: return uno(std::array{"min(", "max("}) + e() + ", " + e() + ")";
            // Offset and count are independent, so their sum can pass the 32 bits of the value, as
            // with 31u and 32u.
            case 6: return "extractBits(" + e() + ", " + n() + ", " + n() + ")";
            case 7: return uno(std::array{"i32(", "bitcast<i32>("}) + n() + ")";
            default:
                // Divides a whole vector by one scalar, so that the componentwise form is covered
                // as well as the plain one.
                return "(vec3(" + e() + ", " + e() + ", 7)" + uno(std::array{" / ", " % "}) + e() +
                       ")" + uno(std::array{".x", ".y", ".z"});
        }
    }

    std::string natural(int nivel) {
        // The leaves sit at the edges of shifts and bit ranges: 31u is the last valid shift of a
        // 32-bit value and 32u the first beyond it.
        static constexpr std::array hojas{"u", "0u", "1u", "31u", "32u", "0xFFFFFFFFu", "y"};
        if (nivel == 0 || byte() % 4 == 0) return uno(hojas);
        const auto n = [&] { return natural(nivel - 1); };
        switch (byte() % 5) {
            case 0:
                return "(" + n() +
                       uno(std::array{" + ", " - ", " * ", " / ", " % ", " & ", " ^ ", " << ",
                                      " >> "}) +
                       n() + ")";
            case 1: return "insertBits(" + n() + ", " + n() + ", " + n() + ", " + n() + ")";
            case 2: return uno(std::array{"u32(", "bitcast<u32>("}) + entero(nivel - 1) + ")";
            case 3: return "u32(" + real(nivel - 1) + ")";
            default: return "countTrailingZeros(" + n() + ")";
        }
    }

    std::string real(int nivel) {
        // 1e38 is close to the largest f32, about 3.4e38, so multiplying it by itself overflows.
        // Together with -0.0 it leads to infinities and NaN in later operations.
        static constexpr std::array hojas{"p", "uv.x", "uv.y", "1e38", "-0.0", "z", "f32(a)"};
        if (nivel == 0 || byte() % 4 == 0) return uno(hojas);
        const auto r = [&] { return real(nivel - 1); };
        switch (byte() % 5) {
            case 0: return "(" + r() + uno(std::array{" + ", " * ", " / ", " % "}) + r() + ")";
            case 1:
                return uno(std::array{"sqrt(", "log(", "exp(", "fract(", "inverseSqrt(", "sin("}) +
                       r() + ")";
            case 2: return "ldexp(" + r() + ", " + entero(nivel - 1) + ")";
            // The coordinates are arbitrary expressions, so they can fall outside 0 to 1 or not be
            // finite.
            case 3: return "desde(vec2(" + r() + ", " + r() + ")).x";
            default: return "f32(" + entero(nivel - 1) + ")";
        }
    }

    // Returns zero to four statements. Blocks take their bodies from the level below, and at level
    // 0 the body adds nothing, so from level 2 they nest three deep at most.
    std::string sentencias(int nivel) {
        std::string texto;
        for (int i = byte() % 5; i > 0; --i) {
            // Called only by the cases that have a body, so that the others use up no bytes for
            // one.
            const auto s = [&] { return nivel > 0 ? sentencias(nivel - 1) : std::string(); };
            switch (byte() % 7) {
                case 0:
                    texto += "x" + uno(std::array{" = ", " += ", " *= ", " /= ", " %= ", " ^= "}) +
                             entero(2) + ";\n";
                    break;
                case 1:
                    texto += "y" + uno(std::array{" = ", " -= ", " /= ", " %= ", " <<= "}) +
                             natural(2) + ";\n";
                    break;
                case 2: texto += "z += " + real(2) + ";\n"; break;
                case 3: texto += "if " + entero(1) + " < " + entero(1) + " { " + s() + "}\n"; break;
                case 4:
                    // The bound is worked out again on every pass and may read x, which the body
                    // changes.
                    texto += "for (var i = 0; i < " + entero(1) + "; i++) { " + s() + "x += i; }\n";
                    break;
                case 5:
                    // Nothing makes the two sides meet: with -1 and 0 the break is never reached,
                    // so endless loops are among the shaders made.
                    texto += "loop { " + s() + "if " + entero(1) + " == " + entero(1) +
                             " { break; } }\n";
                    break;
                default: texto += "while " + real(1) + " > 0.5 { " + s() + "z -= 0.25; }\n";
            }
        }
        return texto;
    }

    const uint8_t* datos_;
    size_t largo_;
    size_t pos_ = 0;
};

/// Translates and draws one body. Whatever the translator accepts, the driver must compile.
void dibujar(std::string_view cuerpo) {
    // Made once: a context is costly.
    static const auto dispositivo = motor::Dispositivo::propio().value();
    static const std::string vertices = motor::codigo_glsl("pantalla.vert");

    const auto glsl = wgsl::traducir_transicion(cuerpo);
    if (!glsl) return;
    // Declared before the program, the textures and the target, so it is destroyed after them and
    // covers their release too.
    const motor::Dispositivo::Turno turno(*dispositivo);
    // A refusal by the translator is a valid outcome, but a translation that does not compile is a
    // failure; the error, the source and the GLSL are printed before aborting.
    const auto programa = motor::Programa::compilar(vertices, *glsl);
    if (!programa) {
        fmt::print(stderr, "{}\n{}\n{}\n", programa.error(), cuerpo, *glsl);
        std::abort();
    }
    // Two rows of two pixels, with room after them: the driver copies in whole words.
    static constexpr uint8_t pixeles[32] = {0,   0, 0, 255, 51,  0, 0, 255,
                                            102, 0, 0, 255, 255, 0, 0, 0};
    motor::Textura desde(2, 2), hacia(2, 2);
    // Sixteen bytes are the four RGBA pixels, and 8 is the length of a row of two.
    desde.escribir({{pixeles, 16}, 8});
    hacia.escribir({{pixeles, 16}, 8});
    const motor::Destino destino(8, 8);
    programa->usar();
    programa->poner("datos.progreso", {0.5});
    programa->poner("datos.aspecto", {1});
    programa->poner_textura("t_desde", 0, desde);
    programa->poner_textura("t_hacia", 1, hacia);
    programa->dibujar(destino, 3, motor::Mezclado::reemplazar);
    std::vector<uint8_t> resultado;
    // The colours are not checked; what counts is that drawing and reading back finish.
    if (!destino.leer({0, 0, 8, 8}, resultado)) std::abort();
}

}  // namespace

/// The bytes are drawn as a shader's text, and as the shader that they make; neither may take
/// the process down, however it divides, shifts, indexes or loops.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    dibujar({reinterpret_cast<const char*>(datos), largo});
    dibujar(Generador(datos, largo).shader());
    return 0;
}
