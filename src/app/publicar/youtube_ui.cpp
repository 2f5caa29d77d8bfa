/*
 * Draws the form fields that only a video has: its texts, category, visibility, thumbnail,
 * playlist, subtitles and language. Each control edits the form in place, and checking the values
 * is left to the review that the window shows below. Rows that need more permission than the
 * account gave stay visible but disabled, with the reason as help. Playlists come from `estado_`,
 * which loads them when asked to by a button here.
 */
#include "app/publicar/ventana_ui.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "publicar/metadatos.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

using Visibilidad = publicar::Visibilidad::Tipo;

// `id` is what the form stores, and `clave` the translation key of the name that is shown.
struct Categoria {
    std::string_view id;
    std::string_view clave;
};

// The menu shows them in this order. An entry can be moved freely, since the form keeps the id and
// not the position.
constexpr Categoria categorias[] = {
    {"22", "publicar-categoria-gente"},      {"27", "publicar-categoria-educacion"},
    {"28", "publicar-categoria-ciencia"},    {"24", "publicar-categoria-entretenimiento"},
    {"20", "publicar-categoria-juegos"},     {"10", "publicar-categoria-musica"},
    {"26", "publicar-categoria-tutoriales"}, {"25", "publicar-categoria-noticias"}};

// The order of the radio buttons. The last one also brings up the date field.
constexpr std::pair<Visibilidad, std::string_view> visibilidades[] = {
    {Visibilidad::Privado, "publicar-visibilidad-privado"},
    {Visibilidad::NoListado, "publicar-visibilidad-no-listado"},
    {Visibilidad::Publico, "publicar-visibilidad-publico"},
    {Visibilidad::Programado, "publicar-programar"}};

void elegir_categoria(std::string& id) {
    // An id that is not in the table gives null: the menu then shows the id itself with nothing
    // marked, and the value stays until another is chosen.
    const Categoria* actual = base::buscar(categorias, id, &Categoria::id);
    ui::desplegable("publicar_categoria", actual ? i18n::t(actual->clave) : id, 220, [&] {
        for (const Categoria& categoria : categorias) {
            if (ui::opcion(ui::t(categoria.clave), {.marcada = &categoria == actual}))
                id = categoria.id;
        }
    });
}

void archivo_opcional(std::optional<Ruta>& archivo, const ui::Dialogo& dialogo) {
    if (ui::boton(ui::t("publicar-elegir"))) {
        // A dialog closed without a choice keeps the earlier file.
        if (auto elegido = ui::elegir_archivo(dialogo)) archivo = std::move(elegido);
    }
    // Checked again after the dialog, so a file just chosen gets its remove button in this same
    // frame. The name below needs a check of its own, because this button may have emptied the
    // optional.
    if (archivo && ui::boton({"✕", "quitar_archivo"})) archivo.reset();
    if (archivo) ui::etiqueta_corta(archivo->filename().string(), ui::letra::mono());
}

/// A row for what needs the wider permission; without it, it says how to get it.
void propiedad_con_permiso(std::string_view clave, bool con_permiso, ui::Cuerpo controles) {
    // The rectangle of the whole row is kept so that the help can be laid over it, outside the
    // disabled part.
    const ui::Rect fila = ui::columna(
        [&] { ui::habilitado(con_permiso, [&] { ui::propiedad(ui::t(clave), controles); }); });
    if (!con_permiso) ui::zona(fila).ayuda(ui::t("publicar-sin-permiso-listas"));
}

}  // namespace

void VentanaPublicar::textos_del_video() {
    FormularioPublicar& datos = formulario();
    ui::propiedad(ui::t("publicar-titulo-video"), [&] {
        // Cut whenever the text changes. The limit counts characters and resize counts bytes, so
        // the size of the shortened text is used: with a limit of 3, "año2" would keep the 4 bytes
        // of "año" and no letter would be split.
        if (ui::campo_texto("publicar_titulo", datos.titulo))
            datos.titulo.resize(
                base::primeros_caracteres(datos.titulo, publicar::maximo_de_titulo).size());
    });
    ui::propiedad(ui::t("publicar-descripcion"), [&] {
        ui::campo_texto("publicar_descripcion", datos.descripcion, {.lineas = 4});
    });
    // The box appears only when there are chapters to add; without them the form's choice is left
    // as it was.
    if (const auto lista = estado_.capitulos()) {
        ui::propiedad("", [&] {
            ui::casilla(ui::t("publicar-capitulos", {{"n", lista->capitulos.size()}}),
                        datos.capitulos)
                .ayuda(ui::t("publicar-capitulos-ayuda"));
        });
    }
    ui::propiedad(ui::t("publicar-etiquetas"), [&] {
        ui::campo_texto("publicar_etiquetas", datos.etiquetas,
                        {.pista = i18n::t("publicar-etiquetas-pista")});
    });
}

