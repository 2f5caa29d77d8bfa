// Pushes the outgoing picture out to the right, unless that one stays.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    let empuje = vec2f(p * (1.0 - datos.queda), 0.0);
    return sobre(hacia(uv + vec2f(1.0 - p, 0.0)), desde(uv - empuje));
}
