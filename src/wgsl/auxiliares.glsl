// What WGSL's built-ins need and GLSL 3.30 lacks. A shader gets only the paragraphs that it names;
// a paragraph may use those above it.

uint aux_unos(uint a) {
    a -= (a >> 1) & 0x55555555u;
    a = (a & 0x33333333u) + ((a >> 2) & 0x33333333u);
    return (((a + (a >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
}

uint aux_anchura(uint a) {
    for (int paso = 1; paso < 32; paso *= 2) a |= a >> paso;
    return aux_unos(a);
}

uint aux_ceros_finales(uint a) {
    return aux_unos(~a & (a - 1u));
}

uint aux_invertir(uint a) {
    uint invertido = 0u;
    for (int i = 0; i < 32; ++i) invertido |= ((a >> i) & 1u) << (31 - i);
    return invertido;
}

uint aux_campo(uint inicio, uint cuantos) {
    if (inicio >= 32u) return 0u;
    return (cuantos >= 32u ? ~0u : (1u << cuantos) - 1u) << inicio;
}

uint aux_extraer(uint a, uint inicio, uint cuantos) {
    return (a & aux_campo(inicio, cuantos)) >> (inicio & 31u);
}
int aux_extraer(int a, uint inicio, uint cuantos) {
    uint sobran = (32u - aux_unos(aux_campo(inicio, cuantos))) & 31u;
    return int(aux_extraer(uint(a), inicio, cuantos) << sobran) >> sobran;
}

uint aux_insertar(uint a, uint nuevos, uint inicio, uint cuantos) {
    uint campo = aux_campo(inicio, cuantos);
    return (a & ~campo) | ((nuevos << (inicio & 31u)) & campo);
}

int aux_exponente(float a) {
    return a == 0.0 ? 0 : int((floatBitsToUint(a) >> 23) & 0xFFu) - 126;
}
ivec2 aux_exponente(vec2 a) { return ivec2(aux_exponente(a.x), aux_exponente(a.y)); }
ivec3 aux_exponente(vec3 a) { return ivec3(aux_exponente(a.xy), aux_exponente(a.z)); }
ivec4 aux_exponente(vec4 a) { return ivec4(aux_exponente(a.xy), aux_exponente(a.zw)); }

float aux_escalar(float a, int exponente) {
    int mitad = clamp(exponente / 2, -126, 127);
    int resto = clamp(exponente - mitad, -126, 127);
    return a * intBitsToFloat((mitad + 127) << 23) * intBitsToFloat((resto + 127) << 23);
}

float aux_mantisa(float a) { return aux_escalar(a, -aux_exponente(a)); }
vec2 aux_mantisa(vec2 a) { return vec2(aux_mantisa(a.x), aux_mantisa(a.y)); }
vec3 aux_mantisa(vec3 a) { return vec3(aux_mantisa(a.xy), aux_mantisa(a.z)); }
vec4 aux_mantisa(vec4 a) { return vec4(aux_mantisa(a.xy), aux_mantisa(a.zw)); }

uint aux_a_f16(float a) {
    int exponente = a == 0.0 ? -13 : max(aux_exponente(a), -13);
    uint cifras = uint(roundEven(aux_escalar(abs(a), 11 - exponente)));
    uint signo = (floatBitsToUint(a) >> 16) & 0x8000u;
    return signo | min((uint(exponente + 13) << 10) + cifras, 0x7C00u);
}

float aux_de_f16(uint a) {
    int exponente = int((a >> 10) & 31u);
    float cifras = float(a & 0x3FFu) + (exponente == 0 ? 0.0 : 1024.0);
    return aux_escalar((a & 0x8000u) == 0u ? cifras : -cifras, max(exponente, 1) - 25);
}

uint aux_juntar(ivec4 a) {
    uvec4 bytes = (uvec4(a) & 0xFFu) << uvec4(0u, 8u, 16u, 24u);
    return bytes.x | bytes.y | bytes.z | bytes.w;
}
uint aux_juntar(ivec2 a) {
    return (uint(a.x) & 0xFFFFu) | (uint(a.y) << 16);
}

uvec4 aux_bytes(uint a) {
    return (uvec4(a) >> uvec4(0u, 8u, 16u, 24u)) & 0xFFu;
}

ivec4 aux_octetos_con_signo(uint a) {
    return ivec4(uvec4(a) << uvec4(24u, 16u, 8u, 0u)) >> 24;
}

int aux_sumar(ivec2 a) { return a.x + a.y; }
int aux_sumar(ivec3 a) { return a.x + a.y + a.z; }
int aux_sumar(ivec4 a) { return a.x + a.y + a.z + a.w; }
uint aux_sumar(uvec2 a) { return a.x + a.y; }
uint aux_sumar(uvec3 a) { return a.x + a.y + a.z; }
uint aux_sumar(uvec4 a) { return a.x + a.y + a.z + a.w; }

vec2 aux_texel(sampler2D textura) {
    return 1.0 / vec2(textureSize(textura, 0));
}

vec4 aux_leer(sampler2D textura, ivec2 donde) {
    return texelFetch(textura, clamp(donde, ivec2(0), textureSize(textura, 0) - 1), 0);
}

vec4 aux_reunir(int canal, sampler2D textura, vec2 donde, ivec2 desvio) {
    ivec2 esquina = ivec2(floor(donde / aux_texel(textura) - 0.5)) + desvio;
    return vec4(aux_leer(textura, esquina + ivec2(0, 1))[canal & 3],
                aux_leer(textura, esquina + ivec2(1, 1))[canal & 3],
                aux_leer(textura, esquina + ivec2(1, 0))[canal & 3],
                aux_leer(textura, esquina)[canal & 3]);
}
