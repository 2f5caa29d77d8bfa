// Slides in from the top edge, over the still outgoing picture.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    return sobre(hacia(uv + vec2f(0.0, 1.0 - p)), desde(uv));
}
