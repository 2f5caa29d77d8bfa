/*
 * Holds the WGSL built-in functions as constant data and hands them out as one view. A row gives a
 * name, the scalars it is for, a signature with the result first, the GLSL to write and, for some,
 * a function that computes the result on doubles. Rows that share a name are overloads, told apart
 * by scalars or signature. An empty text goes with a function that GLSL has under the same name;
 * otherwise the text is another GLSL name, such as roundEven, or an expression over the arguments,
 * lettered a, b, c in order. Several aux_ helpers do what GLSL 3.30 lacks, such as counting bits.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "wgsl/integradas.hpp"

namespace tovel::wgsl {
namespace {

using X = const double*;

// clang-format off
constexpr Integrada tabla[] = {
    // Logic.
    {"all", "b", "bool V"},
    {"all", "", "bool bool", "(a)"},
    {"any", "b", "bool V"},
    {"any", "", "bool bool", "(a)"},
    {"select", "biuf", "T T T bool", "c ? b : a", [](X x) { return x[2] != 0 ? x[1] : x[0]; }},
    {"select", "biuf", "V V V B", "*c ? b : a", [](X x) { return x[2] != 0 ? x[1] : x[0]; }},

    // Any number.
    {"abs", "if", "T T", "", [](X x) { return std::abs(x[0]); }},
    {"abs", "u", "T T", "(a)", [](X x) { return x[0]; }},
    {"sign", "if", "T T", "", [](X x) -> double { return (x[0] > 0) - (x[0] < 0); }},
    {"min", "iuf", "T T T", "", [](X x) { return std::min(x[0], x[1]); }},
    {"max", "iuf", "T T T", "", [](X x) { return std::max(x[0], x[1]); }},
    {"clamp", "iuf", "T T T T", "min(max(a, b), c)",
     [](X x) { return std::min(std::max(x[0], x[1]), x[2]); }},
    {"dot", "iu", "S V V", "aux_sumar(a * b)"},
    {"dot", "f", "S V V"},

    // Rounding. A half goes to the even neighbour.
    {"floor", "f", "T T", "", [](X x) { return std::floor(x[0]); }},
    {"ceil", "f", "T T", "", [](X x) { return std::ceil(x[0]); }},
    {"trunc", "f", "T T", "", [](X x) { return std::trunc(x[0]); }},
    {"round", "f", "T T", "roundEven", [](X x) { return std::nearbyint(x[0]); }},
    {"fract", "f", "T T"},
    {"modf", "f", "modf T", "$(a - trunc(a), trunc(a))"},
    {"frexp", "f", "frexp T", "$(aux_mantisa(a), aux_exponente(a))"},
    {"ldexp", "f", "T T I", "*aux_escalar(a, b)"},
    {"quantizeToF16", "f", "T T", "*aux_de_f16(aux_a_f16(a))"},

    // Curves.
    {"sin", "f", "T T"}, {"sinh", "f", "T T"}, {"asin", "f", "T T"}, {"asinh", "f", "T T"},
    {"cos", "f", "T T"}, {"cosh", "f", "T T"}, {"acos", "f", "T T"}, {"acosh", "f", "T T"},
    {"tan", "f", "T T"}, {"tanh", "f", "T T"}, {"atan", "f", "T T"}, {"atanh", "f", "T T"},
    {"atan2", "f", "T T T", "atan"},
    {"radians", "f", "T T", "", [](X x) { return x[0] * std::numbers::pi / 180; }},
    {"degrees", "f", "T T"},
    {"exp", "f", "T T"}, {"exp2", "f", "T T"}, {"log", "f", "T T"},
    {"log2", "f", "T T", "", [](X x) { return std::log2(x[0]); }},
    {"pow", "f", "T T T", "", [](X x) { return std::pow(x[0], x[1]); }},
    {"sqrt", "f", "T T", "", [](X x) { return std::sqrt(x[0]); }},
    {"inverseSqrt", "f", "T T", "inversesqrt"},
    {"fma", "f", "T T T T", "a * b + c"},
    {"mix", "f", "T T T T"},
    {"mix", "f", "V V V S"},
    {"saturate", "f", "T T", "clamp(a, 0.0, 1.0)"},
    {"step", "f", "T T T"},
    // GLSL's own is undefined for falling edges.
    {"smoothstep", "f", "T T T T", "smoothstep(0.0, 1.0, (c - a) / (b - a))"},

    // Geometry.
    {"length", "f", "S T"},
    {"distance", "f", "S T T"},
    {"normalize", "f", "V V"},
    {"cross", "f", "3 3 3"},
    {"faceForward", "f", "V V V V", "faceforward"},
    {"reflect", "f", "V V V"},
    {"refract", "f", "V V V S"},
    {"transpose", "f", "W M"},
    {"determinant", "f", "S Q"},

    // Derivatives.
    {"dpdx", "f", "T T", "dFdx"}, {"dpdxCoarse", "f", "T T", "dFdx"}, {"dpdxFine", "f", "T T", "dFdx"},
    {"dpdy", "f", "T T", "dFdy"}, {"dpdyCoarse", "f", "T T", "dFdy"}, {"dpdyFine", "f", "T T", "dFdy"},
    {"fwidth", "f", "T T"}, {"fwidthCoarse", "f", "T T", "fwidth"}, {"fwidthFine", "f", "T T", "fwidth"},

    // Bits.
    {"countOneBits", "iu", "T T", "*$(aux_unos(uint(a)))"},
    {"countLeadingZeros", "iu", "T T", "*$(32u - aux_anchura(uint(a)))"},
    {"countTrailingZeros", "iu", "T T", "*$(aux_ceros_finales(uint(a)))"},
    {"firstLeadingBit", "iu", "T T", "*$(aux_anchura(uint(a < $(0) ? ~a : a)) - 1u)"},
    {"firstTrailingBit", "iu", "T T", "*$(a == $(0) ? ~0u : aux_ceros_finales(uint(a)))"},
    {"reverseBits", "iu", "T T", "*$(aux_invertir(uint(a)))"},
    {"extractBits", "iu", "T T u32 u32", "*aux_extraer(a, b, c)"},
    {"insertBits", "iu", "T T T u32 u32", "*$(aux_insertar(uint(a), uint(b), c, d))"},

    // Packing.
    {"pack4x8unorm", "", "u32 vec4f", "aux_juntar(ivec4(floor(0.5 + 255.0 * clamp(a, 0.0, 1.0))))"},
    {"pack4x8snorm", "", "u32 vec4f", "aux_juntar(ivec4(floor(0.5 + 127.0 * clamp(a, -1.0, 1.0))))"},
    {"pack2x16unorm", "", "u32 vec2f", "aux_juntar(ivec2(floor(0.5 + 65535.0 * clamp(a, 0.0, 1.0))))"},
    {"pack2x16snorm", "", "u32 vec2f", "aux_juntar(ivec2(floor(0.5 + 32767.0 * clamp(a, -1.0, 1.0))))"},
    {"pack2x16float", "", "u32 vec2f", "aux_a_f16(a.x) | (aux_a_f16(a.y) << 16)"},
    {"pack4xI8", "", "u32 vec4i", "aux_juntar(a)"},
    {"pack4xU8", "", "u32 vec4u", "aux_juntar(ivec4(a))"},
    {"pack4xI8Clamp", "", "u32 vec4i", "aux_juntar(clamp(a, -128, 127))"},
    {"pack4xU8Clamp", "", "u32 vec4u", "aux_juntar(ivec4(min(a, 255u)))"},
    {"unpack4x8unorm", "", "vec4f u32", "$(aux_bytes(a)) / 255.0"},
    {"unpack4x8snorm", "", "vec4f u32", "max($(aux_octetos_con_signo(a)) / 127.0, -1.0)"},
    {"unpack2x16unorm", "", "vec2f u32", "$(a & 0xFFFFu, a >> 16) / 65535.0"},
    {"unpack2x16snorm", "", "vec2f u32", "max($(ivec2(a << 16, a) >> 16) / 32767.0, -1.0)"},
    {"unpack2x16float", "", "vec2f u32", "$(aux_de_f16(a), aux_de_f16(a >> 16))"},
    {"unpack4xI8", "", "vec4i u32", "aux_octetos_con_signo(a)"},
    {"unpack4xU8", "", "vec4u u32", "aux_bytes(a)"},
    {"dot4U8Packed", "", "u32 u32 u32", "aux_sumar(aux_bytes(a) * aux_bytes(b))"},
    {"dot4I8Packed", "", "i32 u32 u32", "aux_sumar(aux_octetos_con_signo(a) * aux_octetos_con_signo(b))"},

    // Textures. A transition's have one level, so that no choice of level changes the result.
    {"textureDimensions", "", "vec2u textura", "$(textureSize(a, 0))"},
    {"textureDimensions", "", "vec2u textura N", "$(textureSize(a, 0))"},
    {"textureNumLevels", "", "u32 textura", "(1u)"},
    {"textureLoad", "iu", "vec4f textura 2 N", "aux_leer(a, ivec2(b))"},
    {"textureSample", "", "vec4f textura sampler vec2f", "textureLod(a, c, 0.0)"},
    {"textureSample", "", "vec4f textura sampler vec2f vec2i", "textureLod(a, c + vec2(d) * aux_texel(a), 0.0)"},
    {"textureSampleLevel", "", "vec4f textura sampler vec2f f32", "textureLod(a, c, 0.0)"},
    {"textureSampleLevel", "", "vec4f textura sampler vec2f f32 vec2i", "textureLod(a, c + vec2(e) * aux_texel(a), 0.0)"},
    {"textureSampleBias", "", "vec4f textura sampler vec2f f32", "textureLod(a, c, 0.0)"},
    {"textureSampleBias", "", "vec4f textura sampler vec2f f32 vec2i", "textureLod(a, c + vec2(e) * aux_texel(a), 0.0)"},
    {"textureSampleGrad", "", "vec4f textura sampler vec2f vec2f vec2f", "textureLod(a, c, 0.0)"},
    {"textureSampleGrad", "", "vec4f textura sampler vec2f vec2f vec2f vec2i", "textureLod(a, c + vec2(f) * aux_texel(a), 0.0)"},
    {"textureSampleBaseClampToEdge", "", "vec4f textura sampler vec2f", "textureLod(a, c, 0.0)"},
    {"textureGather", "", "vec4f N textura sampler vec2f", "aux_reunir(int(a), b, d, ivec2(0))"},
    {"textureGather", "", "vec4f N textura sampler vec2f vec2i", "aux_reunir(int(a), b, d, e)"},
};
// clang-format on

}  // namespace

std::span<const Integrada> integradas() {
    // The array has static storage, so the view stays valid for the whole run. A search by name
    // must not stop at the first match: textureSampleLevel has one row with an offset and one
    // without. The packing rows depend on their exact arithmetic: pack4x8unorm takes 0.5 to
    // floor(0.5 + 127.5) = 128, unpack4x8snorm needs its max because -128 / 127 is below -1, and
    // unpack2x16snorm shifts the low half up and back as a signed number, so 0xFFFF becomes -1
    // before the division. Offsets are in texels, so aux_texel scales them before they are added
    // to the coordinates.
    return tabla;
}

}  // namespace tovel::wgsl
