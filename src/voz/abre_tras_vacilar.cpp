#include "voz/abre_tras_vacilar.hpp"

#include <string>

#include "base/utiles.hpp"

namespace tovel::voz::limpieza {

bool vacila_en(const ContextoPalabras& palabras, size_t i) {
    const std::string& forma = palabras.forma(i);
    if (forma.empty()) return false;
    if (base::contiene(palabras.opciones().muletillas, Muletilla{forma, Lugar::Siempre}))
        return true;
    // A lone vowel, «a», «o», «e», or one after a hum, «me», «mi», is a word.
    return sostenida(forma) && (forma.ends_with('h') || forma.ends_with('m'));
}

bool abre_tras_vacilar(const ContextoPalabras& palabras, size_t i) {
    while (!palabras.abre_frase(i)) {
        if (i == 0 || !vacila_en(palabras, i - 1)) return false;
        --i;
    }
    return true;
}

}  // namespace tovel::voz::limpieza
