#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "medios/video.hpp"

namespace tovel::medios {

/// Decodes ahead of playback on a thread of its own, so that drawing never waits for a decoder.
/// One thread uses the handle; dropping it stops and joins the worker.
class Precarga {
public:
    using Instante = std::chrono::steady_clock::time_point;
    /// What the worker times its decoding by: the steady clock, unless a test stands in for it.
    using Reloj = std::function<Instante()>;

    /// The worker stays at most `capacidad` pictures ahead. Fails only if it cannot be started.
    /// A reader that keeps to one thread takes more once decoding falls behind the pictures' own
    /// pace, and keeps them.
    static ResultadoMedios<Precarga> iniciar(LectorVideo lector, size_t capacidad = 8,
                                             Reloj reloj = {});
    Precarga(Precarga&&) noexcept;
    Precarga& operator=(Precarga&&) noexcept;
    ~Precarga();

    /// The best picture for `t` among those that have arrived, or that arrive before `limite`.
    /// A jump in `t` restarts the worker there, and gives none until its picture comes.
    std::optional<Cuadro> cuadro(double t, std::optional<Instante> limite = {});
    /// As `cuadro`, for a clip that starts at `t` later: a worker that would only decode on to it
    /// starts again there, unless it is nearly there.
    std::optional<Cuadro> anticipar(double t);
    /// As `cuadro`, waiting up to 12 ms only when there is nothing to show.
    std::optional<Cuadro> cuadro_con_espera(double t);
    void reiniciar(double t);
    /// Pictures decoded from now on shrink to fit `maximo`; without one they keep their size.
    void limitar(std::optional<Tamano> maximo);
    /// Once past the pictures before `salto.desde`, the worker goes on from the one on show at
    /// `salto.hasta`, as a clip that follows a cut asks; a restart forgets it.
    void encadenar(const Salto& salto);

    /// Whether the picture last given is final for its time; if not, ask again soon.
    bool al_dia() const;
    /// Whether the reader decodes on one thread, as of the last picture that it decoded on.
    bool un_hilo() const;
    /// How many pictures the worker's reader has decoded so far, which is what playing costs.
    size_t decodificados() const;
    /// Why decoding stopped since the last restart.
    const std::optional<ErrorMedios>& error() const;
    const InfoVideo& resumen() const;
    double duracion() const;

private:
    struct Estado;
    explicit Precarga(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::medios
