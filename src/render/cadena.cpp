/*
 * Runs two threads ahead of the encoder: decodificar turns frame numbers into plans, componer
 * turns plans into pictures, and codificar_siguiente takes those on the caller's thread. Bounded
 * channels join the stages, so a slow encoder holds the others back. For each plan imagen_de first
 * tries to set a plain video aside as the background, and asks for the engine only if what is left
 * needs it. Buffers read back from the engine return through usados_ once encoded, and a failed
 * stage sends its error down the same channel as the pictures.
 */
#include "render/cadena.hpp"

#include <cmath>

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "render/escena.hpp"
#include "render/remuestrear.hpp"

namespace tovel::render {
namespace {

/// An opaque video that is at most moved, scaled, cropped and turned by quarter turns.
struct Fondo {
    const Fotograma* fotograma;
    uint32_t giro;  ///< Clockwise degrees from the stored picture to the frame, 0 to 270.
    Encaje encaje;

    // The video must reach the centres of the outermost pixels, not the exact edges: on a side of
    // 1920, a visible stretch from 0.4 to 1919.6 covers, and one that starts at 0.6 does not.
    bool cubre(medios::Tamano tamano) const {
        const auto llega = [](Extension visible, uint32_t lado) {
            return visible.desde <= 0.5 && visible.hasta > lado - 0.5;
        };
        return llega(encaje.x_visible, tamano.ancho) && llega(encaje.y_visible, tamano.alto);
    }

