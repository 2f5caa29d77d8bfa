/*
 * Parses what commands receive as text: times, canvas sizes, key and value pairs, and two
 * environment variables. Readers that return a `Resultado` carry a translated message for the
 * user, while the ones that return an optional leave it to the caller to report an absent value.
 */
#include "cli/valores.hpp"

#include <array>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

// A canvas that can be asked for by name or by ratio; `leer_lienzo` accepts either as an exact
// match.
struct Forma {
    std::string_view nombre;
    std::string_view proporcion;
    Lienzo lienzo;
};

constexpr std::array<Forma, 4> formas{{{"horizontal", "16:9", {1920, 1080}},
                                       {"vertical", "9:16", {1080, 1920}},
                                       {"cuadrado", "1:1", {1080, 1080}},
                                       {"4k", "4k", {3840, 2160}}}};

std::optional<std::string> texto_del_entorno(const char* variable) {
    auto valor = plataforma::variable_de_entorno(variable);
    // A value that is not valid UTF-8 counts as unset.
    return valor && base::es_utf8(*valor) ? valor : std::nullopt;
}

}  // namespace

// Each part multiplies what came before by 60: "1:02:03" goes 1, then 62, then 3723.
Resultado<double> leer_tiempo(std::string_view texto) {
    double total = 0;
    bool primera = true;
    for (const auto parte : base::partir(base::recortar(texto), ':')) {
        // Only the whole time may have a sign: "1:-5" is a slip, not 55 s.
        const bool con_signo = parte.starts_with('-') || parte.starts_with('+');
        const auto numero = base::leer_real(base::reemplazar(parte, ",", "."));
        // A bad part adds NaN, which survives the rest of the sum, so one check after the loop
        // catches it wherever it was.
        total = total * 60 + (numero && (primera || !con_signo) ? *numero : NAN);
        primera = false;
    }
    if (!std::isfinite(total)) return fallo(t("cli-tiempo-invalido", {{"tiempo", texto}}));
    // The sign of "-0:30" is on a zero, so the sum loses it.
    if (total < 0 || (total > 0 && base::recortar(texto).starts_with('-'))) {
        return fallo(t("cli-tiempo-negativo", {{"tiempo", texto}}));
    }
    return total;
}

Resultado<std::optional<double>> leer_tiempo_opcional(const std::optional<std::string>& texto) {
    // Absent text is a success with an empty value; only text that is present and wrong fails.
    if (!texto) return std::optional<double>();
    return std::optional(INTENTAR(leer_tiempo(*texto)));
}

Resultado<> exigir_finito(std::string_view argumento, std::optional<double> valor) {
    if (!valor || std::isfinite(*valor)) return {};
    return fallo(
        t("cli-numero-invalido", {{"argumento", argumento}, {"valor", base::texto_corto(*valor)}}));
}

std::optional<Lienzo> leer_lienzo(std::string_view clave) {
    // Names and ratios go first; what matches none is read as width, "x" and height, with "×"
    // taken as "x".
    for (const auto& forma : formas) {
        if (clave == forma.nombre || clave == forma.proporcion) return forma.lienzo;
    }
    const std::string con_equis = base::reemplazar(clave, "×", "x");
    const auto lados = base::partir_en_dos(con_equis, "x");
    if (!lados) return std::nullopt;
    const auto ancho = base::leer_entero<uint32_t>(base::recortar(lados->first));
    const auto alto = base::leer_entero<uint32_t>(base::recortar(lados->second));
    if (!ancho || !alto) return std::nullopt;
    return Lienzo{*ancho, *alto};
}

Resultado<std::map<std::string, std::string>> leer_campos(const std::vector<std::string>& textos) {
    std::map<std::string, std::string> campos;
    for (const auto& texto : textos) {
        const auto campo = base::partir_en_dos(texto, "=");
        if (!campo) return fallo(t("cli-campo-invalido", {{"campo", texto}}));
        // Only the key is trimmed; the value keeps its spaces.
        campos[std::string(base::recortar(campo->first))] = campo->second;
    }
    return campos;
}

std::optional<std::string> autor_por_defecto(const std::optional<std::string>& por) {
    return por ? por : texto_del_entorno("TOVEL_AGENTE");
}

std::optional<std::string> idioma_del_entorno() {
    auto codigo = texto_del_entorno("TOVEL_IDIOMA");
    // Blankness is judged on a trimmed copy, but the code is returned as it was set.
    return codigo && !base::recortar(*codigo).empty() ? codigo : std::nullopt;
}

}  // namespace tovel::cli
