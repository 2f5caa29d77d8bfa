#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "app/nucleo/senal.hpp"
#include "base/canal.hpp"
#include "base/resultado.hpp"

// Background jobs. A job's body owns copies of all it needs and never touches the editor's state;
// its outcome, a result or an error even when it throws, is delivered on the GUI thread.
namespace tovel::app {

struct Avance {
    std::optional<double> fraccion;  ///< None until the job reports one.
    std::string texto;
};

class Trabajos;

/// A job as its own body sees it.
class Encargo {
public:
    explicit Encargo(Trabajos& trabajos) : trabajos_(trabajos) {}

    std::stop_token parar() const { return parada_.get_token(); }
    void informar(std::optional<double> fraccion, std::string texto = {});
    /// Runs on the GUI thread before the outcome, unless the job has been abandoned by then.
    void en_gui(std::move_only_function<void()> funcion);

private:
    friend class Trabajo;
    friend class Trabajos;

    Trabajos& trabajos_;
    std::stop_source parada_;
    base::Protegido<Avance> avance_;
    bool esperado_ = true;  ///< Its outcome is still to be delivered. GUI thread only.
};

/// A job as its starter holds it. Destroying or replacing this abandons the job: it is asked to
/// stop and delivers nothing, so its callbacks may refer to whatever owns this.
class [[nodiscard]] Trabajo {
public:
    Trabajo() = default;
    Trabajo(Trabajo&&) = default;
    Trabajo& operator=(Trabajo&& otro) noexcept;
    ~Trabajo() { abandonar(); }

    /// True until the moment of its delivery.
    bool activo() const { return encargo_ && encargo_->esperado_; }
    Avance avance() const { return activo() ? encargo_->avance_.copia() : Avance{}; }
    /// Asks it to stop. It still delivers.
    void cancelar();
    bool cancelado() const { return encargo_ && encargo_->parada_.stop_requested(); }
    /// Lets it go on, and deliver, with nobody holding it.
    void soltar() { encargo_.reset(); }

private:
    friend class Trabajos;

    void abandonar();

    std::shared_ptr<Encargo> encargo_;
};

/// Destroying it stops every job and waits for them.
class Trabajos {
public:
    /// `despertar` asks, from any thread, for a call to `entregar`.
    explicit Trabajos(std::function<void()> despertar = {}) : despertar_(std::move(despertar)) {}
    ~Trabajos();

    /// Runs `cuerpo(Encargo&)` on a thread of that name. `al_terminar` gets what it returns when
    /// that is a `Resultado<T>`, and otherwise a `Resultado` of what it returns.
    template <class Cuerpo, class AlTerminar>
    Trabajo lanzar(std::string nombre, Cuerpo cuerpo, AlTerminar al_terminar) {
        using Devuelto = std::invoke_result_t<Cuerpo&, Encargo&>;
        auto desenlace = std::make_shared<std::optional<typename ComoResultado<Devuelto>::Tipo>>();
        return empezar(
            std::move(nombre),
            [desenlace, cuerpo = std::move(cuerpo)](Encargo& encargo) mutable {
                if constexpr (std::is_void_v<Devuelto>) {
                    cuerpo(encargo);
                    desenlace->emplace();
                } else if constexpr (ComoResultado<Devuelto>::ya_lo_es) {
                    desenlace->emplace(cuerpo(encargo));
                } else {
                    desenlace->emplace(std::in_place, cuerpo(encargo));
                }
            },
            [desenlace, al_terminar = std::move(al_terminar)](const Resultado<>& fin) mutable {
                if (!fin) desenlace->emplace(fallo(fin.error()));
                al_terminar(std::move(**desenlace));
            });
    }

    /// Delivers what has arrived. Once a frame, before anything is drawn.
    void entregar();
    bool ocioso() const { return en_curso_.empty(); }
    /// For the editor's other threads and watchers to keep a copy of.
    const std::function<void()>& despertador() const { return despertar_; }

    /// A job threw: the thread's name and what it threw.
    Senal<std::string, std::string> al_fallar;

private:
    friend class Encargo;

    template <class T>
    struct ComoResultado {
        using Tipo = Resultado<T>;
        static constexpr bool ya_lo_es = false;
    };
    template <class T>
    struct ComoResultado<Resultado<T>> {
        using Tipo = Resultado<T>;
        static constexpr bool ya_lo_es = true;
    };

    struct EnCurso {
        std::shared_ptr<Encargo> encargo;
        std::move_only_function<void(const Resultado<>&)> al_terminar;
        std::jthread hilo;
    };

    Trabajo empezar(std::string nombre, std::move_only_function<void(Encargo&)> cuerpo,
                    std::move_only_function<void(const Resultado<>&)> al_terminar);
    void concluir(std::list<EnCurso>::iterator cual, const Resultado<>& fin);
    void enviar(std::move_only_function<void()> funcion);

    std::function<void()> despertar_;
    base::Canal<std::move_only_function<void()>> llegadas_;
    std::list<EnCurso> en_curso_;
};

}  // namespace tovel::app
