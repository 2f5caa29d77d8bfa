// Reads a picture as premultiplied RGBA, whatever its planes. Converting while drawing costs only
// the pixels that are shown, which is far less than the frame in a small preview.

uniform sampler2D plano0;
uniform sampler2D plano1;
uniform sampler2D plano2;
uniform mat4x3 conversion;  // From (Y, U, V, 1) to RGB.

vec4 a_rgb(float luma, vec2 croma) {
    return vec4(clamp(conversion * vec4(luma, croma, 1.0), 0.0, 1.0), 1.0);
}

vec4 muestra(vec2 uv) {
    vec4 primero = texture(plano0, uv);
#if defined(YUV420P)
    return a_rgb(primero.r, vec2(texture(plano1, uv).r, texture(plano2, uv).r));
#elif defined(NV12)
    return a_rgb(primero.r, texture(plano1, uv).rg);
#else
    return primero;
#endif
}
