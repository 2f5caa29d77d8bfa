fn transicion(uv: vec2f, p: f32) -> vec4f {
    let a = i32(uv.x * 4e9 - 2e9);
    let b = i32(uv.y * 8.0) - 4;
    let u = u32(uv.x * 4e9);
    let v = vec3(a, b, a ^ b);
    var x = (a / b) + (a % b) + (v / b).z + (v % vec3(b)).y;
    x += (a << u32(b)) + (a >> u) + (-a) + (~b) + abs(a) + sign(b);
    x ^= countLeadingZeros(a) + countTrailingZeros(b) + firstLeadingBit(a) + reverseBits(b);
    let y = (u / u32(b)) + (u % 3u) + extractBits(u, u32(b), u) + insertBits(u, u, 3u, u32(b));
    let lista = array(a, b, x, 7);
    x += lista[u % 9u] + lista[b];
    return vec4f(f32(x & 255) / 255.0, f32(y & 255u) / 255.0, f32(clamp(a, b, 3)), 1.0);
}
