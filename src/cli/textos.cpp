/*
 * Turns times, gains, pans, crops and lists of clips into the localized text that command results
 * show.
 */
#include "cli/textos.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/clip.hpp"

namespace tovel::cli {

using i18n::t;

std::string texto_tiempo(double segundos) {
    return i18n::localizar_numero(base::texto_minutos(segundos, 3));
}

std::string numero_con_menos(double segundos) {
    // Swaps the hyphen for a true minus sign, after the number has been localized.
    return base::reemplazar(i18n::decimal(segundos, 1), "-", "−") + " s";
}

std::string texto_db(float db) {
    // The sign bit decides, not a comparison, so -0.0 gets no plus while 0.0 does.
    return (std::signbit(db) ? "" : "+") + i18n::decimal(db, 1) + " dB";
}

std::string texto_paneo(float paneo) {
    if (paneo == 0) return t("cli-paneo-centro");
    // Capped, so a pan of -1.2 reads as 100 to the left and not 120.
    const auto pct = base::texto_fijo(std::min(std::abs(paneo) * 100, 100.0f), 0);
    return t(paneo < 0 ? "cli-paneo-izquierda" : "cli-paneo-derecha", {{"pct", pct}});
}

std::string texto_recorte(const proyecto::Recorte& recorte) {
    const std::pair<float, std::string_view> lados[] = {
        {recorte.izquierda, "cli-recorte-izquierda"},
        {recorte.derecha, "cli-recorte-derecha"},
        {recorte.arriba, "cli-recorte-arriba"},
        {recorte.abajo, "cli-recorte-abajo"}};
    std::vector<std::string> partes;
    for (const auto& [fraccion, clave] : lados) {
        // Sides without a crop are left out; a fraction of 0.1 on the left gives "10,0 %" after
        // its label.
        if (fraccion > 0) {
            partes.push_back(fmt::format("{} {} %", t(clave), i18n::decimal(fraccion * 100.0, 1)));
        }
    }
    return base::unir(partes, " · ");
}

std::string con_su_grupo(std::string_view clip, const std::vector<std::string>& alcanzados) {
    // Works on a copy, since `clip` itself has to be taken out of the list.
    auto otros = alcanzados;
    std::erase(otros, clip);
    return otros.empty() ? "" : ' ' + t("cli-con-su-grupo", {{"clips", base::unir(otros, ", ")}});
}

std::string con_avisos(std::string texto, const std::vector<std::string>& avisos) {
    for (const auto& aviso : avisos) texto += "\n· " + aviso;
    return texto;
}

}  // namespace tovel::cli
