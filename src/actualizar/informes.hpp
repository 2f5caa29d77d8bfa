#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "actualizar/distribucion.hpp"
#include "actualizar/errores.hpp"
#include "plataforma/pila.hpp"

namespace tovel::actualizar {

/// The reports in the data root's "errores" folder. They are always kept, and sent only once
/// `configurar` has allowed it. Any thread may call any of this; every failure is silent.
class Informes {
public:
    /// What a start may spend on naming the stacks of earlier crashes, before its own work: what
    /// is left unnamed then stays so, and the crashes it did not reach wait for the next.
    static constexpr std::chrono::milliseconds tiempo_para_caidas{300};

    Informes(const Ruta& raiz, const Distribucion& distribucion,
             std::chrono::milliseconds para_caidas = tiempo_para_caidas);

    void configurar(bool enviarlos, bool beta);
    /// Without the person's folder, and at most 20 in one run.
    void guardar(Informe informe);
    /// Keeps the report of an internal error on that thread; `donde` is the place in the source
    /// where it was caught, when that says something.
    void guardar_fallo(std::string_view mensaje, std::string_view hilo,
                       std::optional<std::string> pila = {}, std::optional<std::string> donde = {});
    /// What a crash by a fatal signal writes, as `guardar` would have written it now.
    const plataforma::PlantillaDeCaida* plantilla_de_caida();
    /// Starts sending the stored ones, unless that is under way or not allowed. A copy built from a
    /// source tree never sends.
    void asegurar_envio();
    bool enviando() const { return enviando_; }

private:
    friend class GanchoDeFallos;
    /// Names the calls in the stacks of the crashes' reports, which their handler could not.
    void terminar_caidas() const;
    void enviar_pendientes(const std::stop_token& parar) const;

    const Ruta carpeta_;
    const std::chrono::milliseconds para_caidas_;
    const std::string instalacion_;
    const std::optional<Destino> destino_;
    std::atomic<bool> activos_ = false, beta_ = false, enviando_ = false;
    std::atomic<unsigned> guardados_ = 0;
    std::mutex del_hilo_;
    std::jthread hilo_;
    /// One for each channel, made when first asked for; a crash may read them at any time.
    std::array<std::unique_ptr<plataforma::PlantillaDeCaida>, 2> plantillas_;
    std::atomic<bool> con_gancho_ = false;
};

/// While it lives, whatever ends the program through `std::terminate` or a fatal signal (a bad
/// memory access, an abort) leaves a report, which the next start sends. Made on the main thread.
class GanchoDeFallos {
public:
    explicit GanchoDeFallos(Informes& informes);
    GanchoDeFallos(const GanchoDeFallos&) = delete;
    ~GanchoDeFallos();

private:
    [[noreturn]] static void al_terminar();

    Informes& informes_;
    const std::thread::id principal_ = std::this_thread::get_id();
    std::terminate_handler anterior_ = nullptr;
};

}  // namespace tovel::actualizar