void VentanaPublicar::clasificacion_del_video() {
    FormularioPublicar& datos = formulario();
    ui::propiedad(ui::t("publicar-categoria"), [&] { elegir_categoria(datos.categoria); });
    ui::propiedad(ui::t("publicar-visibilidad"), [&] {
        ui::fila_envuelta([&] {
            for (const auto& [visibilidad, clave] : visibilidades) {
                if (ui::radio(ui::t(clave), visibilidad == datos.visibilidad))
                    datos.visibilidad = visibilidad;
            }
        });
    });
    // Hiding the field does not empty `fecha`, so a typed date is still there when the person
    // comes back to scheduling.
    if (datos.visibilidad == Visibilidad::Programado) {
        ui::propiedad(ui::t("publicar-fecha"), [&] {
            ui::campo_texto("publicar_fecha", datos.fecha,
                            {.pista = "2026-12-01T15:00:00Z", .ancho = 220})
                .ayuda(ui::t("publicar-fecha-ayuda"));
        });
    }
    ui::propiedad("", [&] {
        ui::casilla(ui::t("publicar-para-ninos"), datos.para_ninos)
            .ayuda(ui::t("publicar-para-ninos-ayuda"));
    });
}

void VentanaPublicar::extras_del_video(bool con_permiso) {
    FormularioPublicar& datos = formulario();
    ui::propiedad(ui::t("publicar-miniatura"), [&] {
        archivo_opcional(datos.miniatura,
                         {i18n::t("publicar-dialogo-miniatura"),
                          {{i18n::t("publicar-filtro-imagen"), {"png", "jpg", "jpeg"}}}});
    });
    // Only the playlist and the subtitles depend on the permission; thumbnail and language are
    // open to any account.
    propiedad_con_permiso("publicar-lista", con_permiso, [&] { fila_lista(); });
    propiedad_con_permiso("publicar-subtitulos", con_permiso, [&] {
        archivo_opcional(datos.subtitulos,
                         {i18n::t("publicar-dialogo-subtitulos"),
                          {{i18n::t("publicar-filtro-subtitulos"), {"srt", "vtt"}}}});
    });
    ui::propiedad(ui::t("publicar-idioma"), [&] {
        ui::campo_texto("publicar_idioma", datos.idioma, {.ancho = 60})
            .ayuda(ui::t("publicar-idioma-ayuda"));
    });
}

void VentanaPublicar::fila_lista() {
    FormularioPublicar& datos = formulario();
    const auto& listas = estado_.listas(datos.cuenta);
    // Points into `listas` and is worked out once, so a choice made in the menu moves the mark in
    // the next frame.
    const auto* actual = base::buscar(listas, datos.lista, &publicar::ListaReproduccion::id);
    // Three cases: the title of a known playlist, the bare id of one that is chosen but not in the
    // loaded lists, or the text for none.
    const std::string texto =
        actual ? actual->titulo : datos.lista.value_or(i18n::t("publicar-ninguna"));
    ui::desplegable("publicar_lista", texto, 220, [&] {
        if (ui::opcion(ui::t("publicar-ninguna"), {.marcada = !datos.lista})) datos.lista.reset();
        for (const auto& lista : listas) {
            // The id keeps two playlists with the same title apart.
            if (ui::opcion({lista.titulo, lista.id}, {.marcada = &lista == actual}))
                datos.lista = lista.id;
        }
    });
    // The spinner takes the button's place, so loading cannot be asked for twice at once. Without
    // an account neither is shown unless a load is under way.
    if (estado_.cargando_listas(datos.cuenta)) {
        ui::girando();
    } else if (!datos.cuenta.empty() &&
               ui::boton({"⟳", "cargar_listas"}).ayuda(ui::t("publicar-cargar-listas"))) {
        estado_.cargar_listas(datos.cuenta);
    }
}

}  // namespace tovel::app
