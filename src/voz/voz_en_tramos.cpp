/*
 * Scans the level's windows for stretches of voice and the gaps between them, in seconds, and
 * weighs words by their sounds to give them time. Both scans turn a quiet given in seconds into a
 * count of windows, and take voice to end where its last sounding window does. The sound count
 * sets each word's share when words split a time, and its expected length when a start is worked
 * out. No state outlives a call: the sharing functions rewrite the words in place, while the
 * others only read their input.
 */
#include "voz/voz_en_tramos.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "base/texto.hpp"

namespace tovel::voz::en_tramos {

// A letter of several UTF-8 bytes counts once, by its lead byte, since continuation bytes (0x80 to
// 0xbf) fail both tests: «año» gives 3.
size_t sonidos(std::string_view texto) {
    return static_cast<size_t>(std::ranges::count_if(texto, [](char letra) {
        const auto byte = static_cast<unsigned char>(letra);
        return byte >= 0xc0 || (byte < 0x80 && std::isalnum(byte));
    }));
}

void repartir(std::span<proyecto::Palabra> palabras) {
    // Read before the loop overwrites the first word; the span must not be empty.
    const double t0 = palabras.front().t0;
    const double largo = palabras.front().t1 - t0;
    size_t total = 0;
    // Counting at least one sound keeps the total above zero and gives a bare mark a share.
    for (const auto& palabra : palabras) total += std::max<size_t>(sonidos(palabra.texto), 1);
    size_t antes = 0;
    for (auto& palabra : palabras) {
        palabra.t0 = t0 + largo * static_cast<double>(antes) / static_cast<double>(total);
        antes += std::max<size_t>(sonidos(palabra.texto), 1);
        // The same running sum gives this end and the next start, so they meet exactly: «con» and
        // «la» over 0 to 1 s get 0 to 0.6 and 0.6 to 1.
        palabra.t1 = t0 + largo * static_cast<double>(antes) / static_cast<double>(total);
    }
}

std::vector<Tramo> tramos_de_voz(const Nivel& nivel, double separacion) {
    const auto largo_pausa = static_cast<size_t>(std::lround(separacion / salto));
    std::vector<Tramo> tramos;
    size_t primera = 0, ultima = 0, sonoras = 0;
    const auto cerrar = [&] {
        // Only sounding windows count towards the minimum, not the short quiets among them.
        if (static_cast<double>(sonoras) * salto >= voz_minima)
            tramos.push_back({static_cast<double>(primera) * salto,
                              static_cast<double>(ultima) * salto + ventana});
        sonoras = 0;
    };
    for (size_t i = 0; i < nivel.db.size(); ++i) {
        if (!nivel.suena(i)) continue;
        if (sonoras > 0 && i - ultima > largo_pausa) cerrar();
        if (sonoras == 0) primera = i;
        ultima = i;
        ++sonoras;
    }
    if (sonoras > 0) cerrar();
    return tramos;
}

std::string_view sin_lo_que_cierra(std::string_view texto) {
    static constexpr std::array<std::string_view, 8> cierran{"\"", "'", "”", "’",
                                                             "»",  ")", "]", "}"};
    // Closers may be nested or spaced, so passes repeat until one removes nothing: «said,” )»
    // loses the bracket, then the quote.
    for (bool quitado = true; quitado;) {
        texto = base::recortar_fin(texto);
        quitado = false;
        for (const std::string_view cierre : cierran) {
            if (texto.ends_with(cierre)) {
                texto.remove_suffix(cierre.size());
                quitado = true;
            }
        }
    }
    return texto;
}

bool termina_frase(std::string_view texto) {
    texto = sin_lo_que_cierra(texto);
    return texto.ends_with('.') || texto.ends_with('?') || texto.ends_with('!') ||
           texto.ends_with("…");
}

bool cerrada(std::string_view texto) {
    return termina_frase(texto) || sin_lo_que_cierra(texto).ends_with(',');
}

void repartir_entre(std::span<proyecto::Palabra> palabras, double t0, double t1) {
    // The first word carries the whole stretch, because that is where the split reads it.
    palabras.front().t0 = t0;
    palabras.front().t1 = t1;
    repartir(palabras);
}

std::vector<double> inicios_dichos(std::span<const proyecto::Palabra> palabras,
                                   std::span<const Tramo> tramos) {
    std::vector<double> inicios;
    for (size_t i = 0; i < palabras.size(); ++i) {
        const auto& palabra = palabras[i];
        const bool apilada = i > 0 && palabra.t1 <= palabra.t0 && palabra.t0 == palabras[i - 1].t1;
        // A word stretched over seconds of other voice, whole stretches of it, with the words
        // after it piled where it ends, was said with them, just before they were.
        const double propio =
            static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1)) * segundos_por_sonido;
        double ajena = 0;
        for (const Tramo& tramo : tramos)
            if (tramo.desde > palabra.t0 && tramo.hasta < palabra.t1 - propio)
                ajena += tramo.largo();
        const bool estirada = ajena > voz_ajena && i + 1 < palabras.size() &&
                              palabras[i + 1].t0 == palabra.t1 &&
                              palabras[i + 1].t1 <= palabras[i + 1].t0;
        // A pile inherits one start along its length: three sounds stretched from 10 to 14 s over
        // voice from 10.5 to 13 start at 13.79, and so do the words piled at 14.
        inicios.push_back(apilada ? inicios.back() : estirada ? palabra.t1 - propio : palabra.t0);
    }
    return inicios;
}

std::optional<Tramo> primer_hueco(const Nivel& nivel, double t0, double t1) {
    const auto largo_hueco = static_cast<size_t>(std::lround(hueco_entre_palabras / salto));
    bool sono = false;
    size_t callada = 0;
    for (size_t i = nivel.ventana_en(t0); i < nivel.ventana_en(t1); ++i) {
        if (!nivel.suena(i)) {
            ++callada;
            continue;
        }
        // Quiet before the first voice or after the last is no gap. With windows 99 and 160
        // sounding and 60 quiet between, the gap runs from 0.203 to 0.32 s.
        if (sono && callada >= largo_hueco)
            return Tramo{static_cast<double>(i - callada - 1) * salto + ventana,
                         static_cast<double>(i) * salto};
        sono = true;
        callada = 0;
    }
    return std::nullopt;
}

}  // namespace tovel::voz::en_tramos
