/*
 * Draws the attachment side of the boxes that write to the agent, anew in each frame.
 * campo_con_adjuntos runs the text field first, then sorts a paste into files, text or a picture,
 * and then draws a row for each attachment and a chip for each link. What must last between frames
 * lives in the caller's Borrador and in the thumbnails kept by Adjuntos. The same rows and chips
 * also show a queued note, there without remove buttons.
 */
#include "app/comun/vistas.hpp"
#include "app/ia/adjuntos/vistas.hpp"
#include "base/acortar.hpp"
#include "base/utiles.hpp"
#include "cola/enlaces.hpp"
#include "escritorio/adjuntos.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::ia {
namespace {

// The extension is compared in lower case, so "LOGO.SVG" gets the picture icon too. Whatever is
// neither picture, video nor audio falls through to the page.
const char* icono_de(const Ruta& ruta) {
    if (Adjuntos::es_imagen(ruta) || plataforma::extension_minusculas(ruta) == "svg") return "🖼";
    if (escritorio::es_video(ruta)) return "🎬";
    return escritorio::es_audio(ruta) ? "🎵" : "📄";
}

ui::Rotulo nombre_de(const Ruta& ruta) {
    // A file lying directly in the attachments folder is shown under a general label instead of
    // its file name; one in a subfolder keeps its own name.
    if (ruta.parent_path() == escritorio::carpeta_adjuntos())
        return ui::t("adjuntos-imagen-pegada");
    // A path that ends in a separator has no file name, and the whole path is shown so that the
    // label is not blank.
    return (ruta.has_filename() ? ruta.filename() : ruta).string();
}

// Fits the longer side into `lado` and never enlarges: 640x320 with 32 gives a factor of 0.05 and
// so 32x16, while 16x16 stays as it is. The 1 inside the max keeps an empty size from dividing by
// zero.
ui::Punto reducido(ui::Punto tamano, float lado) {
    return tamano * std::min(1.F, lado / std::max({tamano.x, tamano.y, 1.F}));
}

/// Its picture or its icon; whether it was clicked.
bool ver_miniatura(Adjuntos::Miniatura& miniatura, const std::string& ruta) {
    // Taking the decoded picture out leaves the slot empty, so the texture is made once for each
    // decoding and not again in every frame.
    if (const auto cuadro = std::exchange(miniatura.decodificada, {}))
        miniatura.textura = textura_de(*cuadro);
    if (miniatura.error) return ui::enlace("⚠", {.color = ui::rojo()}).ayuda(*miniatura.error).clic;
    // Without a texture, be it not decoded yet or not a picture at all, the icon stands in and can
    // be clicked just the same.
    if (!miniatura.textura) return ui::enlace(icono_de(ruta), ui::letra::suave()).ayuda(ruta).clic;

    const ui::Textura& textura = *miniatura.textura;
    const ui::Rect lugar = ui::reservar(reducido(textura.tamano(), 32));
    ui::pintar::imagen(textura, lugar, 3);
    return ui::area("miniatura", lugar)
        .ayuda_con([&] {
            ui::imagen(textura, reducido(textura.tamano(), 240));
            ui::etiqueta(ruta);
        })
        .clic;
}

/// Whether its remove button was clicked.
bool fila_adjunto(Adjuntos& adjuntos, const std::string& ruta, bool quitable) {
    Adjuntos::Miniatura& miniatura = adjuntos.miniatura(ruta);
    bool quitar = false;
    const auto contenido = [&] {
        // The click is carried out of the nested row so that the thumbnail and the name end in one
        // call that opens the file.
        bool en_miniatura = false;
        ui::fila({.ancho = 32}, [&] { en_miniatura = ver_miniatura(miniatura, ruta); });
        const ui::Respuesta nombre = ui::enlace(nombre_de(ruta)).ayuda(ruta).menu([&] {
            if (ui::opcion(ui::t("adjuntos-abrir"))) escritorio::abrir_archivo(ruta);
            if (ui::opcion(ui::t("adjuntos-mostrar-en-carpeta")))
                escritorio::mostrar_en_carpeta(ruta);
        });
        if (en_miniatura || nombre.clic) escritorio::abrir_archivo(ruta);
    };
    // Widget names such as "miniatura" repeat in each row, and the path as id keeps the rows
    // apart.
    ui::con_id(ruta, [&] {
        ui::extremos(contenido,
                     [&] { quitar = quitable && boton_de_icono("✕", ui::t("adjuntos-quitar")); });
        // The draft is held back by it, so the reason cannot be left to a tooltip.
        if (quitable && miniatura.error)
            ui::etiqueta(*miniatura.error, ui::letra::pequena().en(ui::rojo()));
    });
    return quitar;
}

void chip_enlace(const std::string& url) {
    ui::fila([&] {
        if (ui::enlace({"🔗 " + base::acortar(url, 64), url})
                .ayuda(ui::t("adjuntos-abrir-enlace", {{"url", url}}))
                .menu([&] {
                    if (ui::opcion(ui::t("adjuntos-copiar-enlace"))) ui::copiar_texto(url);
                })) {
            escritorio::abrir_url(url);
        }
    });
}

// The modifiers are compared as a whole, so Ctrl+Shift+V does not count as a paste here.
bool se_pega() {
    return std::ranges::any_of(ui::teclas(), [](const tema::EventoTecla& evento) {
        return evento.tecla == ui::Tecla::V &&
               evento.modificadores == tema::Modificadores{.ctrl = true};
    });
}

/// `antes` is the text as it was before the field took its own share of the paste.
void recibir_pegado(Adjuntos& adjuntos, Borrador& borrador, std::string antes) {
    if (const auto archivos = ui::archivos_del_portapapeles(); !archivos.empty()) {
        // File managers offer the paths as text too, which is not what the person meant.
        borrador.texto = std::move(antes);
        borrador.anadir_rutas(archivos);
        return;
    }
    // Some programs hand over a picture's bytes whatever they are asked for.
    const std::string texto = ui::texto_del_portapapeles();
    // Ordinary text ends here and stays as the field inserted it. Text that starts with the
    // replacement character is what undecodable bytes turn into, so the picture is tried next.
    if (!texto.empty() && !texto.starts_with("\uFFFD")) return;
    if (std::string imagen = ui::imagen_del_portapapeles(); !imagen.empty()) {
        borrador.texto = std::move(antes);
        adjuntos.pegar_imagen(borrador, std::move(imagen), ui::entrada().tiempo);
    }
}

}  // namespace

