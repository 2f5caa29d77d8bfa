#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cola/linea.hpp"

// The queue as the editor sees it.
namespace tovel::cola {

enum class EstadoNota { Pendiente, EnCurso, Hecha, Error, Pregunta };

/// In the current language.
std::string texto_de_estado(EstadoNota estado);

struct NotaCola {
    std::string id;
    std::optional<double> t;
    std::optional<double> fin;
    std::string en;
    std::string texto;
    std::vector<std::string> adjuntos;  ///< These two include those of the replies.
    std::vector<std::string> enlaces;
    std::vector<std::string> respuestas;
    std::optional<std::string> video;
    std::optional<std::string> proyecto;
    std::optional<std::string> clip;
    std::optional<std::string> pista;
    std::optional<std::string> accion;
    std::optional<std::string> carpeta;
    std::optional<std::string> captura;
    std::optional<std::string> detalle;  ///< The agent's latest word on it.
    bool solo_clip = false;
    EstadoNota estado = EstadoNota::Pendiente;

    bool operator==(const NotaCola&) const = default;
};

struct AvisoCola {
    std::string id;
    std::string texto;
    std::optional<std::string> proyecto;

    bool operator==(const AvisoCola&) const = default;
};

/// In the order in which they were first opened.
std::vector<NotaCola> plegar_notas(std::span<const Linea> lineas);

/// An open queue, which belongs to one thread. A watcher of its own looks at the file every 0.4 s.
class Cola {
public:
    /// Reads the file, creating its folder. The notices already there are never reported.
    /// `al_cambiar` runs on the watcher's thread, to ask for a call to `releer`.
    explicit Cola(Ruta ruta, std::function<void()> al_cambiar = {});

    /// Reads again if the file changed, and says whether it did. Cheap enough for every frame.
    bool releer();

    /// These append a line and read again. A failure is also kept in `error`.
    Resultado<> anadir_linea(const Linea& linea);
    Resultado<> responder(std::string id, std::string texto,
                          std::vector<std::string> adjuntos = {});
    Resultado<> borrar(std::string id);

    const Ruta& ruta() const { return ruta_; }
    /// As last read; valid until the next reading.
    const std::vector<NotaCola>& notas() const { return notas_; }
    /// The notices not taken yet; each id comes once.
    std::vector<AvisoCola> tomar_avisos() { return std::exchange(avisos_, {}); }
    /// The last failure to read or write, until a reading succeeds.
    const std::optional<std::string>& error() const { return error_; }

private:
    void leer();

    Ruta ruta_;
    std::vector<NotaCola> notas_;
    std::vector<AvisoCola> avisos_;
    std::set<std::string> vistos_;
    std::optional<std::string> error_;
    std::atomic<bool> cambiado_ = false;
    std::jthread vigilante_;  ///< Last, so that it ends first.
};

}  // namespace tovel::cola
