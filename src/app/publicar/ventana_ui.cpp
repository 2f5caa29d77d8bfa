/*
 * Draws the publish window and its toggle button from the state kept in `estado_`, once a frame.
 * The rows write straight into the form, and later rows read it in the same frame, so their order
 * matters: file and destination, then account, then the fields of that destination. Below the form
 * come the buttons, which need to know whether an account was found, and the list of uploads. The
 * button's label sums up the running uploads even while the window is closed.
 */
#include "app/publicar/ventana_ui.hpp"

#include "app/comun/vistas.hpp"
#include "app/exportar/exportacion_ui.hpp"
#include "escritorio/archivos.hpp"
#include "publicar/textos.hpp"

namespace tovel::app {

using publicar::Cuenta;
using publicar::Servicio;

namespace {
/// The height of a video's fields, the longer form.
constexpr float alto_del_formulario = 520;
}  // namespace

void VentanaPublicar::conmutador() {
    // With no upload running the plain label is used, so finished and failed ones do not count
    // here.
    const auto [cuantas, progreso] = estado_.subidas().progreso_de_subidas();
    const std::string texto =
        cuantas == 0 ? i18n::t("publicar-boton")
                     : i18n::t("publicar-boton-subiendo",
                               {{"n", cuantas},
                                {"porcentaje", i18n::decimal(fraccion_de(progreso) * 100, 0)}});
    // A local copy: the control changes it, and `estado_` learns of it only on a click, through
    // abrir or cerrar.
    bool abierta = estado_.abierta();
    if (!ui::conmutador({texto, "publicar-boton"}, abierta).ayuda(ui::t("publicar-boton-ayuda")))
        return;
    if (abierta) {
        estado_.abrir();
    } else {
        estado_.cerrar();
    }
}

void VentanaPublicar::dibujar() {
    // Comes before the check for an open window, so that half-done uploads are announced even if
    // the window is never opened.
    estado_.subidas().buscar_a_medias();
    if (!estado_.abierta()) return;
    const ui::Rect pantalla = ui::entrada().pantalla;
    const ui::OpcionesDeVentana opciones{
        .ancho = 560,
        .posicion = pantalla.lugar(ui::ancla::arriba_derecha) + ui::Punto{-12, 88},
        .ancla = ui::ancla::arriba_derecha};
    const bool sigue = ui::ventana(ui::t("publicar-titulo"), opciones, [&] {
        // Until the state is ready there is only the spinner; the form and the list of uploads
        // need the service open.
        if (!estado_.preparada()) return ui::girando();
        cuerpo(pantalla.alto());
    });
    if (!sigue) estado_.cerrar();
}

void VentanaPublicar::cuerpo(float alto_de_pantalla) {
    // Set while the form is drawn and read by botones below, so the form has to come first. A
    // plain flag is kept because the account pointer does not outlive the list it was picked from.
    bool con_cuenta = false;
    // The form keeps one room whichever destination it is for, so that the buttons under it stay
    // under the pointer: the room of a video's fields, less on a small screen, where they scroll.
    const float alto = std::clamp(alto_de_pantalla - 330, 200.F, alto_del_formulario);
    // On a screen 700 high `alto` is 370; at 1080 the 750 left over is cut to 520, and at 400 the
    // 70 is raised to 200.
    ui::desplazable("publicar", {.alto = alto, .sitio_para_la_barra = true}, [&] {
        ui::formulario([&] {
            fila_archivo();
            // Before the accounts and the fields, so that a click on another destination already
            // decides what the rest of this frame shows.
            fila_destino();
            const std::vector<Cuenta> ofrecidas = estado_.cuentas_ofrecidas();
            // fila_cuenta compares addresses, so `cuenta` has to point into this very list, or be
            // null when there is no account to use.
            const Cuenta* cuenta = formulario().ajustar(ofrecidas);
            con_cuenta = cuenta != nullptr;
            fila_cuenta(ofrecidas, cuenta);
            ui::separador();
            // Leaves only the form's lambda; the notices and the buttons are still drawn for
            // Drive.
            if (formulario().destino == Servicio::Drive) return datos_drive();
            textos_del_video();
            clasificacion_del_video();
            // Without an account there is no permission either, so those rows are shown disabled.
            extras_del_video(cuenta && cuenta->permite_listas_y_subtitulos());
        });
        avisos();
    });
    ui::espacio(6);
    ui::fila([&] { botones(con_cuenta); });
    // A scroll area of its own, at most 160 high, so that many uploads do not make the window
    // grow.
    ui::desplazable("subidas", {.alto_maximo = 160}, [&] { estado_.subidas().dibujar(); });
}

void VentanaPublicar::fila_archivo() {
    // A reference into the form, so the choice below takes effect without a further step.
    std::optional<Ruta>& archivo = formulario().archivo;
    const auto nombre = [&] {
        if (!archivo) {
            ui::etiqueta(ui::t("publicar-sin-archivo"),
                         {.color = ui::paleta().texto_suave, .cursiva = true});
            return;
        }
        // The size may be missing; then the name stands alone.
        const auto bytes = estado_.revisar().bytes;
        ui::etiqueta(
            archivo->filename().string() + "  " + (bytes ? escritorio::texto_tamano(*bytes) : ""),
            ui::letra::mono())
            .ayuda(archivo->string());
    };
    const auto elegir = [&] {
        if (!ui::boton(ui::t("publicar-elegir"))) return;
        const auto elegido = ui::elegir_archivo(
            {.titulo = i18n::t("publicar-dialogo-archivo"),
             .filtros = {{i18n::t("publicar-filtro-video"),
                          {"mp4", "mov", "webm", "mkv", "m4v", "m4a", "wav", "flac"}}}});
        // A dialog that gives nothing back leaves the earlier file in place.
        if (elegido) archivo = elegido;
    };
    ui::propiedad(ui::t("publicar-archivo"), [&] { ui::extremos(nombre, elegir); });
    // Waiting for a render comes first, since the hint about a missing file would be of no use
    // then.
    if (estado_.esperando_render()) {
        ui::etiqueta(ui::t("publicar-esperando-render"), ui::letra::nota());
    } else if (!archivo) {
        ui::etiqueta(ui::t("publicar-renderizar-y-subir-ayuda"), ui::letra::nota());
    }
}

void VentanaPublicar::fila_destino() {
    ui::propiedad(ui::t("publicar-destino"), [&] {
        for (const Servicio servicio : {Servicio::YouTube, Servicio::Drive}) {
            if (ui::radio(publicar::nombre_de(servicio), servicio == formulario().destino))
                formulario().destino = servicio;
        }
    });
}

void VentanaPublicar::fila_cuenta(const std::vector<Cuenta>& ofrecidas, const Cuenta* elegida) {
    ui::propiedad(ui::t("publicar-cuenta"), [&] {
        // Null means that no account can be used, and the row says so, naming the service.
        if (!elegida) {
            ui::etiqueta(ui::t("publicar-sin-cuentas",
                               {{"servicio", publicar::nombre_de(formulario().destino)}}),
                         {.color = ui::paleta().aviso});
            return;
        }
        ui::desplegable("publicar_cuenta", elegida->nombre, ui::todo, [&] {
            for (const Cuenta& cuenta : ofrecidas) {
                const auto texto = fmt::format("{}  ({})", cuenta.nombre, cuenta.email);
                // The id goes along with the text to tell apart accounts that read the same.
                // Choosing the current account again does nothing, so it does not clear the
                // playlist.
                if (ui::opcion({texto, cuenta.id}, {.marcada = &cuenta == elegida}) &&
                    &cuenta != elegida) {
                    formulario().cuenta = cuenta.id;
                    // Playlists are looked up by account, so one chosen under the earlier account
                    // cannot be kept.
                    formulario().lista.reset();
                }
            }
        });
    });
    if (elegida && elegida->sin_canal())
        ui::etiqueta(ui::t("ajustes-cuentas-sin-canal"),
                     ui::letra::pequena().en(ui::paleta().aviso));
}

void VentanaPublicar::datos_drive() {
    ui::propiedad(ui::t("publicar-nombre"),
                  [&] { ui::campo_texto("publicar_nombre", formulario().nombre); });
    ui::propiedad(ui::t("publicar-carpeta"), [&] {
        ui::campo_texto("publicar_carpeta", formulario().carpeta, {.ancho = 220})
            .ayuda(ui::t("publicar-carpeta-ayuda"));
    });
}

void VentanaPublicar::avisos() {
    if (formulario().destino == Servicio::YouTube) {
        const proyecto::Proyecto& proyecto = sesion_.proyecto();
        if (publicar::es_short(proyecto.ajustes.ancho, proyecto.ajustes.alto, proyecto.duracion()))
            ui::etiqueta(ui::t("publicar-short"), ui::letra::nota());
        const auto visibilidad = publicar::texto_visibilidad(formulario().visibilidad_elegida());
        ui::etiqueta(ui::t("publicar-privado-ayuda", {{"visibilidad", visibilidad}}),
                     ui::letra::nota());
    }
    const Publicacion::Revision& revision = estado_.revisar();
    // Having been uploaded before is only a warning; the buttons are held back by `problemas`, not
    // by this.
    if (revision.ya_subida) {
        ui::etiqueta(publicar::texto_ya_subido(*revision.ya_subida),
                     ui::letra::pequena().en(ui::paleta().aviso));
    }
    for (const std::string& problema : revision.problemas)
        ui::etiqueta("⚠ " + problema, ui::letra::pequena().en(ui::paleta().peligro));
}

void VentanaPublicar::botones(bool con_cuenta) {
    const Publicacion::Revision& revision = estado_.revisar();
    // Both buttons need an account and a form without problems. Uploading also needs the file's
    // size, while rendering first needs that no export is running.
    const bool listo = con_cuenta && revision.problemas.empty();
    if (boton_con_ayuda("publicar-subir",
                        {.aspecto = ui::Aspecto::Principal, .activo = listo && revision.bytes}))
        estado_.subir();
    if (boton_con_ayuda("publicar-renderizar-y-subir",
                        {.activo = listo && !exportacion_.en_curso()})) {
        dialogo_exportar_video(sesion_, exportacion_);
        // The button works only with no export running, so one that runs now was started in the
        // dialog. If the dialog was left without starting one, nothing is set to wait for it.
        if (exportacion_.en_curso()) estado_.subir_tras_el_render();
    }
}

}  // namespace tovel::app
