#include "app/lienzo/visor.hpp"

#include "app/comun/graficos.hpp"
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
    const float ancho = std::max(imagen.ancho() - 16, 1.F);
    ui::pintar::relleno(ui::Rect::en(esquina, ui::medir_texto(error, letra, ancho)).ampliado(4, 2),
                        ui::rgba(0, 0, 0, 170), 3);
    ui::pintar::texto(esquina, ui::ancla::arriba_izquierda, error, letra, ancho);
}

}  // namespace

Visor::Visor(Graficos& graficos) : graficos_(graficos) {}

Visor::~Visor() = default;

bool Visor::dibujar(const ui::Rect& panel, const Contenido& contenido) {
    encuadre_.situar(panel, contenido.proyecto.ajustes.ancho, contenido.proyecto.ajustes.alto);
    atender_zoom();
    motor::Motor* motor = graficos_.motor();
    if (motor) {
        preparar(*motor, contenido.carpeta);
        if (compuesto_ != std::pair(contenido.revision, contenido.t) || !al_dia())
            componer(*motor, contenido);
    }
    ui::pintar::recortado(panel, [&] {
        salida_ ? ui::pintar::imagen(imagen_de(*salida_), encuadre_.rect())
                : ui::pintar::relleno(encuadre_.rect(), ui::rgba(0, 0, 0));
        if (error_) pintar_error(encuadre_.rect().cortado(panel), *error_);
    });
    return motor != nullptr;
}

void Visor::atender_zoom() {
    const ui::Entrada& entrada = ui::entrada();
    if (!ui::puntero_en(encuadre_.panel())) return;
    if (entrada.zoom != 1) {
        encuadre_.ampliar(entrada.zoom, *entrada.puntero);
    } else if (encuadre_.ampliado()) {
        encuadre_.desplazar(entrada.rueda +
                            (entrada.central.abajo ? entrada.movimiento : ui::Punto{}));
        if (entrada.central.abajo) ui::poner_cursor(ui::Cursor::Mano);
    }
}

void Visor::preparar(motor::Motor& motor, const Ruta& carpeta) {
    if (!cache_ || cache_->carpeta() != carpeta) {
        cache_ = std::make_unique<render::CacheEscena>(
            carpeta, render::OpcionesCache{.decodificacion = render::Decodificacion::precarga,
                                           .tamano_maximo = mayor_cuadro});
        compuesto_.reset();
    }
    auto lados = encuadre_.resolucion(ui::entrada().pixeles_por_punto);
    for (uint32_t& lado : lados) lado = std::min(lado, motor.lado_maximo());
    if (!salida_ || std::array{salida_->ancho(), salida_->alto()} != lados) {
        salida_ = motor.crear_salida(lados[0], lados[1]);
        compuesto_.reset();
    }
}

void Visor::componer(motor::Motor& motor, const Contenido& contenido) {
    auto plan = render::escena::planear(contenido.proyecto, contenido.t, *cache_);
    escena_ = render::escena::montar(plan, motor);
    motor.componer(escena_, *salida_);
    error_ = std::move(plan.fallo);
    compuesto_ = {contenido.revision, contenido.t};
    ++composiciones_;
    if (!al_dia()) ui::repintar_en(espera_de_cuadro);
}

void Visor::boton_de_zoom() {
    if (!encuadre_.ampliado()) return;
    const ui::Rect sitio =
        ui::Rect::anclado(encuadre_.panel().lugar(ui::ancla::arriba_derecha) + ui::Punto{-8, 8},
                          {142, 22}, ui::ancla::arriba_derecha);
    ui::dentro_de(sitio, [&] {
        const auto texto =
            ui::t("editor-zoom-encajar", {{"porcentaje", std::lround(encuadre_.zoom() * 100)}});
        if (ui::boton(texto, {.pequeno = true, .ancho = ui::todo, .alto = sitio.alto()})
                .ayuda(ui::t("editor-zoom-ayuda")))
            encuadre_.encajar();
    });
}

// The texture stays, since this frame may have been drawn with it already.
void Visor::olvidar() {
    cache_.reset();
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

bool Visor::al_dia() const {
    return cache_ && cache_->al_dia();
}

}  // namespace tovel::app
