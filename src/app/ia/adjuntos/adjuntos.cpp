/*
 * Gathers the attachments of drafts and prepares their pictures in background jobs. `miniaturas_`,
 * keyed by path, ties it together: jobs leave their picture or error there, and `hay_que_enviar`
 * reads it to hold a draft back. Dropped files need an order in each frame: `empezar_cuadro`, then
 * `recibir_soltados`, then `atender` from the box with the keyboard.
 */
#include "app/ia/adjuntos/adjuntos.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "escritorio/adjuntos.hpp"
#include "i18n/i18n.hpp"
#include "medios/imagen.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::ia {
namespace {

constexpr double segundos_entre_pegados = .6;

Resultado<medios::Cuadro> guardar_pegada(const Ruta& destino, std::string_view bytes) {
    const auto imagen = medios::decodificar_imagen(bytes);
    // Bytes that do not decode are refused before anything is written.
    if (!imagen)
        return fallo(i18n::t("adjuntos-error-guardar", {{"error", imagen.error().texto()}}));
    return escritorio::guardar_imagen_pegada(destino, imagen->rgba(),
                                             {imagen->ancho, imagen->alto});
}

}  // namespace

void Borrador::anadir_rutas(std::span<const Ruta> rutas) {
    for (const Ruta& ruta : rutas) {
        if (!ruta.empty() && !base::contiene(adjuntos, ruta.string())) adjuntos.push_back(ruta);
    }
}

bool Borrador::vacio() const {
    return base::recortar(texto).empty() && adjuntos.empty();
}

bool Adjuntos::es_imagen(const Ruta& ruta) {
    constexpr std::array<std::string_view, 5> extensiones{"png", "jpg", "jpeg", "gif", "webp"};
    return base::contiene(extensiones, plataforma::extension_minusculas(ruta));
}

// The reference stays valid as others are added, since a map does not move its entries. A path
// that is not a picture gets an empty entry.
Adjuntos::Miniatura& Adjuntos::miniatura(const std::string& ruta) {
    const auto [entrada, nueva] = miniaturas_.try_emplace(ruta);
    if (nueva && es_imagen(ruta)) {
        por_decodificar_.push_back(ruta);
        if (!decodificando_.activo()) decodificar_siguiente();
    }
    return entrada->second;
}

void Adjuntos::decodificar_siguiente() {
    if (por_decodificar_.empty()) return;
    const std::string ruta = std::move(por_decodificar_.front());
    por_decodificar_.pop_front();
    decodificando_ = trabajos_.lanzar(
        "tovel-miniaturas-adjuntos",
        [ruta](Encargo&) { return escritorio::vista_previa_de_adjunto(ruta); },
        [this, ruta](Resultado<medios::Cuadro> vista) {
            // A failure leaves the entry empty and is not tried again, but the queue goes on, one
            // picture at a time.
            if (vista) miniaturas_[ruta].decodificada = std::move(*vista);
            decodificar_siguiente();
        });
}

void Adjuntos::pegar_imagen(Borrador& borrador, std::string bytes, double ahora) {
    // A refused paste also resets the time: of pastes at 0, 0.5 and 1.0 s only the first is taken.
    const auto anterior = std::exchange(ultima_imagen_, ahora);
    if (anterior && ahora - *anterior <= segundos_entre_pegados) return;

    const Ruta destino = escritorio::ruta_de_adjunto_nuevo();
    // With the entry made first, `miniatura()` does not queue a file that is still being written.
    miniaturas_[destino].guardando = true;
    borrador.adjuntos.push_back(destino);
    trabajos_
        .lanzar(
            "tovel-imagen-pegada",
            [destino, bytes = std::move(bytes)](Encargo&) {
                return guardar_pegada(destino, bytes);
            },
            [this, destino](Resultado<medios::Cuadro> vista) {
                miniaturas_[destino] = vista ? Miniatura{.decodificada = std::move(*vista)}
                                             : Miniatura{.error = vista.error()};
            })
        .soltar();
}

bool Adjuntos::hay_que_enviar(Borrador& borrador, bool pedido) const {
    // A request made while a picture is being saved is kept in `por_enviar`, so a later frame
    // sends without a new one. A failed picture drops the request.
    if (!std::exchange(borrador.por_enviar, false) && !pedido) return false;
    bool guardando = false;
    for (const std::string& ruta : borrador.adjuntos) {
        const Miniatura* miniatura = base::buscar(miniaturas_, ruta);
        if (miniatura && miniatura->error) {
            borrador.pedir_foco = true;
            return false;
        }
        guardando = guardando || (miniatura && miniatura->guardando);
    }
    borrador.por_enviar = guardando;
    return !guardando;
}

void Adjuntos::empezar_cuadro() {
    // One frame without `atender` is enough to lose the focus, and files no box took are dropped.
    con_foco_ = std::exchange(atendida_, false);
    soltados_.clear();
}

bool Adjuntos::recibir_soltados(const std::vector<Ruta>& rutas) {
    if (con_foco_) soltados_ = rutas;
    return con_foco_;
}

void Adjuntos::atender(Borrador& borrador) {
    atendida_ = true;
    borrador.anadir_rutas(std::exchange(soltados_, {}));
}

}  // namespace tovel::app::ia
