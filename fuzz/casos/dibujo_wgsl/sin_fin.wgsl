fn lento(p: f32) -> f32 { loop { if p > 2 { return p; } } }
fn transicion(uv: vec2f, p: f32) -> vec4f {
    var suma = 0.0;
    for (var i = 0; i < 1000000; i++) { for (var j = 0u; j < 1000000u; j++) { suma += uv.x; } }
    while p < 2 { suma += lento(p); }
    return mix(desde(uv), llegada(uv), p) * suma;
}
