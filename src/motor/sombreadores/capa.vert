// One rectangle, moved, scaled and turned on the canvas. Lengths are scene pixels.

uniform vec2 centro;
uniform vec2 medio;  // Half its width and height; negative mirrors.
uniform vec2 lienzo;
uniform vec2 giro;           // Cosine and sine.
uniform mat3x2 orientacion;  // From the upright picture to the stored one.

out vec2 uv;
out vec2 uv_imagen;

const vec2 esquinas[6] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(-1, 1),
                                vec2(-1, 1), vec2(1, -1), vec2(1, 1));

void main() {
    vec2 esquina = esquinas[gl_VertexID];
    vec2 local = esquina * medio;
    vec2 punto = centro + mat2(giro.x, giro.y, -giro.y, giro.x) * local;
    // Targets keep their top row first, so y needs no flip.
    gl_Position = vec4(punto / lienzo * 2.0 - 1.0, 0.0, 1.0);
    uv = esquina * 0.5 + 0.5;
    uv_imagen = orientacion * vec3(uv, 1.0);
}
