#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ruta.hpp"

// Small media made and judged with the `ffmpeg` program, independently of our own code. Whatever
// makes a file gives its absolute path. Everything throws on failure, which fails the test.
namespace tovel::apoyo {

/// Runs `ffmpeg` with these arguments, split at spaces, then `salida`.
Ruta ffmpeg(std::string_view argumentos, const Ruta& salida);
/// The values that `ffprobe -show_entries` gives, a line for each section: "h264,64,48".
std::string ffprobe(const Ruta& ruta, std::string_view entradas);

struct VideoDePrueba {
    double segundos = 1;
    int ancho = 64;
    int alto = 48;
    std::string fps = "30";
    /// One colour, as "red" or "0x336699". When empty, each frame shows its own number instead.
    std::string color;
    double tono = 0;  ///< The pitch of its sound in Hz; 0 for no sound.
    std::string opciones = "-c:v libx264 -preset ultrafast -crf 12";
};

/// YUV 4:2:0 tagged BT.709, in the container that the extension names.
Ruta crear_video(const Ruta& ruta, const VideoDePrueba& video = {});
/// One flat colour, in the format that the extension names.
Ruta crear_imagen(const Ruta& ruta, std::string_view color, int ancho = 64, int alto = 48);

/// Interleaved, the same in every channel.
std::vector<float> seno(double hercios, double segundos, float amplitud = 0.5f,
                        int frecuencia = 48000, int canales = 2);
/// Turns the second of mono 16 kHz `toma` from `desde` seconds into what noise suppression leaves
/// of a pause: every 100 ms a stretch scaled by `primero` (digital silence at 0), then a scrap of
/// `restos_hz` scaled by `segundo` that dies away (by default dull and as loud as soft speech).
void suprimir_pausa(std::vector<float>& toma, double desde, double restos_hz = 150,
                    float primero = 0, float segundo = 0.1f);
/// In the format that the extension names; a WAV keeps the floats exactly.
Ruta crear_audio(const Ruta& ruta, std::span<const float> muestras, int frecuencia = 48000,
                 int canales = 2);
/// Stereo at 48 kHz, with an amplitude of 0.5.
Ruta crear_tono(const Ruta& ruta, double segundos = 1, double hercios = 440);

struct Fotograma {
    int ancho = 0;
    int alto = 0;
    std::vector<uint8_t> rgba;

    std::array<int, 4> pixel(int x, int y) const;
    /// The number that a frame of `crear_video` shows, at whatever size it now is.
    int numero() const;
};

/// Every frame of a video or picture, as coded: not rotated.
std::vector<Fotograma> fotogramas_de(const Ruta& ruta);
/// All the sound of a file, interleaved.
std::vector<float> muestras_de(const Ruta& ruta, int frecuencia = 48000, int canales = 2);

double rms(std::span<const float> muestras);
/// The largest difference between two sounds; infinite when their lengths differ.
double diferencia(std::span<const float> a, std::span<const float> b);

}  // namespace tovel::apoyo
