/*
 * Makes test media with ffmpeg and reads media back as plain pixels and samples, so that tests can
 * compare numbers. Both directions go through `correr`, which waits for the tool and throws its
 * error text if it fails. Unless a colour is asked for, a generated frame carries its own index as
 * a grid of cells, which survives encoding and is read back from the decoded pixels.
 */
#include "apoyo/medios.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "apoyo/apoyo.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {
namespace {

/// A frame's number is a grid of black and white cells, one for each bit.
constexpr int celdas = 4;

// The `file:` prefix keeps a colon in a name from being taken for a protocol.
std::string url(const Ruta& ruta) {
    return "file:" + plataforma::absoluta(ruta).string();
}

/// Runs a tool with `archivo` between two lists of arguments, and gives its output.
std::string correr(const char* programa, std::string_view antes, const Ruta& archivo,
                   std::string_view despues, std::string_view entrada = {}) {
    plataforma::Comando comando{programa, {"-v", "error"}};
    // The argument texts are cut into words, so a value with a space cannot go in them. The path
    // is added whole and may have spaces.
    for (const auto palabra : base::palabras(antes)) comando.argumentos.emplace_back(palabra);
    comando.argumentos.push_back(url(archivo));
    for (const auto palabra : base::palabras(despues)) comando.argumentos.emplace_back(palabra);
    auto fin = bien(plataforma::ejecutar(comando, {.entrada = entrada}));
    if (!fin.bien()) throw std::runtime_error(fmt::format("{}: {}", programa, fin.errores));
    return std::move(fin.salida);
}

Ruta producir(std::string_view argumentos, const Ruta& salida, std::string_view entrada) {
    const Ruta ruta = plataforma::absoluta(salida);
    bien(plataforma::crear_carpetas(ruta.parent_path()));
    // `-y` overwrites an existing file instead of asking.
    correr("ffmpeg", fmt::format("-y {}", argumentos), ruta, "", entrada);
    return ruta;
}

}  // namespace

Ruta ffmpeg(std::string_view argumentos, const Ruta& salida) {
    return producir(argumentos, salida, {});
}

std::string ffprobe(const Ruta& ruta, std::string_view entradas) {
    const auto opciones = fmt::format("-of csv=p=0 -show_entries {}", entradas);
    return std::string(base::recortar(correr("ffprobe", opciones, ruta, "")));
}

Ruta crear_video(const Ruta& ruta, const VideoDePrueba& video) {
    // The cell at X, Y shows bit X + 4Y of the frame's number N. Frame 5 has bits 0 and 2 set, so
    // the first and third cells of the top row are white. Sixteen bits repeat after 65536 frames.
    const std::string imagen =
        video.color.empty()
            ? fmt::format(
                  "color=s={0}x{0}:r={1},format=gray,"
                  "geq='255*mod(floor(N/pow(2,X+{0}*Y)),2)':i=n",
                  celdas, video.fps)
            : fmt::format("color={}:s=2x2:r={},format=rgb24", video.color, video.fps);
    // Without a positive tone there is no audio input, so the file has no sound stream.
    const std::string sonido =
        video.tono > 0
            ? fmt::format("-f lavfi -i aevalsrc=0.5*sin(2*PI*{}*t):c=stereo:s=48000:d={}",
                          video.tono, video.segundos)
            : "";
    // Nearest-neighbour scaling keeps the cells' edges sharp. The pixels are converted with the
    // same BT.709 matrix that the tags declare, so a decoder can get the colours back. The
    // caller's options come last, next to the output, where they can override the ones before.
    return ffmpeg(
        fmt::format("-f lavfi -i {},trim=duration={},scale={}:{}:flags=neighbor+accurate_rnd:"
                    "out_color_matrix=bt709:out_range=tv,format=yuv420p,setsar=1 {} "
                    "-colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv {}",
                    imagen, video.segundos, video.ancho, video.alto, sonido, video.opciones),
        ruta);
}

Ruta crear_imagen(const Ruta& ruta, std::string_view color, int ancho, int alto) {
    // The colour source never ends by itself, so one frame is asked for. `-update 1` writes it
    // under the exact name, not as a numbered sequence.
    return ffmpeg(fmt::format("-f lavfi -i color={}:s={}x{},format=rgba -frames:v 1 -update 1",
                              color, ancho, alto),
                  ruta);
}

std::vector<float> seno(double hercios, double segundos, float amplitud, int frecuencia,
                        int canales) {
    // Rounded before multiplying by the channels, so the length is always a whole number of
    // interleaved frames.
    std::vector<float> muestras(std::llround(segundos * frecuencia) * canales);
    for (size_t i = 0; i < muestras.size(); ++i) {
        // Integer division gives the channels of a frame the same instant: in stereo, samples 6
        // and 7 are both frame 3.
        const double t = static_cast<double>(i / canales) / frecuencia;
        muestras[i] = amplitud * static_cast<float>(std::sin(2 * std::numbers::pi * hercios * t));
    }
    return muestras;
}

