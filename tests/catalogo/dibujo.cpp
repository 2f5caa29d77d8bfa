/*
 * Draws templates written as JSON and checks the resulting layers, then checks the animation
 * states on their own. Each drawing test goes through plantilla_con, which parses the JSON, and
 * Dibujo, which draws it with a fixed measurer and can flatten the pieces into short texts. The
 * expected positions therefore depend on the sizes that measurer gives: text takes half its size
 * in width for each character. The animation tests skip the drawing and compare offsets, scale,
 * rotation and opacity at chosen moments.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/dibujo/animacion.hpp"
#include "medidor.hpp"

namespace tovel::catalogo {
namespace {

using motor::CapaEscena;
using testing::ElementsAre;

// `resto` goes in before the elements, so whatever is passed there must end in a comma.
Plantilla plantilla_con(std::string_view elementos, std::string_view resto = "") {
    return apoyo::bien(leer_plantilla(
        fmt::format(R"({{"id": "p", "nombre": "P", {} "elementos": [{}]}})", resto, elementos)));
}

const std::vector<CapaEscena>& hijas(const CapaEscena& capa) {
    // A layer that is not a group makes std::get throw, which fails the test.
    return std::get<motor::Grupo>(capa.contenido).capas;
}

// The defaults draw second 2 of a 4-second clip on a 1920x1080 frame, whose shorter side makes one
// template unit one pixel. `valores` comes first so that a test can give the fields alone.
struct Dibujo {
    ValoresCampos valores;
    double t = 2;
    uint32_t ancho = 1920;
    uint32_t alto = 1080;
    proyecto::Transform transform;

    std::optional<CapaEscena> capa(const Plantilla& plantilla) const {
        MedidorFijo medidor;
        return dibujar_plantilla(plantilla, valores, t, 4, ancho, alto, transform, medidor);
    }

    /// Each piece as "<what> @<its centre in pixels>".
    std::vector<std::string> piezas(const Plantilla& plantilla) const {
        const auto entera = capa(plantilla);
        if (!entera) return {};
        std::vector<std::string> textos;
        // The first child is the template's own group only while there is no background. With one,
        // the background comes first and this would look inside the wrong layer.
        for (const CapaEscena& pieza : hijas(hijas(*entera).at(0))) {
            std::string que = fmt::format("imagen x{:.2f}", pieza.escala);
            if (const auto* texto = std::get_if<motor::Texto>(&pieza.contenido)) que = texto->texto;
            if (const auto* caja = std::get_if<motor::Rectangulo>(&pieza.contenido)) {
                que = fmt::format("{:.0f}x{:.0f} r{:.0f}", caja->ancho, caja->alto, caja->radio);
            }
            // Layer positions are fractions of the frame measured from its centre, so x = -0.5 is
            // the left edge and adding 0.5 before scaling gives pixels.
            textos.push_back(fmt::format("{} @{:.0f},{:.0f}", que, (pieza.x + 0.5) * ancho,
                                         (pieza.y + 0.5) * alto));
        }
        return textos;
    }
};

constexpr auto en_origen = R"("posicion": ["arriba-izquierda", [0, 0]],)";

TEST(Dibujo, AnchorsAndScalesByTheShorterSide) {
    const auto en = [](std::string_view anclaje, uint32_t ancho, uint32_t alto) {
        return Dibujo{.ancho = ancho, .alto = alto}.piezas(
            plantilla_con(R"({"tipo": "recuadro", "color": "#ffffff", "ancho": 400, "alto": 100})",
                          fmt::format(R"("posicion": ["{}"],)", anclaje)));
    };
    // The margin is 64: the left edge is at 264 - 200 = 64 and the bottom edge at 966 + 50 = 1016,
    // which is 1080 - 64.
    EXPECT_THAT(en("abajo-izquierda", 1920, 1080), ElementsAre("400x100 r0 @264,966"));
    EXPECT_THAT(en("derecha", 1920, 1080), ElementsAre("400x100 r0 @1656,540"));
    EXPECT_THAT(en("arriba", 1080, 1920), ElementsAre("400x100 r0 @540,114"));
    // The shorter side is 2160, twice 1080, so every measure doubles.
    EXPECT_THAT(en("centro", 3840, 2160), ElementsAre("800x200 r0 @1920,1080"));
}

TEST(Dibujo, BoxesStackAlignStretchAndHaveBorders) {
    const Plantilla columna = plantilla_con(R"({"tipo": "recuadro", "color": "#000000", "radio": 10,
        "borde": ["#ffffff", 4], "relleno": [16, 14], "separacion": 16, "alinear": "fin", "elementos": [
            {"tipo": "recuadro", "color": "#ffffff", "ancho": 50, "ancho_min": 100, "alto": 40},
            {"tipo": "recuadro", "color": "#ffffff", "ancho": 60, "alto": 20}]})",
                                            en_origen);
    // The minimum lifts the first child to 100 wide. The box is then 100 + 2 * 16 = 132 by 40 + 16
    // + 20 + 2 * 14 = 104. The border is the full box with a second one on top, 4 smaller on each
    // side and with radius 10 - 4 = 6. Aligned to the end, the narrow child has its centre at 116
    // - 30 = 86.
    EXPECT_THAT(Dibujo{}.piezas(columna), ElementsAre("132x104 r10 @66,52", "124x96 r6 @66,52",
                                                      "100x40 r0 @66,34", "60x20 r0 @86,80"));

    const Plantilla fila = plantilla_con(R"({"tipo": "recuadro", "direccion": "horizontal",
        "separacion": 10, "alinear": "centro", "elementos": [
            {"tipo": "recuadro", "color": "#ffffff", "ancho": 6},
            ["imagen", "logo", 56], ["texto", "ab", {"tamano": 20, "mayusculas": true}]]})",
                                         en_origen);
    // The bar has no height of its own and stretches to the 56 of the image. The image begins at 6
    // + 10 = 16 and is 112 wide, so the text begins at 138 and its two letters centre on 148.
    EXPECT_THAT((Dibujo{{{"logo", " logo.png "}}}.piezas(fila)),
                ElementsAre("6x56 r0 @3,28", "imagen x0.56 @72,28", "AB @148,28"));
    // An image that cannot be measured takes its gap with it: the text moves up to 16 and the row
    // shrinks to the text's height of 20.
    EXPECT_THAT((Dibujo{{{"logo", "rota.png"}}}.piezas(fila)),
                ElementsAre("6x20 r0 @3,10", "AB @26,10"));
}

TEST(Dibujo, BlankFieldsTakeTheirBoxAway) {
    const Plantilla plantilla = plantilla_con(
        R"({"tipo": "recuadro", "color": "#000000", "elementos": [["texto", "F{x}{a}{b}", {"tamano": 4}]]})",
        en_origen);
    // With all its known fields blank, the text is dropped despite the fixed "F", and nothing is
    // left to draw.
    EXPECT_FALSE((Dibujo{{{"a", " "}, {"b", ""}}}.capa(plantilla)));
    // One filled field is enough to keep the text. An unknown field stays as written, and a value
    // that looks like a field is not replaced again, which leaves 7 characters of 2 pixels each.
    EXPECT_THAT((Dibujo{{{"a", ""}, {"b", "{a}"}}}.piezas(plantilla)),
                ElementsAre("14x4 r0 @7,2", "F{x}{a} @7,2"));
}

TEST(Dibujo, StrokesAreCapsulesWithHeadsAndGlow) {
    const auto piezas = [](std::string_view trazos) {
        return Dibujo{}.piezas(
            plantilla_con(fmt::format(R"(["trazos", 200, 200, [{}]])", trazos), en_origen));
    };
    // A capsule is longer than its stroke by its width, 100 + 4. The head's two arms run back from
    // the tip at 30 degrees, so their centres lie about 9 pixels behind it and 5 to each side. The
    // second stroke, which gives only its points, adds no piece.
    EXPECT_THAT(piezas(R"([[0, 50], [100, 50], 4, "#ffffff", 20], [[0, "50%"], [1, 1]])"),
                ElementsAre("104x4 r2 @50,50", "24x4 r2 @91,55", "24x4 r2 @91,45"));
    // A stroke of no length has no direction for a head, so it is a dot of its own width, listed
    // after the wider glow.
    EXPECT_THAT(piezas(R"([[9, 9], [9, 9], 10, "#ffffff", 20, 3])"),
                ElementsAre("32x32 r16 @9,9", "20x20 r10 @9,9", "10x10 r5 @9,9"));
}

TEST(Dibujo, AnimatedTextIsCutIntoUnitsThatAppearInTurn) {
    const auto piezas = [](std::string_view unidad, double t) {
        return Dibujo{.t = t}.piezas(plantilla_con(
            fmt::format(R"(["texto", "a-b c\nd", {{"tamano": 20}}, ["{}", "aparecer", 0, 0.5]])",
                        unidad),
            en_origen));
    };
    // Every character is 10 wide. At 1.2 seconds "c" and "d" have not appeared yet, and they are
    // left out altogether.
    EXPECT_THAT(piezas("letra", 1.2), ElementsAre("a @5,10", "- @15,10", "b @25,10"));
    // A hyphen does not split a word, and the space still takes its 10 pixels, which puts "c" at
    // 45.
    EXPECT_THAT(piezas("palabra", 3), ElementsAre("a-b @15,10", "c @45,10", "d @5,30"));
    EXPECT_THAT(piezas("linea", 3), ElementsAre("a-b c @25,10", "d @5,30"));
}

TEST(Dibujo, TheBackgroundFadesWithTheTemplateButIgnoresTheClipsTransform) {
    const Plantilla plantilla = plantilla_con(
        R"(["texto", "a"])", R"("fondo": "campo:fondo", "entrada": ["fundido", 1, "lineal"],)");
    const auto capa =
        Dibujo{.valores = {{"fondo", "#ff0000"}}, .t = 0.25, .transform = {.x = 0.1F, .escala = 2}}
            .capa(plantilla);
    const auto& capas = hijas(capa.value());
    ASSERT_EQ(capas.size(), 2U);
    // The transform must sit on the template's group and not on the whole, or the background would
    // be moved and scaled as well.
    EXPECT_EQ(capa->escala, 1);
    EXPECT_EQ(std::get<motor::Color>(capas[0].contenido).color, (Rgba{1, 0, 0, 1}));
    EXPECT_NEAR(capas[0].opacidad, 0.25, 1e-4);
    EXPECT_EQ(capas[1].escala, 2);
    EXPECT_EQ(capas[1].x, 0.1F);
}

void esperar_estado(const EstadoAnimacion& real, const EstadoAnimacion& esperado) {
    for (const auto valor : {&EstadoAnimacion::dx, &EstadoAnimacion::dy, &EstadoAnimacion::escala,
                             &EstadoAnimacion::rotacion, &EstadoAnimacion::opacidad}) {
        EXPECT_NEAR(real.*valor, esperado.*valor, 0.002);
    }
}

TEST(Animacion, EntrancesExitsAndLoops) {
    // The box below is 400x100 at (100, 200). Without a distance, a slide goes just out of the
    // frame: 100 + 400 = 500 to the left, or 1080 - 200 = 880 down. Two fades of 8 seconds in a
    // 4-second clip get 2 seconds each, so the first is half done at second 1.
    const struct {
        const char* claves;
        double t;
        EstadoAnimacion estado;
    } casos[] = {
        {R"("entrada": ["deslizar"])", 0, {.dx = -500}},
        {R"("entrada": ["deslizar", 1, "lineal", "arriba", 50, 1, true])",
         0.5,
         {.dy = -25, .opacidad = 0.5F}},
        {R"("posicion": ["centro"], "salida": ["deslizar"])", 4, {.dy = 880}},
        {R"("entrada": ["giro"])", 0, {.escala = 0.85F, .rotacion = -12, .opacidad = 0}},
        {R"("entrada": ["rebote", 1, null, null, null, 0])", 0.6, {.escala = 1.0993F}},
        {R"("entrada": ["ninguna", 9], "salida": ["fundido", 1])", 2.9, {}},
        // Entrance and exit share a clip that is too short for both.
        {R"("entrada": ["fundido", 8, "lineal"], "salida": ["fundido", 8])", 1, {.opacidad = 0.5F}},
        {R"("bucle": ["latido"])", 1.8, {.escala = 1.05F}},
        {R"("bucle": ["flotar", 4])", 1, {.dy = 10}},
        {R"("bucle": ["parpadeo", 1])", 1.09, {.opacidad = 0.65F}},
        {R"("bucle": ["parpadeo", 1])", 1.06, {}},
        {R"("bucle": ["balanceo", 0, 6])", 0.9, {.rotacion = -6}},
        {R"("bucle": ["rodar"], "salida": ["ninguna"])", 4, {.dy = -300}},
    };
    for (const auto& [claves, t, estado] : casos) {
        SCOPED_TRACE(claves);
        const Plantilla plantilla = plantilla_con("", std::string(claves) + ",");
        esperar_estado(estado_animacion(plantilla, {100, 200, 400, 100}, {1920, 1080, t, 4}),
                       estado);
    }
}

TEST(Animacion, TextUnitsMoveAndAreAllInBySeventyPercentOfTheClip) {
    // The frame is twice the reference height and the moment is half of the entrance, so a shift
    // of 40 pixels here stands for 40 template units in full.
    const auto a_medias = [](EfectoTexto efecto) {
        return estado_unidad({.efecto = efecto, .duracion = 1, .curva = Curva()}, 0, 1,
                             {3840, 2160, 0.5, 4});
    };
    esperar_estado(a_medias(EfectoTexto::Subir), {.dy = 40, .opacidad = 0.5F});
    esperar_estado(a_medias(EfectoTexto::Izquierda), {.dx = -40, .opacidad = 0.5F});
    esperar_estado(a_medias(EfectoTexto::Escala), {.escala = 0.7F, .opacidad = 0.5F});
    esperar_estado(a_medias(EfectoTexto::Girar),
                   {.escala = 0.8F, .rotacion = -12.5F, .opacidad = 0.5F});
    esperar_estado(estado_unidad({.ola = Ola()}, 1, 2, {1920, 1080, 1.4, 4}), {.dy = -6.272F});

    const auto ultima = [](double t) {
        // This is the last of 20 units in a clip of one second, so it has to be fully in at 0.7.
        return estado_unidad({.curva = Curva()}, 19, 20, {1920, 1080, t, 1}).opacidad;
    };
    EXPECT_EQ(ultima(0.34), 0);
    EXPECT_NEAR(ultima(0.7), 1, 1e-4);
}

}  // namespace
}  // namespace tovel::catalogo
