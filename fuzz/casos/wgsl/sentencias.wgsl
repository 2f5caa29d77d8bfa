/* Red is 1 when all is well, /* comments nest */ and otherwise says which check failed. */
fn transicion(uv: vec2f, p: f32) -> vec4f {
    let uno = i32(p);
    let pruebas = array(bucles(uno), elegir(uno), punteros(uno), ámbitos(uno), límites(uno));
    for (var i = 0u; i < CUANTAS; i++) {
        if !pruebas[i] { return vec4(f32(i) / 255); }
    }
    if p < 0 { discard; }
    return vec4(length(DIAGONAL));
}

const CUANTAS = max(LADO, 5);
const LADO = 3;
const DIAGONAL = normalize(vec2(1, 1));
const_assert LADO < CUANTAS;
alias Fila = array<i32, LADO>;
struct Tabla { @size(48) filas: array<Fila, 2>, sample: vec2f, }
var<private> llamadas = 0;

fn contar() -> i32 {
    llamadas++;
    return llamadas;
}

fn bucles(uno: i32) -> bool {
    var suma = 0;
    var i = 0;
    loop {
        let paso = uno;
        if i == 2 { continue; }
        suma += i;
        continuing {
            i += paso;
            break if i > 4;
        }
    }
    while suma < 20 {
        var desde_cero: i32;
        desde_cero++;
        suma += 7 * desde_cero;
    }
    for (;;) { if true { return suma == 22; } }
}

fn elegir(uno: i32) -> bool {
    var marcas = 0u;
    for (var i = 0; i < 5; i += uno) {
        switch u32(i) {
            case 0, LADO: { marcas += 1; }
            case 1, default { marcas += 10; break; }
            case 2u { continue; }
        }
        marcas += 100;
    }
    return marcas == 422;
}

fn doblar(x: ptr<function, i32>) { *x *= 2; }

fn punteros(uno: i32) -> bool {
    var tabla: Tabla;
    var i = uno;
    let celda = &tabla.filas[i][i];
    i--;
    *celda = 21;
    doblar(celda);
    tabla.filas[0][contar()] %= 5;
    let entera = &tabla;
    entera.sample.y = 3;
    _ = false && contar() > 0;
    _ = select(contar(), 0, true);
    return tabla.filas[1][1] == 42 && (*entera).sample.y == 3 && llamadas == 2;
}

fn ámbitos(float: i32) -> bool {
    let color = float;
    {
        let color = color + 1;
        let mix = 3;
        if color == 1 { return false; } else if color == 2 { return mix == 3; } else { return false; }
    }
}

fn límites(uno: i32) -> bool {
    let cero = uno - 1;
    var menor = -2147483647 - 1;
    menor /= -1;
    var restos = vec2(menor, 7);
    restos %= vec2(-1, 0);
    return Fila(1, 2, 3)[9 * uno] == 3 && 7 / cero == 7 && 7 % cero == 0 && (1 << u32(33 * uno)) == 2
        && menor == -2147483647 - uno && all(restos == vec2(0)) && 7u / u32(cero) == 7;
}
