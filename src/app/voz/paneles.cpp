/*
 * Builds the voice tools and their views, answers the application's requests with them, and passes
 * each frame's calls on to the right one. `logica` moves the tools' state forward, while the
 * drawing methods place buttons, docked panels and windows. The tools share one session, and some
 * views take another tool's state as an argument, so the order of the calls within a method can
 * matter.
 */
#include "app/voz/paneles.hpp"

#include "app/grabar/panel_ui.hpp"
#include "app/servicios.hpp"
#include "app/teleprompter/teleprompter_ui.hpp"
#include "app/transcripcion/transcripcion_ui.hpp"
#include "app/voz/espectrograma_ui.hpp"
#include "app/voz/herramientas_ui.hpp"
#include "linea/disposicion.hpp"
#include "ui/ui.hpp"

namespace tovel::app {

// Fields are built in the order written and destroyed in reverse. Each one is given only what
// stands above it, as `grabadora` is given `tomas`, and the views come after their tools; a
// reordering must keep to that. There is no constructor: the three references are filled in order
// from the arguments of `make_unique`, and the rest from their initialisers.
struct PanelesDeVoz::Partes {
    Servicios& s;
    VistaEditor& vista;
    SubtitulosEnLinea& subtitulos;

    Tomas tomas{s.sesion, s.mensajes, s.cola, s.peticiones};
    Grabadora grabadora{s.sesion, s.transporte, s.mensajes, s.ajustes, tomas};
    Teleprompter teleprompter{s.sesion, s.ajustes};
    ProcesoDeVoz proceso{s.sesion, s.trabajos, s.mensajes, s.raiz};
    ComparacionAB comparacion{s.sesion, s.transporte};
    Espectrograma espectrograma{s.sesion, s.trabajos};
    Limpieza limpieza{s.sesion, s.trabajos, s.transporte, s.mensajes};
    PanelTranscripcion transcripcion{s.sesion, s.mensajes, subtitulos};

    PanelGrabacion panel_grabacion{grabadora, teleprompter, s.ajustes, s.tema};
    VistaTeleprompter vista_teleprompter{teleprompter};
    VistaComparacion vista_comparacion{comparacion, espectrograma, s.transporte};
    VistaTranscripcion vista_transcripcion{transcripcion, s.transporte, vista};
};

// The handlers capture `this`. The class can be neither copied nor moved, because of its
// `unique_ptr` and its declared destructor, so that address holds for the object's whole life.
PanelesDeVoz::PanelesDeVoz(Servicios& servicios, VistaEditor& vista, SubtitulosEnLinea& subtitulos)
    : partes_(std::make_unique<Partes>(servicios, vista, subtitulos)) {
    Peticiones& peticiones = servicios.peticiones;
    peticiones.abrir_grabacion.conectar([this] { partes_->grabadora.abrir(); });
    peticiones.grabar_con_referencia.conectar([this](const std::string& estilo) {
        partes_->tomas.referencia = estilo;
        partes_->grabadora.abrir();
    });
    peticiones.procesar_voz.conectar(
        [this](const std::string& clip) { partes_->proceso.procesar(clip); });
    peticiones.limpiar_voz.conectar([this](const std::string& clip) {
        // A clip whose voice is being processed is about to play another file, and proposals
        // belong only to the medium that was analysed. A job on some other clip does not prevent
        // the analysis.
        if (!partes_->proceso.reemplaza(clip)) partes_->limpieza.analizar(clip);
    });
    // These are functions and not stored values, so whoever asks gets the state of that moment.
    peticiones.procesando_voz = [this] { return partes_->proceso.activo(); };
    peticiones.analizando_voz = [this] { return partes_->limpieza.analizando(); };
    peticiones.reemplazando_voz = [this](const std::string& clip) {
        return partes_->proceso.reemplaza(clip);
    };
}

// Defined here because `unique_ptr` needs the complete `Partes` to delete it, and the header only
// declares it.
PanelesDeVoz::~PanelesDeVoz() = default;

void PanelesDeVoz::logica() {
    const double ahora = ui::entrada().tiempo;
    Grabadora& grabadora = partes_->grabadora;
    // The recorder goes first, so that the teleprompter below is given the phase of this same
    // frame.
    grabadora.avanzar(ahora);
    // Asks for about 30 frames a second, so that the countdown moves on without any input.
    if (grabadora.fase() == Grabadora::Fase::CuentaAtras) ui::repintar_en(.033);
    partes_->teleprompter.avanzar(ahora, grabadora.abierta(),
                                  grabadora.fase() == Grabadora::Fase::Grabando);
    partes_->comparacion.avanzar();
    partes_->limpieza.avanzar();
    if (partes_->s.sesion.abierta()) partes_->panel_grabacion.aparte();
}

std::optional<proyecto::Tarea> PanelesDeVoz::tarea() const {
    return partes_->proceso.tarea();
}

void PanelesDeVoz::atender_teclas() {
    partes_->panel_grabacion.atender_tecla();
}

void PanelesDeVoz::controles() {
    ui::separador();
    partes_->panel_grabacion.boton();
    partes_->vista_teleprompter.boton();
    ui::separador();
    ver_control_de_voz(partes_->proceso);
    ver_control_de_limpieza(partes_->limpieza, partes_->proceso);
    partes_->vista_transcripcion.botones();
}

void PanelesDeVoz::comparacion() {
    partes_->vista_comparacion.botones();
}

void PanelesDeVoz::grabacion_acoplada() {
    partes_->panel_grabacion.acoplado();
}

bool PanelesDeVoz::teleprompter_acoplado() {
    return partes_->vista_teleprompter.acoplado(partes_->panel_grabacion.tapa());
}

void PanelesDeVoz::transcripcion() {
    partes_->vista_transcripcion.dibujar();
}

void PanelesDeVoz::ventanas(const ui::Rect& centro, const proyecto::Tramo& visible) {
    // Drawn before the teleprompter's window, which is then placed beside this panel.
    partes_->panel_grabacion.flotante(
        centro, partes_->teleprompter.abierto() && partes_->teleprompter.acoplado);
    partes_->vista_teleprompter.ventana(partes_->panel_grabacion.junto_a_flotante(centro));
    partes_->vista_comparacion.ventana(centro, visible);
    ventana_de_limpieza(partes_->limpieza, partes_->s.sesion.proyecto(), centro);
}

void PanelesDeVoz::pintar_sobre(const linea::PeticionOnda& tira) const {
    const RevisionLimpieza* revision = partes_->limpieza.revision();
    // The marks appear on the analysed clip and on pieces split off it. The track may be null, but
    // a strip that has a track must also have a clip, which is dereferenced untested.
    if (revision && tira.pista && revision->es_de(*tira.pista, *tira.clip))
        pintar_propuestas(*revision, tira.rect, tira.tramo);
}

}  // namespace tovel::app
