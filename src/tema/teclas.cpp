/*
 * Turns key names and texts such as "Ctrl+Shift+Z" into `Tecla` values, and those values back into
 * text for people. A table lists the keys with names of their own, while digits, letters and
 * function keys are computed from their position in the enum. Both sources feed one map, through
 * which written names and typed characters are looked up. The way back reads the table itself and
 * may take a translation, so a shown name need not be one that the parser accepts.
 */
#include "tema/teclas.hpp"

#include <map>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::tema {
namespace {

struct TeclaConNombre {
    Tecla tecla;
    std::string_view nombres;  ///< Separated by spaces. The first is shown, unless translated.
    // Identifier of the translated name; when it is empty, the first of `nombres` is shown as it
    // stands.
    std::string_view mensaje = {};
};

using enum Tecla;

// Every key that comes before `N0` in the enum needs a row here, because `nombre_tecla` takes a
// key without one for a function key, a letter or a digit.
constexpr TeclaConNombre con_nombre[] = {
    {Abajo, "↓ ArrowDown Down ⏷"},
    {Izquierda, "← ArrowLeft Left ⏴"},
    {Derecha, "→ ArrowRight Right ⏵"},
    {Arriba, "↑ ArrowUp Up ⏶"},
    {Escape, "Escape Esc", "linea-tecla-esc"},
    {Tab, "Tab"},
    {Retroceso, "Backspace", "linea-tecla-retroceso"},
    {Intro, "Enter Return NumpadEnter", "linea-tecla-intro"},
    {Espacio, "Space", "linea-tecla-espacio"},
    {Insertar, "Insert"},
    {Suprimir, "Delete", "linea-tecla-supr"},
    {Inicio, "Home", "linea-tecla-inicio"},
    {Fin, "End", "linea-tecla-fin"},
    {RePag, "PageUp"},
    {AvPag, "PageDown"},
    {Copiar, "Copy"},
    {Cortar, "Cut"},
    {Pegar, "Paste"},
    {DosPuntos, ": Colon"},
    {Coma, ", Comma NumpadComma"},
    {BarraInversa, "\\ Backslash"},
    {Barra, "/ Slash NumpadDivide"},
    {BarraVertical, "| Pipe"},
    {Interrogacion, "? Questionmark"},
    {Exclamacion, "! Exclamationmark"},
    {AbreCorchete, "[ OpenBracket BracketLeft"},
    {CierraCorchete, "] CloseBracket BracketRight"},
    {AbreLlave, "{ OpenCurlyBracket"},
    {CierraLlave, "} CloseCurlyBracket"},
    {AcentoGrave, "` Backtick Backquote Grave"},
    {Menos, "− - Minus NumpadSubtract"},
    {Punto, ". Period NumpadDecimal"},
    {Mas, "+ Plus NumpadAdd"},
    {Igual, "= Equals Equal NumpadEqual"},
    {PuntoYComa, "; Semicolon"},
    {Comilla, "Quote '"},
    {NavegarAtras, "BrowserBack"},
    {NavegarAdelante, "BrowserForward"},
    {MayusIzquierda, "ShiftLeft"},
    {MayusDerecha, "ShiftRight"},
    {CtrlIzquierda, "ControlLeft"},
    {CtrlDerecha, "ControlRight"},
    {AltIzquierda, "AltLeft"},
    {AltDerecha, "AltRight"},
    {SuperIzquierda, "SuperLeft MetaLeft OSLeft"},
    {SuperDerecha, "SuperRight MetaRight OSRight"},
    {BarraInternacional, "IntlBackslash"},
    {BloqMayus, "CapsLock"},
    {BloqNum, "NumLock"},
    {BloqDespl, "ScrollLock"},
    {ImprPant, "PrintScreen"},
    {Pausa, "Pause"},
    {Menu, "ContextMenu Menu Apps"},
};

// Relies on the enum keeping each range unbroken: `A` plus 2 is `C`. Nothing checks the limits, so
// callers must stay inside the range.
Tecla sumar(Tecla primera, int pasos) {
    return static_cast<Tecla>(std::to_underlying(primera) + pasos);
}

int distancia(Tecla primera, Tecla tecla) {
    return std::to_underlying(tecla) - std::to_underlying(primera);
}

std::string nombre_tecla(Tecla tecla) {
    if (const auto* fila = base::buscar(con_nombre, tecla, &TeclaConNombre::tecla)) {
        if (!fila->mensaje.empty()) return i18n::t(fila->mensaje);
        // A single name has no space, so `find` gives `npos` and `substr` takes the whole text, as
        // for "Tab".
        return std::string(fila->nombres.substr(0, fila->nombres.find(' ')));
    }
    // The ranges are tested from the last one in the enum down. `F5` is also greater than `A`, so
    // testing letters first would misname it; here its distance of 4 gives "F5".
    if (tecla >= F1) return fmt::format("F{}", 1 + distancia(F1, tecla));
    if (tecla >= A) return {static_cast<char>('A' + distancia(A, tecla))};
    return fmt::format("{}", distancia(N0, tecla));
}

// `emplace` keeps the first key stored under a name, so a repeated name does not replace it.
// `std::less<>` allows a search by `string_view` without building a string.
std::map<std::string, Tecla, std::less<>> teclas_por_nombre() {
    std::map<std::string, Tecla, std::less<>> teclas;
    for (const TeclaConNombre& fila : con_nombre) {
        for (const auto nombre : base::partir(fila.nombres, ' '))
            teclas.emplace(nombre, fila.tecla);
    }
    for (int i = 0; i <= distancia(N0, N9); ++i) {
        // The digit 7 is stored as "7", "Digit7" and "Numpad7", all for the same key.
        for (const char* prefijo : {"", "Digit", "Numpad"}) {
            teclas.emplace(fmt::format("{}{}", prefijo, i), sumar(N0, i));
        }
    }
    for (int i = 0; i <= distancia(A, Z); ++i) {
        const std::string letra = nombre_tecla(sumar(A, i));
        // Each letter gets three names, such as "A", "a" and "KeyA".
        for (const auto& nombre : {letra, base::minusculas_ascii(letra), "Key" + letra}) {
            teclas.emplace(nombre, sumar(A, i));
        }
    }
    for (int i = 0; i <= distancia(F1, F35); ++i) {
        teclas.emplace(nombre_tecla(sumar(F1, i)), sumar(F1, i));
    }
    return teclas;
}

}  // namespace

