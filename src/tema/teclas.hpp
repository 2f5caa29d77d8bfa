#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Keys and key combinations, free of any toolkit.
namespace tovel::tema {

/// A key by what it means in the person's layout. Digits, letters and function keys are in order.
// clang-format off
enum class Tecla : uint8_t {
    Abajo, Izquierda, Derecha, Arriba,
    Escape, Tab, Retroceso, Intro, Espacio, Insertar, Suprimir, Inicio, Fin, RePag, AvPag,
    Copiar, Cortar, Pegar,
    DosPuntos, Coma, BarraInversa, Barra, BarraVertical, Interrogacion, Exclamacion,
    AbreCorchete, CierraCorchete, AbreLlave, CierraLlave, AcentoGrave,
    Menos, Punto, Mas, Igual, PuntoYComa, Comilla,
    NavegarAtras, NavegarAdelante,
    MayusIzquierda, MayusDerecha, CtrlIzquierda, CtrlDerecha, AltIzquierda, AltDerecha,
    SuperIzquierda, SuperDerecha,
    BarraInternacional, BloqMayus, BloqNum, BloqDespl, ImprPant, Pausa, Menu,
    N0, N1, N2, N3, N4, N5, N6, N7, N8, N9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18,
    F19, F20, F21, F22, F23, F24, F25, F26, F27, F28, F29, F30, F31, F32, F33, F34, F35,
};
// clang-format on

struct Modificadores {
    bool ctrl = false;
    bool alt = false;
    bool mayus = false;

    bool operator==(const Modificadores&) const = default;
};

/// One key press.
struct EventoTecla {
    Tecla tecla{};
    Modificadores modificadores;
    bool repeticion = false;  ///< The key is being held down.

    bool operator==(const EventoTecla&) const = default;
};

struct Combinacion {
    Tecla tecla{};
    Modificadores modificadores;

    bool operator==(const Combinacion&) const = default;
};

/// The key of an exact name of the theme file: "Delete", "Up", "F5", "a", "[".
std::optional<Tecla> tecla_de_nombre(std::string_view nombre);
/// The key that types a letter, a digit, a punctuation mark or the space.
std::optional<Tecla> tecla_de_caracter(char32_t caracter);

/// Reads a text such as "Ctrl+Shift+Z".
std::optional<Combinacion> parsear_combinacion(std::string_view texto);
/// For people, in the current language: "Ctrl+Mayús+Z", "Alt+↑".
std::string nombre_combinacion(const Combinacion& combinacion);

}  // namespace tovel::tema
