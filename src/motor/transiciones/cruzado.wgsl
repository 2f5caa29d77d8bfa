// One picture fades into the other.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    return mix(desde(uv), llegada(uv), p);
}
