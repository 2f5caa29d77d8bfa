/*
 * Runs the tests with a listener that makes a new `Entorno` before each fixture is constructed and
 * drops it once the fixture is destroyed.
 */
#include <optional>

#include "apoyo/apoyo.hpp"
#include "i18n/i18n.hpp"

namespace {

class Aislamiento : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        entorno_.emplace();
        tovel::i18n::cambiar_idioma("es");
    }

    void OnTestEnd(const testing::TestInfo&) override { entorno_.reset(); }

    std::optional<tovel::apoyo::Entorno> entorno_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Aislamiento);
    return RUN_ALL_TESTS();
}
