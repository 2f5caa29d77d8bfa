#include "render/cadena.hpp"

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "render/escena.hpp"

namespace tovel::render {
namespace {

// The picture that is the whole frame as it stands, when the top layer is one.
const medios::Cuadro* cuadro_intacto(const escena::Plan& plan,
                                     const medios::OpcionesCodificador& formato) {
    if (plan.entradas.empty() || plan.entradas.back().stinger) return nullptr;
    const proyecto::CapaVisible& capa = plan.entradas.back().capa;
    const escena::Plan::Imagen* imagen = base::buscar(plan.imagenes, capa.clip->id);
    // At the canvas's own size every fit is the same.
    const proyecto::Transform sin_tocar{.ajuste = capa.transform.ajuste};
    const bool intacto = imagen && !capa.transicion && capa.opacidad >= 1 &&
                         capa.transform == sin_tocar && imagen->fotograma.rotacion == 0 &&
                         medios::Codificador::admite(formato, imagen->fotograma.cuadro);
    return intacto ? &imagen->fotograma.cuadro : nullptr;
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
        if (plan->fallo) return fallo(*plan->fallo);
        Imagen imagen;
        if (const medios::Cuadro* intacto = cuadro_intacto(*plan, formato_)) {
            imagen = *intacto;
        } else {
            motor_.componer(escena::montar(*plan, motor_), salida);
            if (plan->fallo) return fallo(*plan->fallo);
            auto& pixeles = imagen.emplace<Pixeles>(usados_.probar().value_or(Pixeles{}));
            INTENTAR(motor_.leer_salida(salida, pixeles));
        }
        if (!imagenes_.enviar(std::move(imagen), parar) || parar.stop_requested()) break;
    }
    return {};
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
