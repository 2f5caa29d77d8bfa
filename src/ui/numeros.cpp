/*
 * Number fields that can be dragged or typed into, and sliders that join a rail to such a field.
 * The fields of a surface share one edit state: a drag or a click claims it with the field's
 * identifier, and while it holds typed text, that field is drawn as a text input instead. The
 * caller owns the value, which is changed in place, and a change is reported by comparing it
 * before and after. Dragged values are rounded to steps and held to the range, while typed ones
 * are held to the range alone.
 */
#include "base/numeros.hpp"

#include "base/texto.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::anunciar;
using interno::campo_en;
using interno::EdicionDeNumero;
using interno::id_de;
using interno::interactuar;
using interno::pintar_marco;
using interno::superficie;

namespace {

constexpr float ancho_de_numero = 64;
constexpr float ancho_de_riel = 110;
constexpr float radio_de_tirador = 7;

std::string texto_de(double valor, const OpcionesDeNumero& opciones) {
    return opciones.escribir ? opciones.escribir(valor) : i18n::decimal(valor, opciones.decimales);
}

std::string texto_entero(double valor, const OpcionesDeNumero& opciones) {
    return opciones.prefijo + texto_de(valor, opciones) + opciones.sufijo;
}

std::optional<double> valor_de(std::string_view texto, const OpcionesDeNumero& opciones) {
    // Without a reader of the caller's own, a comma or a point marks the decimals and a
    // typographic minus is accepted: "−2,5" reads as -2.5.
    const auto valor = opciones.leer
                           ? opciones.leer(texto)
                           : base::leer_real(base::reemplazar(
                                 base::reemplazar(base::recortar(texto), ",", "."), "−", "-"));
    // NaN has to go before the clamp, which would let it through.
    if (!valor || std::isnan(*valor)) return std::nullopt;
    const double acotado = std::clamp(*valor, opciones.minimo, opciones.maximo);
    // An infinite value becomes the end of a bounded range, and is refused where that end is
    // infinite too.
    return std::isfinite(acotado) ? std::optional(acotado) : std::nullopt;
}

double a_pasos(double valor, const OpcionesDeNumero& opciones) {
    // Steps in one unit: a step of .25 gives 4, so 1.3 becomes 5.2, then 5, then 1.25. Without a
    // step the decimals decide, and two of them give 100.
    const double por_unidad =
        opciones.paso > 0 ? 1 / opciones.paso : std::pow(10, opciones.decimales);
    // Adding 0.0 turns a negative zero into a plain one, so no "-0" is shown. The clamp comes last
    // because rounding can pass the end: with steps of 3 and a maximum of 11, 11 rounds to 12 and
    // is brought back.
    return std::clamp(std::round(valor * por_unidad) / por_unidad + 0.0, opciones.minimo,
                      opciones.maximo);
}

Respuesta teclear(ImGuiID id, const Rect& rect, double& valor, const OpcionesDeNumero& opciones) {
    EdicionDeNumero& edicion = superficie().numero;
    const double antes = valor;
    Respuesta respuesta = campo_en(id, rect, *edicion.tecleado, {.enfocar = edicion.enfocar});
    // Focus is asked for until the field reports that it is being edited.
    if (respuesta.editando) edicion.enfocar = false;
    // What the field shows holds also when its owner has put another value back, as on a reload.
    if (respuesta.cambiado || (respuesta.editando && edicion.recibido.value_or(antes) != antes)) {
        // Remembers the value that the owner held when the text was last applied. Typing 7 over 5
        // stores 5; the next frame finds 7 and stores that. If the owner then puts 5 back, it
        // differs from 7 and the text is applied again.
        edicion.recibido = antes;
        // Text that cannot be read yet, such as a lone minus sign, leaves the value alone.
        valor = valor_de(*edicion.tecleado, opciones).value_or(valor);
    }
    // Escape also ends the field, and brings back the value from before typing began.
    if (respuesta.confirmado && tomar_tecla(Tecla::Escape)) valor = edicion.inicial;
    // From here on this speaks of the value, not the text: going from "1" to "1.0" is no change.
    respuesta.cambiado = valor != antes;
    // A field still waiting for focus counts as edited; otherwise the next line would drop the
    // state before typing could start.
    respuesta.editando |= edicion.enfocar;
    if (!respuesta.editando) edicion = {};
    return respuesta;
}

Respuesta arrastrar_numero(ImGuiID id, const Rect& rect, double& valor,
                           const OpcionesDeNumero& opciones) {
    Respuesta respuesta = interactuar(id, rect);
    EdicionDeNumero& edicion = superficie().numero;
    const double antes = valor;
    if (respuesta.empieza_arrastre) edicion = {.id = id, .inicial = valor, .acumulado = valor};
    if (respuesta.arrastrando) {
        const double finura = entrada().modificadores.mayus ? .1 : 1;
        // The unrounded sum is kept apart from the value, so slow movement is not lost: with steps
        // of 1 and a speed of .1, single pixels add up until the value moves. Clamping it makes
        // the number respond at once when the pointer turns back at an end.
        edicion.acumulado =
            std::clamp(edicion.acumulado + entrada().movimiento.x * opciones.velocidad * finura,
                       opciones.minimo, opciones.maximo);
        valor = a_pasos(edicion.acumulado, opciones);
    }
    // A click that was not a drag switches to typing from the next frame. The text leaves out
    // prefix and suffix, as valor_de() has to read it back.
    if (respuesta.clic && !respuesta.termina_arrastre) {
        edicion = {
            .id = id, .inicial = valor, .tecleado = texto_de(valor, opciones), .enfocar = true};
    }
    if (respuesta.encima || respuesta.sujeto) poner_cursor(Cursor::Horizontal);
    pintar_marco(respuesta, {});
    pintar::texto(rect.centro(), ancla::centro,
                  texto_que_cabe(texto_entero(valor, opciones), {}, rect.ancho() - 4));
    respuesta.editable = true;
    respuesta.cambiado = valor != antes;
    respuesta.editando = respuesta.sujeto;
    respuesta.confirmado = respuesta.termina_arrastre;
    return respuesta;
}

Respuesta numero_en(std::string_view nombre, const Rect& rect, double& valor,
                    const OpcionesDeNumero& opciones) {
    const ImGuiID id = id_de(nombre);
    // The identifier alone is not enough, since a drag claims the state too, but without text.
    const bool tecleando = superficie().numero.id == id && superficie().numero.tecleado;
    const Respuesta respuesta = (tecleando ? teclear : arrastrar_numero)(id, rect, valor, opciones);
    anunciar({texto_entero(valor, opciones), nombre}, respuesta);
    return respuesta;
}

Respuesta riel(std::string_view nombre, const Rect& rect, double& valor,
               const OpcionesDeNumero& opciones) {
    const ImGuiID id = id_de(nombre);
    // Read before the interaction, which may let go of the rail; the release is then reported as
    // confirmed in one frame.
    const bool estaba_sujeto = ImGui::GetActiveID() == id;
    Respuesta respuesta = interactuar(id, rect);
    // Leaves room for the knob at both ends and a track 4 high: a height of 28 loses 12 above and
    // 12 below.
    const Rect recorrido = rect.ampliado(-radio_de_tirador, 2 - rect.alto() / 2);
    const double antes = valor;
    // The second press of a double click, which callers use to reset, moves nothing.
    if (respuesta.sujeto && entrada().puntero && (!superficie().doble || respuesta.arrastrando)) {
        const double fraccion =
            (entrada().puntero->x - recorrido.min.x) / std::max(recorrido.ancho(), 1.F);
        // A pointer beyond the rail gives a fraction outside 0 to 1, which a_pasos() clamps. From
        // 0 to 10 in steps of 1, a quarter of the way gives 2.5 and then 3.
        valor = a_pasos(std::lerp(opciones.minimo, opciones.maximo, fraccion), opciones);
    }
    const auto lugar_de = [&](double uno) {
        const double fraccion = (uno - opciones.minimo) / (opciones.maximo - opciones.minimo);
        // Written as a test for above zero so that an empty range, where 0 / 0 gives NaN, lands at
        // the left end.
        return recorrido.lugar(
            {fraccion > 0 ? static_cast<float>(std::min(fraccion, 1.0)) : 0, .5F});
    };
    // A range around zero fills from zero.
    const Punto tirador = lugar_de(valor);
    // From -50 to 50, a value of 20 fills from .5 to .7 of the track. A range that lies wholly
    // above zero fills from its left end, as lugar_de() holds zero there.
    const Punto cero = lugar_de(opciones.maximo > 0 ? 0 : opciones.minimo);
    pintar::relleno(recorrido, estilo().relleno_pulsado, 2);
    pintar::relleno(Rect{cero, cero}.unido({tirador, tirador}).ampliado(0, 2), paleta().acento, 2);
    pintar::circulo(tirador, radio_de_tirador,
                    respuesta.encima || respuesta.sujeto ? paleta().acento : paleta().texto_suave);
    pintar::circulo(tirador, radio_de_tirador - 1.5F,
                    estilo().oscuro ? paleta().texto : paleta().panel);

    respuesta.editable = true;
    respuesta.cambiado = valor != antes;
    respuesta.editando = respuesta.sujeto;
    respuesta.confirmado = estaba_sujeto && !respuesta.sujeto;
    anunciar({texto_entero(valor, opciones), nombre}, respuesta);
    return respuesta;
}

float ancho_para(double valor, const OpcionesDeNumero& opciones) {
    return std::max(ancho_de_numero, medir_texto(texto_entero(valor, opciones)).x + 12);
}

}  // namespace

