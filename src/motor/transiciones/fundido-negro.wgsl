// Down to opaque black, then up from it.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    let negro = vec4f(0.0, 0.0, 0.0, 1.0);
    if p < 0.5 {
        return mix(desde(uv), negro, 2.0 * p);
    }
    return mix(negro, llegada(uv), 2.0 * p - 1.0);
}
