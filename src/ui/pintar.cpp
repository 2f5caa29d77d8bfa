#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <SDL3/SDL.h>
#include <epoxy/gl.h>

#include "base/acortar.hpp"
#include "base/texto.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::a_imgui;
using interno::de_imgui;
using interno::estado;
using interno::fuente_de;
using interno::redondeado;
using interno::superficie;

namespace {

ImDrawList& lienzo() {
    return superficie().lienzo ? *superficie().lienzo : *ImGui::GetWindowDrawList();
}

std::vector<ImVec2> convertir(std::span<const Punto> puntos) {
    std::vector<ImVec2> convertidos;
    convertidos.reserve(puntos.size());
    for (const Punto punto : puntos) convertidos.push_back(a_imgui(punto));
    return convertidos;
}

struct Fondo {
    Rect rect;
    ImVec4 color;
};
// Frames are told apart by a callback's data as bytes, and padding would hold whatever the stack
// held.
static_assert(sizeof(Fondo) == sizeof(Rect) + sizeof(ImVec4));

/// The framebuffer pixels of a background, from the top left; drawn again only in part, those of
/// the part, since the window keeps its pixels elsewhere.
ImRect pixeles_de_fondo(const Fondo& fondo, const ImDrawData& datos,
                        const std::optional<ImRect>& parte) {
    const auto pixel = [&](float puntos) {
        return static_cast<float>(std::lround(puntos * datos.FramebufferScale.x));
    };
    const Rect& rect = fondo.rect;
    ImRect pixeles(pixel(rect.min.x), pixel(rect.min.y), pixel(rect.max.x), pixel(rect.max.y));
    if (parte) pixeles.ClipWithFull(*parte);
    return pixeles;
}

/// A software renderer clears a rectangle far faster than it shades and blends one, and
/// backgrounds are most of the window's pixels.
void limpiar_fondo(const ImDrawList*, const ImDrawCmd* orden) {
    const auto& estado = interno::estado;
    if (std::ranges::find(estado->sin_limpiar, orden) != estado->sin_limpiar.end()) return;
    const auto& fondo = *static_cast<const Fondo*>(orden->UserCallbackData);
    const ImDrawData& datos = *ImGui::GetDrawData();
    interno::limpiar_pixeles(pixeles_de_fondo(fondo, datos, estado->recorte), fondo.color, datos);
}

/// The calls of OpenGL 3 that copying a picture takes, from the window's own context: nothing else
/// in the process may have loaded them, and the toolkit's renderer keeps its own.
struct Llamadas {
    PFNGLGENFRAMEBUFFERSPROC generar = nullptr;
    PFNGLBINDFRAMEBUFFERPROC enlazar = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC unir = nullptr;
    PFNGLBLITFRAMEBUFFERPROC copiar = nullptr;
};

const Llamadas& llamadas() {
    static const Llamadas cargadas = [] {
        const auto cargar = [](auto& funcion, const char* nombre) {
            funcion = reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(
                SDL_GL_GetProcAddress(nombre));
        };
        Llamadas todas;
        cargar(todas.generar, "glGenFramebuffers");
        cargar(todas.enlazar, "glBindFramebuffer");
        cargar(todas.unir, "glFramebufferTexture2D");
        cargar(todas.copiar, "glBlitFramebuffer");
        return todas;
    }();
    return cargadas;
}

struct Copia {
    unsigned textura;
    uint32_t como_la_ventana;
    uint64_t version;
    Rect rect;
    Punto tamano;
};
static_assert(sizeof(Copia) ==
              2 * sizeof(uint32_t) + sizeof(uint64_t) + sizeof(Rect) + sizeof(Punto));

/// Where an opaque picture goes in the window, in pixels with rows from the bottom, as OpenGL
/// takes them: its corners, and its clip as glScissor takes it.
struct Lugar {
    GLint x0, x1, y0, y1;  ///< `y0` is the picture's top row, `y1` the row below its bottom.
    GLint cx, cy, cw, ch;
    GLint alto;  ///< Of the window.
};

std::optional<Lugar> lugar_de(const ImDrawCmd& orden, const ImDrawData& datos) {
    const Copia& copia = *static_cast<const Copia*>(orden.UserCallbackData);
    const ImVec2 escala = datos.FramebufferScale;
    const auto alto = static_cast<GLint>(datos.DisplaySize.y * escala.y);
    // The clip as the toolkit's renderer rounds it; drawn again in part, it is narrowed to the
    // part.
    const ImVec2 desde = (ImVec2(orden.ClipRect.x, orden.ClipRect.y) - datos.DisplayPos) * escala;
    const ImVec2 hasta = (ImVec2(orden.ClipRect.z, orden.ClipRect.w) - datos.DisplayPos) * escala;
    if (hasta.x <= desde.x || hasta.y <= desde.y) return std::nullopt;
    const auto pixel = [&](float puntos, float origen, float por) {
        return static_cast<GLint>(std::lround((puntos - origen) * por));
    };
    return Lugar{.x0 = pixel(copia.rect.min.x, datos.DisplayPos.x, escala.x),
                 .x1 = pixel(copia.rect.max.x, datos.DisplayPos.x, escala.x),
                 .y0 = pixel(copia.rect.min.y, datos.DisplayPos.y, escala.y),
                 .y1 = pixel(copia.rect.max.y, datos.DisplayPos.y, escala.y),
                 .cx = static_cast<GLint>(desde.x),
                 .cy = static_cast<GLint>(static_cast<float>(alto) - hasta.y),
                 .cw = static_cast<GLint>(hasta.x - desde.x),
                 .ch = static_cast<GLint>(hasta.y - desde.y),
                 .alto = alto};
}

/// Copies the picture bound for reading, at its own size, to the window with its bottom left at
/// `x`, `y`, inside the clip of `lugar`. A software renderer copies rows of memory only where
/// nothing clips the copy, so the clip is applied here.
void copiar_sin_recorte(GLint x, GLint y, GLint ancho, GLint alto_imagen, const Lugar& lugar) {
    const GLint x0 = std::max(x, lugar.cx);
    const GLint x1 = std::min(x + ancho, lugar.cx + lugar.cw);
    const GLint y0 = std::max(y, lugar.cy);
    const GLint y1 = std::min(y + alto_imagen, lugar.cy + lugar.ch);
    if (x1 <= x0 || y1 <= y0) return;
    // The picture's row 0 is its top, at the window's row `y + alto_imagen`.
    const GLint arriba = y + alto_imagen;
    glDisable(GL_SCISSOR_TEST);
    llamadas().copiar(x0 - x, arriba - y0, x1 - x, arriba - y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

/// A software renderer copies a picture far faster than it shades and blends one, and the picture
/// that plays is most of what a frame draws.
void copiar_imagen(const ImDrawList*, const ImDrawCmd* orden) {
    // What is cleared after it is drawn over it.
    estado->tapado.reset();
    const Copia& copia = *static_cast<const Copia*>(orden->UserCallbackData);
    const auto lugar = lugar_de(*orden, *ImGui::GetDrawData());
    if (!lugar) return;
    const auto [x0, x1, y0, y1, cx, cy, cw, ch, alto] = *lugar;
    const auto ancho = static_cast<GLint>(copia.tamano.x);
    const auto alto_imagen = static_cast<GLint>(copia.tamano.y);
    const Llamadas& gl = llamadas();
    // It lives as long as the context, which takes it along.
    if (estado->lector == 0) gl.generar(1, &estado->lector);
    gl.enlazar(GL_READ_FRAMEBUFFER, estado->lector);
    gl.unir(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copia.textura, 0);
    // The picture's top row comes first, and the window counts its rows from the bottom.
    const bool tal_cual = x1 - x0 == ancho && y1 - y0 == alto_imagen;
    if (tal_cual) {
        copiar_sin_recorte(x0, alto - y1, ancho, alto_imagen, *lugar);
    } else {
        glScissor(cx, cy, cw, ch);
        gl.copiar(0, 0, ancho, alto_imagen, x0, alto - y0, x1, alto - y1, GL_COLOR_BUFFER_BIT,
                  GL_LINEAR);
    }
    gl.enlazar(GL_READ_FRAMEBUFFER, 0);
    if (Sonda* sonda = estado->sonda)
        sonda->copias.push_back({copia.rect, tal_cual && copia.como_la_ventana != 0});
}

}  // namespace

namespace interno {

std::optional<ImRect> tapa_de(const ImDrawCmd& orden, const ImDrawData& datos) {
    if (orden.UserCallback != copiar_imagen) return std::nullopt;
    const auto lugar = lugar_de(orden, datos);
    if (!lugar) return ImRect();
    const auto [x0, x1, y0, y1, cx, cy, cw, ch, alto] = *lugar;
    // Rows from the bottom, as it copies them.
    const GLint abajo = std::max(alto - y1, cy);
    const GLint arriba = std::min(alto - y0, cy + ch);
    const ImRect tapa(static_cast<float>(std::max(x0, cx)), static_cast<float>(alto - arriba),
                      static_cast<float>(std::min(x1, cx + cw)), static_cast<float>(alto - abajo));
    if (tapa.GetWidth() <= 0 || tapa.GetHeight() <= 0) return ImRect();
    return tapa;
}

std::optional<ImRect> fondo_de(const ImDrawCmd& orden, const ImDrawData& datos,
                               const ImRect& parte) {
    if (orden.UserCallback != limpiar_fondo) return std::nullopt;
    return pixeles_de_fondo(*static_cast<const Fondo*>(orden.UserCallbackData), datos, parte);
}

void limpiar_pixeles(const ImRect& pixeles, ImVec4 color, const ImDrawData& datos) {
    const auto alto =
        static_cast<GLint>(std::lround(datos.DisplaySize.y * datos.FramebufferScale.y));
    const auto limpiar = [&](const ImRect& zona) {
        const auto x0 = static_cast<GLint>(zona.Min.x), x1 = static_cast<GLint>(zona.Max.x);
        const auto y0 = static_cast<GLint>(zona.Min.y), y1 = static_cast<GLint>(zona.Max.y);
        if (x1 <= x0 || y1 <= y0) return;
        glScissor(x0, alto - y1, x1 - x0, y1 - y0);
        glClear(GL_COLOR_BUFFER_BIT);
        if (Sonda* sonda = estado->sonda)
            sonda->pixeles_limpiados += static_cast<uint64_t>(x1 - x0) * (y1 - y0);
    };
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.x, color.y, color.z, 1);
    const auto& tapado = estado->tapado;
    if (!tapado || !tapado->Overlaps(pixeles)) return limpiar(pixeles);
    // The bands above and below what the picture covers, and the sides between them.
    const ImRect& tapa = *tapado;
    limpiar({pixeles.Min, {pixeles.Max.x, std::min(tapa.Min.y, pixeles.Max.y)}});
    limpiar({{pixeles.Min.x, std::max(tapa.Max.y, pixeles.Min.y)}, pixeles.Max});
    const float arriba = std::max(tapa.Min.y, pixeles.Min.y);
    const float abajo = std::min(tapa.Max.y, pixeles.Max.y);
    limpiar({{pixeles.Min.x, arriba}, {std::min(tapa.Min.x, pixeles.Max.x), abajo}});
    limpiar({{std::max(tapa.Max.x, pixeles.Min.x), arriba}, {pixeles.Max.x, abajo}});
}

}  // namespace interno

std::shared_ptr<Textura> Textura::de_rgba(uint32_t ancho, uint32_t alto,
                                          std::span<const uint8_t> pixeles) {
    if (pixeles.size() < size_t{ancho} * alto * 4) ancho = alto = 0;
    GLuint textura = 0;
    glGenTextures(1, &textura);
    glBindTexture(GL_TEXTURE_2D, textura);
    for (const GLenum filtro : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filtro, GL_LINEAR);
    for (const GLenum eje : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, eje, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(ancho),
                 static_cast<GLsizei>(alto), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixeles.data());
    // OpenGL may give a dropped texture's name to the next one.
    static uint64_t hechas = 0;
    return std::shared_ptr<Textura>(
        new Textura({textura, {static_cast<float>(ancho), static_cast<float>(alto)}, ++hechas}));
}

Textura::~Textura() {
    if (estado) estado->texturas_sueltas.push_back(imagen_.textura);
}

Respuesta imagen(const Imagen& imagen, Punto tamano, float redondeo) {
    const Rect rect = reservar(tamano);
    pintar::imagen(imagen, rect.encajar(imagen.tamano), redondeo);
    return zona(rect);
}

Punto medir_texto(std::string_view texto, const Letra& letra, float ancho) {
    const auto [fuente, tamano] = fuente_de(letra);
    if (texto.empty()) return {0, tamano};
    const ImVec2 medida =
        fuente->CalcTextSizeA(tamano, FLT_MAX, ancho, texto.data(), texto.data() + texto.size());
    return {std::ceil(medida.x), medida.y};
}

std::string texto_que_cabe(std::string_view texto, const Letra& letra, float ancho) {
    std::string_view linea = texto.substr(0, texto.find('\n'));
    if (linea.size() == texto.size() && medir_texto(texto, letra).x <= ancho + .5F)
        return std::string(texto);
    // A path gives up its middle folders before the text gives up its end.
    const std::vector<std::string> formas = base::rutas_acortadas(linea);
    for (const std::string& forma : formas) {
        if (medir_texto(forma, letra).x <= ancho + .5F) return forma;
    }
    if (!formas.empty()) linea = formas.back();
    const float sitio = ancho - medir_texto("…", letra).x;
    if (sitio < 0) return {};
    const auto [fuente, tamano] = fuente_de(letra);
    const char* fin = linea.data();
    fuente->CalcTextSizeA(tamano, sitio, 0, linea.data(), linea.data() + linea.size(), &fin);
    return std::string(base::recortar_fin({linea.data(), fin})) + "…";
}

Rect visible() {
    return de_imgui(ImGui::GetCurrentWindow()->ClipRect);
}

namespace pintar {

void relleno(const Rect& rect, Color color, float redondeo) {
    constexpr float area_de_fondo = 20'000;
    const Rect visto =
        rect.cortado({de_imgui(lienzo().GetClipRectMin()), de_imgui(lienzo().GetClipRectMax())});
    if (rect.vacio() || visto.vacio()) return;
    const ImU32 tinta = a_imgui(color);
    const bool opaco = redondeo == 0 && (tinta & IM_COL32_A_MASK) == IM_COL32_A_MASK;
    if (opaco && visto.ancho() * visto.alto() >= area_de_fondo) {
        Fondo fondo{visto, ImGui::ColorConvertU32ToFloat4(tinta)};
        lienzo().AddCallback(limpiar_fondo, &fondo, sizeof fondo);
    } else {
        lienzo().AddRectFilled(a_imgui(rect.min), a_imgui(rect.max), tinta, redondeo);
    }
}

void borde(const Rect& rect, Color color, float redondeo, float grosor) {
    const Rect eje = rect.ampliado(-(grosor - 1) / 2);
    if (!eje.vacio())
        lienzo().AddRect(a_imgui(eje.min), a_imgui(eje.max), a_imgui(color), redondeo, 0, grosor);
}

void linea(Punto desde, Punto hasta, Color color, float grosor) {
    if (desde.x != hasta.x && desde.y != hasta.y) return trazo({{desde, hasta}}, color, grosor);
    // Upright and level lines stay crisp on the pixel grid.
    const bool vertical = desde.x == hasta.x;
    const Rect eje = Rect{desde, desde}.unido({hasta, hasta});
    const Rect ancha = vertical ? eje.ampliado(grosor / 2, 0) : eje.ampliado(0, grosor / 2);
    relleno(Rect::en(redondeado(ancha.min), ancha.tamano()), color);
}

void discontinua(Punto desde, Punto hasta, Color color, float grosor, float trazo, float hueco) {
    const float largo = std::min((hasta - desde).largo(), 1e5F);
    const Punto unidad = (hasta - desde) * (1 / (hasta - desde).largo());
    for (float hecho = 0; hecho < largo; hecho += std::max(trazo + hueco, 1.F)) {
        linea(desde + unidad * hecho, desde + unidad * std::min(hecho + trazo, largo), color,
              grosor);
    }
}

void trazo(std::span<const Punto> puntos, Color color, float grosor, bool cerrado) {
    lienzo().AddPolyline(convertir(puntos).data(), static_cast<int>(puntos.size()), a_imgui(color),
                         cerrado ? ImDrawFlags_Closed : 0, grosor);
}

void poligono(std::span<const Punto> convexo, Color color) {
    auto puntos = convertir(convexo);
    if (puntos.size() < 3) return;
    // The toolkit smooths edges outwards only when the points run clockwise.
    const ImVec2 a = puntos[1] - puntos[0];
    const ImVec2 b = puntos[2] - puntos[1];
    if (a.x * b.y < a.y * b.x) std::ranges::reverse(puntos);
    lienzo().AddConvexPolyFilled(puntos.data(), static_cast<int>(puntos.size()), a_imgui(color));
}

void triangulo(Punto a, Punto b, Punto c, Color color) {
    poligono({{a, b, c}}, color);
}

void circulo(Punto centro, float radio, Color color) {
    lienzo().AddCircleFilled(a_imgui(centro), radio, a_imgui(color));
}

void aro(Punto centro, float radio, Color color, float grosor) {
    lienzo().AddCircle(a_imgui(centro), radio, a_imgui(color), 0, grosor);
}

Rect texto(Punto donde, Punto ancla, std::string_view texto, const Letra& letra, float ancho) {
    const Rect rect = Rect::anclado(donde, medir_texto(texto, letra, ancho), ancla);
    if (texto.empty()) return rect;
    const auto [fuente, tamano] = fuente_de(letra);
    lienzo().AddText(fuente, tamano, a_imgui(redondeado(rect.min)),
                     a_imgui(letra.color.value_or(paleta().texto)), texto.data(),
                     texto.data() + texto.size(), ancho);
    return rect;
}

void imagen(const Imagen& imagen, const Rect& rect, float redondeo, const Rect& uv,
            float opacidad) {
    if (imagen.textura == 0) return;
    superficie().imagenes.push_back({imagen.textura, imagen.version});
    lienzo().AddImageRounded(ImTextureID{imagen.textura}, a_imgui(rect.min), a_imgui(rect.max),
                             a_imgui(uv.min), a_imgui(uv.max),
                             a_imgui(atenuado({255, 255, 255, 255}, opacidad)), redondeo);
}

void imagen_opaca(const Imagen& imagen, const Rect& rect) {
    if (imagen.textura == 0) return;
    Copia copia{.textura = imagen.textura,
                .como_la_ventana = imagen.como_la_ventana,
                .version = imagen.version,
                .rect = rect,
                .tamano = imagen.tamano};
    // A callback may touch all of its clip, which a frame that shows another picture draws again.
    lienzo().PushClipRect(a_imgui(rect.min), a_imgui(rect.max), true);
    lienzo().AddCallback(copiar_imagen, &copia, sizeof copia);
    lienzo().PopClipRect();
}

void recortado(const Rect& rect, Cuerpo cuerpo) {
    ImGui::PushClipRect(a_imgui(rect.min), ImMax(a_imgui(rect.min), a_imgui(rect.max)), true);
    cuerpo();
    ImGui::PopClipRect();
}

void por_encima(Cuerpo cuerpo) {
    ImDrawList* anterior = std::exchange(superficie().lienzo, ImGui::GetForegroundDrawList());
    cuerpo();
    superficie().lienzo = anterior;
}

}  // namespace pintar
}  // namespace tovel::ui
