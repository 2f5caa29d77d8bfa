/*
 * Shows the project's picture at one time inside a panel, with zoom and pan. Each draw first
 * places the canvas and takes the zoom input, then has `preparar` bring the media cache and the
 * output texture into line with the folder and the size on screen. `componer` runs only if the
 * revision, the time, the cache or the output changed, or if pictures are still on their way. It
 * leaves behind either a composed output or a source texture that can be shown directly, and the
 * painting step picks between them.
 */
#include "app/lienzo/visor.hpp"

#include <algorithm>
#include <cmath>

#include "app/comun/graficos.hpp"
#include "base/numeros.hpp"
#include "render/escena.hpp"
#include "render/plan.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

constexpr medios::Tamano mayor_cuadro{1920, 1080};
constexpr double espera_de_cuadro = 0.016;

void pintar_error(const ui::Rect& imagen, const std::string& error) {
    const ui::Letra letra{.tamano = 12, .color = ui::rgba(239, 91, 91)};
    const ui::Punto esquina = imagen.min + ui::Punto{8, 8};
    // The margin is 8 on each side. The floor of 1 keeps a very narrow picture from giving a zero
    // or negative wrapping width. The backdrop is measured with this same width, so it matches the
    // text as it wraps.
    const float ancho = std::max(imagen.ancho() - 16, 1.F);
    ui::pintar::relleno(ui::Rect::en(esquina, ui::medir_texto(error, letra, ancho)).ampliado(4, 2),
                        ui::rgba(0, 0, 0, 170), 3);
    ui::pintar::texto(esquina, ui::ancla::arriba_izquierda, error, letra, ancho);
}

/// How many times larger than the canvas a layer may show its source, crop and scale included,
/// its own and its groups'. None for a fit that can show more than that.
std::optional<float> aumento(const std::vector<motor::CapaEscena>& capas) {
    // Starting at 1 means that shrunken layers never bring the result below the canvas size.
    float mayor = 1;
    const auto una = [&](const motor::CapaEscena& capa) -> bool {
        if (std::holds_alternative<motor::Fuente>(capa.contenido) &&
            capa.ajuste != motor::Ajuste::encajar)
            return false;
        const auto& [izquierda, arriba, derecha, abajo] = capa.recorte;
        const float visible = std::min(1 - izquierda - derecha, 1 - arriba - abajo);
        // A layer at scale 1.5 with a quarter cropped from the left and from the right shows half
        // of its source, so it counts as 1.5 / 0.5 = 3; inside a group at scale 2 it counts as 6.
        // The floor of .05 avoids dividing by zero when the crop leaves nothing.
        float propio = std::abs(capa.escala) / std::max(visible, .05F);
        if (const auto* grupo = std::get_if<motor::Grupo>(&capa.contenido)) {
            const auto dentro = aumento(grupo->capas);
            if (!dentro) return false;
            propio *= *dentro;
        }
        if (!std::isfinite(propio)) return false;
        mayor = std::max(mayor, propio);
        return true;
    };
    for (const motor::CapaEscena& capa : capas) {
        if (!una(capa)) return std::nullopt;
        // During a transition the layer that it comes from is measured too, since it may be the
        // larger one.
        if (capa.transicion && capa.transicion->desde && !una(*capa.transicion->desde))
            return std::nullopt;
    }
    return mayor;
}

