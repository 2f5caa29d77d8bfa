/*
 * Gives each job a thread and brings its messages and outcome back through one queue, which
 * `entregar` empties. The outcome is posted after the body has ended, so it follows all that the
 * body sent. `concluir` then forgets the job, and calls back if somebody still waits for it.
 */
#include "app/nucleo/trabajos.hpp"

#include "plataforma/hilos.hpp"

namespace tovel::app {

void Encargo::informar(std::optional<double> fraccion, std::string texto) {
    avance_.poner({fraccion, std::move(texto)});
    if (trabajos_.despertar_) trabajos_.despertar_();
}

void Encargo::en_gui(std::move_only_function<void()> funcion) {
    // The plain `this` holds because `en_curso_` shares ownership until the outcome, which is
    // queued later.
    trabajos_.enviar([this, funcion = std::move(funcion)]() mutable {
        if (esperado_) funcion();
    });
}

Trabajo& Trabajo::operator=(Trabajo&& otro) noexcept {
    abandonar();
    encargo_ = std::move(otro.encargo_);
    return *this;
}

void Trabajo::abandonar() {
    if (encargo_) encargo_->esperado_ = false;
    cancelar();
}

void Trabajo::cancelar() {
    if (encargo_) encargo_->parada_.request_stop();
}

Trabajos::~Trabajos() {
    // All are asked before the list's destructor joins them in turn, so they wind down together.
    for (EnCurso& uno : en_curso_) uno.encargo->parada_.request_stop();
}

Trabajo Trabajos::empezar(std::string nombre, std::move_only_function<void(Encargo&)> cuerpo,
                          std::move_only_function<void(const Resultado<>&)> al_terminar) {
    Trabajo trabajo;
    trabajo.encargo_ = std::make_shared<Encargo>(*this);
    const auto cual = en_curso_.insert(en_curso_.end(), {trabajo.encargo_, std::move(al_terminar)});
    const auto avisar = [this, cual, nombre](const Resultado<>& fin) {
        enviar([this, cual, nombre, fin] {
            if (!fin) al_fallar(nombre, fin.error());
            concluir(cual, fin);
        });
    };
    auto hilo = plataforma::lanzar_hilo(
        nombre,
        [avisar, encargo = trabajo.encargo_, cuerpo = std::move(cuerpo)](std::stop_token) mutable {
            // The exchange destroys the body, and what it captured, on this thread before the
            // outcome is posted.
            avisar(plataforma::sin_excepciones([&] { std::exchange(cuerpo, {})(*encargo); }));
        });
    if (hilo) {
        cual->hilo = std::move(*hilo);
    } else {
        // Queued as well, so `al_terminar` cannot run before the caller holds its `Trabajo`.
        avisar(fallo(hilo.error()));
    }
    return trabajo;
}

void Trabajos::concluir(std::list<EnCurso>::iterator cual, const Resultado<>& fin) {
    EnCurso terminado = std::move(*cual);
    en_curso_.erase(cual);
    if (std::exchange(terminado.encargo->esperado_, false)) terminado.al_terminar(fin);
}

void Trabajos::enviar(std::move_only_function<void()> funcion) {
    llegadas_.enviar(std::move(funcion));
    if (despertar_) despertar_();
}

void Trabajos::entregar() {
    while (auto llegada = llegadas_.probar()) (*llegada)();
}

}  // namespace tovel::app
