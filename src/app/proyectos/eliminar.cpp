/*
 * Takes a project's folder to the trash in steps: `pedir` opens the dialog and counts the files in
 * the background, `confirmar` checks again and launches the move, and `al_terminar` updates the
 * list or reports the failure. The dialog and the move are separate state, so a dialog can be open
 * while another folder is still moving; `negativa` then refuses the second move.
 */
#include "app/proyectos/eliminar.hpp"

#include "escritorio/archivos.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

// The paths are compared as given first, then resolved, so a project opened by another route to
// the same folder is found too.
bool tiene_el_abierto(const Ruta& carpeta, const Sesion& sesion) {
    return sesion.abierta() &&
           (dentro_de(sesion.ruta(), carpeta) ||
            dentro_de(plataforma::resuelta(sesion.ruta()), plataforma::resuelta(carpeta)));
}

}  // namespace

Eliminacion::Eliminacion(ListaProyectos& lista, Sesion& sesion, const escritorio::Config& config,
                         Ruta raiz_de_datos, Trabajos& trabajos, Mensajes& mensajes)
    : lista_(lista),
      sesion_(sesion),
      config_(config),
      raiz_(std::move(raiz_de_datos)),
      del_sistema_(plataforma::carpetas_del_sistema()),
      trabajos_(trabajos),
      mensajes_(mensajes) {
    // Opening or closing a project while the dialog is up can create or lift the impediment it
    // shows.
    sesion.al_cambiar_de_proyecto.conectar([this] {
        if (dialogo_) revisar_impedimento();
    });
}

// Put together at each call, so a change in the configured folders counts from the next check.
CarpetasProtegidas Eliminacion::carpetas_protegidas() const {
    return {config_.carpeta_proyectos, raiz_, config_.bibliotecas, del_sistema_};
}

std::optional<Proteccion> Eliminacion::proteccion_aparente(const Ruta& carpeta) const {
    return clasificar_carpeta(carpeta, carpetas_protegidas());
}

void Eliminacion::pedir(const Ruta& carpeta) {
    lista_.mensaje.reset();
    dialogo_ = Dialogo{carpeta};
    revisar_impedimento();
    // The callback writes through `dialogo_` without checking it, which is why the job belongs to
    // the dialog: closing one must end the other. A failed count shows as zero files and zero
    // bytes.
    dialogo_->contando = trabajos_.lanzar(
        "tovel-contar",
        [carpeta](Encargo& encargo) { return contar_archivos(carpeta, encargo.parar()); },
        [this](Resultado<Recuento> contado) { dialogo_->recuento = contado.value_or(Recuento{}); });
}

void Eliminacion::revisar_impedimento() {
    dialogo_->impedimento.reset();
    if (const auto proteccion = carpeta_protegida(dialogo_->carpeta, carpetas_protegidas())) {
        dialogo_->impedimento = texto_de(*proteccion);
    } else if (tiene_el_abierto(dialogo_->carpeta, sesion_)) {
        dialogo_->impedimento = i18n::t("proyectos-eliminar-abierto-editor");
    }
}

// Needs an open dialog. The folder's own impediment goes before the move in progress.
std::optional<std::string> Eliminacion::negativa() const {
    if (dialogo_->impedimento || !moviendo_) return dialogo_->impedimento;
    return i18n::t("proyectos-eliminar-ocupado");
}

void Eliminacion::confirmar() {
    revisar_impedimento();
    // With nothing against the move, this also clears an earlier message.
    lista_.mensaje = negativa();
    // Copied before the reset destroys the dialog that holds it.
    const Ruta carpeta = dialogo_->carpeta;
    dialogo_.reset();
    if (lista_.mensaje) return;
    moviendo_ = carpeta;
    movimiento_ = trabajos_.lanzar(
        "tovel-papelera", [carpeta](Encargo&) { return escritorio::mover_a_la_papelera(carpeta); },
        [this](const Resultado<>& movida) { al_terminar(movida); });
}

void Eliminacion::al_terminar(const Resultado<>& movida) {
    // Emptied first, so that another move can start whether this one succeeded or not. `confirmar`
    // has set it before launching the job.
    const Ruta carpeta = *std::exchange(moviendo_, std::nullopt);
    const std::string nombre = nombre_carpeta(carpeta);
    if (!movida) {
        lista_.mensaje =
            i18n::t("proyectos-eliminar-error", {{"nombre", nombre}, {"error", movida.error()}});
        return;
    }
    lista_.olvidar(carpeta);
    mensajes_.de_paso(i18n::t("proyectos-eliminar-hecho", {{"nombre", nombre}}));
}

}  // namespace tovel::app::proyectos
