#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "actualizar/distribucion.hpp"
#include "actualizar/errores.hpp"

namespace tovel::actualizar {

/// The reports in the data root's "errores" folder. They are always kept, and sent only once
/// `configurar` has allowed it. Any thread may call any of this; every failure is silent.
class Informes {
public:
    Informes(const Ruta& raiz, const Distribucion& distribucion);

    void configurar(bool enviarlos, bool beta);
    /// Without the person's folder, and at most 20 in one run.
    void guardar(Informe informe);
    /// Keeps the report of an internal error on that thread.
    void guardar_fallo(std::string_view mensaje, std::string_view hilo,
                       std::optional<std::string> pila = {});
    /// Starts sending the stored ones, unless that is under way or not allowed. A copy built from a
    /// source tree never sends.
    void asegurar_envio();
    bool enviando() const { return enviando_; }

private:
    void enviar_pendientes(const std::stop_token& parar) const;

    const Ruta carpeta_;
    const std::string instalacion_;
    const std::optional<Destino> destino_;
    std::atomic<bool> activos_ = false, beta_ = false, enviando_ = false;
    std::atomic<unsigned> guardados_ = 0;
    std::mutex del_hilo_;
    std::jthread hilo_;
};

/// While it lives, whatever ends the program through `std::terminate` leaves a report, which the
/// next start sends. Made on the main thread.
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
