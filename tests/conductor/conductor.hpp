#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "apoyo/apoyo.hpp"
#include "conductor/pantalla.hpp"
#include "tema/teclas.hpp"
#include "ui/anfitrion.hpp"

namespace tovel::apoyo {

/// Opens a real window and works it with the events that a person would cause. A control is named
/// by its message key, the name given to it, or else its exact text; `cual` picks among several,
/// in drawing order. Each action waits for its control, scrolls to it, and runs the frames in which
/// its effect shows. One that cannot be done throws, with the list of what is on screen.
class Conductor {
public:
    using Control = ui::Sonda::Control;

    explicit Conductor(ui::Punto tamano = {1500, 900}, tema::Base tema = tema::Base::oscuro,
                       OpcionesPantalla pantalla = {});
    Conductor(ui::Punto tamano, const tema::Tema& tema, OpcionesPantalla pantalla = {});
    ~Conductor();

    /// What each frame draws.
    void mostrar(std::function<void()> dibujar);

    void cuadros(int cuantos = 1);
    /// Runs frames until the condition holds; false when it never does.
    [[nodiscard]] bool esperar(const std::function<bool()>& condicion);

    /// As it is now, without waiting.
    std::optional<Control> buscar(std::string_view nombre, size_t cual = 0) const;
    bool hay(std::string_view nombre) const { return buscar(nombre).has_value(); }
    /// Whether some label or control contains that text now.
    bool se_lee(std::string_view texto) const;
    /// Waits for it and brings it into view.
    Control control(std::string_view nombre, size_t cual = 0);
    const std::vector<Control>& controles() const { return sonda_.controles; }

    void clic(std::string_view nombre, size_t cual = 0);
    void doble_clic(std::string_view nombre, size_t cual = 0);
    void clic_secundario(std::string_view nombre, size_t cual = 0);
    /// Replaces the text of a field or a number, and leaves the keyboard there.
    void rellenar(std::string_view nombre, std::string_view texto, size_t cual = 0);

    void mover(ui::Punto donde);
    void pulsar();
    void soltar();
    void clic_en(ui::Punto donde);
    void doble_clic_en(ui::Punto donde);
    void clic_secundario_en(ui::Punto donde);
    void arrastrar(ui::Punto desde, ui::Punto hasta);
    void rueda(float muescas);  ///< Positive is away from the person.

    /// Combinations as the theme file writes them: "Ctrl+Z", "Space", "Shift+Delete".
    void tecla(std::string_view combinacion);
    void bajar(std::string_view combinacion);
    void subir(std::string_view combinacion);
    /// Holds these for the pointer actions that follow, until it is called with none.
    void modificadores(tema::Modificadores pulsados);
    void teclear(std::string_view texto);

    void soltar_archivos(const std::vector<Ruta>& rutas, ui::Punto donde);
    /// The answer to the next file dialog.
    void responder(std::vector<Ruta> rutas) { sonda_.respuestas.push_back(std::move(rutas)); }
    const Ruta& carpeta_del_dialogo() const { return sonda_.carpeta_del_dialogo; }
    void poner_en_portapapeles(const std::string& tipo, std::string datos);
    void cerrar_ventana_aparte();
    /// The main window made this size, in points, as a person drags its corner.
    void cambiar_tamano(ui::Punto tamano);

    const ui::Pixeles& capturar();
    /// The same, with the whole window drawn again for it, as after its pixels were lost.
    const ui::Pixeles& capturar_entera();
    /// Writes "<nombre>.png" into the folder that CAPTURAS names; without it, only rasterises.
    void capturar(std::string_view nombre);

    ui::Anfitrion& anfitrion() { return *anfitrion_; }
    /// The main window's id on the X server.
    int64_t ventana_x() const;
    /// A drag from another program enters the window just as that program ends, so that what the
    /// window asks about it fails.
    void arrastre_de_programa_ido();
    /// How many frames so far differed from the one before.
    uint64_t cuadros_mostrados() const { return sonda_.cuadros_mostrados; }
    /// What the last of them drew again.
    const std::vector<ui::Rect>& dibujado() const { return sonda_.dibujado; }
    /// The pictures that the last rasterised frame copied to the window.
    const std::vector<ui::Sonda::Copia>& copias() const { return sonda_.copias; }
    /// The pixels that it cleared, backgrounds included.
    uint64_t pixeles_limpiados() const { return sonda_.pixeles_limpiados; }
    /// What the last rasterised frame put on the screen.
    const std::vector<ui::Rect>& enviado() const { return sonda_.enviado; }
    /// Whether that went through memory shared with the X server.
    bool compartido() const { return sonda_.compartido; }
    /// The last rasterised frame's vertices, and how many of them the driver was given.
    uint64_t vertices() const { return sonda_.vertices; }
    uint64_t vertices_dados() const { return sonda_.vertices_dados; }
    /// The main window's pixels as the X server shows them.
    ui::Pixeles en_el_servidor() const;

private:
    ui::Punto apuntar(std::string_view nombre, size_t cual);
    void boton(int cual, bool abajo, int veces = 1);
    void enviar_tecla(std::string_view combinacion, bool abajo);
    uint32_t ventana() const { return en_aparte_ ? sonda_.ventana_aparte : sonda_.ventana; }

    Pantalla pantalla_;
    ui::Sonda sonda_;
    std::unique_ptr<ui::Anfitrion> anfitrion_;
    std::function<void()> dibujar_ = [] {};
    tema::Modificadores modificadores_;
    bool en_aparte_ = false;
};

}  // namespace tovel::apoyo