    medios::Cuadro en(const medios::OpcionesCodificador& formato, ReservaDePixeles& reserva) const {
        const medios::Tamano tamano{formato.ancho, formato.alto};
        // When nothing would change, the decoded picture goes to the encoder as it is, without a
        // pass through remuestrear.
        const bool intacto = encaje.x == Extension{0, 1.0 * tamano.ancho} &&
                             encaje.y == Extension{0, 1.0 * tamano.alto} && cubre(tamano) &&
                             giro == 0 && medios::Codificador::admite(formato, fotograma->cuadro);
        if (intacto) return fotograma->cuadro;
        return remuestrear(fotograma->cuadro, giro, encaje, tamano, reserva);
    }
};

// Both crops are fractions of the whole stretch, each measured from its own end: 100 to 500
// cropped by 0.25 and 0.1 leaves 200 to 460.
Extension recortar(Extension entera, float antes, float despues) {
    return {std::lerp(entera.desde, entera.hasta, motor::acotar_a_uno(antes)),
            std::lerp(entera.hasta, entera.desde, motor::acotar_a_uno(despues))};
}

/// The clockwise quarter turns of a rotation, when it is a whole number of them.
std::optional<uint32_t> cuartos_de(float rotacion) {
    // The negated test also turns away NaN, which an infinite rotation becomes. Adding 4 keeps the
    // count from going negative before the cast: -90 gives -1 + 4 = 3, and 450 gives 1 + 4 = 5,
    // which is 1.
    const float giro = std::fmod(rotacion, 360.0f);
    if (!(std::fmod(giro, 90.0f) == 0)) return std::nullopt;
    return static_cast<uint32_t>(std::lround(giro / 90 + 4)) % 4;
}

std::optional<Fondo> como_fondo(const escena::Plan& plan, const escena::Plan::Entrada& entrada,
                                motor::Tamano lienzo) {
    const proyecto::Transform& transform = entrada.capa.transform;
    const escena::Plan::Imagen* imagen = base::buscar(plan.imagenes, entrada.capa.clip->id);
    const auto cuartos = cuartos_de(transform.rotacion);
    const bool sencillo = imagen && cuartos && !entrada.stinger && entrada.capa.opacidad >= 1 &&
                          transform.desenfoque == 0 &&
                          !medios::es_rgb(imagen->fotograma.cuadro.formato);
    if (!sencillo) return std::nullopt;

    const Fotograma& fotograma = imagen->fotograma;
    motor::Tamano tamano = motor::lienzo_de(fotograma.cuadro.ancho, fotograma.cuadro.alto);
    // The size is stored unturned, so a 1920×1080 picture with a rotation of 90 has to be fitted
    // as 1080×1920.
    if (fotograma.rotacion % 180 != 0) std::swap(tamano.ancho, tamano.alto);
    tamano = motor::ajustar(tamano, static_cast<motor::Ajuste>(transform.ajuste), lienzo);
    // The layer is fitted upright and then turned about its centre.
    if (*cuartos % 2 != 0) std::swap(tamano.ancho, tamano.alto);
    const motor::Punto centro = motor::centro_de({.x = transform.x, .y = transform.y}, lienzo);
    const auto extension = [&](double mitad, double lado) {
        return Extension{mitad - transform.escala * lado / 2, mitad + transform.escala * lado / 2};
    };
    const Extension x = extension(centro.x, tamano.ancho);
    const Extension y = extension(centro.y, tamano.alto);
    // A zero or negative scale, NaN and infinity end here, and such a layer is left to the engine.
    if (!(x.desde < x.hasta && y.desde < y.hasta) || !std::isfinite(x.hasta + y.hasta)) {
        return std::nullopt;
    }
    // The crop is the picture's own, so its sides turn with it: left, top, right and bottom follow
    // one another clockwise.
    const proyecto::Recorte& recorte = transform.recorte;
    const std::array<float, 4> lados{recorte.izquierda, recorte.arriba, recorte.derecha,
                                     recorte.abajo};
    // Finds which side of the picture lies on a given side of the frame. After one clockwise
    // quarter turn the frame's left is (0 + 4 - 1) % 4 = 3, the picture's bottom.
    const auto lado = [&](uint32_t del_cuadro) {
        return lados.at((del_cuadro + 4 - *cuartos) % 4);
    };
    return Fondo{&fotograma,
                 (fotograma.rotacion + 90 * *cuartos) % 360,
                 {x, y, recortar(x, lado(0), lado(2)), recortar(y, lado(1), lado(3))}};
}

// Takes out of the plan the topmost such video through which nothing shows, with all that it hides.
// A transition in it or above it may need its pixels on the GPU, so then nothing is taken.
std::optional<medios::Cuadro> separar_fondo(escena::Plan& plan,
                                            const medios::OpcionesCodificador& formato,
                                            ReservaDePixeles& reserva) {
    const motor::Tamano lienzo = motor::lienzo_de(formato.ancho, formato.alto);
    auto& entradas = plan.entradas;
    for (auto una = entradas.rbegin(); una != entradas.rend() && !una->capa.transicion; ++una) {
        const auto fondo = como_fondo(plan, *una, lienzo);
        if (fondo &&
            (fondo->cubre({formato.ancho, formato.alto}) || std::next(una) == entradas.rend())) {
            // The base of a reverse iterator is one past its element, so this removes the video
            // and all beneath it. With the video third of five entries, the upper two stay to be
            // drawn over it. Its picture lives in plan.imagenes, which the erase does not touch,
            // so fondo can still be read.
            entradas.erase(entradas.begin(), una.base());
            return fondo->en(formato, reserva);
        }
    }
    return std::nullopt;
}

}  // namespace

CadenaDeCuadros::CadenaDeCuadros(const proyecto::Proyecto& proyecto, CacheEscena& cache,
                                 DarMotor motor, const medios::OpcionesCodificador& formato)
    : proyecto_(proyecto), cache_(cache), dar_motor_(std::move(motor)), formato_(formato) {}

// Call codificar_siguiente once for each frame of the range: no end mark is sent, so one call more
// would wait until stopped. The threads are the last members, hence stopped and joined before the
// channels and buffers they use are destroyed.
Resultado<> CadenaDeCuadros::empezar(uint64_t primero, uint64_t fin) {
    decodificador_ = INTENTAR(lanzar("tovel-decodifica", [=, this](std::stop_token parar) {
        return decodificar(primero, fin, parar);
    }));
    compositor_ = INTENTAR(
        lanzar("tovel-compone", [this](std::stop_token parar) { return componer(parar); }));
    return {};
}

Resultado<bool> CadenaDeCuadros::codificar_siguiente(medios::Codificador& codificador,
                                                     std::stop_token parar) {
    auto recibida = imagenes_.recibir(parar);
    if (!recibida) return false;
    Imagen imagen = INTENTAR(std::move(*recibida));
    ++codificados_;
    INTENTAR(escribir(codificador, imagen));
    return true;
}

medios::ResultadoMedios<> CadenaDeCuadros::escribir(medios::Codificador& codificador,
                                                    Imagen& imagen) {
    if (auto* parcheado = std::get_if<Parcheado>(&imagen)) {
        return codificador.escribir_cuadro(lienzo_.pegar(parcheado->fondo, parcheado->parche));
    }
    if (auto* pixeles = std::get_if<Pixeles>(&imagen)) {
        INTENTAR(codificador.escribir_cuadro(*pixeles));
        // Only after the encoder has read the buffer may the compositor's thread refill it.
        usados_.enviar(std::move(*pixeles));
        return {};
    }
    return codificador.escribir_cuadro(std::get<medios::Cuadro>(imagen));
}

Resultado<> CadenaDeCuadros::decodificar(uint64_t primero, uint64_t fin, std::stop_token parar) {
    for (uint64_t cuadro = primero; cuadro < fin && !parar.stop_requested(); ++cuadro) {
        // Worked out from the frame number rather than added up, so errors do not grow: frame 300
        // at 30000/1001 is at 10.01 s.
        const double t = static_cast<double>(cuadro) * formato_.fps_den / formato_.fps_num;
        auto plan = escena::planear(proyecto_, t, cache_);
        // Counted before it is sent, since the encoder may take it before this thread goes on:
        // what is ahead of the encoder is never fewer than none.
        ++planeados_;
        if (!planes_.enviar(std::move(plan), parar)) --planeados_;
    }
    return {};
}

Resultado<> CadenaDeCuadros::componer(std::stop_token parar) {
    while (auto plan = planes_.recibir(parar)) {
        imagenes_.enviar(INTENTAR(imagen_de(*plan)), parar);
        if (parar.stop_requested()) break;
    }
    return {};
}

// Tries the cheapest way first: the background alone, then texts laid on it by the CPU, then the
// engine. The plan is checked for failure twice, since montar can add one of its own when an
// upload is refused.
Resultado<CadenaDeCuadros::Imagen> CadenaDeCuadros::imagen_de(escena::Plan& plan) {
    const auto fondo = separar_fondo(plan, formato_, reserva_);
    if (plan.fallo) return fallo(*plan.fallo);
    if (fondo && plan.entradas.empty()) return *fondo;
    if (fondo) {
        if (auto parche = rotulador_.rotular(*fondo, plan)) {
            if (parche->vacio()) return *fondo;
            return Parcheado{*fondo, std::move(*parche)};
        }
    }
    if (!motor_) {
        motor_ = INTENTAR(dar_motor_());
        salida_ = motor_->crear_salida(formato_.ancho, formato_.alto);
    }
    motor::Escena escena = escena::montar(plan, *motor_);
    if (plan.fallo) return fallo(*plan.fallo);
    if (!fondo) {
        motor_->componer(escena, *salida_);
        Pixeles pixeles = usados_.probar().value_or(Pixeles{});
        INTENTAR(motor_->leer_salida(*salida_, pixeles));
        return pixeles;
    }
    if (escena.capas.empty()) return *fondo;
    // The engine draws just the layers above the video, on nothing, so that their transparency
    // survives for mezclar. Only the zone they touch is read back, into a buffer that is used
    // again for the next frame.
    escena.fondo = motor::transparente;
    const motor::Zona zona = motor_->componer(escena, *salida_);
    INTENTAR(motor_->leer_zona(*salida_, zona, encima_));
    return Parcheado{*fondo, mezclar(*fondo, encima_, zona)};
}

// However a stage fails, the encoder hears of it in place of a picture.
Resultado<std::jthread> CadenaDeCuadros::lanzar(std::string nombre,
                                                std::function<Resultado<>(std::stop_token)> etapa) {
    return plataforma::lanzar_hilo(std::move(nombre), [this, etapa](std::stop_token parar) {
        Resultado<> resultado;
        const auto corrida = plataforma::sin_excepciones([&] { resultado = etapa(parar); });
        if (!corrida) resultado = corrida;
        if (!resultado) imagenes_.enviar(fallo(resultado.error()), parar);
    });
}

}  // namespace tovel::render
