/*
 * Checks that generated ids sort in the order they were made, and that shortening counts
 * characters, not bytes, and takes whole folders out of paths.
 */
#include "base/sellos.hpp"

#include "apoyo/apoyo.hpp"
#include "base/acortar.hpp"

namespace tovel::base {
namespace {

TEST(Sellos, IdsGrowEvenWithinAMillisecond) {
    std::string anterior = nuevo_id();
    EXPECT_THAT(anterior, testing::MatchesRegex("n[0-9a-z]{8}"));
    for (int i = 0; i < 100; ++i) {
        const std::string id = nuevo_id();
        // The exchange hands back the previous id while storing the new one, so each id is
        // compared with its direct predecessor.
        EXPECT_LT(std::exchange(anterior, id), id);
    }
}

TEST(Acortar, CountsCharactersAndTheEllipsis) {
    EXPECT_EQ(acortar("añadiría", 8), "añadiría");
    // The limit includes the ellipsis, so 3 leaves room for two letters.
    EXPECT_EQ(acortar("añadiría", 3), "añ…");
    EXPECT_EQ(acortar("a", 0), "…");
}

TEST(Acortar, PathsGiveUpTheirMiddleLongestFirst) {
    EXPECT_THAT(rutas_acortadas("Guardado /home/ana/Videos/charla/cap.capitulos.txt y a/b/c.txt"),
                testing::ElementsAre("Guardado /home/…/Videos/charla/cap.capitulos.txt y a/b/c.txt",
                                     "Guardado /home/…/charla/cap.capitulos.txt y a/b/c.txt",
                                     "Guardado /home/…/cap.capitulos.txt y a/b/c.txt",
                                     "Guardado /home/…/cap.capitulos.txt y a/…/c.txt"));
    EXPECT_THAT(rutas_acortadas("sin rutas, /tmp/a ni a/b"), testing::IsEmpty());
}

}  // namespace
}  // namespace tovel::base