ui::Respuesta campo_con_adjuntos(Adjuntos& adjuntos, std::string_view nombre, Borrador& borrador,
                                 ui::OpcionesDeCampo opciones) {
    // The field inserts pasted text itself while it runs, so the copy has to be taken before it,
    // and only in a frame with a paste.
    auto antes_de_pegar = se_pega() ? std::optional(borrador.texto) : std::nullopt;
    // The request is cleared as it is read; left set, it would pull the keyboard back to this
    // field in each frame.
    if (std::exchange(borrador.pedir_foco, false)) opciones.enfocar = true;
    const ui::Respuesta campo = ui::campo_texto(nombre, borrador.texto, opciones);
    // Only the field being edited takes the paste, so two drafts on screen do not both receive it.
    if (campo.editando) {
        adjuntos.atender(borrador);
        if (antes_de_pegar) recibir_pegado(adjuntos, borrador, std::move(*antes_de_pegar));
    }
    // The predicate draws the row and also tells whether to remove it. erase_if calls it exactly
    // once for each attachment, so each row is drawn once and a removal takes effect in the same
    // pass.
    std::erase_if(borrador.adjuntos,
                  [&](const std::string& ruta) { return fila_adjunto(adjuntos, ruta, true); });
    // The links are read from the text again in each frame, so a chip disappears as soon as its
    // address is deleted from the text.
    for (const std::string& url : cola::extraer_enlaces(borrador.texto)) chip_enlace(url);
    return campo;
}

void boton_adjuntar(Borrador& borrador) {
    if (!boton_con_ayuda("adjuntos-adjuntar")) return;
    borrador.anadir_rutas(ui::elegir_archivos({.titulo = i18n::t("adjuntos-adjuntar-titulo")}));
    // The focus is asked for through the draft, whatever was chosen, and the next
    // campo_con_adjuntos with this draft takes it.
    borrador.pedir_foco = true;
}

void ayuda_de_adjuntos() {
    ui::etiqueta(ui::t("adjuntos-ayuda"), ui::letra::nota());
}

bool campo_respuesta(Adjuntos& adjuntos, Borrador& borrador) {
    bool pedido =
        campo_con_adjuntos(
            adjuntos, "respuesta", borrador,
            {.pista = i18n::t("adjuntos-responder-pista"), .lineas = 3, .intro_confirma = true})
            .intro;
    ui::fila_envuelta([&] {
        if (ui::boton(ui::t("adjuntos-responder"), {.aspecto = ui::Aspecto::Principal}))
            pedido = true;
        boton_adjuntar(borrador);
    });
    ayuda_de_adjuntos();
    // A request to send nothing puts the keyboard back in the field instead.
    if (pedido && borrador.vacio()) borrador.pedir_foco = true;
    // hay_que_enviar stands on the left so that it is called in each frame, also without a
    // request. An empty draft turns its answer into false.
    return adjuntos.hay_que_enviar(borrador, pedido) && !borrador.vacio();
}

void ver_adjuntos(Adjuntos& adjuntos, const cola::NotaCola& nota) {
    for (const std::string& ruta : nota.adjuntos) fila_adjunto(adjuntos, ruta, false);
    for (const std::string& url : nota.enlaces) chip_enlace(url);
}

bool boton_de_icono(const char* icono, const ui::Rotulo& ayuda) {
    return ui::boton({icono, ayuda.nombre},
                     {.aspecto = ui::Aspecto::Plano, .pequeno = true, .letra = {.tamano = 15}})
        .ayuda(ayuda)
        .clic;
}

ui::Color color_de_estado(cola::EstadoNota estado) {
    switch (estado) {
        case cola::EstadoNota::Pendiente: return ui::paleta().aviso;
        case cola::EstadoNota::EnCurso: return ui::azul();
        case cola::EstadoNota::Hecha: return ui::paleta().exito;
        case cola::EstadoNota::Error: return ui::paleta().peligro;
        // A question leaves the switch for the violet below, lighter on the dark theme. There is
        // no default, so a compiler can warn about a state added later.
        case cola::EstadoNota::Pregunta: break;
    }
    return ui::estilo().oscuro ? ui::rgba(179, 134, 245) : ui::rgba(118, 66, 200);
}

}  // namespace tovel::app::ia
