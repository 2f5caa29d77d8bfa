#include "render/cadena.hpp"

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "render/escena.hpp"
#include "render/superponer.hpp"

namespace tovel::render {
namespace {

// The picture of a layer that fills the frame with it, untouched and in the output's colours.
const medios::Cuadro* cuadro_intacto(const escena::Plan& plan, const escena::Plan::Entrada& entrada,
                                     const medios::OpcionesCodificador& formato) {
    const proyecto::CapaVisible& capa = entrada.capa;
    const escena::Plan::Imagen* imagen = base::buscar(plan.imagenes, capa.clip->id);
    // At the canvas's own size every fit is the same.
    const proyecto::Transform sin_tocar{.ajuste = capa.transform.ajuste};
    const bool intacto = imagen && !entrada.stinger && capa.opacidad >= 1 &&
                         capa.transform == sin_tocar && imagen->fotograma.rotacion == 0 &&
                         medios::Codificador::admite(formato, imagen->fotograma.cuadro);
    return intacto ? &imagen->fotograma.cuadro : nullptr;
}

// Takes the topmost such layer out of the plan, with all that it hides. A transition in it or above
// it may need its pixels on the GPU, so then nothing is taken.
const medios::Cuadro* separar_fondo(escena::Plan& plan,
                                    const medios::OpcionesCodificador& formato) {
    auto& entradas = plan.entradas;
    for (auto una = entradas.rbegin(); una != entradas.rend() && !una->capa.transicion; ++una) {
        if (const medios::Cuadro* fondo = cuadro_intacto(plan, *una, formato)) {
            entradas.erase(entradas.begin(), una.base());
            return fondo;
        }
    }
    return nullptr;
}

}  // namespace

CadenaDeCuadros::CadenaDeCuadros(const proyecto::Proyecto& proyecto, CacheEscena& cache,
                                 motor::Motor& motor, const medios::OpcionesCodificador& formato)
    : proyecto_(proyecto), cache_(cache), motor_(motor), formato_(formato) {}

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
    INTENTAR(std::visit([&](const auto& una) { return codificador.escribir_cuadro(una); }, imagen));
    if (auto* pixeles = std::get_if<Pixeles>(&imagen)) usados_.enviar(std::move(*pixeles));
    return true;
}

Resultado<> CadenaDeCuadros::decodificar(uint64_t primero, uint64_t fin, std::stop_token parar) {
    for (uint64_t cuadro = primero; cuadro < fin && !parar.stop_requested(); ++cuadro) {
        const double t = static_cast<double>(cuadro) * formato_.fps_den / formato_.fps_num;
        planes_.enviar(escena::planear(proyecto_, t, cache_), parar);
    }
    return {};
}

Resultado<> CadenaDeCuadros::componer(std::stop_token parar) {
    motor::Salida salida = motor_.crear_salida(formato_.ancho, formato_.alto);
    while (auto plan = planes_.recibir(parar)) {
        imagenes_.enviar(INTENTAR(imagen_de(*plan, salida)), parar);
        if (parar.stop_requested()) break;
    }
    return {};
}

Resultado<CadenaDeCuadros::Imagen> CadenaDeCuadros::imagen_de(escena::Plan& plan,
                                                              motor::Salida& salida) {
    const medios::Cuadro* fondo = separar_fondo(plan, formato_);
    motor::Escena escena = escena::montar(plan, motor_);
    if (plan.fallo) return fallo(*plan.fallo);
    if (!fondo) {
        motor_.componer(escena, salida);
        Pixeles pixeles = usados_.probar().value_or(Pixeles{});
        INTENTAR(motor_.leer_salida(salida, pixeles));
        return pixeles;
    }
    if (escena.capas.empty()) return *fondo;
    escena.fondo = motor::transparente;
    const motor::Zona zona = motor_.componer(escena, salida);
    INTENTAR(motor_.leer_zona(salida, zona, encima_));
    return superponer(*fondo, encima_, zona);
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
