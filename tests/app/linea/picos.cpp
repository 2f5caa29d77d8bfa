/*
 * Checks a cache that works out waveforms in the background: one file at a time, with failures
 * told apart and changed files done again.
 */
#include "app/nucleo/picos.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::app {
namespace {

using Estado = Onda::Estado;

TEST(Picos, FilesAreDoneOneAtATimeAndAgainWhenTheyChange) {
    Trabajos trabajos;
    CachePicos cache(trabajos);
    const auto terminar = [&] {
        return apoyo::esperar([&] {
            trabajos.entregar();
            return trabajos.ocioso();
        });
    };
    const Ruta tono = apoyo::crear_tono("tono.wav", 1);
    const Ruta ausente = apoyo::carpeta() / "ausente.wav";

    EXPECT_EQ(cache.de(tono, 0).estado, Estado::Calculando);
    EXPECT_EQ(cache.de(ausente, 0).estado, Estado::Pendiente);
    ASSERT_TRUE(terminar());
    EXPECT_EQ(cache.de(ausente, 10).estado, Estado::Fallida);

    apoyo::crear_tono(tono, 2);
    // The second argument is the time of asking. At 1 the old waveform, of one second, still
    // serves; by 3 the change to two seconds has been noticed.
    EXPECT_NEAR(cache.de(tono, 1).picos->duracion, 1, .01);
    EXPECT_EQ(cache.de(tono, 3).estado, Estado::Calculando);
    ASSERT_TRUE(terminar());
    EXPECT_NEAR(cache.de(tono, 3).picos->duracion, 2, .01);
}

}  // namespace
}  // namespace tovel::app
