#pragma once

#include <any>
#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL3/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "ui/anfitrion.hpp"
#include "ui/interno/cambios.hpp"
#include "ui/ui.hpp"

// What the files of this library share.
namespace tovel::ui::interno {

inline ImVec2 a_imgui(Punto p) {
    return {p.x, p.y};
}
inline ImRect a_imgui(const Rect& r) {
    return {a_imgui(r.min), a_imgui(r.max)};
}
inline Punto de_imgui(ImVec2 p) {
    return {p.x, p.y};
}
inline Rect de_imgui(const ImRect& r) {
    return {de_imgui(r.Min), de_imgui(r.Max)};
}
inline Punto redondeado(Punto p) {
    return {std::round(p.x), std::round(p.y)};
}
ImVec4 a_vector(Color color);
/// Dimmed inside a disabled block.
inline ImU32 a_imgui(Color color) {
    return ImGui::GetColorU32(a_vector(color));
}

enum class Flujo { Columna, Fila, FilaEnvuelta, FilaInversa };

/// A box being filled.
struct Caja {
    Flujo flujo = Flujo::Columna;
    ImGuiID id = 0;
    Rect limites;
    Punto cursor;
    Punto separacion{-1, -1};  ///< Negative takes the theme's.
    float alto_de_linea = 0;   ///< Row items are centred on it.
    bool centrada = false;
    bool alto_libre = false;  ///< It grows with its content; `limites` only caps it.
    bool ancho_libre = false;
    std::optional<Rect> usado;
    std::optional<Rect> raya;  ///< A separator, painted if an item follows it on its line.
    int hijas = 0;
};

struct Formulario {
    float ancho = 0;   ///< Of its labels, as measured in the last frame.
    float medido = 0;  ///< So far in this one.
};

struct Fuentes {
    ImFont *normal = nullptr, *negrita = nullptr, *cursiva = nullptr, *mono = nullptr;
};

/// The text field that has the keyboard.
struct Edicion {
    ImGuiID id = 0;
    std::string texto;     ///< As its owner last had it.
    std::string mostrado;  ///< The same bytes, with the spaces where it wraps as line feeds.
};

/// The number that is being dragged or typed.
struct EdicionDeNumero {
    ImGuiID id = 0;
    double inicial = 0;
    double acumulado = 0;
    std::optional<std::string> tecleado;
    std::optional<double>
        recibido;  ///< The owner's value in the last frame, once typing has begun.
    bool enfocar = false;
};

/// One window of the system, with its own toolkit context.
// x11.cpp
/// Sends parts of a window to the X server, where a swap would send the whole of it.
struct EnvioX;
struct BorrarEnvioX {
    void operator()(EnvioX* envio) const;
};
using EnvioPropio = std::unique_ptr<EnvioX, BorrarEnvioX>;
/// None unless the window is on X11 and drawn by Mesa's software renderer, whose swap sends every
/// pixel of the window to the server however few changed.
EnvioPropio crear_envio(SDL_Window* ventana);
/// Puts these parts of what the window's context drew, in pixels from the top left, on the screen:
/// a window of `ancho` x `alto` pixels. True when they went through memory shared with the server,
/// which a server on this machine offers; else through the socket.
bool enviar(EnvioX& envio, const std::vector<ImRect>& partes, int ancho, int alto);

struct Superficie {
    base::Dueno<SDL_Window, SDL_DestroyWindow> ventana;
    ImGuiContext* contexto = nullptr;
    Fuentes fuentes;
    bool cierre_pedido = false;
    bool dibujada = false;  ///< In this frame.

    std::deque<SDL_Event> pendientes;
    std::deque<std::string> textos;  ///< Of the pending events, which do not own them.
    Entrada entrada;
    std::vector<tema::EventoTecla> teclas;
    std::vector<Ruta> archivos_llegando;
    bool arrastre = false;   ///< The primary button has moved since it went down.
    bool doble = false;      ///< Its last press was the second of a double click.
    ImGuiID arrastrado = 0;  ///< The control that has been told that its drag began.
    double quieto_desde = 0;
    bool ayuda_mostrada = false;
    Cursor cursor = Cursor::Flecha;
    bool escribia = false;
    bool habia_modal = false, hay_modal = false, en_modal = false;

    std::deque<Caja> cajas;
    std::vector<Formulario> formularios;
    std::unordered_map<ImGuiID, int> repetidos;
    std::unordered_map<ImGuiID, Punto> memoria;  ///< Sizes and small states, between frames.
    ImDrawList* lienzo = nullptr;                ///< In place of the current window's.
    Edicion edicion;
    EdicionDeNumero numero;
    std::any carga;
    std::string texto_de_carga;

