// One triangle that covers the target, with (0, 0) at its top-left corner.

out vec2 uv;

void main() {
    uv = vec2((gl_VertexID * 2) & 2, gl_VertexID & 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
