#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "linea/ediciones.hpp"
#include "linea/encuadre.hpp"
#include "linea/indice.hpp"
#include "linea/soltar.hpp"

namespace tovel::linea {

/// What one frame asks of the editor.
struct SalidaLinea {
    std::optional<double> buscar;  ///< A new place for the playhead.
    Noticias noticias;
    /// A dropped file that fits, for the editor to probe and bring into the project.
    std::optional<Operacion> colocar_archivo;
    std::optional<DestinoTransicion> poner_transicion;
    std::optional<DestinoPlantilla> insertar_plantilla;
    std::optional<std::string> cambiar_audio;  ///< Of this clip.
    std::optional<std::string> editar_con_ia;
    bool copiar_capitulos = false;
};

/// The project as the gesture or the drop in progress would leave it.
struct Ensayo {
    Operacion operacion;
    uint64_t revision = 0;
    std::optional<proyecto::Proyecto> resultado;  ///< None when the project refuses it.
    Indice indice;
    proyecto::Ids tocados;
    std::vector<TramoDePista> rechazados;
};

/// What a frame shows besides the project.
struct Senales {
    std::optional<double> ajuste;  ///< The time that something has snapped to.
    std::optional<Rect> lazo;
    std::optional<DestinoTransicion> transicion;
    std::optional<DestinoPlantilla> plantilla;
    bool desplazando = false;  ///< The view scrolls by itself, so more frames are needed.
};

/// What a secondary click was on: a clip, a clip's transition, or the ruler and maybe a marker.
struct MenuLinea {
    enum class Tipo { Clip, Transicion, Regla };

    Tipo tipo = Tipo::Clip;
    std::string id;
    double t = 0;
};

/// A marker in its window. The project has none of it until it is saved.
struct MarcadorAbierto {
    proyecto::Marcador original;
    proyecto::Marcador editado;
    bool enfocar = true;
    float alto = 0;  ///< Of its window, as it was drawn last.
};

/// The timeline of one open project, without its drawing: view, selection, gestures and keys.
/// A frame is `atender`, then any drawing with its menus and buttons, then `terminar`.
class Linea {
public:
    static constexpr double segundos_de_aviso = 4;

    explicit Linea(Documento documento) : documento_(std::move(documento)) {}
    Linea(const Linea&) = delete;

    void atender(const EntradaLinea& entrada);
    SalidaLinea terminar();

    /// Removes the presses that are the timeline's; none during a gesture.
    std::vector<tema::Accion> tomar_acciones(const tema::Atajos& atajos,
                                             std::vector<tema::EventoTecla>& teclas) const;
    void abrir_marcador(const proyecto::Marcador& marcador) {
        marcador_abierto = {marcador, marcador};
    }

    const Documento& documento() const { return documento_; }
    const proyecto::Proyecto& proyecto() const { return documento_.proyecto(); }
    /// Of the project as it is now.
    const Indice& indice();
    const EntradaLinea& entrada() const { return entrada_; }
    const DisposicionLinea& disposicion() const { return disposicion_; }
    /// The playhead, where this frame leaves it.
    double cursor() const { return salida.buscar.value_or(entrada_.cursor); }
    bool en_gesto() const { return gesto_.index() != 0; }
    const Agarre* agarre() const { return std::get_if<Agarre>(&gesto_); }
    const Ensayo* ensayo() const { return ensayando_ ? ensayo_.get() : nullptr; }
    const Senales& senales() const { return senales_; }
    /// The last refusal, for a few seconds.
    const std::optional<std::string>& aviso() const { return aviso_; }

    Ediciones ediciones{documento_};
    Encuadre encuadre;
    SalidaLinea salida;
    bool cuchilla = false;
    std::optional<MenuLinea> menu;  ///< Of the last secondary click.
    std::optional<MarcadorAbierto> marcador_abierto;
    /// For drawing: the selection, and the clips that the rehearsal touches.
    ConjuntoDeIds elegidos, tocados;

private:
    struct Barrido {};  ///< The playhead is being dragged along the ruler.
    struct Lazo {
        std::optional<double> volver_cursor;  ///< Where it was before the press moved it.
        proyecto::Ids conservados;
        double t = 0;      ///< Where the press was, in terms that scrolling
        float altura = 0;  ///< does not change: from the top of the first row.
        bool movido = false;
        uint64_t revision = 0;  ///< Of the project that has all of `conservados`.
    };

    // linea.cpp
    void olvidar_lo_que_falta();
    Iman iman(bool con_cursor) const;
    void ensayar(const Propuesta& propuesta);
    void atender_carga();
    void soltar_medio(Fuente fuente, const std::optional<TrozoMedio>& trozo, std::string nombre);

    // gestos.cpp
    void atender_regla();
    void atender_pistas();
    double tiempo_ajustado(float x);
    proyecto::Ids clips_de(const Blanco& blanco) const;
    void pulsar();
    void pulsar_clip(const Blanco& blanco);
    void empezar_arrastre();
    void seguir_lazo(Lazo& lazo);
    void seguir_arrastre(const Agarre& agarre);
    void abrir_menu(Punto donde);

    // teclas.cpp
    void atender_teclas();
    void marcador_en_cursor();
    void ir_a_marcador(bool siguiente);

    Documento documento_;
    Indice indice_;
    std::optional<uint64_t> revision_indexada_;
    EntradaLinea entrada_;
    double paso_de_tiempo_ = 0;
    double duracion_vista_ = 0;  ///< The project's length in the last frame.
    DisposicionLinea disposicion_;
    std::variant<std::monostate, Barrido, Lazo, Agarre> gesto_;
    MemoriaDeLote lote_;  ///< What a move drags along.
    std::unique_ptr<Ensayo> ensayo_;
    bool ensayando_ = false;
    Senales senales_;
    std::optional<std::string> aviso_;
    double aviso_desde_ = 0;
};

}  // namespace tovel::linea
