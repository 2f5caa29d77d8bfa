/*
 * Builds text fields on Dear ImGui's input box and adds line wrapping, hints and a report of when
 * editing ends. `campo_texto` works out the size and passes it to `campo_en`, which paints the
 * frame, runs the input box on a wrapped copy and gathers the answer. ImGui does not edit the
 * caller's string: a callback compares what ImGui holds with what it was last shown and repeats
 * the difference on that string. What was last shown is kept in the surface's `edicion`, which
 * serves one field at a time, the one with the keyboard.
 */
#include "base/texto.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui {

using interno::anunciar;
using interno::campo_en;
using interno::Edicion;
using interno::estado;
using interno::fuente_de;
using interno::id_de;
using interno::superficie;

namespace {

// The toolkit's text area does not wrap, so it edits a copy of the text in which the spaces where
// lines break are line feeds. Both have the same length, so the caret needs no mapping.

std::string envuelto(std::string texto, const Letra& letra, float ancho) {
    // One-line fields pass 0 and get their text back as it is.
    if (ancho <= 0) return texto;
    float linea = 0;
    for (size_t inicio = 0; inicio < texto.size();) {
        // Each piece after the first starts with the space or line feed before its word, so "uno
        // dos" splits into "uno" and " dos". Searching from `inicio + 1` makes each round advance.
        const size_t fin = std::min(texto.find_first_of(" \n", inicio + 1), texto.size());
        if (texto[inicio] == '\n') linea = 0;
        const float palabra =
            medir_texto(std::string_view(texto).substr(inicio, fin - inicio), letra).x;
        // With room for 40, "uno" at 25 and " dos" at 30 make 55, so the space between them
        // becomes a line feed. `linea` is zero at the start and after a line feed, so the byte
        // replaced is always a space, and a word wider than the line is not broken.
        if (linea > 0 && linea + palabra > ancho) {
            texto[inicio] = '\n';
            linea = 0;
        }
        linea += palabra;
        inicio = fin;
    }
    return texto;
}

/// Makes in `texto` the edit that turned `antes` into `despues`.
void repetir_edicion(std::string& texto, std::string_view antes, std::string_view despues) {
    // Drops what both have in common at the front, then at the back, and replaces the middle. With
    // `texto` "uno dos", "uno\ndos" turned into "uno\ndiez" leaves "os" against "iez" at 5, which
    // gives "uno diez" with its space intact. `antes` must be as long as `texto`, or the position
    // would not match.
    const auto delante =
        static_cast<size_t>(std::ranges::mismatch(antes, despues).in1 - antes.begin());
    antes.remove_prefix(delante);
    despues.remove_prefix(delante);
    while (!antes.empty() && !despues.empty() && antes.back() == despues.back()) {
        antes.remove_suffix(1);
        despues.remove_suffix(1);
    }
    texto.replace(delante, antes.size(), despues);
}

// Lives for one call of `campo_en`. It refers to the caller's text and letter, and ImGui writes
// into `bufer`, so it must outlast the input box's call.
struct Campo {
    ImGuiID id;
    std::string& texto;
    const Letra& letra;
    float ancho_de_linea;
    std::string bufer;
    bool cambiado = false;

    /// Runs in every frame in which the field has the keyboard, after the frame's typing.
    void sincronizar(ImGuiInputTextCallbackData& datos) {
        Edicion& edicion = superficie().edicion;
        // The keyboard has just come to this field, so the current text becomes the starting point
        // for comparing.
        if (edicion.id != id) edicion = {id, texto, envuelto(texto, letra, ancho_de_linea)};
        const std::string_view tecleado(datos.Buf, static_cast<size_t>(datos.BufTextLen));
        // A change by the owner of the text wins over this frame's typing.
        if (texto == edicion.texto && tecleado != edicion.mostrado) {
            // Compared with the wrapped copy that was shown and not with `texto`, or the added
            // line feeds would pass for typing.
            repetir_edicion(texto, edicion.mostrado, tecleado);
            cambiado = true;
        }
        edicion.texto = texto;
        // An edit can move the places where lines break, so the text is wrapped afresh.
        edicion.mostrado = envuelto(texto, letra, ancho_de_linea);
        if (tecleado == edicion.mostrado) return;
        // Equal lengths let the bytes be overwritten where they are, which leaves the caret alone;
        // this is the case when only breaks moved. Lengths differ when the owner changed the text,
        // and replacing it all then puts the caret at the end.
        if (tecleado.size() == edicion.mostrado.size()) {
            std::ranges::copy(edicion.mostrado, datos.Buf);
            datos.BufDirty = true;
        } else {
            datos.DeleteChars(0, datos.BufTextLen);
            datos.InsertChars(0, edicion.mostrado.c_str());
        }
    }

