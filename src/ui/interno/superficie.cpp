#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>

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

/// All that decides the pixels of a frame: where the toolkit's triangles go, with which textures
/// and clips, what the callbacks are given, and which version of each picture is shown.
void describir(const ImDrawData& datos, const Superficie& ventana, ImVec4 fondo,
               std::string& forma) {
    forma.clear();
    const auto anadir = [&](const void* bytes, size_t cuantos) {
        forma.append(static_cast<const char*>(bytes), cuantos);
    };
    const auto anadir_valor = [&](const auto& valor) { anadir(&valor, sizeof valor); };
    anadir_valor(datos.DisplaySize);
    anadir_valor(datos.FramebufferScale);
    anadir_valor(fondo);
    for (const ImDrawList* lista : datos.CmdLists) {
        anadir_valor(lista->VtxBuffer.Size);
        anadir(lista->VtxBuffer.Data, lista->VtxBuffer.size_in_bytes());
        anadir(lista->IdxBuffer.Data, lista->IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& orden : lista->CmdBuffer) {
            anadir_valor(orden.ClipRect);
            anadir_valor(orden.GetTexID());
            anadir_valor(orden.VtxOffset);
            anadir_valor(orden.IdxOffset);
            anadir_valor(orden.ElemCount);
            anadir_valor(orden.UserCallback);
            anadir_valor(orden.UserCallbackDataSize);
            if (orden.UserCallbackDataSize > 0) {
                anadir(orden.UserCallbackData, static_cast<size_t>(orden.UserCallbackDataSize));
            } else {
                anadir_valor(orden.UserCallbackData);
            }
        }
    }
    anadir(ventana.imagenes.data(), ventana.imagenes.size() * sizeof(ventana.imagenes[0]));
}

void presentar(Superficie& ventana) {
    ImDrawData* datos = ImGui::GetDrawData();
    bool texturas_nuevas = false;
    for (ImTextureData* textura : *datos->Textures) {
        if (textura->Status == ImTextureStatus_OK) continue;
        ImGui_ImplOpenGL3_UpdateTexture(textura);
        texturas_nuevas = true;
    }
    // Swapping a window that nobody can see may block until somebody does.
    const bool oculta =
        SDL_GetWindowFlags(ventana.ventana.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_OCCLUDED);
    if (!estado->sonda && oculta) return;

    // A frame at rest mostly draws what is already on the screen, and a software renderer would
    // spend far more on drawing it again than on telling that it is the same.
    const ImVec4 fondo = a_vector(paleta().panel);
    std::string forma;
    forma.reserve(ventana.mostrado.size());
    describir(*datos, ventana, fondo, forma);
    const bool igual =
        !texturas_nuevas && !std::exchange(ventana.expuesta, false) && forma == ventana.mostrado;
    if (!igual) ventana.mostrado = std::move(forma);
    if (estado->sonda) {
        estado->sonda->cuadros_mostrados += igual ? 0 : 1;
        if (!estado->sonda->capturar) return;
    } else if (igual) {
        return;
    }

    const ImVec2 pixeles = datos->DisplaySize * datos->FramebufferScale + ImVec2(.5F, .5F);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(fondo.x, fondo.y, fondo.z, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(datos);
    if (estado->sonda)
        estado->sonda->captura =
            leer_pixeles(static_cast<int>(pixeles.x), static_cast<int>(pixeles.y));
    SDL_GL_SwapWindow(ventana.ventana.get());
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
