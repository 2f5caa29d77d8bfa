/*
 * Takes the publish form to an upload, either at once or when a running export ends. `pedido`
 * builds the request for checking, for uploading and for setting aside, so what `revisar` examines
 * is built just like what is sent. The registry must be open before accounts are listed, the form
 * is checked or playlists are loaded. Only one form at a time can wait for a render, in
 * `aparcado_`.
 */
#include "app/publicar/publicacion.hpp"

#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "publicar/textos.hpp"

namespace tovel::app {

Publicacion::Publicacion(ServicioPublicar& servicio, Exportacion& exportacion, const Sesion& sesion,
                         Trabajos& trabajos, Mensajes& mensajes)
    : servicio_(servicio),
      exportacion_(exportacion),
      sesion_(sesion),
      trabajos_(trabajos),
      mensajes_(mensajes),
      subidas_(servicio, trabajos, mensajes) {
    // The handler hears of exports that nobody is waiting for too, and ignores them. It captures
    // `this`, which fits a class that cannot be copied.
    exportacion.al_terminar.conectar([this](const auto& video) { al_terminar_el_render(video); });
}

void Publicacion::abrir() {
    abierta_ = true;
    auto& archivo = formulario().archivo;
    // A file that still exists is kept. One deleted since then gives way to the last render, if
    // that is still on the disk; otherwise the old path stays.
    if (archivo && plataforma::es_archivo(*archivo)) return;
    const auto& ultimo = exportacion_.ultimo_video();
    if (ultimo && plataforma::existe(*ultimo)) archivo = ultimo;
}

FormularioPublicar& Publicacion::formulario() {
    // The title is taken once, when the form is created, so opening another project does not
    // change it.
    if (!formulario_)
        formulario_ = FormularioPublicar{.titulo = proyecto::nombre_desde_archivo(sesion_.ruta())};
    return *formulario_;
}

std::optional<proyecto::Capitulos> Publicacion::capitulos() const {
    if (!hay_marcadores_con_nombre(sesion_.proyecto())) return std::nullopt;
    return capitulos_de(sesion_.proyecto());
}

std::vector<publicar::Cuenta> Publicacion::cuentas_ofrecidas() {
    auto cuentas = servicio_.subidas()->cuentas().listar();
    std::erase_if(cuentas, [destino = formulario().destino](const publicar::Cuenta& cuenta) {
        return cuenta.servicio != destino;
    });
    return cuentas;
}

publicar::NuevaSubida Publicacion::pedido() {
    const FormularioPublicar& actual = formulario();
    const auto lista = capitulos();
    // With no file chosen the path is empty, and without named markers the chapter text is.
    return {actual.cuenta, actual.archivo.value_or(""), sesion_.ruta(),
            actual.datos_para_publicar(lista ? lista->texto : "")};
}

const Publicacion::Revision& Publicacion::revisar() {
    const publicar::NuevaSubida nueva = pedido();
    // The account, the file and the whole destination make up the key, so a change in a title or a
    // tag is a different question.
    return revision_.de({nueva.cuenta, nueva.archivo, nueva.destino}, [&] {
        Revision revision{.problemas = problemas_de(nueva.destino)};
        const auto datos = plataforma::metadatos(nueva.archivo);
        // For a folder or a missing path, the size and the earlier upload stay unset, while the
        // problems are still reported.
        if (datos && datos->tipo == plataforma::TipoDeEntrada::Archivo) {
            revision.bytes = datos->sello.bytes;
            revision.ya_subida = servicio_.subidas()->ya_subida(nueva.cuenta, nueva.archivo);
        }
        return revision;
    });
}

void Publicacion::subir() {
    subidas_.empezar(pedido());
}

void Publicacion::subir_tras_el_render() {
    // The request is built now, while its project is open, and before the reset: afterwards
    // `formulario()` would create a new form.
    aparcado_ = {formulario(), pedido()};
    formulario_.reset();
}

void Publicacion::al_terminar_el_render(const std::optional<Ruta>& video) {
    if (!aparcado_) return;
    // Emptied before going on, so that `esperando_render` is already false and the next export
    // does not upload this again.
    Aparcado aparcado = *std::exchange(aparcado_, std::nullopt);
    // The form set aside replaces any created in the meantime, and the window opens even if the
    // render gave no video.
    formulario_ = std::move(aparcado.formulario);
    abierta_ = true;
    if (!video) return;
    // Both need the path: the form to show it, and the request because it was built before the
    // video existed.
    formulario_->archivo = aparcado.pedido.archivo = *video;
    subidas_.empezar(std::move(aparcado.pedido));
}

void Publicacion::cargar_listas(const std::string& cuenta) {
    cuenta_de_listas_ = cuenta;
    carga_de_listas_ = trabajos_.lanzar(
        "listas",
        [cuenta, registro = servicio_.subidas()](Encargo& encargo) {
            return registro->listas_reproduccion(cuenta, encargo.parar());
        },
        [this, cuenta](auto desenlace) {
            // On failure the lists already held for the account are left as they were.
            auto listas = como_intento(std::move(desenlace));
            if (!listas) return mensajes_.error(publicar::texto_error(listas.error()));
            listas_[cuenta] = std::move(*listas);
        });
}

bool Publicacion::cargando_listas(std::string_view cuenta) const {
    // Both tests are needed, since `cuenta_de_listas_` keeps its value after the job ends.
    return carga_de_listas_.activo() && cuenta == cuenta_de_listas_;
}

}  // namespace tovel::app