// Overwrites one second of a 16 kHz mono take, which must reach that far, since `at` throws past
// its end.
void suprimir_pausa(std::vector<float>& toma, double desde, double restos_hz, float primero,
                    float segundo) {
    const auto restos = seno(restos_hz, 1, 0.3f, 16000, 1);
    const auto inicio = static_cast<size_t>(std::llround(desde * 16000));
    for (size_t i = 0; i < restos.size(); ++i) {
        // Blocks of 1600 samples, 100 ms each, alternate between a steady gain and one that fades.
        // The fade restarts in each block and falls from 1 to about e^-5, or 0.007.
        const float muere = std::exp(-static_cast<float>(i % 1600) / 320);
        toma.at(inicio + i) = restos[i] * (i / 1600 % 2 == 0 ? primero : segundo * muere);
    }
}

Ruta crear_audio(const Ruta& ruta, std::span<const float> muestras, int frecuencia, int canales) {
    // Raw samples have no header, so rate and channels must be stated before the input. For WAV
    // the codec is named to keep floats, as the default would round to 16 bits.
    return producir(fmt::format("-f f32le -ar {} -ac {} -i pipe:0 {}", frecuencia, canales,
                                ruta.extension() == ".wav" ? "-c:a pcm_f32le" : ""),
                    ruta, {reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()});
}

Ruta crear_tono(const Ruta& ruta, double segundos, double hercios) {
    return crear_audio(ruta, seno(hercios, segundos));
}

std::array<int, 4> Fotograma::pixel(int x, int y) const {
    // Four bytes a pixel, row by row. Only the end of the buffer is checked: an `x` past the width
    // reads from the next row.
    const size_t i = size_t{4} * (y * ancho + x);
    return {rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3)};
}

int Fotograma::numero() const {
    int numero = 0;
    for (int bit = 0; bit < celdas * celdas; ++bit) {
        // Samples the centre of the cell, away from blurred edges. In a 64 by 64 frame, bit 5 is
        // column 1, row 1, so x and y are both 3 * 64 / 8 = 24.
        const int x = (2 * (bit % celdas) + 1) * ancho / (2 * celdas);
        const int y = (2 * (bit / celdas) + 1) * alto / (2 * celdas);
        if (pixel(x, y)[1] > 127) numero |= 1 << bit;
    }
    return numero;
}

std::vector<Fotograma> fotogramas_de(const Ruta& ruta) {
    const std::string medidas = ffprobe(ruta, "stream=width,height -select_streams v:0");
    const auto lados = base::partir(base::lineas(medidas).at(0), ',');
    const int ancho = base::leer_entero<int>(lados.at(0)).value();
    const int alto = base::leer_entero<int>(lados.at(1)).value();
    // Without `-noautorotate`, a rotated video would come out with its sides swapped and no longer
    // match the measures from ffprobe. Passthrough neither repeats nor drops frames to fit a rate.
    const std::string bytes =
        correr("ffmpeg", "-noautorotate -i", ruta,
               "-fps_mode passthrough -sws_flags accurate_rnd+full_chroma_int+bilinear "
               "-f rawvideo -pix_fmt rgba pipe:1");
    std::vector<Fotograma> fotogramas;
    const size_t tamano = size_t{4} * ancho * alto;
    // Bytes short of a whole frame at the end are left out.
    for (size_t i = 0; i + tamano <= bytes.size(); i += tamano) {
        fotogramas.push_back({ancho, alto, {bytes.begin() + i, bytes.begin() + i + tamano}});
    }
    return fotogramas;
}

std::vector<float> muestras_de(const Ruta& ruta, int frecuencia, int canales) {
    const std::string bytes = correr(
        "ffmpeg", "-i", ruta, fmt::format("-ar {} -ac {} -f f32le pipe:1", frecuencia, canales));
    std::vector<float> muestras(bytes.size() / sizeof(float));
    // An empty vector may have a null `data()`, which `memcpy` must not be given even for zero
    // bytes.
    if (!muestras.empty())
        std::memcpy(muestras.data(), bytes.data(), muestras.size() * sizeof(float));
    return muestras;
}

double rms(std::span<const float> muestras) {
    double suma = 0;
    for (const double muestra : muestras) suma += muestra * muestra;
    // Silence of no length counts as 0, where dividing would give NaN.
    return muestras.empty() ? 0 : std::sqrt(suma / muestras.size());
}

// The largest gap between paired samples; different lengths count as infinitely far apart.
double diferencia(std::span<const float> a, std::span<const float> b) {
    constexpr double infinito = std::numeric_limits<double>::infinity();
    if (a.size() != b.size()) return infinito;
    double mayor = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double distancia = std::abs(a[i] - b[i]);
        // `std::max` would keep `mayor` when compared with NaN and so hide it, hence the change to
        // infinity.
        mayor = std::max(mayor, std::isnan(distancia) ? infinito : distancia);
    }
    return mayor;
}

}  // namespace tovel::apoyo