    static int atender(ImGuiInputTextCallbackData* datos) {
        Campo& campo = *static_cast<Campo*>(datos->UserData);
        if (datos->EventFlag == ImGuiInputTextFlags_CallbackResize) {
            // Resizing may move the string's memory, so ImGui must be given the new pointer.
            campo.bufer.resize(static_cast<size_t>(datos->BufTextLen));
            datos->Buf = campo.bufer.data();
        } else {
            campo.sincronizar(*datos);
        }
        return 0;
    }
};

bool es_area(const OpcionesDeCampo& opciones) {
    // Any fixed or filling height makes an area, even with one line.
    return opciones.lineas > 1 || opciones.alto != 0;
}

ImGuiInputTextFlags banderas_de(const OpcionesDeCampo& opciones) {
    // The resize callback lets the buffer grow, and the constant one runs `sincronizar` each
    // frame. Since the input box then returns true for Enter and not for edits, changes are
    // reported through `Campo::cambiado`.
    ImGuiInputTextFlags banderas = ImGuiInputTextFlags_CallbackResize |
                                   ImGuiInputTextFlags_CallbackAlways |
                                   ImGuiInputTextFlags_EnterReturnsTrue;
    if (es_area(opciones)) banderas |= ImGuiInputTextFlags_Multiline;
    // Enter then confirms, and Ctrl+Enter starts a new line.
    if (opciones.intro_confirma) banderas |= ImGuiInputTextFlags_CtrlEnterForNewLine;
    if (opciones.secreto) banderas |= ImGuiInputTextFlags_Password;
    if (opciones.solo_lectura) banderas |= ImGuiInputTextFlags_ReadOnly;
    return banderas;
}

}  // namespace

Respuesta interno::campo_en(ImGuiID id, const Rect& rect, std::string& texto,
                            const OpcionesDeCampo& opciones) {
    const auto [fuente, tamano] = fuente_de(opciones.letra);
    // One-line text is centred by its padding, rounded down to whole points: a height of 26 with
    // letters of 15 gives 5.
    const Punto margen{estilo().relleno_boton.x,
                       es_area(opciones) ? 5 : std::floor((rect.alto() - tamano) / 2)};
    // The scroll bar's width is left out even while there is no bar, so its appearance does not
    // wrap the text anew.
    const float ancho_de_linea =
        es_area(opciones) ? rect.ancho() - 2 * margen.x - ImGui::GetStyle().ScrollbarSize : 0;
    pintar::relleno(rect, paleta().fondo, estilo().redondeo);
    if (texto.empty()) {
        const Letra letra = opciones.letra.en(atenuado(paleta().texto_suave, .75F));
        const std::string pista =
            es_area(opciones) ? opciones.pista
                              : texto_que_cabe(opciones.pista, letra, rect.ancho() - 2 * margen.x);
        pintar::recortado(rect, [&] {
            pintar::texto(rect.min + margen, ancla::arriba_izquierda, pista, letra, ancho_de_linea);
        });
    }

    ImGui::PushOverrideID(id);
    // Has to be taken under the same id stack as the input box, so that both names give the same
    // id.
    const ImGuiID nativo = ImGui::GetID("##campo");
    Campo campo{nativo, texto, opciones.letra, ancho_de_linea,
                envuelto(texto, opciones.letra, ancho_de_linea)};
    ImGui::PushFont(fuente, tamano);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, a_imgui(margen));
    ImGui::SetCursorScreenPos(a_imgui(rect.min));
    // Asks only while the field lacks the keyboard. ImGui grants the focus in a later frame, so a
    // few frames are requested that no input would cause.
    if (opciones.enfocar && ImGui::GetActiveID() != nativo) {
        ImGui::SetKeyboardFocusHere();
        estado->cuadros_pendientes = 3;
    }
    // The size counts the string's terminator; text that needs more comes back through the resize
    // callback.
    const bool intro = ImGui::InputTextEx(
        "##campo", nullptr, campo.bufer.data(), static_cast<int>(campo.bufer.capacity() + 1),
        a_imgui(rect.tamano()), banderas_de(opciones), Campo::atender, &campo);
    ImGui::PopStyleVar();
    ImGui::PopFont();
    ImGui::PopID();

    if (ImGui::GetActiveID() == nativo &&
        base::buscar(superficie().teclas, Tecla::Escape, &tema::EventoTecla::tecla)) {
        ImGui::ClearActiveID();
    }
    Respuesta respuesta = zona(rect);
    respuesta.id = id;
    respuesta.editable = true;
    respuesta.cambiado = campo.cambiado;
    respuesta.editando = ImGui::GetActiveID() == nativo;
    respuesta.intro = intro;
    // Kept for each field, since the next one may take the keyboard before this one is drawn.
    Punto& editaba = superficie().memoria[nativo];
    // True in just one frame: the flag was 1 from the last frame and the field has now lost the
    // keyboard.
    respuesta.confirmado =
        std::exchange(editaba.x, respuesta.editando ? 1.F : 0.F) > 0 && !respuesta.editando;
    // The id is checked because another field may already have stored its own edit here.
    if (!respuesta.editando && superficie().edicion.id == nativo) superficie().edicion = {};
    pintar::borde(rect,
                  respuesta.editando ? paleta().acento
                  : respuesta.encima ? estilo().borde_encima
                                     : paleta().borde,
                  estilo().redondeo);
    return respuesta;
}

Respuesta campo_texto(std::string_view nombre, std::string& texto,
                      const OpcionesDeCampo& opciones) {
    const float linea = fuente_de(opciones.letra).second;
    // The 10 are the margins of 5 above and below an area, so three lines of 16 take 58.
    float alto = es_area(opciones) ? static_cast<float>(opciones.lineas) * linea + 10
                                   : std::max(alto_de_control(), linea + 8);
    // A negative height fills what is left but never goes below the natural one; a positive height
    // is taken as it is.
    if (opciones.alto != 0)
        alto = opciones.alto < 0 ? std::max(disponible().alto(), alto) : opciones.alto;
    const Respuesta respuesta =
        campo_en(id_de(nombre), reservar({opciones.ancho, alto}), texto, opciones);
    if (estado->sonda) anunciar({texto, nombre}, respuesta, respuesta.editando);
    return respuesta;
}

}  // namespace tovel::ui