std::optional<Tecla> tecla_de_nombre(std::string_view nombre) {
    // Built on the first call and shared by all later ones; the language makes that initialisation
    // happen once even with several threads.
    static const auto teclas = teclas_por_nombre();
    const Tecla* tecla = base::buscar(teclas, nombre);
    return tecla ? std::optional(*tecla) : std::nullopt;
}

std::optional<Tecla> tecla_de_caracter(char32_t caracter) {
    // The space separates names in the table, so it cannot be a name there and is answered apart.
    if (caracter == ' ') return Espacio;
    // Beyond this limit the cast to `char` below could turn one character into another.
    if (caracter > '~') return std::nullopt;
    return tecla_de_nombre(std::string{static_cast<char>(caracter)});
}

std::optional<Combinacion> parsear_combinacion(std::string_view texto) {
    Modificadores modificadores;
    std::optional<Tecla> tecla;
    // The plus sign only separates here, so its own key has to be written by name, as in
    // "Ctrl+Plus".
    for (std::string_view parte : base::partir(texto, '+')) {
        parte = base::recortar(parte);
        const std::string palabra = base::minusculas(parte);
        if (palabra == "ctrl" || palabra == "control" || palabra == "cmd") {
            modificadores.ctrl = true;
        } else if (palabra == "alt" || palabra == "opt") {
            modificadores.alt = true;
        } else if (palabra == "shift" || palabra == "mayus" || palabra == "mayús") {
            modificadores.mayus = true;
        } else {
            tecla = tecla_de_nombre(parte);
            // The second try, in capitals, lets "f5" find "F5". It does not free longer names from
            // their exact case: "delete" becomes "DELETE", which names no key.
            if (!tecla) tecla = tecla_de_nombre(base::mayusculas(parte));
            if (!tecla) return std::nullopt;
        }
    }
    // Modifiers alone, as in "Ctrl+Alt", make no combination.
    if (!tecla) return std::nullopt;
    return Combinacion{*tecla, modificadores};
}

std::string nombre_combinacion(const Combinacion& combinacion) {
    std::vector<std::string> partes;
    // The order is fixed, so "Shift+Ctrl+Z" and "Ctrl+Shift+Z" are shown alike.
    if (combinacion.modificadores.ctrl) partes.push_back(i18n::t("linea-tecla-ctrl"));
    if (combinacion.modificadores.alt) partes.push_back(i18n::t("linea-tecla-alt"));
    if (combinacion.modificadores.mayus) partes.push_back(i18n::t("linea-tecla-mayus"));
    partes.push_back(nombre_tecla(combinacion.tecla));
    return base::unir(partes, "+");
}

}  // namespace tovel::tema
