#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "tema/tema.hpp"
#include "ui/respuesta.hpp"

namespace tovel::ui {

struct Pixeles {
    uint32_t ancho = 0, alto = 0;
    std::vector<uint8_t> rgba;
};

/// What a test sees of the window, and how it stands in for the person at a file dialog.
struct Sonda {
    struct Control {
        std::string nombre;
        std::string texto;
        Rect rect;
        Rect visible;
        bool pulsable = false, activo = true, elegido = false;
        bool aparte = false;  ///< In the second window.
    };

    std::vector<Control> controles;  ///< Of the last frame, in drawing order.
    std::optional<size_t> mostrar;   ///< One of them, to scroll into view in the next frame.
    std::deque<std::vector<Ruta>> respuestas;  ///< For the next dialogs; without one, they cancel.
    Ruta carpeta_del_dialogo;                  ///< Where the last one would have started.
    bool capturar = false;  ///< Frames are rasterised only when this asks for `captura`.
    bool entera = false;  ///< Captures draw the whole window again, as after its pixels were lost.
    Pixeles captura;
    /// Frames that differed from the one before, and so would have been put on the screen.
    uint64_t cuadros_mostrados = 0;
    /// What the last of them drew again, where the window keeps its pixels between frames; else
    /// the whole window.
    std::vector<Rect> dibujado;
    /// The pictures that the last rasterised frame copied to the window, and whether each went
    /// there as a plain copy of memory: at its own size, from a texture stored as the window
    /// stores its pixels.
    struct Copia {
        Rect rect;
        bool directa = false;
    };
    std::vector<Copia> copias;
    /// The pixels that the last rasterised frame cleared, backgrounds included.
    uint64_t pixeles_limpiados = 0;
    /// What the last rasterised frame put on the screen: the whole window, or only the parts that
    /// it drew again, in the window's points.
    std::vector<Rect> enviado;
    bool compartido = false;  ///< It went through memory shared with the X server.
    /// The vertices of the last rasterised frame, and how many of them the driver was given,
    /// once for each part that it drew again.
    uint64_t vertices = 0, vertices_dados = 0;
    uint32_t ventana = 0, ventana_aparte = 0;  ///< Their ids, for events.
};

/// The program's window with its OpenGL 3.3 context, which stays current on this thread. There is
/// one at a time, and whatever holds textures must be destroyed before it.
class Anfitrion {
public:
    struct Opciones {
        std::string titulo;
        Punto tamano;
        Punto minimo;
        bool maximizada = false;
        Pixeles icono;
        tema::Tema tema;
        Sonda* sonda = nullptr;
    };

    static Resultado<std::unique_ptr<Anfitrion>> abrir(Opciones opciones);
    Anfitrion(const Anfitrion&) = delete;
    ~Anfitrion();

    /// Sleeps until there is a reason for a frame.
    void esperar();
    /// Takes the pending input, and draws and shows one frame.
    void cuadro(Cuerpo dibujar);
    bool cierre_pedido() const;

private:
    Anfitrion() = default;
};

/// From the next frame on. The font files stay those that the window opened with.
void aplicar_estilo(const tema::Estilo& estilo);

}  // namespace tovel::ui
