// usa: medios
#include "apoyo/medios.hpp"

#include <sys/resource.h>

#include "medios/picos.hpp"
#include "medios/video.hpp"
#include "medir.hpp"

using namespace tovel;
using apoyo::bien;

namespace {

/// It goes first, since it reads the peak memory of the whole process.
void medir_picos() {
    apoyo::crear_tono("trozo.m4a", 10);
    // The ten-second tone plays once and repeats 359 times: 360 × 10 s = 3,600 s, copied without
    // encoding again.
    const Ruta hora = apoyo::ffmpeg("-stream_loop 359 -i trozo.m4a -c copy", "hora.m4a");
    const auto pedir = [&] { bien(medios::picos_de_archivo(hora)); };
    // Timed once: a second run could be answered from the cache, and the quickest would hide the
    // real work.
    medir::dato("peaks of an hour of AAC", medir::segundos(1, pedir), "s");
    medir::dato("the same, from the cache", 1000 * medir::segundos(3, pedir), "ms");
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives `ru_maxrss` in kilobytes, as a high-water mark that never falls.
    medir::como_mucho("peaks of an hour: peak memory", uso.ru_maxrss / 1024.0, 150, "MB");
}

void medir_video() {
    // 4 s at 30 fps is 120 frames; played five times below, they make the 600 that the loop reads.
    apoyo::ffmpeg("-f lavfi -i testsrc2=s=1920x1080:r=30:d=4 -preset veryfast -g 60", "trozo.mp4");
    const Ruta video = apoyo::ffmpeg("-stream_loop 4 -i trozo.mp4 -c copy", "video.mp4");
    const double suyo = medir::segundos(3, [] { apoyo::ffmpeg("-i video.mp4 -f null", "nada"); });
    const double nuestro = medir::segundos(3, [&] {
        // Opened inside the timed run, since ffmpeg's time also includes its start.
        auto lector = bien(medios::LectorVideo::abrir(video));
        for (int n = 0; n < 600; ++n) bien(lector.cuadro_en(n / 30.0));
    });
    medir::dato("decoding 1080p in order", 600 / nuestro, "fps");
    medir::como_mucho("decoding 1080p in order, against ffmpeg -f null", nuestro / suyo, 1.1,
                      "times");

    auto lector = bien(medios::LectorVideo::abrir(video));
    const double saltos = medir::segundos(1, [&] {
        // 373 shares no factor with 600, so the 20 frames all differ and lie far apart: 0, 373,
        // 146, 519...
        for (int n = 0; n < 20; ++n) bien(lector.cuadro_en(n * 373 % 600 / 30.0));
    });
    medir::dato("a jump in 1080p with 2 s between key frames", 1000 * saltos / 20, "ms");
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    medir_picos();
    medir_video();
}
