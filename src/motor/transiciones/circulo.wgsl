// A soft circle grows from the centre and reaches the corners at the end.
fn transicion(uv: vec2f, p: f32) -> vec4f {
    let distancia = length((uv - vec2f(0.5, 0.5)) * vec2f(datos.aspecto, 1.0));
    let radio = length(vec2f(0.5 * datos.aspecto, 0.5));
    return mix(desde(uv), llegada(uv), mascara(distancia / radio, p));
}
