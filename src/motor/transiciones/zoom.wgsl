// The outgoing picture comes closer, unless it stays, while the new one grows from half size.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    let centro = vec2f(0.5, 0.5);
    let sale = desde(centro + (uv - centro) / mix(1.0 + 0.5 * p, 1.0, datos.queda));
    let entra = hacia(centro + (uv - centro) / (0.5 + 0.5 * p));
    return mix(sale, sobre(entra, sale * datos.queda), p);
}
