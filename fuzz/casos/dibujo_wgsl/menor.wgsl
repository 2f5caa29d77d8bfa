fn transicion(uv: vec2f, p: f32) -> vec4f { let z = i32(uv.x * 0.0); let mn = i32(uv.y * 0.0) - 2147483647 - 1; return vec4f(f32((mn / (z - 1)) & 1), f32((mn % (z - 1)) & 1), 0.0, 1.0); }
