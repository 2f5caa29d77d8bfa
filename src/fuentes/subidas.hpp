#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "base/tiempo.hpp"
#include "fuentes/entrega.hpp"

namespace tovel::fuentes {

enum class EstadoSubida { Pendiente, Subiendo, Hecha, Fallida };
JSON_DECLARAR(EstadoSubida);

/// A take on its way to a piece. Times are milliseconds since 1970.
struct Subida {
    std::string id;
    std::string fuente;
    std::string pieza;
    std::string titulo;
    Ruta archivo;
    std::string url;
    EstadoSubida estado = EstadoSubida::Pendiente;
    uint32_t intentos = 0;  ///< Those that failed.
    std::optional<std::string> error;
    uint64_t proximo = 0;  ///< Not to be tried before this.
    uint64_t creada = 0;
    std::optional<uint64_t> terminada;

    bool operator==(const Subida&) const = default;
};
JSON_DECLARAR(Subida);

/// The queue of takes to upload, kept in the data root, and the thread that sends them one at a
/// time, oldest first. What may pass is retried without end, ever less often. The editor has one;
/// any thread may use it. Destroying it cuts off the upload under way, which the next start
/// repeats.
class SubidasFuentes {
public:
    SubidasFuentes(const Ruta& raiz_de_datos, plataforma::Almacen almacen,
                   ConvertidorAudio convertidor, std::function<uint64_t()> ahora = base::ahora_ms);

    /// Gives the new entry's id.
    std::string encolar(std::string fuente, std::string pieza, std::string titulo,
                        const Ruta& archivo, std::string url);
    std::vector<Subida> listar() const;
    /// Makes an unfinished entry due at once, with its failures forgotten.
    void reintentar(std::string_view id);
    /// Unless it is being sent. The take stays where it is.
    void quitar(std::string_view id);
    /// The source was removed. Its unfinished entries fail, so that none goes out by itself with
    /// the token of a later source that gets the same id.
    void abandonar_fuente(std::string_view fuente);

    /// The file could not be read at the start, and where its copy is.
    const std::optional<std::string>& aviso() const { return aviso_; }

    /// Tell it of each list that is fetched: see `Entrega::anotar_lista`.
    void anotar_lista(const Fuente& fuente, const std::vector<Pieza>& piezas) {
        entrega_.anotar_lista(fuente, piezas);
    }

private:
    void trabajar(std::stop_token parar);
    Subida* siguiente();
    void guardar();

    const Ruta ruta_;
    const std::function<uint64_t()> ahora_;
    Entrega entrega_;

    mutable std::mutex mutex_;
    std::condition_variable_any hay_trabajo_;
    std::optional<std::string> aviso_;
    std::vector<Subida> subidas_;
    bool guardada_ = false;

    std::jthread hilo_;
};

}  // namespace tovel::fuentes
