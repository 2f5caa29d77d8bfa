#include "voz/tokens.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/texto.hpp"
#include "voz/alineacion_rezagada.hpp"
#include "voz/estirada_sobre_la_voz.hpp"
#include "voz/habla.hpp"

namespace tovel::voz {
namespace {

using proyecto::Palabra;

/// Tokens that share a character become one, so that every token is valid text.
std::vector<Token> con_caracteres_enteros(std::span<const Token> tokens) {
    std::vector<Token> enteros;
    float piezas = 0;
    for (const Token& token : tokens) {
        const bool continua = !token.bytes.empty() && (token.bytes.front() & 0xC0) == 0x80;
        if (!continua || enteros.empty()) {
            enteros.push_back(token);
            piezas = 1;
            continue;
        }
        Token& anterior = enteros.back();
        anterior.bytes += token.bytes;
        anterior.t1 = token.t1;
        anterior.probabilidad += (token.probabilidad - anterior.probabilidad) / ++piezas;
    }
    for (Token& token : enteros) token.bytes = base::sanear_utf8(token.bytes);
    return enteros;
}

/// What lies between two spaces. Only its tokens with letters or digits give it times.
struct Grupo {
    Palabra palabra;
    unsigned con_letras = 0;

    void anadir(const Token& token) {
        palabra.texto += palabra.texto.empty() ? base::recortar_inicio(token.bytes) : token.bytes;
        if (std::ranges::none_of(base::a_caracteres(token.bytes), base::es_alfanumerico)) return;
        if (con_letras++ == 0) palabra.t0 = token.t0;
        palabra.t1 = std::max(token.t1, palabra.t0);
        palabra.confianza +=
            (token.probabilidad - palabra.confianza) / static_cast<float>(con_letras);
    }
};

/// Whether the text ends on the dots of a phrase broken off.
bool tras_puntos(std::string_view texto) {
    return texto.ends_with("...") || texto.ends_with("…");
}

bool es_de_apertura(std::string_view signos) {
    return std::u32string_view(U"¡«¿(\"").contains(base::tomar_caracter(signos));
}

void con_los_del_decodificador(std::span<Token> tokens) {
    for (Token& token : tokens) {
        token.t0 = token.t0_decodificado;
        token.t1 = token.t1_decodificado;
    }
}

/// Where the alignment starts and ends every one of `palabras` at one instant: that instant.
std::optional<double> instante_de(std::span<const Palabra> palabras) {
    constexpr double un_instante = 0.005;
    if (palabras.empty()) return std::nullopt;
    const double t = palabras.front().t0;
    for (const Palabra& palabra : palabras)
        if (palabra.t0 - t >= un_instante || palabra.t1 - t >= un_instante) return std::nullopt;
    return t;
}

/// The words as they are compared.
std::vector<std::string> comparables(std::span<const Palabra> palabras) {
    std::vector<std::string> lista;
    for (const Palabra& palabra : palabras)
        if (std::string forma = limpieza::normalizar(palabra.texto); !forma.empty())
            lista.push_back(std::move(forma));
    return lista;
}

/// `palabras`, a run placed by the decoder's times, kept from `suelo` on and ending by `techo`:
/// where the words heard after the run start, and before it end. The words that run past `techo`
/// are pressed before it, with those just before them as far back as gives each a short syllable;
/// the words before those keep their place.
void entre_los_oidos(std::span<Palabra> palabras, double suelo, double techo) {
    constexpr double por_palabra = 0.05;
    double hasta = -INFINITY;
    size_t primera = palabras.size();
    for (size_t i = 0; i < palabras.size(); ++i) {
        hasta = std::max(hasta, palabras[i].t1);
        if (primera == palabras.size() && palabras[i].t1 > techo) primera = i;
    }
    if (primera < palabras.size()) {
        const double sitio = por_palabra * static_cast<double>(palabras.size() - primera);
        const double desde = std::max(suelo, std::min(palabras[primera].t0, techo - sitio));
        const double escala = hasta > desde ? std::max(0.0, techo - desde) / (hasta - desde) : 0;
        const auto prensado = [&](double t) {
            return t <= desde ? t : desde + (t - desde) * escala;
        };
        for (Palabra& palabra : palabras) {
            palabra.t0 = prensado(palabra.t0);
            palabra.t1 = prensado(palabra.t1);
        }
    }
    for (Palabra& palabra : palabras) {
        palabra.t0 = std::max(palabra.t0, suelo);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
    }
}

}  // namespace

std::vector<SegmentoDeTokens> sin_repetir_lo_no_oido(std::vector<SegmentoDeTokens> segmentos) {
    struct Escrito {
        std::vector<std::string> palabras;
        std::optional<double> instante;
    };
    std::vector<Escrito> escritos;
    for (const SegmentoDeTokens& segmento : segmentos) {
        const auto palabras = palabras_de_tokens(segmento.tokens);
        escritos.push_back({comparables(palabras), instante_de(palabras)});
    }
    constexpr double un_instante = 0.005;
    std::vector<bool> copia(segmentos.size(), false);
    for (size_t i = 0; i < escritos.size(); ++i) {
        const Escrito& este = escritos[i];
        if (!este.instante || este.palabras.empty()) continue;
        const size_t hasta = std::min(escritos.size(), i + 1 + segmentos_de_un_bucle);
        for (size_t j = i - std::min(i, segmentos_de_un_bucle); j < hasta && !copia[i]; ++j) {
            const Escrito& otro = escritos[j];
            copia[i] = j != i && otro.instante &&
                       std::abs(*otro.instante - *este.instante) < un_instante &&
                       otro.palabras == este.palabras;
        }
    }
    std::vector<SegmentoDeTokens> quedan;
    for (size_t i = 0; i < segmentos.size(); ++i)
        if (!copia[i]) quedan.push_back(std::move(segmentos[i]));
    return quedan;
}

std::vector<Palabra> palabras_de_tokens(std::span<const Token> tokens) {
    std::vector<Grupo> grupos;
    bool tras_espacio = true;
    for (const Token& token : con_caracteres_enteros(tokens)) {
        // The recogniser may write the dots of a speaker who breaks off right against the word
        // they start again with, «about...it»: no word holds dots within it, and those two are
        // as apart as any.
        std::string_view resto = token.bytes;
        tras_espacio |= token.bytes.starts_with(' ') ||
                        (!grupos.empty() && tras_puntos(grupos.back().palabra.texto) &&
                         base::es_alfanumerico(base::tomar_caracter(resto)));
        if (base::recortar(token.bytes).empty()) continue;
        if (std::exchange(tras_espacio, false)) grupos.emplace_back();
        grupos.back().anadir(token);
    }

    std::vector<Palabra> palabras;
    std::string prefijo;
    for (auto& [palabra, con_letras] : grupos) {
        if (con_letras == 0) {
            const bool va_delante = palabras.empty() || es_de_apertura(palabra.texto);
            (va_delante ? prefijo : palabras.back().texto) += palabra.texto;
            continue;
        }
        palabra.texto.insert(0, std::exchange(prefijo, {}));
        if (!palabras.empty()) palabra.t0 = std::max(palabra.t0, palabras.back().t0);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        palabras.push_back(std::move(palabra));
    }
    return palabras;
}

std::vector<std::vector<Palabra>> palabras_de_segmentos(std::span<const SegmentoDeTokens> segmentos,
                                                        std::span<const proyecto::Tramo> voz,
                                                        bool pausas_claras) {
    // Every word by either set of times, and where it is.
    struct Lugar {
        size_t segmento;
        size_t palabra;
        Palabra decodificada;
    };
    std::vector<std::vector<Palabra>> palabras;
    std::vector<Lugar> lugares;
    // The words after one that the alignment stretched over voice lie on their voice, and the
    // decoder's times, which left that voice out, are the wrong ones there.
    std::vector<bool> tras_estirada;
    std::vector<std::vector<Palabra>> todas_alineadas;
    for (const SegmentoDeTokens& segmento : segmentos)
        todas_alineadas.push_back(palabras_de_tokens(segmento.tokens));
    // The voice under the words of each segment and all those after it.
    std::vector<double> voz_desde(segmentos.size() + 1, 0);
    for (size_t i = segmentos.size(); i > 0; --i)
        voz_desde[i - 1] = voz_desde[i] + voz_bajo(todas_alineadas[i - 1], voz);
    for (size_t i = 0; i < segmentos.size(); ++i) {
        std::vector<Token> decodificados = segmentos[i].tokens;
        con_los_del_decodificador(decodificados);
        auto alineadas = std::move(todas_alineadas[i]);
        auto decodificadas = palabras_de_tokens(decodificados);
        const size_t fuera = antes_de_la_estirada(alineadas, voz, voz_desde[i + 1]);
        alineadas.erase(alineadas.begin(), alineadas.begin() + static_cast<std::ptrdiff_t>(fuera));
        decodificadas.erase(decodificadas.begin(),
                            decodificadas.begin() +
                                static_cast<std::ptrdiff_t>(std::min(fuera, decodificadas.size())));
        for (size_t j = 0; j < alineadas.size() && j < decodificadas.size(); ++j) {
            lugares.push_back({i, j, decodificadas[j]});
            tras_estirada.push_back(fuera > 0);
        }
        palabras.push_back(std::move(alineadas));
    }
    const auto alineada = [&](size_t i) -> Palabra& {
        return palabras[lugares[i].segmento][lugares[i].palabra];
    };
    // How far the alignment's start of each word lies from the decoder's.
    const auto corrimiento = [&](size_t i) { return alineada(i).t0 - lugares[i].decodificada.t0; };
    constexpr double lejos = 1.0;
    const auto desviada = [&](size_t i) { return std::abs(corrimiento(i)) >= lejos; };
    const auto abre_segmento = [&](size_t i) {
        return i == 0 || lugares[i].segmento != lugares[i - 1].segmento;
    };

    // A run of words at one instant, which the decoder gives at least a short syllable each.
    constexpr double un_instante = 0.005;
    constexpr double por_palabra = 0.05;
    std::vector<bool> fallidas(lugares.size(), false);
    std::vector<double> corrimientos(lugares.size(), 0);
    for (size_t desde = 0, hasta = 0; desde < lugares.size(); desde = hasta) {
        while (hasta < lugares.size() && alineada(hasta).t0 - alineada(desde).t0 < un_instante)
            ++hasta;
        const size_t cuantas = hasta - desde;
        const double extension =
            lugares[hasta - 1].decodificada.t0 - lugares[desde].decodificada.t0;
        if (cuantas < palabras_de_un_colapso ||
            extension < por_palabra * static_cast<double>(cuantas - 1))
            continue;
        size_t primera = desde;
        while (primera > 0 && desviada(primera - 1)) --primera;
        // The alignment carries the words before a collapse within their segment, or over a
        // few segments before it, and catches up with the voice at the collapse; a second or
        // more between the two sets of times from a segment's first word on is the decoder's
        // drift instead, since it times a segment from where it takes the last to end, and after
        // a phrase that it wrote as another it takes that wrongly. So is such a run over a
        // segment's first word that goes on after the collapse, in its segment or the next, by
        // half its drift or more: the decoder carries its drift from one segment to the next, to
        // the end of the take, and it may start in the middle of a segment that the alignment
        // stretched over a pause, while an alignment that ran late lies near the decoder again
        // once it has caught up. Those words keep the alignment's times, and the run takes the
        // decoder's moved by the drift.
        const auto mediana_antes = [&] {
            std::vector<double> antes;
            for (size_t k = primera; k < desde; ++k) antes.push_back(corrimiento(k));
            std::ranges::sort(antes);
            return antes[antes.size() / 2];
        };
        const auto sobre_un_comienzo = [&] {
            for (size_t k = primera + 1; k <= desde; ++k)
                if (abre_segmento(k)) return true;
            return false;
        };
        const auto sigue_tras_el_colapso = [&](double antes) {
            bool sigue = false;
            for (size_t k = hasta;
                 k < lugares.size() && lugares[k].segmento <= lugares[hasta - 1].segmento + 1; ++k)
                sigue = sigue || (desviada(k) && corrimiento(k) * antes >= antes * antes / 2);
            return sigue && sobre_un_comienzo();
        };
        // A collapse that ends what was heard has no words after it to tell the two apart; the
        // decoder's drift then leaves after its last word the voice of what it wrote before it was
        // said, half as much as it drifted or more. Late alignment leaves none there: the decoder
        // heard the words on time, up to the end of the speech.
        const auto deja_voz_al_final = [&](double antes) {
            if (!pausas_claras || hasta < lugares.size()) return false;
            const Palabra resto{lugares.back().decodificada.t1, INFINITY, ""};
            return 2 * voz_bajo({&resto, 1}, voz) >= std::abs(antes) && sobre_un_comienzo();
        };
        // Unless the run before the collapse starts with words that the collapse says again, and
        // the alignment left to no word the voice that the decoder gives it: then the alignment
        // came a telling late on a sentence said twice, over the voice of the second, and
        // collapsed for want of any left; the decoder heard both on their own, timing them from
        // where it took the words before to end. Where that lies before the end the alignment
        // gives those words, the run moves on to it.
        const auto llegada_tarde = [&]() -> std::optional<double> {
            if (!pausas_claras) return std::nullopt;
            std::vector<Palabra> decodificadas, colapsadas;
            for (size_t k = primera; k < desde; ++k)
                decodificadas.push_back(lugares[k].decodificada);
            for (size_t k = desde; k < hasta; ++k) colapsadas.push_back(lugares[k].decodificada);
            const auto dichas = comparables(decodificadas);
            const auto otra_vez = comparables(colapsadas);
            constexpr size_t dichas_minimas = 2;
            if (dichas.size() < dichas_minimas ||
                std::ranges::search(otra_vez, std::span(dichas).first(dichas_minimas)).empty())
                return std::nullopt;
            const double suelo = primera > 0 ? alineada(primera - 1).t1 : -INFINITY;
            const Palabra hueco{std::max(decodificadas.front().t0, suelo), alineada(primera).t0,
                                ""};
            const double suya = voz_bajo(decodificadas, voz);
            if (suya <= 0 || hueco.t1 <= hueco.t0 || 2 * voz_bajo({&hueco, 1}, voz) < suya)
                return std::nullopt;
            return std::max(suelo - decodificadas.front().t0, 0.0);
        };
        // So is a run whose first word lies half its drift or more off the decoder, as do all
        // the words of its segment before it: the drift starts at that segment's first word,
        // though a word there came nearer the decoder by a little.
        const auto desde_su_segmento = [&](double antes) {
            for (size_t k = primera; k > 0; --k) {
                if (corrimiento(k) * antes < antes * antes / 2) return false;
                if (abre_segmento(k)) return true;
            }
            return corrimiento(0) * antes >= antes * antes / 2;
        };
        double deriva = 0;
        if (primera < desde) {
            const double antes = mediana_antes();
            if (abre_segmento(primera) || sigue_tras_el_colapso(antes) ||
                deja_voz_al_final(antes) || desde_su_segmento(antes)) {
                if (const auto tarde = llegada_tarde()) {
                    deriva = *tarde;
                } else {
                    deriva = antes;
                    primera = desde;
                }
            }
        }
        size_t ultima = hasta;
        while (ultima < lugares.size() && desviada(ultima)) ++ultima;
        for (size_t k = primera; k < ultima; ++k) {
            if (!tras_estirada[k]) fallidas[k] = true;
            corrimientos[k] = deriva;
        }
    }

    // The words that the alignment carried late after giving the voice before them to a
    // punctuation mark take the decoder's times too. Where the noise lies near the voice, no
    // voice shows as left to no word.
    std::vector<double> retrasos, voz_sin_palabra;
    std::vector<size_t> de_segmento;
    for (size_t i = 0; i < lugares.size(); ++i) {
        retrasos.push_back(corrimiento(i));
        de_segmento.push_back(lugares[i].segmento);
        // The voice from where the decoder starts the word to where the alignment does, when
        // the alignment has ended the word before by then.
        const double desde = lugares[i].decodificada.t0;
        const Palabra hueco{desde, alineada(i).t0, ""};
        const bool tras_la_anterior = i > 0 && desde >= alineada(i - 1).t1;
        voz_sin_palabra.push_back(pausas_claras && tras_la_anterior && hueco.t1 > hueco.t0
                                      ? voz_bajo({&hueco, 1}, voz)
                                      : 0.0);
    }
    // A word whose next is said again with it, word for word, later in its segment or the next.
    std::vector<std::string> formas;
    for (const Lugar& lugar : lugares)
        formas.push_back(limpieza::normalizar(lugar.decodificada.texto));
    std::vector<bool> dichas_otra_vez(lugares.size(), false);
    for (size_t i = 0; i + 1 < lugares.size(); ++i) {
        for (size_t j = i + 2; j + 1 < lugares.size() && !dichas_otra_vez[i] &&
                               lugares[j + 1].segmento <= lugares[i].segmento + 1;
             ++j)
            dichas_otra_vez[i] =
                !formas[i].empty() && formas[j] == formas[i] && formas[j + 1] == formas[i + 1];
    }
    const auto tarde = rezagadas(retrasos, de_segmento, voz_sin_palabra, dichas_otra_vez);
    // A run that holds words placed otherwise is left to that.
    for (size_t desde = 0, hasta = 0; desde < lugares.size(); desde = hasta) {
        hasta = desde + 1;
        if (!tarde[desde]) continue;
        while (hasta < lugares.size() && tarde[hasta]) ++hasta;
        bool sola = true;
        for (size_t i = desde; i < hasta; ++i) sola = sola && !fallidas[i] && !tras_estirada[i];
        for (size_t i = desde; i < hasta && sola; ++i) fallidas[i] = true;
    }

    // Placed by the decoder, a run keeps off the words of the segments heard on either side of
    // it: the decoder may have written it far from where it was said, and the alignment heard
    // those words where they are.
    std::vector<Palabra> puestas;
    for (size_t i = 0; i < lugares.size(); ++i) {
        puestas.push_back(lugares[i].decodificada);
        puestas.back().t0 += corrimientos[i];
        puestas.back().t1 += corrimientos[i];
    }
    for (size_t desde = 0, hasta = 0; desde < lugares.size(); desde = hasta) {
        hasta = desde + 1;
        if (!fallidas[desde]) continue;
        while (hasta < lugares.size() && fallidas[hasta]) ++hasta;
        size_t antes = desde, despues = hasta;
        while (antes > 0 &&
               (fallidas[antes - 1] || lugares[antes - 1].segmento == lugares[desde].segmento))
            --antes;
        while (despues < lugares.size() &&
               (fallidas[despues] || lugares[despues].segmento == lugares[hasta - 1].segmento))
            ++despues;
        const double suelo = antes > 0 ? alineada(antes - 1).t1 : -INFINITY;
        const double techo = despues < lugares.size() ? alineada(despues).t0 : INFINITY;
        entre_los_oidos(std::span(puestas).subspan(desde, hasta - desde), suelo, techo);
    }

    // The words around them keep to their own side.
    for (size_t i = 0; i < lugares.size(); ++i) {
        if (!fallidas[i]) continue;
        Palabra& palabra = alineada(i);
        palabra.t0 = puestas[i].t0;
        palabra.t1 = puestas[i].t1;
        if (i > 0) {
            Palabra& anterior = alineada(i - 1);
            palabra.t0 = std::max(palabra.t0, anterior.t0);
            anterior.t1 = std::min(anterior.t1, palabra.t0);
        }
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        if (i + 1 < lugares.size() && !fallidas[i + 1])
            palabra.t1 = std::clamp(alineada(i + 1).t0, palabra.t0, palabra.t1);
    }
    return palabras;
}

}  // namespace tovel::voz
