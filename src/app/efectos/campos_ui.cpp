/*
 * Draws one input for each field of the selected template and passes what is entered to the
 * editor's working copy. `dibujar` first brings that copy up to date, then `entrada_de` picks the
 * input by the field's type and binds it directly to the stored text. Typing waits for
 * confirmation, while a choice from the token menu or the file dialog is confirmed at once.
 */
#include "app/efectos/campos.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "catalogo/catalogo.hpp"
#include "proyecto/rutas.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

// The square is reserved and outlined even when the text is no colour, so the row does not jump
// while a colour is being typed.
void muestra_de_color(std::string_view valor) {
    const ui::Rect rect = ui::reservar({18, 18});
    if (const auto color = catalogo::color_de_texto(base::recortar(valor))) {
        // Channels run from 0 to 1, and the .5 rounds: .2 gives 51.5 before it becomes an integer.
        const auto canal = [&](size_t i) { return base::saturar<int>((*color)[i] * 255 + .5); };
        ui::pintar::relleno(rect, ui::rgba(canal(0), canal(1), canal(2), canal(3)), 3);
    }
    ui::pintar::borde(rect, ui::paleta().borde, 3);
}

// These two give whether the person chose a value.

bool menu_tokens(std::string& valor) {
    bool elegido = false;
    ui::desplegable("catalogo-token", ui::t("catalogo-token"), 78, [&] {
        for (const char* token :
             {"{acento}", "{sobre-acento}", "{texto}", "{texto-suave}", "{superficie-1}",
              "{superficie-2}", "{fondo}", "{exito}", "{aviso}", "{peligro}"}) {
            if (!ui::opcion(token, {.marcada = valor == token})) continue;
            valor = token;
            elegido = true;
        }
    });
    return elegido;
}

bool boton_de_imagen(std::string& valor, const Ruta& carpeta) {
    if (!ui::boton(ui::t("catalogo-elegir"))) return false;
    const auto ruta = ui::elegir_archivo(
        {.titulo = i18n::t("catalogo-elegir-imagen"),
         .filtros = {{i18n::t("catalogo-filtro-imagen"), {"png", "jpg", "jpeg", "webp"}}}});
    // A cancelled dialog leaves the value alone and counts as no choice. A chosen path is stored
    // relative to the project folder.
    if (ruta) valor = proyecto::ruta_relativa(*ruta, carpeta);
    return ruta.has_value();
}

}  // namespace

void EditorDeCampos::dibujar(const catalogo::CatalogoLocal& catalogo) {
    // Goes first because it may confirm the edits of the clip just left, and it sets the `clip_`
    // and `guardado_` read below.
    al_dia(catalogo);
    if (clip_.empty()) return;
    const catalogo::Plantilla* plantilla = catalogo.buscar_plantilla(guardado_.plantilla);
    if (!plantilla) {
        ui::etiqueta(ui::t("catalogo-plantilla-falta", {{"plantilla", guardado_.plantilla}}),
                     {.color = ui::paleta().aviso});
        return ui::separador();
    }
    // However many fields there are, the gallery keeps some room.
    ui::desplazable("campos", {.alto_maximo = std::max(ui::disponible().alto() * .6F, 1.F)}, [&] {
        ui::tarjeta("campos_de_" + clip_, {}, [&] {
            ui::etiqueta_corta(fmt::format("{} · {}", plantilla->nombre, clip_),
                               ui::letra::fuerte());
            for (const catalogo::Campo& campo : plantilla->campos)
                ui::con_id(campo.id,
                           [&] { ui::columna({.separacion = 3}, [&] { entrada_de(campo); }); });
        });
    });
    ui::espacio(2);
}

void EditorDeCampos::entrada_de(const catalogo::Campo& campo) {
    ui::etiqueta((campo.nombre.empty() ? campo.id : campo.nombre) + (campo.obligatorio ? " *" : ""),
                 ui::letra::nota())
        .ayuda(campo.ayuda);
    // The default goes in only where the field has no value yet. The reference points into the
    // map, so the input edits the stored text itself.
    std::string& valor = valores_.try_emplace(campo.id, campo.defecto).first->second;
    ui::Respuesta entrada;
    bool elegido = false;
    const auto texto = [&](const ui::OpcionesDeCampo& opciones) {
        entrada = ui::campo_texto("campo_" + campo.id, valor, opciones);
    };
    switch (campo.tipo) {
        case catalogo::TipoCampo::Texto: texto({}); break;
        case catalogo::TipoCampo::Parrafo: texto({.lineas = 4}); break;
        case catalogo::TipoCampo::Imagen:
            ui::extremos([&] { texto({.pista = i18n::t("catalogo-sin-imagen")}); },
                         [&] { elegido = boton_de_imagen(valor, sesion_.carpeta()); });
            break;
        case catalogo::TipoCampo::Color:
            ui::extremos(
                [&] {
                    muestra_de_color(valor);
                    texto({.pista = i18n::t("catalogo-color-ayuda")});
                },
                [&] { elegido = menu_tokens(valor); });
    }
    // The menu and the file dialog change `valor` behind the text input's back, so `elegido` has
    // to mark the edit as well. This comes before `confirmar`, which returns at once when the mark
    // is unset. Choosing the token already there is harmless: no field differs, so nothing is
    // edited.
    editado_ |= entrada.cambiado || elegido;
    if (entrada.confirmado || elegido) confirmar();
}

}  // namespace tovel::app
