#pragma once

#include "apoyo/apoyo.hpp"
#include "catalogo/catalogo.hpp"
#include "linea/linea.hpp"
#include "proyecto/historial.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Ids;
using proyecto::Proyecto;
using proyecto::TipoMedio;
using proyecto::TipoPista;
using tema::Accion;

/// A timeline with no window, worked by hand-made input. Its project lasts 20 s at 25 frames a
/// second, and is fitted at 40 points a second:
///
///     s1
///     v1  c1 0-4   c2 4-8          c3 12-20
///     a1  c4 0-4           c5 10-14
class Mesa : public testing::Test {
protected:
    Mesa() {
        p.ajustes.fps = {25, 1};
        // The clips start at second 1, so c3 uses 1-9 of these 12 s, and c4 and c5 use 1-5 of the
        // 6 s of sound.
        p.medios["video"] = {.ruta = "tomas/toma.mp4", .duracion = 12, .tiene_audio = true};
        p.medios["voz"] = {
            .ruta = "voz.wav", .tipo = TipoMedio::Audio, .duracion = 6, .tiene_audio = true};
        poner("v1", "c1", 0, 4);
        poner("v1", "c2", 4, 4);
        poner("v1", "c3", 12, 8);
        poner("a1", "c4", 0, 4);
        poner("a1", "c5", 10, 4);
        // Gives the timeline a first frame, so that `en` has a layout to read.
        cuadro();
    }

    /// Its source starts a second into the file.
    void poner(std::string_view pista, std::string id, double inicio, double duracion) {
        Clip clip = Clip::de_medio(p.pista(pista)->es_audio() ? "voz" : "video", 1, duracion);
        clip.id = std::move(id);
        clip.inicio = inicio;
        apoyo::bien(p.anadir_clip(pista, clip));
    }

    void agrupar(const Ids& ids) { apoyo::bien(proyecto::edicion::agrupar(p, ids)); }

    /// Runs a frame on `e`, and forgets what lasts for only one.
    void cuadro() {
        ++revision;  // Tests change the project behind its back.
        e.tiempo += 1.0 / 50;
        linea.atender(e);
        salida = linea.terminar();
        // Does the host's part: the position that the timeline asks for is the playhead it sees in
        // the next frame.
        e.cursor = salida.buscar.value_or(e.cursor);
        // Keeps `sujeto`, so that the area stays held from the press until `soltar`, while
        // presses, clicks and drag starts last one frame.
        for (ui::Respuesta* area : {&e.regla, &e.pistas, &e.barra})
            *area = {.sujeto = area->sujeto};
        e.acciones.clear();
        e.movimiento = e.rueda = {};
        e.zoom = 1;
        e.escape = e.soltada = false;
    }

    const DisposicionLinea& d() const { return linea.disposicion(); }
    Punto en(std::string_view pista, double t) const { return d().punto(pista, t).value(); }
    Punto en_regla(double t) const { return {d().x_de_tiempo(t), d().regla.centro().y}; }

    void pulsar(Punto donde) {
        e.puntero = e.origen = donde;
        area_ = d().regla.contiene(donde)   ? &e.regla
                : d().barra.contiene(donde) ? &e.barra
                                            : &e.pistas;
        *area_ = {.presion = true, .sujeto = true};
        arrastrando_ = false;
        cuadro();
    }
    void llevar(Punto donde) {
        // Has to come before the pointer is overwritten, as it needs the old position.
        e.movimiento = donde - *e.puntero;
        e.puntero = donde;
        // True for the first move after a press and false for those that follow.
        area_->empieza_arrastre = !std::exchange(arrastrando_, true);
        cuadro();
    }
    // Lets go of the area: a click if `llevar` was not called since the press, otherwise the end
    // of a drag.
    void soltar() {
        *area_ = {.clic = !arrastrando_, .termina_arrastre = arrastrando_};
        cuadro();
    }
    void clic(Punto donde) {
        pulsar(donde);
        soltar();
    }
    void arrastrar(Punto desde, Punto hasta) {
        pulsar(desde);
        llevar(hasta);
        soltar();
    }
    void tecla(Accion accion) {
        e.acciones = {accion};
        cuadro();
    }
    void traer(Carga carga, Punto donde, bool soltada = true) {
        e.carga = std::move(carga);
        e.puntero = donde;
        e.soltada = soltada;
        cuadro();
        // `cuadro` does not clear the load, which would otherwise still hang over the timeline in
        // the next frame.
        e.carga.reset();
    }

    /// "v1 4-8".
    std::string sitio(std::string_view id) const {
        // Four significant digits hide rounding noise and still show a single frame, as in 10.04.
        const Clip* clip = p.clip(id);
        return clip ? fmt::format("{} {:.4g}-{:.4g}", p.pista_de(id)->id, clip->inicio, clip->fin())
                    : "gone";
    }
    std::string error() const { return salida.noticias.error.value_or(""); }
    std::string aviso() const { return salida.noticias.aviso.value_or(""); }

    Proyecto p = Proyecto::nuevo("Mesa");
    proyecto::Historial historial;
    uint64_t revision = 0;
    Ids seleccion;
    std::optional<std::string> transicion_elegida;
    catalogo::CatalogoLocal catalogo{
        .plantillas = {{.id = "rotulo", .duracion = 3}},
        .transiciones = {{.id = "fundido", .duracion = .8},
                         {.id = "golpe", .duracion = 1.5, .stinger = catalogo::Stinger{}}}};
    // Declared after the members that its callbacks and references use, so those are built before
    // it and destroyed after it.
    Linea linea{{.proyecto = [this]() -> const Proyecto& { return p; },
                 .revision = [this] { return revision; },
                 .editar =
                     [this](std::string etiqueta, const Cambio& cambio) {
                         ++revision;
                         return historial.aplicar(std::move(etiqueta), p, cambio);
                     },
                 .paso_de_historial =
                     [this](bool rehacer) {
                         ++revision;
                         (void)(rehacer ? historial.rehacer(p) : historial.deshacer(p));
                     },
                 .seleccion = seleccion,
                 .transicion_elegida = transicion_elegida}};
    EntradaLinea e{
        .rect = {{}, {ancho_cabecera + 840, 300}}, .catalogo = &catalogo, .dentro = true};
    SalidaLinea salida;

private:
    ui::Respuesta* area_ = nullptr;
    bool arrastrando_ = false;
};

}  // namespace tovel::linea
