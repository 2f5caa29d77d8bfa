#include <algorithm>
#include <span>

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "ui/interno/cambios.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui::interno {
namespace {

void poner_icono(SDL_Window* ventana, Pixeles& icono) {
    if (icono.rgba.empty()) return;
    const auto ancho = static_cast<int>(icono.ancho);
    const base::Dueno<SDL_Surface, SDL_DestroySurface> imagen(SDL_CreateSurfaceFrom(
        ancho, static_cast<int>(icono.alto), SDL_PIXELFORMAT_RGBA32, icono.rgba.data(), ancho * 4));
    SDL_SetWindowIcon(ventana, imagen.get());
}

/// Asks that what is drawn stays after it is shown, where the platform can; a software renderer
/// keeps its pixels anyway, and then says so.
bool conservar_pixeles(SDL_Window* ventana) {
    const EGLDisplay pantalla = SDL_EGL_GetCurrentDisplay();
    const EGLSurface superficie = SDL_EGL_GetWindowSurface(ventana);
    return pantalla != EGL_NO_DISPLAY && superficie != EGL_NO_SURFACE &&
           eglSurfaceAttrib(pantalla, superficie, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) ==
               EGL_TRUE;
}

void conectar_portapapeles() {
    ImGuiPlatformIO& plataforma = ImGui::GetPlatformIO();
    plataforma.Platform_GetClipboardTextFn = [](ImGuiContext*) {
        static std::string pegado;
        return (pegado = texto_del_portapapeles()).c_str();
    };
    plataforma.Platform_SetClipboardTextFn = [](ImGuiContext*, const char* copiado) {
        // What is copied from a text area must not carry the breaks of its wrapping.
        const Edicion& edicion = superficie().edicion;
        const size_t donde = edicion.mostrado.find(copiado);
        copiar_texto(donde == std::string::npos ? copiado
                                                : edicion.texto.substr(donde, strlen(copiado)));
    };
}

/// The toolkit turns a few lines for a notch of the wheel, which makes a long list slow work. A
/// notch turns a page instead, less two lines that stay in view, at the same pace everywhere.
void pasar_pagina_con_la_rueda() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* ventana = g.WheelingWindow;
    if (!ventana || g.WheelingWindowScrolledFrame != g.FrameCount ||
        ventana->ScrollTarget.y == FLT_MAX)
        return;
    // What the toolkit has just asked for, in notches.
    const float alto = ventana->InnerRect.GetHeight();
    const float paso = ImTrunc(ImMin(5 * ventana->FontRefSize, alto * .67F));
    if (!(paso > 0)) return;
    const float muescas = (ventana->Scroll.y - ventana->ScrollTarget.y) / paso;
    const float pagina = std::max(std::round(alto - 2 * ventana->FontRefSize), paso);
    ventana->ScrollTarget.y = ventana->Scroll.y - muescas * pagina;
}

void empezar_cuadro(Superficie& ventana) {
    int ancho = 0;
    int alto = 0;
    SDL_GetWindowSizeInPixels(ventana.ventana.get(), &ancho, &alto);
    const float escala = std::max(SDL_GetWindowDisplayScale(ventana.ventana.get()), .5F);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(ancho), static_cast<float>(alto)) / escala;
    io.DisplayFramebufferScale = {escala, escala};
    io.DeltaTime =
        std::max(static_cast<float>(estado->ultimo_cuadro - ventana.entrada.tiempo), 1e-4F);
    ventana.entrada.tiempo = estado->ultimo_cuadro;
    ventana.entrada.pantalla = {{}, de_imgui(io.DisplaySize)};
    ventana.entrada.pixeles_por_punto = escala;

    ventana.escribia = ImGui::GetInputTextState(ImGui::GetActiveID()) != nullptr;
    ventana.habia_modal = std::exchange(ventana.hay_modal, false);
    ventana.ayuda_mostrada = false;
    ventana.repetidos.clear();
    tomar_eventos(ventana);
    vestir_contexto();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    pasar_pagina_con_la_rueda();
    ImGui::GetCurrentContext()->DimBgRatio = 1;  // No fade, which would keep the window awake.
}

