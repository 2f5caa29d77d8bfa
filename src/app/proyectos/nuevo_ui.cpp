/*
 * Draws the new-project dialog straight from and into the `NuevoProyecto` held in
 * `Creacion::formulario`, so there is no separate copy to commit at the end. The fields scroll in
 * a region of their own, with the error, the hint and the buttons below it. During the frame the
 * widgets edit the form or set local flags, and `ventana_nuevo` acts on those flags once the modal
 * has been drawn. The helpers that take `creacion` dereference its form unchecked, so they rely on
 * the test at the top of `ventana_nuevo`.
 */
#include "app/proyectos/nuevo.hpp"
#include "app/proyectos/vistas.hpp"
#include "base/texto.hpp"

namespace tovel::app::proyectos {
namespace {

using Piezas = std::span<const remotas::PiezaDeFuente>;

constexpr float ancho_del_dialogo = 560;
/// The fields keep this room whatever is unfolded, so that nothing under them moves: enough for
/// the location open and the agent's heading under it; the agent's fields, open, scroll.
constexpr float alto_de_los_campos = 470;

// `datos.archivo` must hold a value, which the caller tests. Dropping the file leaves the name and
// the format as they are.
void fila_archivo_externo(NuevoProyecto& datos) {
    const auto texto = ui::t("proyectos-nuevo-con", {{"archivo", datos.archivo->filename()}});
    if (franja(texto, ui::azul(), ui::t("proyectos-nuevo-sin-archivo"))) datos.archivo.reset();
}

void fila_carpeta(Creacion& creacion) {
    NuevoProyecto& datos = *creacion.formulario;
    ui::extremos(
        [&] {
            ui::campo_texto("carpeta", datos.carpeta,
                            {.pista = creacion.carpeta_por_omision().string()});
        },
        [&] {
            if (!ui::boton(ui::t("proyectos-elegir"))) return;
            // The typed path is cleaned first, so that one pasted with quotes still tells the
            // picker where to start. An empty field starts it in the projects folder, and a picker
            // that returns nothing leaves the typed text alone.
            const Ruta escrita = ruta_escrita(datos.carpeta);
            const auto elegida = ui::elegir_carpeta(
                {.titulo = i18n::t("proyectos-carpeta-dialogo"),
                 .carpeta = escrita.empty() ? creacion.carpeta_proyectos() : escrita});
            if (elegida) datos.carpeta = elegida->string();
        });
    ui::etiqueta(ui::t("proyectos-carpeta-ayuda"), ui::letra::nota());
}

void elegir_destino_de_las_tomas(NuevoProyecto& datos, Piezas piezas) {
    const auto es_la_elegida = [&](const auto& una) { return datos.pieza && datos.pieza->es(una); };
    const auto rotulo = [](const remotas::PiezaDeFuente& una) {
        return ui::Rotulo(una.fuente.nombre + " · " + remotas::titulo_de(una.pieza));
    };
    // The form stores ids and not a pointer, so the choice is looked up again in each frame among
    // the pieces handed in for it. If it is not among them, the selector shows local recording.
    const auto elegida = std::ranges::find_if(piezas, es_la_elegida);
    const bool locales = elegida == piezas.end();
    const ui::Rotulo local = ui::t("proyectos-tomas-local");

    rotulo_de_campo("proyectos-tomas-a");
    // `elegida` is dereferenced only when it is not the end, which is what `locales` tells.
    ui::desplegable("tomas", locales ? local : rotulo(*elegida), ui::todo, [&] {
        if (ui::opcion(local, {.marcada = locales})) datos.pieza.reset();
        for (const auto& una : piezas) {
            // The id joins source and piece, so that pieces with the same id in two sources stay
            // apart: `a/1` and `b/1`.
            ui::con_id(una.fuente.id + '/' + una.pieza.id, [&] {
                if (!ui::opcion(rotulo(una), {.marcada = es_la_elegida(una)})) return;
                datos.pieza = {una.fuente.id, una.pieza.id};
                // The piece's title fills in a blank name but does not replace a typed one: "  "
                // becomes the title, while "Demo" stays.
                if (base::recortar(datos.nombre).empty()) datos.nombre = una.pieza.titulo;
            });
        }
    });
    ui::etiqueta(ui::t(piezas.empty() ? "proyectos-tomas-sin-fuentes" : "proyectos-tomas-ayuda"),
                 ui::letra::nota());
}

void campos_del_encargo(Creacion& creacion) {
    NuevoProyecto& datos = *creacion.formulario;
    ui::fila({.separacion = 14}, [&] {
        using enum TipoProyecto;
        ui::etiqueta(ui::t("proyectos-tipo"), ui::letra::suave());
        for (const auto& [tipo, clave] : {std::pair(Short, "proyectos-tipo-short"),
                                          {VideoLargo, "proyectos-tipo-largo"},
                                          {RevisionEditor, "proyectos-tipo-revision"}}) {
            if (ui::radio(ui::t(clave), datos.tipo == tipo)) datos.tipo = tipo;
        }
    });
    // The radios run first, so the label already follows a type picked in this frame. The three
    // types share `grabacion`, and changing the type keeps the path.
    rotulo_de_campo(datos.tipo == TipoProyecto::RevisionEditor ? "proyectos-video-editor"
                                                               : "proyectos-grabacion");
    ui::campo_texto("grabacion", datos.grabacion, {.pista = i18n::t("proyectos-grabacion-ayuda")});
    linea_de_aviso(
        creacion.falta_la_grabacion() ? std::optional(ui::t("proyectos-no-existe")) : std::nullopt,
        ui::letra::pequena().en(ui::rojo()));
    ui::etiqueta(ui::t("proyectos-original"), ui::letra::nota());
    rotulo_de_campo("proyectos-ficha");
    ui::campo_texto("ficha", datos.ficha, {.pista = "https://…"});
    rotulo_de_campo("proyectos-indicaciones");
    ui::campo_texto("indicaciones", datos.indicaciones,
                    {.pista = i18n::t("proyectos-indicaciones-ayuda"), .lineas = 3});
    ui::casilla(ui::t("proyectos-esperar"), datos.esperar_visto_bueno);
    ui::etiqueta(ui::t("proyectos-crear-ayuda"), ui::letra::nota());
}

/// Whether Enter was pressed in the name.
bool nombre_y_formato(NuevoProyecto& datos) {
    if (datos.archivo) fila_archivo_externo(datos);
    rotulo_de_campo("proyectos-nombre");
    // The exchange asks for the focus once and clears the request. If it stayed true, the name
    // would ask for the focus again in every frame.
    const bool intro = ui::campo_texto("nombre", datos.nombre,
                                       {.pista = i18n::t("proyectos-nombre-ejemplo"),
                                        .enfocar = std::exchange(datos.pedir_foco, false)})
                           .intro;
    rotulo_de_campo("proyectos-formato");
    rejilla_formatos(datos.formato, true);
    // Audio alone has no frame rate to choose. `fps` keeps its value meanwhile, so it is there
    // again on going back to a format with picture.
    if (datos.formato != formato::solo_audio) {
        elegir_fps(datos.fps);
    } else {
        ui::fila([] { ui::etiqueta(ui::t("proyectos-formato-audio-ayuda"), ui::letra::nota()); });
    }
    return intro;
}

void secciones(Creacion& creacion, Piezas piezas) {
    NuevoProyecto& datos = *creacion.formulario;
    ui::plegable(ui::t("proyectos-ubicacion"), false, [&] {
        ui::sangrado([&] {
            fila_carpeta(creacion);
            elegir_destino_de_las_tomas(datos, piezas);
        });
    });
    // `con_ia` may remain true in the form while the AI mode is off. That is why `con_encargo`
    // tests both.
    if (!creacion.ofrece_ia()) return;
    ui::plegable(ui::t("proyectos-con-ia"), datos.con_ia, [&] {
        ui::sangrado([&] {
            ui::casilla(ui::t("proyectos-con-ia-activar"), datos.con_ia);
            // The fields are drawn even when disabled, and unticking the box erases nothing typed
            // in them.
            ui::habilitado(datos.con_ia, [&] { campos_del_encargo(creacion); });
        });
    });
}

}  // namespace

void ventana_nuevo(Creacion& creacion, Piezas piezas) {
    if (!creacion.formulario) return;
    bool crear = false;
    bool cancelar = false;
    const bool sigue = ui::modal(ui::t("proyectos-nuevo-titulo"), ancho_del_dialogo, [&] {
        // Whatever is unfolded, the error and the buttons stay where they are, and in view.
        const float alto =
            std::clamp(ui::entrada().pantalla.alto() - 230, 200.F, alto_de_los_campos);
        // `alto` is the screen height less 230, held between 200 and 470: a height of 600 gives
        // 370, 1000 gives 470 and 400 gives 200.
        ui::desplazable("campos", {.alto = alto, .sitio_para_la_barra = true}, [&] {
            crear = nombre_y_formato(*creacion.formulario);
            ui::separador();
            secciones(creacion, piezas);
        });
        ui::separador();
        const auto& error = creacion.formulario->error;
        linea_de_aviso(error ? std::optional<ui::Rotulo>({*error, "error"}) : std::nullopt,
                       {.color = ui::rojo()});
        // A project made with a file, or for the agent, does not start empty.
        const bool vacio = !creacion.formulario->archivo && !creacion.con_encargo();
        linea_de_aviso(vacio ? std::optional(ui::t("proyectos-nuevo-ayuda")) : std::nullopt,
                       ui::letra::nota());
        ui::espacio(4);
        ui::a_la_derecha([&] {
            cancelar = ui::boton(ui::t("proyectos-cancelar")).clic;
            const char* clave =
                creacion.con_encargo() ? "proyectos-crear" : "proyectos-crear-simple";
            // `|=` keeps an Enter already noticed in the name field; a plain assignment would lose
            // it whenever the button was not clicked.
            crear |=
                ui::boton(ui::t(clave), {.aspecto = ui::Aspecto::Principal, .ancho = 110}).clic;
        });
    });
    // The form is reset only here, after the modal's body, because that body holds references into
    // it. Cancelling or closing wins over creating if both come in the same frame.
    if (cancelar || !sigue) {
        creacion.formulario.reset();
    } else if (crear) {
        creacion.crear(piezas);
    }
}

}  // namespace tovel::app::proyectos
