/*
 * Checks `LectorAudio`, which gives any file as interleaved stereo floats at the rate asked for.
 * It offers two ways in: `recorrer` walks the whole sound in pieces, and `leer` fills a buffer
 * from a given time. Several tests use the walk as the truth against which a seek or an expected
 * tone is measured. The others cover gaps, odd times, damaged files and cancelling.
 */
#include "medios/audio.hpp"

#include <cmath>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::medios {
namespace {

using apoyo::bien;
using apoyo::crear_audio;
using apoyo::crear_tono;
using apoyo::crear_video;
using apoyo::diferencia;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::ffmpeg;
using apoyo::leer;
using apoyo::rms;
using apoyo::seno;

/// A rising tone: no stretch of it is like another.
const std::string barrido = "-f lavfi -i aevalsrc=0.5*sin(2*PI*(200+40*t)*t):d=4";

// Joins the pieces of a walk into one buffer, copying each because the callback only sees a piece
// at a time. A failed walk fails the test through `bien`.
std::vector<float> todo(LectorAudio& lector) {
    std::vector<float> muestras;
    bien(lector.recorrer(
        [&](auto trozo) { muestras.insert(muestras.end(), trozo.begin(), trozo.end()); }));
    return muestras;
}

// Times become positions in stereo at 48000 Hz, two floats per instant: `tramo(m, 1.5, 1)` starts
// at value 144000 and covers 96000. The stretch must lie inside `muestras`, as `subspan` does not
// check it. The result is only a view, so a temporary may be passed only within a single
// expression.
std::span<const float> tramo(const std::vector<float>& muestras, double desde, double segundos) {
    return std::span(muestras).subspan(2 * std::llround(desde * 48000),
                                       2 * std::llround(segundos * 48000));
}

TEST(Audio, ASeekGivesTheSameSoundAsReadingThrough) {
    // Each margin is the difference allowed between a seek and the walk. The lossless formats get
    // the tightest one.
    for (const auto& [nombre, margen] : {std::pair("a.wav", 1e-5),
                                         {"a.flac", 1e-5},
                                         {"a.mp3", 1e-3},
                                         {"a.m4a", 0.01},
                                         {"a.ts", 1e-3},
                                         {"a.ogg", 1e-3}}) {
        // The file is at 44100 Hz and is read at 48000, so seeks must also agree after resampling.
        auto lector = bien(LectorAudio::abrir(ffmpeg(barrido + ":s=44100", nombre), 48000));
        const auto entero = todo(lector);
        EXPECT_NEAR(entero.size() / 2 / 48000.0, 4, 0.05) << nombre;
        std::vector<float> trozo(9600);
        // The times jump back and forth, so that a read cannot lean on where the last one ended.
        // The buffer holds 0.1 s, and even the read at 3.8 s stays inside the 4 s of sound.
        for (const double t : {3.0, 0.0, 1.2345, 0.1, 3.8, 2.0, 2.4}) {
            ASSERT_EQ(lector.leer(t, trozo), trozo.size()) << nombre << " at " << t;
            EXPECT_LT(diferencia(trozo, tramo(entero, t, 0.1)), margen) << nombre << " at " << t;
        }
        // Reading past the end is no failure: nothing is counted and no error is kept.
        EXPECT_EQ(lector.leer(50, trozo), 0u) << nombre;
        EXPECT_FALSE(lector.error()) << nombre;
    }
}

TEST(Audio, MonoAt44100BecomesStereoAtFullLevelAndInTime) {
    auto lector = bien(
        LectorAudio::abrir(crear_audio("a.wav", seno(440, 1, 0.5f, 44100, 1), 44100, 1), 48000));
    const auto muestras = todo(lector);
    // One second is 48000 instants of two values; the margin of 2 allows one instant more or less
    // from resampling.
    EXPECT_NEAR(muestras.size(), 96000, 2);
    // The first and last tenth are left out, where a resampler has too few neighbours to be exact.
    EXPECT_LT(diferencia(tramo(muestras, 0.1, 0.8), tramo(seno(440, 1), 0.1, 0.8)), 1e-3);
}

TEST(Audio, WhatLiesOutsideTheSoundIsZeroAndNotCounted) {
    // 200 values at 100 Hz are 100 stereo instants, exactly one second.
    auto lector = bien(LectorAudio::abrir(crear_audio("a.wav", std::vector(200, 0.5f), 100), 100));
    // Starts filled with nines, so the zeros below must have been written by `leer`.
    std::vector<float> trozo(4, 9);
    // The buffer holds two instants. At -0.01 s the first lies before the sound and the second is
    // its first instant, so two values count. At 0.99 s it is the other way round.
    EXPECT_EQ(lector.leer(-0.01, trozo), 2u);
    EXPECT_EQ(trozo, (std::vector{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(lector.leer(0.99, trozo), 2u);
    EXPECT_EQ(trozo, (std::vector{0.5f, 0.5f, 0.0f, 0.0f}));
    // The end itself is already outside. The huge times and the NaN do not fit in a sample
    // position and must be refused before any conversion.
    for (const double t : {1.0, -5.0, 1e300, -1e300, std::nan("")}) {
        EXPECT_EQ(lector.leer(t, trozo), 0u) << t;
        EXPECT_EQ(rms(trozo), 0);
    }
}

TEST(Audio, SoundThatStartsLateKeepsItsPlace) {
    crear_video("video.mp4", {.segundos = 3});
    crear_tono("tono.wav", 1);
    ffmpeg("-i video.mp4 -itsoffset 1.5 -i tono.wav -c copy", "a.mkv");
    auto lector = bien(LectorAudio::abrir("a.mkv", 48000));
    const auto muestras = todo(lector);
    // 1.5 s of delay and 1 s of tone are 2.5 s, or 120000 instants.
    ASSERT_EQ(muestras.size(), 2u * 120000);
    EXPECT_EQ(rms(tramo(muestras, 0, 1.5)), 0);
    // The tone is uncompressed and was copied as it is, so it must match to the last bit, not just
    // nearly.
    EXPECT_EQ(diferencia(tramo(muestras, 1.5, 1), seno(440, 1)), 0);
    std::vector<float> trozo(960);
    // Silence before a late start belongs to the sound and is counted, unlike time outside the
    // file.
    EXPECT_EQ(lector.leer(0.7, trozo), trozo.size());
}

TEST(Audio, AHugeTimestampJumpIsSilenceThatCostsNothing) {
    crear_tono("tono.wav", 1);
    // Samples from 0.5 s on are moved a million seconds later. Filled in with zeros in memory,
    // that gap would take 1,000,000 × 48000 × 2 × 4 bytes, about 384 GB.
    ffmpeg("-i tono.wav -af asetpts='PTS+gte(T,0.5)*1000000/TB' -c:a pcm_f32le", "a.mkv");
    auto lector = bien(LectorAudio::abrir("a.mkv", 48000));
    std::vector<float> segundo(96000);
    EXPECT_EQ(lector.leer(0, segundo), segundo.size());
    EXPECT_GT(rms(tramo(segundo, 0, 0.4)), 0.3);
    EXPECT_EQ(rms(tramo(segundo, 0.6, 0.4)), 0);
    // The second half of the tone now begins at 1000000.5 s, so this read lands 0.1 s inside it.
    lector.leer(1000000.6, segundo);
    EXPECT_GT(rms(tramo(segundo, 0, 0.3)), 0.3);
}

TEST(Audio, DamageIsSkippedAndACutFileEnds) {
    // `faststart` puts the index at the front, where the cut below cannot remove it.
    std::string bytes = leer(ffmpeg(barrido + " -movflags +faststart", "a.m4a"));
    bytes.resize(bytes.size() * 3 / 4);
    // Spoils 1500 bytes a third of the way into what is left.
    for (size_t i = 0; i < 1500; ++i) bytes[bytes.size() / 3 + i] = static_cast<char>(i * 73);
    auto lector = bien(LectorAudio::abrir(escribir("roto.m4a", bytes), 48000));
    const auto muestras = todo(lector);
    ASSERT_GT(muestras.size(), 2.7 * 96000);
    // 0.354 is the level of a tone of amplitude 0.5, 0.5 / √2. Two seconds in is past the spoiled
    // part, so the decoder must have recovered.
    EXPECT_NEAR(rms(tramo(muestras, 2, 0.5)), 0.354, 0.02);
}

TEST(Audio, SoundThatCannotBeDecodedIsAnError) {
    // A long file that goes bad part of the way through, and a short one that is bad all through.
    for (const auto& [segundos, sano] : {std::pair(30, 0.25), {1, 0}}) {
        std::string bytes = leer(
            ffmpeg(fmt::format("-f lavfi -i sine=d={}:r=8000 -c:a flac -frame_size 64", segundos),
                   "a.mka"));
        // Zeroes the second byte of every match from there on. The increment steps past the start
        // of the match, so the next search moves forward.
        for (size_t i = sano * bytes.size();
             (i = bytes.find("\x80\xFF\xF8", i)) != std::string::npos;) {
            bytes[++i] = 0;
        }
        auto roto = bien(LectorAudio::abrir(escribir("roto.mka", bytes), 8000));
        EXPECT_THAT(error_de(roto.recorrer([](auto) {})), testing::StartsWith("ffmpeg: "))
            << segundos;
    }
}

TEST(Audio, AStopCancelsAWalkThroughTheFile) {
    auto lector = bien(LectorAudio::abrir(crear_tono("a.wav"), 8000));
    std::stop_source parar;
    // The callback cannot stop the walk by itself; it asks through the stop source, and `recorrer`
    // has to notice by its token and return the error.
    EXPECT_EQ(error_de(lector.recorrer([&](auto) { parar.request_stop(); }, parar.get_token())),
              "cancelado");
}

}  // namespace
}  // namespace tovel::medios