Respuesta numero(std::string_view nombre, double& valor, const OpcionesDeNumero& opciones) {
    const float ancho = opciones.ancho != 0 ? opciones.ancho : ancho_para(valor, opciones);
    return numero_en(nombre, reservar({ancho, alto_de_control()}), valor, opciones);
}

Respuesta deslizador(std::string_view nombre, double& valor, const OpcionesDeNumero& opciones) {
    // Sized for its ends, so that the rail does not move under the pointer.
    const float cifras = opciones.con_numero ? std::max(ancho_para(opciones.minimo, opciones),
                                                        ancho_para(opciones.maximo, opciones))
                                             : 0;
    const Rect rect = reservar(
        {opciones.ancho != 0 ? opciones.ancho : ancho_de_riel + cifras, alto_de_control()});
    if (!opciones.con_numero) return riel(nombre, rect, valor, opciones);

    const float corte = rect.max.x - cifras;
    // The rail goes first, so the number beside it already shows the value it sets in this frame.
    Respuesta respuesta = riel(nombre, {rect.min, {corte - 4, rect.max.y}}, valor, opciones);
    OpcionesDeNumero al_arrastrar = opciones;
    // A drag of 300 pixels crosses the whole range: from 0 to 600, each pixel adds 2.
    al_arrastrar.velocidad = (opciones.maximo - opciones.minimo) / 300;
    // The suffix gives the number an identifier of its own, apart from the rail's.
    const Respuesta caja = numero_en(std::string(nombre) + "_valor",
                                     {{corte, rect.min.y}, rect.max}, valor, al_arrastrar);
    // Either part can raise these flags; the answer's other fields stay the rail's, except the
    // area, which is set to cover both.
    for (bool Respuesta::*hecho :
         {&Respuesta::encima, &Respuesta::cambiado, &Respuesta::editando, &Respuesta::confirmado,
          &Respuesta::intro, &Respuesta::clic_secundario}) {
        respuesta.*hecho |= caja.*hecho;
    }
    respuesta.rect = rect;
    return respuesta;
}

}  // namespace tovel::ui