/// The picture of a scene that is one opaque source, upright and whole, filling the canvas at the
/// output's size, as the engine holds it.
std::optional<ui::Imagen> tal_cual(const motor::Motor& motor, const motor::Escena& escena,
                                   const motor::Salida& salida) {
    // Any other background or a second layer needs the engine to compose.
    if (escena.capas.size() != 1 || escena.fondo != motor::negro) return std::nullopt;
    const motor::CapaEscena& capa = escena.capas[0];
    const auto* fuente = std::get_if<motor::Fuente>(&capa.contenido);
    if (!fuente || capa.x != 0 || capa.y != 0 || capa.escala != 1 || capa.rotacion != 0 ||
        capa.recorte != std::array<float, 4>{} || capa.desenfoque != 0 || capa.opacidad != 1 ||
        capa.ajuste != motor::Ajuste::encajar || capa.transicion)
        return std::nullopt;
    const auto textura = motor.textura_rgba_de_fuente(fuente->id);
    const auto tamano = motor.tamano_de_fuente(fuente->id);
    // Sizes must match exactly: a picture decoded smaller or larger than the output goes through
    // the engine instead.
    if (!textura || !tamano || tamano->ancho != static_cast<float>(salida.ancho()) ||
        tamano->alto != static_cast<float>(salida.alto()))
        return std::nullopt;
    return ui::Imagen{textura->nombre,
                      {tamano->ancho, tamano->alto},
                      *motor.version_de_fuente(fuente->id),
                      textura->como_la_ventana};
}

}  // namespace

Visor::Visor(Graficos& graficos) : graficos_(graficos) {}

// Defined here because the header only declares `CacheEscena`, and `unique_ptr` needs the whole
// type to destroy it.
Visor::~Visor() = default;

bool Visor::dibujar(const ui::Rect& panel, const Contenido& contenido) {
    encuadre_.situar(panel, contenido.proyecto.ajustes.ancho, contenido.proyecto.ajustes.alto);
    atender_zoom();
    motor::Motor* motor = graficos_.motor();
    if (motor) {
        // This comes before the test below because it may clear `compuesto_`, and because
        // `componer` dereferences the cache and the output that it creates.
        preparar(*motor, contenido.carpeta);
        // An empty `compuesto_` differs from every pair, so a reset forces a composition. While
        // `al_dia` is false the same revision and time are composed again, to take in pictures
        // that have arrived since.
        if (compuesto_ != std::pair(contenido.revision, contenido.t) || !al_dia())
            componer(*motor, contenido);
    }
    ui::pintar::recortado(panel, [&] {
        // A composed picture over an opaque background hides all that lies under it.
        if (sin_componer_) {
            ui::pintar::imagen_opaca(*sin_componer_, encuadre_.rect());
        } else if (salida_ && escena_.fondo[3] >= 1) {
            ui::pintar::imagen_opaca(imagen_de(*salida_), encuadre_.rect());
        } else {
            // A translucent background is blended over what the panel already has. With no output
            // yet, the canvas is plain black.
            salida_ ? ui::pintar::imagen(imagen_de(*salida_), encuadre_.rect())
                    : ui::pintar::relleno(encuadre_.rect(), ui::rgba(0, 0, 0));
        }
        // The message is placed in the visible part of the picture, since a zoomed one can reach
        // beyond the panel.
        if (error_) pintar_error(encuadre_.rect().cortado(panel), *error_);
    });
    return motor != nullptr;
}

void Visor::atender_zoom() {
    const ui::Entrada& entrada = ui::entrada();
    if (!ui::puntero_en(encuadre_.panel())) return;
    // A factor of 1 means no zooming in this frame. Only then do the wheel and a drag with the
    // middle button pan, and only if the picture is enlarged.
    if (entrada.zoom != 1) {
        encuadre_.ampliar(entrada.zoom, *entrada.puntero);
    } else if (encuadre_.ampliado()) {
        encuadre_.desplazar(entrada.rueda +
                            (entrada.central.abajo ? entrada.movimiento : ui::Punto{}));
        if (entrada.central.abajo) ui::poner_cursor(ui::Cursor::Mano);
    }
}

