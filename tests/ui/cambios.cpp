#include "ui/interno/cambios.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace tovel::ui::interno {
namespace {

struct Cuadrado {
    ImVec2 desde, hasta;
    ImU32 color = IM_COL32_WHITE;
    bool otra_diagonal = false;  ///< Its triangles part along the other diagonal.
};

using Ordenes = std::vector<std::vector<Cuadrado>>;

/// A frame of a 1500 by 900 window that draws each square as two triangles of one colour, in one
/// draw command for each group.
class Marco {
public:
    explicit Marco(std::initializer_list<Cuadrado> cuadrados)
        : Marco(Ordenes{std::vector<Cuadrado>(cuadrados)}) {}
    explicit Marco(const Ordenes& ordenes) : lista_(nullptr) {
        for (const std::vector<Cuadrado>& cuadrados : ordenes) {
            ImDrawCmd orden;
            orden.ClipRect = {0, 0, 1500, 900};
            orden.IdxOffset = static_cast<unsigned>(lista_.IdxBuffer.Size);
            for (const Cuadrado& c : cuadrados) {
                const auto n = static_cast<ImDrawIdx>(lista_.VtxBuffer.Size);
                for (const ImVec2 p :
                     {c.desde, ImVec2(c.hasta.x, c.desde.y), c.hasta, ImVec2(c.desde.x, c.hasta.y)})
                    lista_.VtxBuffer.push_back({p, {}, c.color});
                for (const int i :
                     c.otra_diagonal ? std::array{0, 1, 3, 1, 2, 3} : std::array{0, 1, 2, 0, 2, 3})
                    lista_.IdxBuffer.push_back(static_cast<ImDrawIdx>(n + i));
            }
            orden.ElemCount = static_cast<unsigned>(lista_.IdxBuffer.Size) - orden.IdxOffset;
            lista_.CmdBuffer.push_back(orden);
        }
        datos_.DisplaySize = {1500, 900};
        datos_.FramebufferScale = {1, 1};
        datos_.CmdLists.push_back(&lista_);
    }
    Marco(const Marco&) = delete;

