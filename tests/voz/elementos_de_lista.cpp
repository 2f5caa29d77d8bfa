#include "voz/limpieza_apoyo.hpp"

// Words said again that a list's items would start with.
namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, WordsSaidAgainBeforeTheVerbOfTheirPhraseAreNoListItem) {
    // «Los puestos venden dulces y flores. / Las más bonitas, / Las más bonitas son las de los
    // jardines.», heard with the first telling run on from the sentence before by a comma: the
    // «las» after «son» seemed a third item that starts as the two tellings do, and the start
    // given up was left as an item of a list. What follows the verb that links the words said
    // again to what it says of them goes on with their phrase. Items that follow each other
    // with no such verb between are still a list. A first telling run on from the words before
    // ends their clause, and the second opens one of its own: both stay.
    const std::pair<const char*, const char*> casos[] = {
        {"Los puestos venden dulces y floes, las más bonitas, las más bonitas son las de los "
         "jardines.",
         "[las más bonitas,] «las más bonitas,» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"Tenemos dos molinos, el más viejo, el más viejo es el del río.",
         "[el más viejo,] «el más viejo,» dicho dos veces seguidas: se queda la última toma"},
        {"Tenemos la casa, la casa es la de mi abuelo.", ""},
        {"Cortamos la cebolla en el platón, _ en el platón ya no en la tabla.", ""},
        {"Lo sujeta con la mano izquierda, con la mano izquierda y con la derecha.", ""}};
    esperar_cortes(casos);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
