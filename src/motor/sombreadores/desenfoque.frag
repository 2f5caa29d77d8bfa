// One direction of a Gaussian blur.

uniform mat3x2 orientacion;
uniform vec2 paso;    // From one tap to the next, in the target's coordinates.
uniform float sigma;  // In the target's pixels.
uniform float taps;   // On each side.

in vec2 uv;
out vec4 color;

void main() {
    vec2 centro = orientacion * vec3(uv, 1.0);
    vec2 avance = orientacion * vec3(paso, 0.0);
    float anchura = 2.0 * max(sigma * sigma, 0.0001);
    vec4 suma = vec4(0.0);
    float pesos = 0.0;
    for (float k = -taps; k <= taps; k += 1.0) {
        float peso = exp(-k * k / anchura);
        suma += peso * muestra(centro + avance * k);
        pesos += peso;
    }
    color = suma / pesos;
}
