#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "ui/disposicion.hpp"

namespace tovel::ui {

Respuesta etiqueta(const Rotulo& texto, const Letra& letra = {});
/// On one line, ending in "…" where it does not fit; the tooltip then has all of it.
Respuesta etiqueta_corta(const Rotulo& texto, const Letra& letra = {});
/// A label that can be clicked; in the accent colour unless `letra` has one.
Respuesta enlace(const Rotulo& texto, const Letra& letra = {});
/// A small pill: a state, a tag, a count.
Respuesta insignia(const Rotulo& texto, Color color);

enum class Aspecto {
    Normal,
    Principal,  ///< The one action that a view leads to.
    Peligro,
    Plano,  ///< No frame until the pointer is over it or it is chosen: tabs, icons, list rows.
};

struct OpcionesDeBoton {
    Aspecto aspecto = Aspecto::Normal;
    bool activo = true;
    bool elegido = false;  ///< A toggle that is on, or the current tab.
    bool pequeno = false;
    float ancho = 0;  ///< At least; or `todo`.
    float alto = 0;
    bool a_la_izquierda = false;  ///< Its text, instead of centred.
    Letra letra;
};

Respuesta boton(const Rotulo& texto, const OpcionesDeBoton& opciones = {});
/// The room that `boton` takes, for keeping it while the button is not there.
Punto tamano_de_boton(const Rotulo& texto, const OpcionesDeBoton& opciones = {});
/// A tab, a filter, or one of several choices.
Respuesta pestana(const Rotulo& texto, bool elegida);
/// A whole-width row of a list.
Respuesta renglon(const Rotulo& texto, bool elegido, const Letra& letra = {});
/// A button that stays lit while `valor` is true, and flips it.
Respuesta conmutador(const Rotulo& texto, bool& valor);
Respuesta casilla(const Rotulo& texto, bool& valor);
Respuesta radio(const Rotulo& texto, bool elegido);

struct OpcionesDeCampo {
    std::string pista;  ///< Shown while it is empty.
    float ancho = todo;
    int lineas = 1;               ///< More than one makes a text area that wraps.
    float alto = 0;               ///< Of a text area, in place of `lineas`; or `todo`.
    bool intro_confirma = false;  ///< In a text area; Shift+Enter then breaks the line.
    bool enfocar = false;         ///< Takes the keyboard in this frame.
    bool secreto = false;
    bool solo_lectura = false;
    Letra letra;
};

/// Escape leaves the field and keeps what was typed.
Respuesta campo_texto(std::string_view nombre, std::string& texto,
                      const OpcionesDeCampo& opciones = {});

struct OpcionesDeNumero {
    double minimo = -std::numeric_limits<double>::infinity();
    double maximo = std::numeric_limits<double>::infinity();
    double velocidad = 1;  ///< Of a drag, for each point.
    double paso = 0;       ///< Dragged values are multiples of it; 0 rounds to `decimales`.
    int decimales = 0;
    std::string prefijo;
    std::string sufijo;
    /// Its own text forms, in place of `decimales` and of reading a number with "." or ",".
    std::function<std::string(double)> escribir;
    std::function<std::optional<double>(std::string_view)> leer;
    float ancho = 0;         ///< Or `todo`.
    bool con_numero = true;  ///< A slider has a `numero` at its right.
};

/// Dragged sideways, or clicked and typed. A value out of range stays until the person edits it;
/// a typed one is applied as it becomes readable, and Escape puts the earlier one back.
Respuesta numero(std::string_view nombre, double& valor, const OpcionesDeNumero& opciones);
Respuesta deslizador(std::string_view nombre, double& valor, const OpcionesDeNumero& opciones);

/// Without a fraction, a segment slides across it.
Respuesta barra_de_progreso(std::optional<double> fraccion, const Rotulo& texto = {},
                            float ancho = todo);
/// A small turning wheel.
void girando();

/// A rectangle that the caller paints and that reacts to the pointer. Controls and areas added
/// later lie above it.
Respuesta area(std::string_view nombre, const Rect& rect);
/// The same, for a button that the caller paints with that label: it is the control's text, and
/// `elegido` whether it shows as chosen.
Respuesta area_rotulada(const Rotulo& rotulo, const Rect& rect, bool elegido = false);
/// Only its tooltip and `encima`: clicks go through it.
Respuesta zona(const Rect& rect);

}  // namespace tovel::ui
