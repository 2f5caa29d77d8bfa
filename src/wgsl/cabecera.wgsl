// What the body of every transition may use. Colours are premultiplied.

struct Datos {
    progreso: f32,
    aspecto: f32,  // The canvas's width over its height.
    queda: f32,    // 1 when the picture in `desde` stays beneath the one that arrives, else 0.
    relleno: f32,
}

struct Vertice {
    @builtin(position) pos: vec4f,
    @location(0) uv: vec2f,
}

@group(0) @binding(0) var t_desde: texture_2d<f32>;
@group(0) @binding(1) var t_hacia: texture_2d<f32>;
@group(0) @binding(2) var muestreo: sampler;
@group(1) @binding(0) var<uniform> datos: Datos;

fn dentro(uv: vec2f) -> f32 {
    return f32(all(uv >= vec2f(0)) && all(uv <= vec2f(1)));
}

// The outgoing picture, transparent outside its bounds.
fn desde(uv: vec2f) -> vec4f {
    return textureSampleLevel(t_desde, muestreo, uv, 0) * dentro(uv);
}

// The incoming picture, likewise.
fn hacia(uv: vec2f) -> vec4f {
    return textureSampleLevel(t_hacia, muestreo, uv, 0) * dentro(uv);
}

fn sobre(arriba: vec4f, abajo: vec4f) -> vec4f {
    return arriba + abajo * (1 - arriba.a);
}

// The incoming picture over what stays.
fn llegada(uv: vec2f) -> vec4f {
    return sobre(hacia(uv), desde(uv) * datos.queda);
}

// A soft edge that moves along x: 0 everywhere at p = 0, 1 everywhere at p = 1.
fn mascara(x: f32, p: f32) -> f32 {
    let e = 0.02;
    let b = p * (1 + 2 * e) - e;
    return 1 - smoothstep(b - e, b + e, x);
}
