// A soft edge sweeps from right to left.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    return mix(desde(uv), llegada(uv), mascara(1.0 - uv.x, p));
}
