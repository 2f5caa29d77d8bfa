#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "app/nucleo/indice.hpp"
#include "base/canal.hpp"

namespace tovel::app {

/// Keeps the index of the library folders current: a thread of its own watches and scans them.
class Biblioteca {
public:
    /// `carpetas` is the setting itself, and is followed when it changes. `despertar` asks, from
    /// any thread, for a call to `recibir`.
    explicit Biblioteca(const std::vector<Ruta>& carpetas, std::function<void()> despertar = {});

    /// Once a frame: takes the newest scan.
    void recibir();
    void reescanear();

    /// Empty until the first scan. References into it last until `revision` changes.
    const IndiceBiblioteca& indice() const { return indice_; }
    uint64_t revision() const { return revision_; }
    /// At the start and after `reescanear`; the scans that changes on disk cause go unannounced.
    bool escaneando() const { return escaneando_; }

    /// What a view that shows no file says, by message key: the scan is running, no folder is
    /// there, the folders hold nothing, or nothing matches. `ruta` is the first library folder.
    struct Vacio {
        std::string_view clave;
        Ruta ruta;
    };
    Vacio vacio() const;

private:
    void trabajar(const std::stop_token& parar);

    const std::vector<Ruta>& ajuste_;
    std::function<void()> despertar_;
    IndiceBiblioteca indice_;
    uint64_t revision_ = 0;
    bool escaneando_ = true;

    base::Protegido<std::vector<Ruta>> carpetas_;
    base::Canal<bool> pedidos_;
    base::Canal<IndiceBiblioteca> resultados_;
    std::jthread hilo_;
};

}  // namespace tovel::app