/// Escape closes the open menu, or abandons the drag, and goes no further. A submenu takes its
/// parents with it, since the pointer that rests on one would open it again.
void atender_escape(Superficie& ventana) {
    const auto& abiertos = ImGui::GetCurrentContext()->OpenPopupStack;
    int quedan = abiertos.Size;
    while (quedan > 0 && abiertos[quedan - 1].Window &&
           !(abiertos[quedan - 1].Window->Flags & ImGuiWindowFlags_Modal))
        --quedan;
    const bool hay_menu = quedan < abiertos.Size;
    if (!hay_menu && !ventana.carga.has_value()) return;
    if (std::erase_if(ventana.teclas, [](const auto& una) { return una.tecla == Tecla::Escape; }) ==
        0)
        return;
    ventana.carga.reset();
    if (hay_menu) ImGui::ClosePopupToLevel(quedan, true);
}

void dibujar_fondo(Superficie& ventana, Cuerpo dibujar) {
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("fondo", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar(2);
    llenar_ventana({}, dibujar);
    if (ventana.carga.has_value()) globo([&] { etiqueta(ventana.texto_de_carga); });
    if (!ventana.entrada.primario.abajo) ventana.carga.reset();
    ImGui::End();
}

/// A menu or dialog that its owner has stopped drawing is closed.
void cerrar_abandonados() {
    const ImGuiContext& contexto = *ImGui::GetCurrentContext();
    for (int i = 0; i < contexto.OpenPopupStack.Size; ++i) {
        const ImGuiPopupData& abierto = contexto.OpenPopupStack[i];
        if (abierto.OpenFrameCount < contexto.FrameCount &&
            !(abierto.Window && abierto.Window->Active)) {
            ImGui::ClosePopupToLevel(i, true);
            repintar();
        }
    }
}

void mostrar_cursor(Superficie& ventana) {
    constexpr SDL_SystemCursor del_sistema[] = {
        SDL_SYSTEM_CURSOR_DEFAULT,     SDL_SYSTEM_CURSOR_POINTER,     SDL_SYSTEM_CURSOR_TEXT,
        SDL_SYSTEM_CURSOR_MOVE,        SDL_SYSTEM_CURSOR_EW_RESIZE,   SDL_SYSTEM_CURSOR_NS_RESIZE,
        SDL_SYSTEM_CURSOR_NWSE_RESIZE, SDL_SYSTEM_CURSOR_NESW_RESIZE, SDL_SYSTEM_CURSOR_CROSSHAIR,
        SDL_SYSTEM_CURSOR_NOT_ALLOWED};
    Cursor cursor = std::exchange(ventana.cursor, Cursor::Flecha);
    switch (ImGui::GetMouseCursor()) {
        case ImGuiMouseCursor_TextInput: cursor = Cursor::Texto; break;
        case ImGuiMouseCursor_ResizeEW: cursor = Cursor::Horizontal; break;
        case ImGuiMouseCursor_ResizeNS: cursor = Cursor::Vertical; break;
        case ImGuiMouseCursor_ResizeNWSE: cursor = Cursor::DiagonalBaja; break;
        case ImGuiMouseCursor_ResizeNESW: cursor = Cursor::DiagonalSube; break;
        default: break;
    }
    if (SDL_GetMouseFocus() != ventana.ventana.get()) return;
    auto& creado = estado->cursores[static_cast<size_t>(cursor)];
    if (!creado) creado.reset(SDL_CreateSystemCursor(del_sistema[static_cast<size_t>(cursor)]));
    if (creado && SDL_GetCursor() != creado.get()) SDL_SetCursor(creado.get());
}

/// Typed text, with dead keys and input methods, is only wanted inside a field.
void ajustar_escritura(Superficie& ventana) {
    const bool escribe = ImGui::GetInputTextState(ImGui::GetActiveID()) != nullptr;
    if (escribe == SDL_TextInputActive(ventana.ventana.get())) return;
    escribe ? SDL_StartTextInput(ventana.ventana.get()) : SDL_StopTextInput(ventana.ventana.get());
}

Pixeles leer_pixeles(int ancho, int alto) {
    const auto fila = static_cast<size_t>(ancho) * 4;
    Pixeles leidos{static_cast<uint32_t>(ancho), static_cast<uint32_t>(alto)};
    leidos.rgba.resize(fila * leidos.alto);
    for (int y = 0; y < alto; ++y) {
        glReadPixels(0, alto - 1 - y, ancho, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &leidos.rgba[fila * static_cast<size_t>(y)]);
    }
    for (size_t i = 3; i < leidos.rgba.size(); i += 4) leidos.rgba[i] = 255;
    return leidos;
}

/// The toolkit's clip rectangle that draws exactly the pixels of both `recorte`, as its renderer
/// rounds it, and `parte`, in framebuffer pixels from the top left.
ImVec4 recortar(const ImVec4& recorte, const ImRect& parte, const ImDrawData& datos, int alto) {
    const ImVec2 escala = datos.FramebufferScale;
    const ImVec2 desde = (ImVec2(recorte.x, recorte.y) - datos.DisplayPos) * escala;
    const ImVec2 hasta = (ImVec2(recorte.z, recorte.w) - datos.DisplayPos) * escala;
    if (hasta.x <= desde.x || hasta.y <= desde.y) return recorte;
    // Its own rounding, with rows counted from the bottom.
    const auto x = static_cast<int>(desde.x);
    const auto y = static_cast<int>(static_cast<float>(alto) - hasta.y);
    const float x0 = std::max<float>(x, parte.Min.x);
    const float x1 = std::min<float>(x + static_cast<int>(hasta.x - desde.x), parte.Max.x);
    const float y0 = std::max<float>(y, static_cast<float>(alto) - parte.Max.y);
    const float y1 = std::min<float>(y + static_cast<int>(hasta.y - desde.y),
                                     static_cast<float>(alto) - parte.Min.y);
    if (x1 <= x0 || y1 <= y0) return {};
    const ImVec2 minimo = ImVec2(x0, static_cast<float>(alto) - y1) / escala + datos.DisplayPos;
    const ImVec2 maximo = ImVec2(x1, static_cast<float>(alto) - y0) / escala + datos.DisplayPos;
    return {minimo.x, minimo.y, maximo.x, maximo.y};
}

/// For a test: what the renderer hands to the driver.
void contar_vertices(const ImDrawData& datos) {
    if (!estado->sonda) return;
    for (const ImDrawList* lista : datos.CmdLists)
        estado->sonda->vertices_dados += static_cast<uint64_t>(lista->VtxBuffer.Size);
}

/// What drawing in parts keeps from frame to frame for its memory: a part's own lists, which only
/// the renderer reads and so belong to no context, and where a list's vertices went in a part's
/// list, for the command being copied.
struct Partes {
    std::vector<std::unique_ptr<ImDrawList>> listas;
    std::vector<uint32_t> vuelta, nuevo;
    uint32_t actual = 0;
};

Partes& partes_guardadas() {
    static Partes partes;
    return partes;
}

/// Adds to `destino` what `orden`, clipped to `recorte`, draws inside it: a callback as it is, and
/// of its triangles only those that reach the clip, with the vertices that they use. `piezas` are
/// the command's triangles, each with the part of the window that it can touch. Tells whether it
/// added anything that draws.
bool copiar_dentro(ImDrawList& destino, const ImDrawList& lista, const ImDrawCmd& orden,
                   const ImVec4& recorte, std::span<const Dibujo::Pieza> piezas,
                   Partes& guardadas) {
    ImDrawCmd copia = orden;
    copia.ClipRect = recorte;
    const bool vacio = recorte.z <= recorte.x || recorte.w <= recorte.y;
    if (orden.UserCallback == ImDrawCallback_ResetRenderState) {
        destino.CmdBuffer.push_back(copia);
        return false;
    }
    if (vacio) return false;
    if (orden.UserCallback) {
        destino.CmdBuffer.push_back(copia);
        return true;
    }
    copia.VtxOffset = static_cast<unsigned>(destino.VtxBuffer.Size);
    copia.IdxOffset = static_cast<unsigned>(destino.IdxBuffer.Size);
    copia.ElemCount = 0;
    if (guardadas.vuelta.size() < static_cast<size_t>(lista.VtxBuffer.Size)) {
        guardadas.vuelta.resize(static_cast<size_t>(lista.VtxBuffer.Size));
        guardadas.nuevo.resize(static_cast<size_t>(lista.VtxBuffer.Size));
    }
    if (++guardadas.actual == 0) {
        std::ranges::fill(guardadas.vuelta, 0);
        guardadas.actual = 1;
    }
    // A point of margin: a triangle draws only pixels whose centres it covers, inside its box.
    const ImRect dentro(recorte.x - 1, recorte.y - 1, recorte.z + 1, recorte.w + 1);
    const ImDrawIdx* indices = lista.IdxBuffer.Data + orden.IdxOffset;
    for (size_t t = 0; t < piezas.size(); ++t) {
        if (!piezas[t].caja.Overlaps(dentro)) continue;
        for (size_t k = 0; k < 3; ++k) {
            const size_t suyo = orden.VtxOffset + indices[3 * t + k];
            if (guardadas.vuelta[suyo] != guardadas.actual) {
                guardadas.vuelta[suyo] = guardadas.actual;
                guardadas.nuevo[suyo] =
                    static_cast<uint32_t>(destino.VtxBuffer.Size) - copia.VtxOffset;
                destino.VtxBuffer.push_back(lista.VtxBuffer[static_cast<int>(suyo)]);
            }
            destino.IdxBuffer.push_back(guardadas.nuevo[suyo]);
        }
        copia.ElemCount += 3;
    }
    if (copia.ElemCount == 0) return false;
    destino.CmdBuffer.push_back(copia);
    return true;
}

/// What the first opaque picture that these lists copy covers.
std::optional<ImRect> primera_tapa(const ImDrawData& datos) {
    for (const ImDrawList* lista : datos.CmdLists) {
        for (const ImDrawCmd& orden : lista->CmdBuffer) {
            if (auto tapa = tapa_de(orden, datos)) return tapa;
        }
    }
    return std::nullopt;
}

/// The backgrounds of a part that the next thing drawn there clears over, whatever lies beneath,
/// and whether the part's own clearing is one of them: clearing those only to clear them again
/// made a frame that plays clear most of its pixels two or three times.
bool tapados_por_otro_fondo(const ImDrawData& parcial, const ImRect& parte,
                            std::vector<const ImDrawCmd*>& sin_limpiar) {
    sin_limpiar.clear();
    bool limpiar_la_parte = true;
    // The last clearing with nothing drawn since, none standing for the part's own.
    std::optional<std::pair<ImRect, const ImDrawCmd*>> ultimo{{parte, nullptr}};
    for (const ImDrawList* lista : parcial.CmdLists) {
        for (const ImDrawCmd& orden : lista->CmdBuffer) {
            if (orden.UserCallback == ImDrawCallback_ResetRenderState) continue;
            const auto fondo = fondo_de(orden, parcial, parte);
            if (!fondo) {
                ultimo.reset();
                continue;
            }
            if (ultimo && fondo->Contains(ultimo->first)) {
                if (ultimo->second) {
                    sin_limpiar.push_back(ultimo->second);
                } else {
                    limpiar_la_parte = false;
                }
            }
            ultimo = {*fondo, &orden};
        }
    }
    return limpiar_la_parte;
}

/// Draws the frame again inside `partes`, in the window's points, leaving the rest of the window
/// as it was; the whole window when there are none. `dibujo` describes the frame.
void rasterizar(ImDrawData& datos, const Dibujo& dibujo, const std::vector<ImRect>& partes,
                ImVec4 fondo) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Each pass clears with the window's background: the backgrounds that a pass clears leave
    // their own colour set.
    if (partes.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(fondo.x, fondo.y, fondo.z, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (Sonda* sonda = estado->sonda) {
            const ImVec2 pixeles = datos.DisplaySize * datos.FramebufferScale;
            sonda->pixeles_limpiados += static_cast<uint64_t>(pixeles.x * pixeles.y);
        }
        contar_vertices(datos);
        ImGui_ImplOpenGL3_RenderDrawData(&datos);
        return;
    }
    const int alto = static_cast<int>(datos.DisplaySize.y * datos.FramebufferScale.y);
    size_t ordenes = 0;
    for (const ImDrawList* lista : datos.CmdLists)
        ordenes += static_cast<size_t>(lista->CmdBuffer.Size);
    if (ordenes != dibujo.ordenes.size())
        return rasterizar(datos, describir(datos, {}, fondo), partes, fondo);
    Partes& guardadas = partes_guardadas();
    for (const ImRect& parte : partes) {
        const ImRect pixeles(parte.Min * datos.FramebufferScale,
                             parte.Max * datos.FramebufferScale);
        estado->recorte = pixeles;
        // A software renderer shades every vertex of the lists that it is handed and sets up every
        // triangle of the commands, however few pixels of them the scissor keeps: a part takes
        // only the triangles that reach it.
        ImDrawData parcial = datos;
        parcial.CmdLists.resize(0);
        size_t usadas = 0;
        size_t cual = 0;
        for (ImDrawList* lista : datos.CmdLists) {
            auto& listas = guardadas.listas;
            if (usadas == listas.size()) listas.push_back(std::make_unique<ImDrawList>(nullptr));
            ImDrawList& suya = *listas[usadas];
            suya.CmdBuffer.resize(0);
            suya.IdxBuffer.resize(0);
            suya.VtxBuffer.resize(0);
            bool dibuja = false;
            for (const ImDrawCmd& orden : lista->CmdBuffer) {
                const Dibujo::Orden& descrita = dibujo.ordenes[cual++];
                const auto piezas = std::span(dibujo.piezas)
                                        .subspan(descrita.desde, descrita.hasta - descrita.desde);
                dibuja |= copiar_dentro(suya, *lista, orden,
                                        recortar(orden.ClipRect, pixeles, datos, alto), piezas,
                                        guardadas);
            }
            if (!dibuja) continue;
            parcial.CmdLists.push_back(&suya);
            ++usadas;
        }
        parcial.CmdListsCount = parcial.CmdLists.Size;
        // A software renderer clears a part of the window by shading it: what a picture will
        // cover, whatever lies beneath, is left to the picture.
        estado->tapado = primera_tapa(parcial);
        if (estado->tapado) estado->tapado->ClipWithFull(pixeles);
        if (tapados_por_otro_fondo(parcial, pixeles, estado->sin_limpiar))
            limpiar_pixeles(pixeles, fondo, parcial);
        contar_vertices(parcial);
        ImGui_ImplOpenGL3_RenderDrawData(&parcial);
        estado->tapado.reset();
        estado->sin_limpiar.clear();
    }
    estado->recorte.reset();
}

/// Whether the window's pixels stay between frames, as they must for drawing only what changed,
/// and its scale maps whole points to whole pixels.
bool en_partes(const Superficie& ventana, const ImDrawData& datos) {
    const float escala = datos.FramebufferScale.x;
    return ventana.conserva && escala == datos.FramebufferScale.y &&
           (escala == 1 || escala == 2 || escala == 4);
}

void presentar(Superficie& ventana) {
    ImDrawData* datos = ImGui::GetDrawData();
    // New glyphs go where no triangle samples yet, and are drawn by triangles that are new too; a
    // texture made anew may be another.
    bool texturas_nuevas = false;
    for (ImTextureData* textura : *datos->Textures) {
        if (textura->Status == ImTextureStatus_OK) continue;
        texturas_nuevas = texturas_nuevas || textura->Status != ImTextureStatus_WantUpdates;
        ImGui_ImplOpenGL3_UpdateTexture(textura);
    }
    // Swapping a window that nobody can see may block until somebody does.
    const bool oculta =
        SDL_GetWindowFlags(ventana.ventana.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_OCCLUDED);
    if (!estado->sonda && oculta) return;

    // A frame at rest mostly draws what is already on the screen, and while a picture plays only
    // the picture and what follows the playhead change: a software renderer spends far less on
    // telling what changed than on drawing the whole window again.
    const ImVec4 fondo = a_vector(paleta().panel);
    Dibujo nuevo = describir(*datos, ventana.imagenes, fondo, &ventana.pintado);
    // A driver takes the window's new size only as it swaps: sent in part, a frame drawn after a
    // change of size would be drawn in pixels of the size before. So after a window event the
    // frame that swaps is followed by another drawn whole at the size that swap took.
    const bool expuesta = std::exchange(ventana.expuesta, false);
    if (expuesta) ventana.enteras = ventana.envio ? 2 : 1;
    const ImRect todo({}, datos->DisplaySize);
    if (Sonda* sonda = estado->sonda) {
        // What changed, for a test: a frame that the probe leaves undrawn swaps nothing.
        auto partes =
            texturas_nuevas || expuesta ? std::vector{todo} : cambios(ventana.anterior, nuevo);
        if (!partes.empty()) {
            ++sonda->cuadros_mostrados;
            sonda->dibujado.clear();
            for (const ImRect& parte : en_partes(ventana, *datos) ? partes : std::vector{todo})
                sonda->dibujado.push_back(de_imgui(parte));
        }
        ventana.anterior = nuevo;
        if (!sonda->capturar) return;
    }

    const bool de_nuevo = texturas_nuevas || ventana.enteras > 0 || !en_partes(ventana, *datos) ||
                          (estado->sonda && estado->sonda->entera);
    std::vector<ImRect> partes = de_nuevo ? std::vector{todo} : cambios(ventana.pintado, nuevo);
    const bool igual = partes.empty();
    if (igual && !estado->sonda) return;
    ventana.pintado = std::move(nuevo);
    if (!partes.empty()) {
        if (estado->sonda) {
            estado->sonda->copias.clear();
            estado->sonda->pixeles_limpiados = 0;
            estado->sonda->vertices_dados = 0;
            estado->sonda->vertices = static_cast<uint64_t>(datos->TotalVtxCount);
        }
        if (partes.size() == 1 && partes[0].Contains(todo)) partes.clear();
        rasterizar(*datos, ventana.pintado, partes, fondo);
    }
    const ImVec2 pixeles = datos->DisplaySize * datos->FramebufferScale + ImVec2(.5F, .5F);
    if (estado->sonda) {
        estado->sonda->captura =
            leer_pixeles(static_cast<int>(pixeles.x), static_cast<int>(pixeles.y));
    }
    if (igual) {
        if (estado->sonda) estado->sonda->enviado.clear();
        return;
    }
    // A whole window goes by the swap, which also takes a new size of the window along.
    if (ventana.envio && !partes.empty()) {
        if (estado->sonda) {
            estado->sonda->enviado.clear();
            for (const ImRect& parte : partes) estado->sonda->enviado.push_back(de_imgui(parte));
        }
        for (ImRect& parte : partes) {
            parte =
                ImRect(parte.Min * datos->FramebufferScale, parte.Max * datos->FramebufferScale);
        }
        const bool compartido = enviar(*ventana.envio, partes, static_cast<int>(pixeles.x),
                                       static_cast<int>(pixeles.y));
        if (estado->sonda) estado->sonda->compartido = compartido;
        return;
    }
    if (estado->sonda) {
        estado->sonda->enviado = {de_imgui(todo)};
        estado->sonda->compartido = false;
    }
    SDL_GL_SwapWindow(ventana.ventana.get());
    ventana.enteras = std::max(ventana.enteras - 1, 0);
}

void entrar(Superficie& ventana) {
    estado->actual = &ventana;
    ImGui::SetCurrentContext(ventana.contexto);
    SDL_GL_MakeCurrent(ventana.ventana.get(), estado->gl);
}

}  // namespace