    /// With the picture of texture 0 at `version`.
    Dibujo dibujo(const Dibujo* previo = nullptr, uint64_t version = 0) const {
        const std::pair<unsigned, uint64_t> imagen{0, version};
        return describir(datos_, {&imagen, 1}, {0, 0, 0, 1}, previo);
    }

private:
    ImDrawList lista_;
    ImDrawData datos_;
};

float area(const std::vector<ImRect>& partes) {
    float suma = 0;
    for (const ImRect& parte : partes) suma += parte.GetWidth() * parte.GetHeight();
    return suma;
}

bool cubierto(const std::vector<ImRect>& partes, const Cuadrado& c) {
    return std::ranges::any_of(
        partes, [&](const ImRect& parte) { return parte.Contains(ImRect(c.desde, c.hasta)); });
}

// While a picture plays, the playhead crosses the picture and the time just below it; it must not
// take the timeline beneath it along with it.
TEST(Cambios, APlayheadCrossingThePictureDrawsNoMoreThanItself) {
    const Cuadrado fondo{{0, 0}, {1500, 900}, IM_COL32(40, 40, 40, 255)};
    const Cuadrado imagen{{343, 114}, {1157, 573}};
    const Cuadrado hora{{520, 580}, {610, 603}};
    const Cuadrado cabeza{{600, 595}, {620, 610}};
    const Cuadrado cabezal{{608, 600}, {612, 890}};
    const Marco antes{fondo,
                      {imagen.desde, imagen.hasta, IM_COL32(10, 10, 10, 255)},
                      {hora.desde, hora.hasta, IM_COL32(1, 1, 1, 255)},
                      {cabeza.desde - ImVec2(3, 0), cabeza.hasta - ImVec2(3, 0)},
                      {cabezal.desde - ImVec2(3, 0), cabezal.hasta - ImVec2(3, 0)}};
    const Marco despues{fondo, imagen, hora, cabeza, cabezal};

    const std::vector<ImRect> partes = cambios(antes.dibujo(), despues.dibujo());
    for (const Cuadrado& c : {imagen, hora, cabeza, cabezal}) EXPECT_TRUE(cubierto(partes, c));
    const float cambiado = (1157 - 343) * (603 - 114) + 23 * 15 + 7 * 290;
    EXPECT_LT(area(partes), cambiado + 40'000);
    EXPECT_TRUE(cambios(despues.dibujo(), despues.dibujo()).empty());
}

// Pieces that all but touch are drawn as one, as the digits of a time that changed; the picture,
// the time below it, a text in the timeline's corner and the playhead a little past it stay apart.
TEST(Cambios, OnlyPiecesThatAllButTouchAreDrawnAsOne) {
    const Cuadrado fondo{{0, 0}, {1500, 900}, IM_COL32(40, 40, 40, 255)};
    const Cuadrado imagen{{343, 114}, {1157, 573}};
    const std::vector<Cuadrado> digitos{{{417, 588}, {426, 600}}, {{432, 588}, {442, 600}}};
    const Cuadrado rincon{{462, 640}, {471, 651}};
    const Cuadrado cabezal{{540, 640}, {545, 890}};
    const auto apagado = [](Cuadrado c) {
        c.color = IM_COL32(1, 1, 1, 255);
        return c;
    };
    const Marco antes{fondo,
                      apagado(imagen),
                      apagado(digitos[0]),
                      apagado(digitos[1]),
                      apagado(rincon),
                      {cabezal.desde - ImVec2(1, 0), cabezal.hasta - ImVec2(1, 0)}};
    const Marco despues{fondo, imagen, digitos[0], digitos[1], rincon, cabezal};

    const std::vector<ImRect> partes = cambios(antes.dibujo(), despues.dibujo());
    EXPECT_EQ(partes.size(), 4);
    const Cuadrado hora{digitos[0].desde, digitos[1].hasta};
    for (const Cuadrado& c : {imagen, hora, rincon, cabezal}) EXPECT_TRUE(cubierto(partes, c));
    // Each piece gains a pixel or two on each side, for the edges that antialiasing softens.
    float cambiado = 0;
    for (const Cuadrado& c : {imagen, hora, rincon, cabezal})
        cambiado += (c.hasta.x - c.desde.x + 4) * (c.hasta.y - c.desde.y + 3);
    EXPECT_LE(area(partes), cambiado);
}

void esperar_igual(const Dibujo& dado, const Dibujo& esperado) {
    ASSERT_EQ(dado.piezas.size(), esperado.piezas.size());
    for (size_t i = 0; i < dado.piezas.size(); ++i) {
        EXPECT_EQ(dado.piezas[i].clave, esperado.piezas[i].clave) << i;
        EXPECT_EQ(dado.piezas[i].caja.ToVec4(), esperado.piezas[i].caja.ToVec4()) << i;
    }
    ASSERT_EQ(dado.ordenes.size(), esperado.ordenes.size());
    for (size_t i = 0; i < dado.ordenes.size(); ++i) {
        EXPECT_EQ(dado.ordenes[i].clave, esperado.ordenes[i].clave) << i;
        EXPECT_EQ(dado.ordenes[i].desde, esperado.ordenes[i].desde) << i;
        EXPECT_EQ(dado.ordenes[i].hasta, esperado.ordenes[i].hasta) << i;
    }
}

// A frame described after another takes the pieces of the commands made of the same data, and
// works out those of the rest: it is described as it would be alone, whatever came before.
TEST(Cambios, AFrameIsDescribedTheSameWhateverFrameCameBefore) {
    const Cuadrado imagen{{343, 114}, {1157, 573}};
    const Cuadrado hora{{520, 580}, {610, 603}};
    const Cuadrado cabezal{{608, 600}, {612, 890}};
    const Cuadrado movido{cabezal.desde + ImVec2(1, 0), cabezal.hasta + ImVec2(1, 0)};
    const Cuadrado otro_color{hora.desde, hora.hasta, IM_COL32(1, 1, 1, 255)};
    const Marco frame(Ordenes{{imagen}, {hora}, {cabezal}});
    const Dibujo solo = frame.dibujo();
    struct Caso {
        const char* que;
        Ordenes antes;
        uint64_t version_antes = 0;
    };
    const std::vector<Caso> casos{
        {"the same frame", {{imagen}, {hora}, {cabezal}}},
        {"the playhead a pixel away", {{imagen}, {hora}, {movido}}},
        {"the time in another colour", {{imagen}, {otro_color}, {cabezal}}},
        {"another picture in the same texture", {{imagen}, {hora}, {cabezal}}, 1},
        {"the commands in another order", {{cabezal}, {imagen}, {hora}}},
        {"a command more before them", {{hora}, {imagen}, {hora}, {cabezal}}},
        {"the same vertices, other triangles",
         {{imagen}, {hora}, {{cabezal.desde, cabezal.hasta, cabezal.color, true}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const Marco antes(caso.antes);
        const Dibujo previo = antes.dibujo(nullptr, caso.version_antes);
        esperar_igual(frame.dibujo(&previo), solo);
        // And a frame that draws the same as the one before it changes nothing.
        const Dibujo otra_vez = frame.dibujo(&previo);
        EXPECT_TRUE(cambios(otra_vez, frame.dibujo(&otra_vez)).empty());
    }
}

}  // namespace
}  // namespace tovel::ui::interno