    /// The pictures drawn in this frame, with their versions.
    std::vector<std::pair<unsigned, uint64_t>> imagenes;
    /// What its pixels show, so that a frame is drawn only where it differs: a frame at rest, not
    /// at all.
    Dibujo pintado;
    Dibujo anterior;       ///< The last frame, for the test probe, which may leave frames undrawn.
    bool expuesta = true;  ///< Its pixels may be lost, and must be drawn again.
    /// The frames still to be drawn whole and swapped before frames are sent in part again.
    int enteras = 0;
    bool conserva = false;  ///< Its pixels stay as they were drawn after they are shown.
    /// Where it is not null, a frame drawn in part is shown by sending only those parts.
    EnvioPropio envio;

    ~Superficie();
};

struct Estado {
    tema::Tipografia tipografia;
    tema::Estilo estilo;
    Pixeles icono;
    Sonda* sonda = nullptr;
    base::Instante inicio = base::Reloj::now();
    double ultimo_cuadro = 0;
    double proximo_cuadro = 0;
    int cuadros_pendientes = 0;
    SDL_GLContext gl = nullptr;
    std::array<base::Dueno<SDL_Cursor, SDL_DestroyCursor>, 10> cursores;
    std::vector<unsigned> texturas_sueltas;
    unsigned lector = 0;  ///< A framebuffer that pictures are copied from, made when first needed.
    std::unique_ptr<Superficie> principal, aparte;
    Superficie* actual = nullptr;
    /// While a frame is drawn again in part: that part, in framebuffer pixels from the top left.
    std::optional<ImRect> recorte;
    /// Meanwhile, until it is copied: what the first opaque picture copied there covers, in the
    /// same pixels, which clearing first would only fill for the picture to replace.
    std::optional<ImRect> tapado;
    /// Meanwhile, the backgrounds that the next thing drawn clears over, which so need no
    /// clearing of their own.
    std::vector<const ImDrawCmd*> sin_limpiar;
};

extern std::optional<Estado> estado;
inline Superficie& superficie() {
    return *estado->actual;
}
inline Caja& caja() {
    return superficie().cajas.back();
}

// superficie.cpp
Resultado<std::unique_ptr<Superficie>> crear_superficie(const std::string& titulo, Punto tamano,
                                                        Punto minimo, SDL_WindowFlags banderas);
void dibujar_superficie(Superficie& superficie, Cuerpo dibujar);

// eventos.cpp
void encolar(const SDL_Event& evento);

// x11.cpp
/// Once the video has started: an X error about our windows no longer ends the program.
void tolerar_errores_de_x();
void tomar_eventos(Superficie& superficie);

// estilo.cpp and fuentes.cpp
void vestir_contexto();
Fuentes cargar_fuentes();
std::pair<ImFont*, float> fuente_de(const Letra& letra);

// disposicion.cpp
/// Takes the next place of the current box.
Rect colocar(Punto tamano);
/// Resolves `todo`.
float ancho_pedido(float ancho);
/// The widest that the next item can be, wrapping included.
float ancho_maximo();
/// Runs `cuerpo` in a new box and gives the size of what it drew.
Punto en_caja(Caja nueva, Cuerpo cuerpo);
/// The same as a column over the toolkit window that has just begun.
Punto llenar_ventana(Caja nueva, Cuerpo cuerpo);
/// Stores a size that the next frame's layout depends on, and asks for that frame if it changed.
void recordar(ImGuiID id, Punto tamano);
Punto recordado(ImGuiID id, Punto defecto = {});

// respuesta.cpp
/// An id for a control; the same name twice in a frame gives two.
ImGuiID id_de(std::string_view nombre);
Respuesta interactuar(ImGuiID id, const Rect& rect, bool debajo_de_otros = false);
/// Tells the test probe about a control.
void anunciar(const Rotulo& rotulo, const Respuesta& respuesta, bool elegido = false);
void globo(Cuerpo contenido);

// pintar.cpp
/// The framebuffer pixels, from the top left, that this command replaces whatever lies beneath:
/// those of an opaque picture, inside its clip, which may be none. Nothing for any other command.
std::optional<ImRect> tapa_de(const ImDrawCmd& orden, const ImDrawData& datos);
/// The framebuffer pixels, from the top left, that this command clears inside `parte`, when it
/// is a background. Nothing for any other command.
std::optional<ImRect> fondo_de(const ImDrawCmd& orden, const ImDrawData& datos,
                               const ImRect& parte);
/// Clears these framebuffer pixels, from the top left, but those that `Estado::tapado` keeps.
void limpiar_pixeles(const ImRect& pixeles, ImVec4 color, const ImDrawData& datos);

// controles.cpp, campos.cpp, menus.cpp
void pintar_marco(const Respuesta& respuesta, const OpcionesDeBoton& opciones);
void pintar_flecha(Punto centro, bool hacia_abajo, Color color);
Respuesta campo_en(ImGuiID id, const Rect& rect, std::string& texto,
                   const OpcionesDeCampo& opciones);
bool dibujar_menu(ImGuiID id, Cuerpo opciones);

}  // namespace tovel::ui::interno
