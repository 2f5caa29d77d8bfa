/*
 * Puts the engine's parts behind one object: pictures come in by id, scenes are composed into
 * outputs, and pixels are read back. `subir_cuadro` fills the table of sources that the painter
 * reads by reference, and `componer` draws from it, stamps the output with a new version and then
 * frees the sources whose owner is gone. Work that uploads, draws, reads back or frees sources
 * holds a `Dispositivo::Turno` while it lasts. Layer boxes are worked out from the scene and the
 * measures of its contents, without drawing.
 */
#include "motor/motor.hpp"

#include <atomic>
#include <cmath>

#include "base/utiles.hpp"
#include "motor/compositor.hpp"
#include "motor/gl/dispositivo.hpp"
#include "motor/texto/raster.hpp"

namespace tovel::motor {

// The order of the members matters. `pintor` keeps references to `fuentes` and `texto`, so they
// are built before it and destroyed after it, and `dispositivo` comes first so that it is released
// last. Those references also tie the state to its address; moving a `Motor` moves only the
// pointer to it.
struct Motor::Estado {
    explicit Estado(std::shared_ptr<Dispositivo> su_dispositivo)
        : dispositivo(std::move(su_dispositivo)) {}

    void soltar_fuentes_sin_dueno() {
        // A source without `dueno` stays until `olvidar_fuente`. Erasing destroys textures, so the
        // caller must already hold the turn.
        std::erase_if(fuentes, [](const auto& par) {
            return par.second.dueno && par.second.dueno->expired();
        });
    }

