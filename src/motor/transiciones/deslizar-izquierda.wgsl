// Slides in from the right edge, over the still outgoing picture.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    return sobre(hacia(uv - vec2f(1.0 - p, 0.0)), desde(uv));
}
