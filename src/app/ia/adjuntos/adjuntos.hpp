#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/nucleo/trabajos.hpp"
#include "base/ruta.hpp"
#include "medios/cuadro.hpp"

namespace tovel::ui {
class Textura;
}

namespace tovel::app::ia {

/// What the person is writing to the agent: a note, a request or a reply.
struct Borrador {
    std::string texto;
    std::vector<std::string> adjuntos;  ///< Paths, each once.
    bool pedir_foco = false;            ///< Its text box takes the keyboard when next drawn.
    bool por_enviar = false;            ///< It goes as soon as its pasted pictures are saved.

    void anadir_rutas(std::span<const Ruta> rutas);
    /// Only blanks, and no attachment.
    bool vacio() const;
};

/// What all the places that write to the agent share: the pictures of the attachments, and the way
/// from a paste or a drop to the box that has the keyboard.
class Adjuntos {
public:
    struct Miniatura {
        bool guardando = false;
        std::optional<std::string> error;            ///< Why a pasted picture was not saved.
        std::optional<medios::Cuadro> decodificada;  ///< Until whoever draws it makes `textura`.
        std::shared_ptr<ui::Textura> textura;
    };

    explicit Adjuntos(Trabajos& trabajos) : trabajos_(trabajos) {}

    /// Whether it is of a kind that gets a thumbnail.
    static bool es_imagen(const Ruta& ruta);
    /// The first call for a picture has it decoded in the background, once and for all.
    Miniatura& miniatura(const std::string& ruta);

    /// Attaches the bytes of a copied picture, which are saved in the background. One that follows
    /// another within 0.6 s is taken for the same paste; `ahora` is in seconds.
    void pegar_imagen(Borrador& borrador, std::string bytes, double ahora);

    /// Whether to send a draft now; ask in every frame, with `pedido` when the person asked for it.
    /// It waits for its pasted pictures, and stays for as long as it has one that was not saved.
    bool hay_que_enviar(Borrador& borrador, bool pedido) const;

    /// Before anything is dropped or drawn in a frame.
    void empezar_cuadro();
    /// Whether a box that takes attachments had the keyboard in the last frame.
    bool caja_con_foco() const { return con_foco_; }
    /// Keeps dropped files for that box; false when there is none.
    bool recibir_soltados(const std::vector<Ruta>& rutas);
    /// The box of this draft has the keyboard in this frame.
    void atender(Borrador& borrador);

private:
    void decodificar_siguiente();

    Trabajos& trabajos_;
    std::map<std::string, Miniatura> miniaturas_;
    std::deque<std::string> por_decodificar_;
    Trabajo decodificando_;
    std::optional<double> ultima_imagen_;
    std::vector<Ruta> soltados_;
    bool con_foco_ = false;
    bool atendida_ = false;
};

}  // namespace tovel::app::ia