    std::shared_ptr<Dispositivo> dispositivo;
    uint32_t lado_maximo = lado_maximo_de_textura();
    Fuentes fuentes;
    SistemaTexto texto;
    Transiciones transiciones;
    Pintor pintor{fuentes, texto};
    Compositor compositor{pintor, transiciones};
};

namespace {

// The size of what a layer that is not a group shows, at scale 1.
std::optional<Tamano> tamano_base(Motor& motor, const CapaEscena& capa, Tamano lienzo) {
    using Posible = std::optional<Tamano>;
    return std::visit(base::Casos{
                          [&](const Fuente& fuente) -> Posible {
                              // A source that the engine does not hold has no size, and so its
                              // layer has no box.
                              const auto pixeles = motor.tamano_de_fuente(fuente.id);
                              return pixeles ? ajustar(*pixeles, capa.ajuste, lienzo) : Posible{};
                          },
                          [&](const Texto& texto) -> Posible {
                              auto medida = motor.texto().medir(texto.texto, texto.estilo);
                              if (medida && texto.estilo.fondo) {
                                  // The margin is relative to the letter size and is added on both
                                  // sides, hence the 2.
                                  medida->ancho += 2 * margen_de_fondo.ancho * texto.estilo.tamano;
                                  medida->alto += 2 * margen_de_fondo.alto * texto.estilo.tamano;
                              }
                              return medida;
                          },
                          [&](const Color&) -> Posible { return lienzo; },
                          [](const Rectangulo& forma) -> Posible {
                              // NaN fails the comparisons with 0, and infinity fails `isfinite`.
                              const bool visible = forma.ancho > 0 && forma.alto > 0 &&
                                                   std::isfinite(forma.ancho) &&
                                                   std::isfinite(forma.alto);
                              return visible ? Tamano{forma.ancho, forma.alto} : Posible{};
                          },
                          [](const Grupo&) -> Posible { return std::nullopt; },
                      },
                      capa.contenido);
}

std::optional<CajaCapa> caja_simple(Motor& motor, const CapaEscena& capa, Tamano lienzo) {
    // A negative scale is valid and its sign does not affect the box: 200×100 at −0.5 gives a
    // `mitad` of 0.25 and half sides of 50 and 25.
    if (capa.escala == 0 || !std::isfinite(capa.escala)) return std::nullopt;
    const auto tamano = tamano_base(motor, capa, lienzo);
    if (!tamano) return std::nullopt;
    const float mitad = std::abs(capa.escala) / 2;
    return CajaCapa{
        centro_de(capa, lienzo), {tamano->ancho * mitad, tamano->alto * mitad}, capa.rotacion};
}

void esquinas_de_capas(Motor& motor, std::span<const CapaEscena> capas,
                       const Colocacion& colocacion, Tamano lienzo, std::vector<Punto>& puntos) {
    for (const CapaEscena& capa : capas) {
        // Groups add no corners themselves. Each hands its children a placement that already
        // includes its own, so at any depth the corners land in the space where the outermost call
        // began.
        if (const auto* grupo = std::get_if<Grupo>(&capa.contenido)) {
            esquinas_de_capas(motor, grupo->capas,
                              colocacion.dentro_de(capa, grupo->pivote, lienzo), lienzo, puntos);
        } else if (capa.opacidad > 0) {
            const auto caja = caja_simple(motor, transformar(capa, colocacion, 1, lienzo), lienzo);
            if (caja) std::ranges::copy(esquinas(*caja), std::back_inserter(puntos));
        }
    }
}

}  // namespace

uint32_t Salida::ancho() const {
    return destino_->textura().ancho();
}
uint32_t Salida::alto() const {
    return destino_->textura().alto();
}
uint32_t Salida::textura() const {
    return destino_->textura().nombre();
}

bool Salida::como_la_ventana() const {
    return destino_->textura().como_la_ventana();
}

ResultadoMotor<Motor> Motor::nuevo() {
    // The device goes in twice: first for `crear_en`, then as the argument of the constructor of
    // `Estado`.
    const auto dispositivo = INTENTAR(Dispositivo::propio());
    return Motor(crear_en<Estado>(dispositivo, dispositivo));
}

ResultadoMotor<Motor> Motor::con_dispositivo() {
    const auto dispositivo = INTENTAR(Dispositivo::prestado());
    return Motor(crear_en<Estado>(dispositivo, dispositivo));
}

Salida Motor::crear_salida(uint32_t ancho, uint32_t alto) {
    return Salida(crear_en<Destino>(estado_->dispositivo, std::clamp(ancho, 1u, lado_maximo()),
                                    std::clamp(alto, 1u, lado_maximo())));
}

uint32_t Motor::lado_maximo() const {
    return estado_->lado_maximo;
}

ResultadoMotor<> Motor::subir_cuadro(uint64_t id, const CuadroMotor& cuadro, Vigencia vigencia) {
    // Checking before the table is touched means that a rejected frame neither adds an empty
    // source nor disturbs the picture already there.
    INTENTAR(comprobar_cuadro(cuadro, lado_maximo()));
    const Dispositivo::Turno turno(*estado_->dispositivo);
    // Adds the source on first use. Later frames find the same `Imagen`, which can then reuse its
    // textures.
    TexturaFuente& fuente = estado_->fuentes[id];
    fuente.imagen.escribir(cuadro);
    fuente.version = vigencia.version;
    // The owner is set only when one was given. An empty `weak_ptr` counts as expired, so storing
    // it would free the source at the next sweep. The reset also drops the owner of the earlier
    // picture.
    fuente.dueno.reset();
    if (vigencia.dueno) fuente.dueno = vigencia.dueno;
    return {};
}

std::optional<Tamano> Motor::tamano_de_fuente(uint64_t id) const {
    const TexturaFuente* fuente = base::buscar(estado_->fuentes, id);
    return fuente ? std::optional(fuente->imagen.tamano()) : std::nullopt;
}

std::optional<uint64_t> Motor::version_de_fuente(uint64_t id) const {
    const TexturaFuente* fuente = base::buscar(estado_->fuentes, id);
    return fuente ? std::optional(fuente->version) : std::nullopt;
}

std::optional<Motor::TexturaRgba> Motor::textura_rgba_de_fuente(uint64_t id) const {
    const TexturaFuente* fuente = base::buscar(estado_->fuentes, id);
    // An unknown source and one that is not a single upright RGBA plane both end as no value.
    const Textura* textura = fuente ? fuente->imagen.textura_rgba() : nullptr;
    if (!textura) return std::nullopt;
    return TexturaRgba{textura->nombre(),
                       textura->como_la_ventana() && textura->escrita_como_se_guarda()};
}

void Motor::soltar_fuentes_sin_dueno() {
    // The turn is taken here because the method of `Estado` takes none; `componer` calls that one
    // directly, under the turn it already has.
    const Dispositivo::Turno turno(*estado_->dispositivo);
    estado_->soltar_fuentes_sin_dueno();
}

bool Motor::olvidar_fuente(uint64_t id) {
    const Dispositivo::Turno turno(*estado_->dispositivo);
    return estado_->fuentes.erase(id) > 0;
}

ResultadoMotor<> Motor::registrar_transicion(std::string_view nombre, std::string_view cuerpo) {
    const Dispositivo::Turno turno(*estado_->dispositivo);
    return estado_->transiciones.registrar(nombre, cuerpo);
}

Zona Motor::componer(const Escena& escena, Salida& salida) {
    const Dispositivo::Turno turno(*estado_->dispositivo);
    const Zona pintada = estado_->compositor.componer(escena, *salida.destino_);
    // One counter serves every engine in the process, and it is atomic because they may run on
    // different threads. The first composition gets 1, so version 0 marks an output never composed
    // into.
    static std::atomic<uint64_t> composiciones = 0;
    salida.version_ = ++composiciones;
    // Sweeping after the draw lets this scene still show a source whose owner has just gone.
    estado_->soltar_fuentes_sin_dueno();
    return pintada;
}

ResultadoMotor<> Motor::leer_salida(const Salida& salida, std::vector<uint8_t>& destino) {
    return leer_zona(salida, {0, 0, salida.ancho(), salida.alto()}, destino);
}

ResultadoMotor<> Motor::leer_zona(const Salida& salida, Zona zona, std::vector<uint8_t>& destino) {
    const Dispositivo::Turno turno(*estado_->dispositivo);
    const auto leido = salida.destino_->leer(zona, destino);
    // The target reports failure in its own terms; here it becomes an `ErrorMotor` of kind
    // `Lectura`.
    if (!leido) return fallo(ErrorMotor{ErrorMotor::Lectura, leido.error()});
    return {};
}

ResultadoMotor<std::vector<uint8_t>> Motor::leer_cuadro(const Salida& salida) {
    std::vector<uint8_t> pixeles;
    INTENTAR(leer_salida(salida, pixeles));
    return pixeles;
}

std::optional<CajaCapa> Motor::caja_de_capa(const CapaEscena& capa, uint32_t ancho, uint32_t alto) {
    const Tamano lienzo = lienzo_de(ancho, alto);
    const auto* grupo = std::get_if<Grupo>(&capa.contenido);
    if (!grupo) return caja_simple(*this, capa, lienzo);
    std::vector<Punto> puntos;
    // The children are measured in the group's own space, with the default placement, and the
    // group's transform is applied only to the resulting box. The box thus turns with the group
    // instead of being an upright one around its rotated contents. With no visible child there are
    // no corners and no box.
    esquinas_de_capas(*this, grupo->capas, {}, lienzo, puntos);
    const auto local = envolver(puntos);
    if (!local) return std::nullopt;
    const float escala = std::abs(capa.escala);
    // The centre goes through the group's placement, pivot included, while the half sides only
    // need the scale: 100×50 at scale −2 becomes 200×100.
    return CajaCapa{Colocacion{}.dentro_de(capa, grupo->pivote, lienzo).llevar(local->centro),
                    {local->medio.x * escala, local->medio.y * escala},
                    capa.rotacion};
}

SistemaTexto& Motor::texto() {
    return estado_->texto;
}

Motor::Ocupacion Motor::ocupacion() const {
    return {estado_->fuentes.size(), estado_->pintor.textos(),
            estado_->pintor.temporales() + estado_->compositor.temporales()};
}

}  // namespace tovel::motor
