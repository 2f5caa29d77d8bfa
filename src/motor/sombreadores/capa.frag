// A layer's pixels: its picture, tinted. With BORDES, also cut by its corners and its crop.

uniform vec4 tinte;
uniform vec2 medio;
uniform float radio;
uniform float suavizado;  // The scene pixels that one output pixel covers.
uniform vec4 recorte;     // Left, top, right, bottom.

in vec2 uv;
in vec2 uv_imagen;
out vec4 color;

float cobertura(vec2 mitad) {
    float r = min(radio, min(mitad.x, mitad.y));
    if (r <= 0.0) return 1.0;
    vec2 q = abs((2.0 * uv - 1.0) * mitad) - mitad + r;
    float distancia = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - distancia / suavizado, 0.0, 1.0);
}

float dentro_del_recorte(vec2 mitad) {
    if (recorte == vec4(0.0)) return 1.0;
    vec2 margen = min(uv - recorte.xy, 1.0 - recorte.zw - uv) * 2.0 * mitad;
    return clamp(0.5 + min(margen.x, margen.y) / suavizado, 0.0, 1.0);
}

void main() {
    color = muestra(uv_imagen) * tinte;
#ifdef BORDES
    color *= cobertura(abs(medio)) * dentro_del_recorte(abs(medio));
#endif
}
