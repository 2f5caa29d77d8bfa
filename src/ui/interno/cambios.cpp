#include "ui/interno/cambios.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "ui/interno/estado.hpp"

namespace tovel::ui::interno {
namespace {

/// A merge may add this much area, in square points, that did not change. A software renderer's
/// cost follows the pixels it draws far more than the passes it makes: playing, four passes that
/// draw 300,000 pixels take 70 % of the time of two that draw 375,000. So only pieces that all but
/// touch are merged, such as the glyphs of one text or a line and where it was a point before,
/// never the picture with the time below it, or the playhead with a text that it passes.
constexpr float desperdicio_admitido = 1'000;
/// Passes at most; past them the nearest are merged.
constexpr size_t rectangulos_maximos = 4;

uint64_t mezclar(uint64_t h, uint64_t valor) {
    h = (h ^ valor) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

uint64_t bits(ImVec2 v) {
    return std::bit_cast<uint32_t>(v.x) | uint64_t{std::bit_cast<uint32_t>(v.y)} << 32;
}

uint64_t de_rect(const ImVec4& r) {
    return mezclar(bits({r.x, r.y}), bits({r.z, r.w}));
}

uint64_t de_bytes(const void* datos, size_t cuantos) {
    uint64_t h = cuantos;
    const auto* bytes = static_cast<const unsigned char*>(datos);
    for (size_t i = 0; i < cuantos; i += 8) {
        uint64_t palabra = 0;
        std::memcpy(&palabra, bytes + i, std::min<size_t>(8, cuantos - i));
        h = mezclar(h, palabra);
    }
    return h;
}

float area(const ImRect& r) {
    return std::max(r.GetWidth(), 0.F) * std::max(r.GetHeight(), 0.F);
}

ImRect unir(const ImRect& a, const ImRect& b) {
    return {ImMin(a.Min, b.Min), ImMax(a.Max, b.Max)};
}

/// What joining the two would draw that neither covers. Two that overlap are no cheaper to join
/// than two apart: a playhead that crosses the edge of the picture must not draw the timeline.
float coste(const ImRect& a, const ImRect& b) {
    ImRect comun = a;
    comun.ClipWithFull(b);
    return area(unir(a, b)) - area(a) - area(b) + area(comun);
}

/// Keys as a multiset, in a flat table: the pieces of one frame, to be ticked off by the next's.
class Recuento {
public:
    explicit Recuento(size_t cuantas) : huecos_(std::bit_ceil(std::max<size_t>(2 * cuantas, 16))) {}

    void anadir(uint64_t clave) {
        auto& hueco = buscar(clave);
        hueco.first = clave | 1;
        ++hueco.second;
    }
    /// Whether it was there, and takes one away. A key that was never added takes no slot, so the
    /// table never fills.
    bool quitar(uint64_t clave) {
        auto& hueco = buscar(clave);
        if (hueco.second == 0) return false;
        --hueco.second;
        return true;
    }

private:
    /// Its slot, or the empty one where it would go.
    std::pair<uint64_t, uint32_t>& buscar(uint64_t clave) {
        clave |= 1;  // Zero marks an empty slot.
        const size_t mascara = huecos_.size() - 1;
        for (size_t i = clave & mascara;; i = (i + 1) & mascara) {
            auto& hueco = huecos_[i];
            if (hueco.first == clave || hueco.first == 0) return hueco;
        }
    }

    std::vector<std::pair<uint64_t, uint32_t>> huecos_;
};

/// Joins those whose union draws little more than they do, until few are left.
std::vector<ImRect> juntar(std::vector<ImRect> sueltos) {
    std::vector<ImRect> juntos;
    for (ImRect rect : sueltos) {
        for (size_t i = 0; i < juntos.size();) {
            if (coste(juntos[i], rect) <= desperdicio_admitido) {
                rect = unir(rect, juntos[i]);
                juntos.erase(juntos.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        juntos.push_back(rect);
    }
    while (juntos.size() > rectangulos_maximos) {
        std::pair<size_t, size_t> mejor{0, 1};
        for (size_t i = 0; i < juntos.size(); ++i) {
            for (size_t j = i + 1; j < juntos.size(); ++j) {
                if (coste(juntos[i], juntos[j]) < coste(juntos[mejor.first], juntos[mejor.second]))
                    mejor = {i, j};
            }
        }
        juntos[mejor.first] = unir(juntos[mejor.first], juntos[mejor.second]);
        juntos.erase(juntos.begin() + static_cast<std::ptrdiff_t>(mejor.second));
    }
    return juntos;
}

/// The version of the picture that a command draws, or 0.
uint64_t version_de(const ImDrawCmd& orden,
                    std::span<const std::pair<unsigned, uint64_t>> imagenes) {
    if (orden.UserCallback) return 0;
    uint64_t version = 0;
    for (const auto& [cual, suya] : imagenes) {
        if (cual == orden.GetTexID()) version = suya;
    }
    return version;
}

/// A key of many bytes, in four strands that do not wait on one another.
uint64_t de_muchos_bytes(uint64_t h, const void* datos, size_t cuantos) {
    const auto* bytes = static_cast<const unsigned char*>(datos);
    std::array<uint64_t, 4> hebras{h, ~h, h + cuantos, h ^ 0x5851F42D4C957F2DULL};
    size_t i = 0;
    for (; i + 32 <= cuantos; i += 32) {
        for (size_t k = 0; k < 4; ++k) {
            uint64_t palabra = 0;
            std::memcpy(&palabra, bytes + i + 8 * k, 8);
            hebras[k] = mezclar(hebras[k], palabra);
        }
    }
    for (; i < cuantos; i += 8) {
        uint64_t palabra = 0;
        std::memcpy(&palabra, bytes + i, std::min<size_t>(8, cuantos - i));
        hebras[0] = mezclar(hebras[0], palabra);
    }
    return mezclar(mezclar(mezclar(hebras[0], hebras[1]), hebras[2]), hebras[3]);
}

/// A key of all that a command's pieces are made of but the pictures' versions: its clip, its
/// texture, and its triangles, with indices counted from the lowest that it uses, so that vertices
/// added before it leave the key as it was. `relativos` is room for those indices.
uint64_t datos_de_orden(const ImDrawList& lista, const ImDrawCmd& orden,
                        std::vector<uint32_t>& relativos) {
    uint64_t h = mezclar(mezclar(reinterpret_cast<uintptr_t>(orden.UserCallback), orden.GetTexID()),
                         de_rect(orden.ClipRect));
    if (orden.UserCallback) {
        return mezclar(h, orden.UserCallbackDataSize > 0
                              ? de_bytes(orden.UserCallbackData,
                                         static_cast<size_t>(orden.UserCallbackDataSize))
                              : reinterpret_cast<uintptr_t>(orden.UserCallbackData));
    }
    const ImDrawIdx* indices = lista.IdxBuffer.Data + orden.IdxOffset;
    if (orden.ElemCount == 0) return h;
    uint32_t menor = indices[0], mayor = indices[0];
    for (size_t i = 0; i < orden.ElemCount; ++i) {
        menor = std::min<uint32_t>(menor, indices[i]);
        mayor = std::max<uint32_t>(mayor, indices[i]);
    }
    relativos.resize(orden.ElemCount);
    uint32_t* relativo = relativos.data();
    for (size_t i = 0; i < orden.ElemCount; ++i) relativo[i] = indices[i] - menor;
    h = de_muchos_bytes(h, relativo, relativos.size() * sizeof(uint32_t));
    const ImDrawVert* vertices = lista.VtxBuffer.Data + orden.VtxOffset + menor;
    static_assert(sizeof(ImDrawVert) == sizeof(ImVec2) * 2 + sizeof(ImU32), "no padding");
    return de_muchos_bytes(h, vertices, sizeof(ImDrawVert) * (size_t{mayor} - menor + 1));
}

/// The pieces of one draw command, added to `dibujo`. Tells whether the command is exact.
bool describir_orden(Dibujo& dibujo, const ImDrawData& datos, const ImDrawList& lista,
                     const ImDrawCmd& orden,
                     std::span<const std::pair<unsigned, uint64_t>> imagenes) {
    const ImRect recorte(orden.ClipRect);
    if (orden.UserCallback) {
        const uint64_t datos_de_llamada =
            orden.UserCallbackDataSize > 0
                ? de_bytes(orden.UserCallbackData, static_cast<size_t>(orden.UserCallbackDataSize))
                : reinterpret_cast<uintptr_t>(orden.UserCallbackData);
        const bool pinta = orden.UserCallback != ImDrawCallback_ResetRenderState;
        // A picture's copy writes just the pixels that it covers, with no softened edge around
        // them: a frame that shows another picture then draws nothing else again, and clears
        // nothing.
        const auto tapa = tapa_de(orden, datos);
        ImRect caja = pinta ? recorte : ImRect();
        if (tapa) {
            caja = ImRect(tapa->Min / datos.FramebufferScale + datos.DisplayPos,
                          tapa->Max / datos.FramebufferScale + datos.DisplayPos);
        }
        dibujo.piezas.push_back(
            {mezclar(mezclar(reinterpret_cast<uintptr_t>(orden.UserCallback), datos_de_llamada),
                     de_rect(orden.ClipRect)),
             caja});
        return tapa.has_value();
    }
    const ImTextureID textura = orden.GetTexID();
    const uint64_t base =
        mezclar(mezclar(textura, version_de(orden, imagenes)), de_rect(orden.ClipRect));
    const ImDrawVert* vertices = lista.VtxBuffer.Data + orden.VtxOffset;
    const ImDrawIdx* indice = lista.IdxBuffer.Data + orden.IdxOffset;
    for (unsigned i = 0; i + 2 < orden.ElemCount; i += 3) {
        uint64_t clave = base;
        ImRect caja(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
        for (unsigned k = 0; k < 3; ++k) {
            const ImDrawVert& v = vertices[indice[i + k]];
            clave = mezclar(mezclar(mezclar(clave, bits(v.pos)), bits(v.uv)), v.col);
            caja.Add(v.pos);
        }
        caja.ClipWithFull(recorte);
        dibujo.piezas.push_back({clave, caja});
    }
    return false;
}

/// A piece, and whether its command is exact.
using Suelta = std::pair<const Dibujo::Pieza*, bool>;

/// The pieces of the commands that the other frame has no command the same as, each command
/// counted as often as it is there.
std::vector<Suelta> sin_pareja(const Dibujo& dibujo, const Dibujo& otro) {
    Recuento suyas(otro.ordenes.size());
    for (const Dibujo::Orden& orden : otro.ordenes) suyas.anadir(orden.clave);
    std::vector<Suelta> piezas;
    for (const Dibujo::Orden& orden : dibujo.ordenes) {
        if (suyas.quitar(orden.clave)) continue;
        for (uint32_t i = orden.desde; i < orden.hasta; ++i)
            piezas.emplace_back(&dibujo.piezas[i], orden.exacta);
    }
    return piezas;
}

}  // namespace

Dibujo describir(const ImDrawData& datos, std::span<const std::pair<unsigned, uint64_t>> imagenes,
                 ImVec4 fondo, const Dibujo* previo) {
    Dibujo dibujo{.tamano = datos.DisplaySize,
                  .escala = datos.FramebufferScale,
                  .fondo = fondo,
                  .vacio = false};
    // A piece for each triangle, or for each callback.
    size_t piezas = 0, ordenes = 0;
    for (const ImDrawList* lista : datos.CmdLists) {
        ordenes += static_cast<size_t>(lista->CmdBuffer.Size);
        piezas += static_cast<size_t>(lista->IdxBuffer.Size) / 3;
    }
    dibujo.piezas.reserve(piezas + ordenes);
    dibujo.ordenes.reserve(ordenes);
    // Playing, most commands are made of what they were made of a frame before: their pieces are
    // copied, where working them out again took most of the time of telling what changed.
    std::unordered_map<uint64_t, const Dibujo::Orden*> hechas;
    if (previo) {
        hechas.reserve(previo->ordenes.size());
        for (const Dibujo::Orden& orden : previo->ordenes) hechas.emplace(orden.datos, &orden);
    }
    std::vector<uint32_t> relativos;
    for (const ImDrawList* lista : datos.CmdLists) {
        dibujo.ventanas.push_back(
            lista->_OwnerName ? de_bytes(lista->_OwnerName, std::strlen(lista->_OwnerName)) : 0);
        for (const ImDrawCmd& orden : lista->CmdBuffer) {
            const uint64_t de_que =
                mezclar(datos_de_orden(*lista, orden, relativos), version_de(orden, imagenes));
            const auto desde = static_cast<uint32_t>(dibujo.piezas.size());
            if (const auto hecha = hechas.find(de_que); hecha != hechas.end()) {
                const Dibujo::Orden& suya = *hecha->second;
                dibujo.piezas.insert(dibujo.piezas.end(), previo->piezas.begin() + suya.desde,
                                     previo->piezas.begin() + suya.hasta);
                dibujo.ordenes.push_back({suya.clave, desde,
                                          static_cast<uint32_t>(dibujo.piezas.size()), de_que,
                                          suya.exacta});
                continue;
            }
            const bool exacta = describir_orden(dibujo, datos, *lista, orden, imagenes);
            const auto hasta = static_cast<uint32_t>(dibujo.piezas.size());
            uint64_t clave = hasta - desde;
            for (uint32_t i = desde; i < hasta; ++i) clave = mezclar(clave, dibujo.piezas[i].clave);
            dibujo.ordenes.push_back({clave, desde, hasta, de_que, exacta});
        }
    }
    return dibujo;
}

std::vector<ImRect> cambios(const Dibujo& viejo, const Dibujo& nuevo) {
    const ImRect todo({}, nuevo.tamano);
    const auto mismo = [](ImVec4 a, ImVec4 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (viejo.vacio || viejo.tamano != nuevo.tamano || viejo.escala != nuevo.escala ||
        !mismo(viejo.fondo, nuevo.fondo) || viejo.ventanas != nuevo.ventanas) {
        return {todo};
    }

    // Playing, most commands draw just what they drew before: only the pieces of the others are
    // weighed one by one, which leaves the same difference between the two.
    const std::vector<Suelta> viejas = sin_pareja(viejo, nuevo);
    const std::vector<Suelta> nuevas = sin_pareja(nuevo, viejo);
    Recuento recuento(viejas.size());
    for (const Suelta& suelta : viejas) recuento.anadir(suelta.first->clave);
    std::vector<ImRect> sueltos;
    const auto anotar = [&](const Suelta& suelta) {
        ImRect caja = suelta.first->caja;
        caja.ClipWithFull(todo);
        if (area(caja) <= 0) return;
        // Whole pixels, and but for an exact command one more on each side, for the edges that
        // antialiasing softens.
        const ImVec2 antes = suelta.second ? ImVec2() : ImVec2(1, 1);
        const ImVec2 hasta = suelta.second ? ImVec2(std::ceil(caja.Max.x), std::ceil(caja.Max.y))
                                           : ImFloor(caja.Max) + ImVec2(2, 2);
        caja.Min = ImMax(ImFloor(caja.Min) - antes, todo.Min);
        caja.Max = ImMin(hasta, todo.Max);
        sueltos.push_back(caja);
    };
    for (const Suelta& suelta : nuevas) {
        if (!recuento.quitar(suelta.first->clave)) anotar(suelta);
    }
    Recuento sobrantes(nuevas.size());
    for (const Suelta& suelta : nuevas) sobrantes.anadir(suelta.first->clave);
    for (const Suelta& suelta : viejas) {
        if (!sobrantes.quitar(suelta.first->clave)) anotar(suelta);
    }
    return juntar(std::move(sueltos));
}

}  // namespace tovel::ui::interno
