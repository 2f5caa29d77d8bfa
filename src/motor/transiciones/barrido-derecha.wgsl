// A soft edge sweeps from left to right.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    return mix(desde(uv), llegada(uv), mascara(uv.x, p));
}