Resultado<std::unique_ptr<Superficie>> crear_superficie(const std::string& titulo, Punto tamano,
                                                        Punto minimo, SDL_WindowFlags banderas) {
    auto nueva = std::make_unique<Superficie>();
    tamano = tamano * std::max(SDL_GetDisplayContentScale(SDL_GetPrimaryDisplay()), 1.F);
    if (SDL_Rect libre; SDL_GetDisplayUsableBounds(SDL_GetPrimaryDisplay(), &libre)) {
        tamano = {std::min(tamano.x, static_cast<float>(libre.w)),
                  std::min(tamano.y, static_cast<float>(libre.h))};
    }
    nueva->ventana.reset(SDL_CreateWindow(
        titulo.c_str(), static_cast<int>(tamano.x), static_cast<int>(tamano.y),
        banderas | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIGH_PIXEL_DENSITY));
    if (nueva->ventana && !estado->gl) estado->gl = SDL_GL_CreateContext(nueva->ventana.get());
    if (!nueva->ventana || !estado->gl)
        return fallo("no se pudo abrir la ventana: {}", SDL_GetError());

    SDL_Window* nativa = nueva->ventana.get();
    nueva->conserva = conservar_pixeles(nativa);
    if (nueva->conserva) nueva->envio = crear_envio(nativa);
    minimo = minimo * (SDL_GetWindowDisplayScale(nativa) / SDL_GetWindowPixelDensity(nativa));
    SDL_SetWindowMinimumSize(nativa, static_cast<int>(minimo.x), static_cast<int>(minimo.y));
    poner_icono(nativa, estado->icono);

    ImGuiContext* anterior = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(nueva->contexto = ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;
    io.ConfigInputTrickleEventQueue = false;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.ConfigErrorRecoveryEnableAssert = false;
    io.ConfigErrorRecoveryEnableTooltip = false;
    io.ConfigDebugHighlightIdConflicts = false;
    io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
    nueva->contexto->ConfigNavWindowingKeyNext = nueva->contexto->ConfigNavWindowingKeyPrev = 0;
    conectar_portapapeles();
    ImGui_ImplOpenGL3_Init("#version 330 core");
    nueva->fuentes = cargar_fuentes();
    if (anterior) ImGui::SetCurrentContext(anterior);
    estado->cuadros_pendientes = 2;
    return nueva;
}

Superficie::~Superficie() {
    if (!contexto) return;
    ImGuiContext* anterior = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(contexto);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(contexto);
    if (anterior != contexto) ImGui::SetCurrentContext(anterior);
}

void dibujar_superficie(Superficie& ventana, Cuerpo dibujar) {
    entrar(ventana);
    ventana.dibujada = true;
    empezar_cuadro(ventana);
    atender_escape(ventana);
    dibujar_fondo(ventana, dibujar);
    cerrar_abandonados();
    mostrar_cursor(ventana);
    ajustar_escritura(ventana);
    ImGui::Render();
    presentar(ventana);
    ventana.imagenes.clear();
    entrar(*estado->principal);
}

}  // namespace tovel::ui::interno
