#include "voz/habla.hpp"

#include <algorithm>

#include "base/texto.hpp"

namespace tovel::voz::limpieza {

std::string normalizar(std::string_view palabra) {
    constexpr std::u32string_view acentuadas = U"àáâäèéêëìíîïòóôöùúûü";
    constexpr std::u32string_view vocales = U"aeiou";
    std::string forma;
    for (const char32_t caracter : base::a_caracteres(base::minusculas(palabra))) {
        if (!base::es_alfanumerico(caracter)) continue;
        const size_t lugar = acentuadas.find(caracter);
        base::anadir_caracter(forma, lugar == acentuadas.npos ? caracter : vocales[lugar / 4]);
    }
    return forma;
}

ContextoPalabras::ContextoPalabras(const proyecto::Transcripcion& transcripcion,
                                   const OpcionesLimpieza& opciones)
    : palabras_(transcripcion.palabras), opciones_(opciones) {
    for (size_t i = 0; i < size(); ++i) {
        formas_.push_back(normalizar(palabras_[i].texto));
        abre_frase_.push_back(i == 0 || acaba_en(i - 1, {".", "!", "?", ":", ";", "…"}) ||
                              hueco_tras(i - 1) >= 2 * opciones.pausa);
    }
    for (const proyecto::Segmento& segmento : transcripcion.segmentos) {
        if (segmento.primera < size()) abre_frase_[segmento.primera] = true;
    }
}

bool ContextoPalabras::acaba_en(size_t i, std::initializer_list<std::string_view> finales) const {
    const std::string_view texto = base::recortar_fin(palabras_[i].texto);
    return std::ranges::any_of(finales, [&](std::string_view fin) { return texto.ends_with(fin); });
}

bool ContextoPalabras::cierra_frase(size_t i) const {
    return i + 1 == size() || abre_frase(i + 1);
}

bool ContextoPalabras::seguida_de_pausa(size_t i) const {
    return i + 1 == size() || acaba_en(i, {","}) || interrumpida(i) ||
           hueco_tras(i) >= opciones_.pausa;
}

std::string ContextoPalabras::texto_de(size_t desde, size_t hasta) const {
    std::vector<std::string_view> textos;
    for (size_t i = desde; i < hasta; ++i) textos.push_back(base::recortar(palabras_[i].texto));
    return base::unir(textos, " ");
}

CorteDePalabras ContextoPalabras::proponer(size_t desde, size_t hasta, TipoPropuesta tipo,
                                           std::string motivo) const {
    const double inicio = palabras_[desde].t0;
    const double fin_palabras = palabras_[hasta - 1].t1;
    double fin = fin_palabras;
    if (hasta < size() && hueco_tras(hasta - 1) < 1) {
        fin = std::max(fin, palabras_[hasta].t0 - opciones_.margen);
    }
    const auto medio = [&](size_t i) { return (palabras_[i].t0 + palabras_[i].t1) / 2; };
    CorteDePalabras corte{
        {texto_de(desde, hasta), std::move(motivo), inicio, std::max(fin, inicio), tipo},
        fin_palabras};
    if (desde > 0) corte.desde_minimo = medio(desde - 1);
    if (hasta < size()) corte.hasta_maximo = medio(hasta);
    return corte;
}

}  // namespace tovel::voz::limpieza