void Visor::preparar(motor::Motor& motor, const Ruta& carpeta) {
    // The cache is tied to one folder. Clearing `compuesto_` makes the scene be composed again
    // even if the new project has the same revision and time.
    if (!cache_ || cache_->carpeta() != carpeta) {
        cache_ = std::make_unique<render::CacheEscena>(
            carpeta, render::OpcionesCache{.decodificacion = render::Decodificacion::precarga,
                                           .tamano_maximo = mayor_cuadro,
                                           .formato = medios::FormatoCuadro::Bgra8,
                                           .rapido = true});
        compuesto_.reset();
    }
    auto lados = encuadre_.resolucion(ui::entrada().pixeles_por_punto);
    for (uint32_t& lado : lados) lado = std::min(lado, motor.lado_maximo());
    // The size follows the zoom and the screen's density, so either one changing replaces the
    // texture, and the new one has nothing composed in it yet.
    if (!salida_ || std::array{salida_->ancho(), salida_->alto()} != lados) {
        salida_ = motor.crear_salida(lados[0], lados[1]);
        compuesto_.reset();
    }
    // Pictures are decoded no larger than the picture shows them: composing a large one in
    // software costs more than shrinking it as it is decoded. Either side of the picture may
    // take the longer side of a turned video.
    const auto veces = aumento(escena_.capas);
    std::optional<medios::Tamano> maximo;
    if (veces) {
        // For an output of 1600 × 900 and a factor of 1.5 the limit is a square of 2400. The
        // factor comes from the scene last composed, so an edit's new scales count from the next
        // `preparar`. Without a factor, `maximo` stays empty.
        const auto lado = base::saturar<uint32_t>(std::ceil(std::max(lados[0], lados[1]) * *veces));
        maximo = medios::Tamano{lado, lado};
    }
    cache_->limitar(maximo);
}

void Visor::componer(motor::Motor& motor, const Contenido& contenido) {
    auto plan = render::escena::planear(contenido.proyecto, contenido.t, *cache_);
    escena_ = render::escena::montar(plan, motor);
    // Decided after mounting, because it asks the engine for the texture and size of the scene's
    // source.
    sin_componer_ = tal_cual(motor, escena_, *salida_);
    if (sin_componer_) {
        motor.soltar_fuentes_sin_dueno();
    } else {
        motor.componer(escena_, *salida_);
    }
    // Replaced at each composition, so a message does not outlast the problem that caused it.
    error_ = std::move(plan.fallo);
    compuesto_ = {contenido.revision, contenido.t};
    ++composiciones_;
    // Decoding finishes with no input from the person, so another frame is asked for 0.016 s
    // later; otherwise the window might not draw again.
    if (!al_dia()) ui::repintar_en(espera_de_cuadro);
}

void Visor::boton_de_zoom() {
    if (!encuadre_.ampliado()) return;
    const ui::Rect sitio =
        ui::Rect::anclado(encuadre_.panel().lugar(ui::ancla::arriba_derecha) + ui::Punto{-8, 8},
                          {142, 22}, ui::ancla::arriba_derecha);
    ui::dentro_de(sitio, [&] {
        // The zoom is a factor, so 1.5 is shown as 150.
        const auto texto =
            ui::t("editor-zoom-encajar", {{"porcentaje", std::lround(encuadre_.zoom() * 100)}});
        if (ui::boton(texto, {.pequeno = true, .ancho = ui::todo, .alto = sitio.alto()})
                .ayuda(ui::t("editor-zoom-ayuda")))
            encuadre_.encajar();
    });
}

// The texture stays, since this frame may have been drawn with it already.
void Visor::olvidar() {
    // Dropping the cache makes `al_dia` false, so the next `dibujar` builds a new one and composes
    // again, although `compuesto_` keeps its old value. With the scene emptied, `capas` gives
    // nothing until then.
    cache_.reset();
    sin_componer_.reset();
    escena_ = {};
}

std::vector<Visor::Capa> Visor::capas() const {
    std::vector<Capa> capas;
    for (size_t i = 0; i < std::min(escena_.ids.size(), escena_.capas.size()); ++i) {
        const auto caja =
            graficos_.motor()->caja_de_capa(escena_.capas[i], escena_.ancho, escena_.alto);
        if (caja) capas.push_back({escena_.ids[i], *caja});
    }
    return capas;
}

size_t Visor::decodificados() const {
    // The count belongs to the cache, so it starts again from zero after `olvidar` or a change of
    // folder.
    return cache_ ? cache_->videos_decodificados() : 0;
}

bool Visor::al_dia() const {
    return cache_ && cache_->al_dia();
}

}  // namespace tovel::app
