// usa: proyecto; programas: tovel
//
// `tovel render` against `ffmpeg` doing the same edit of a 1080p30 take with the same encoder
// settings, in time, processor time and peak memory, and the export's peak memory as the cuts
// multiply.
#include <limits>

#include "apoyo/medios.hpp"
#include "base/texto.hpp"
#include "medir.hpp"
#include "proyecto/modelo.hpp"

using namespace tovel;

namespace {

// Renders the same edit with tovel and with ffmpeg, for each quality and each kind of picture
// change, and holds tovel's time and peak memory to a multiple of ffmpeg's. One generated take
// feeds everything; each comparison overwrites the project file, then runs both programs in turns
// and keeps the best figures of each. A last part renders the same number of frames with few and
// with many cuts, to see whether memory grows with the cuts.
constexpr int cuadros_de_la_toma = 1200;
constexpr int rondas = 3;

struct Calidad {
    const char* nombre;
    const char* de_ffmpeg;
};

constexpr std::array<Calidad, 2> calidades{
    {{"borrador", "-preset veryfast -crf 26 -maxrate 6M -bufsize 8M"},
     {"normal", "-preset medium -crf 21 -maxrate 15M -bufsize 20M"}}};

struct Caso {
    const char* nombre;
    // Appended straight after `setpts` in the video filter chain, so a filter that is not empty
    // has to begin with a comma.
    const char* filtros_de_ffmpeg;
    // The most that tovel's time may be, as a multiple of ffmpeg's.
    double meta;
    bool con_rotulo = false;
    proyecto::Transform transform;
    double meta_procesador = 0;  ///< None when 0.
};

const Caso solo_cortes{"cuts only", "", 1.15};
const Caso rotulado{
    "captioned", ",drawtext=text=Un_rótulo_en_cada_cuadro:fontsize=64:fontcolor=white:x=560:y=890",
    2.2, true};
const Caso ampliado{
    "scaled", ",crop=1600:900,scale=1920:1080:flags=bilinear", 2.2, false, {.escala = 1.2f}};
// Turned planes cost no more than ffmpeg's own flips.
const Caso girado{"turned", ",hflip,vflip", 1.15, false, {.rotacion = 180}, 1.15};

/// Keeps `dejar` frames out of every `cada`, `cortes` times.
void guardar_edicion(int cortes, int dejar, int cada, const Caso& caso) {
    auto proyecto = proyecto::Proyecto::nuevo("medida");
    proyecto.medios["toma"] = {.ruta = "toma.mp4", .tiene_audio = true};
    for (int i = 0; i < cortes; ++i) {
        // With 45 kept of every 60, clip 2 reads the take from 4 s for 1.5 s, and the next line
        // places it at 3 s, right where clip 1 ends.
        auto clip = proyecto::Clip::de_medio("toma", i * cada / 30.0, dejar / 30.0);
        clip.inicio = i * dejar / 30.0;
        clip.transform = caso.transform;
        apoyo::bien(proyecto.anadir_clip("v1", clip));
    }
    if (caso.con_rotulo) {
        // Made after the cuts, because its length is the project's duration at this point and it
        // has to cover every frame.
        auto rotulo = proyecto::Clip::de_texto("Un rótulo en cada cuadro", proyecto.duracion());
        rotulo.transform.y = 0.35f;
        apoyo::bien(proyecto.anadir_clip("s1", rotulo));
    }
    apoyo::bien(proyecto.guardar("medida.tovel"));
}

medir::Gasto renderizar(const Calidad& calidad) {
    return medir::correr(
        {apoyo::programa("tovel"),
         {"render", "medida.tovel", "--sin-hardware", "--calidad", calidad.nombre}});
}

/// The quickest of each side's runs. They take turns, each going first as often as the other, so
/// that the machine's drift weighs on both alike.
void comparar(const Calidad& calidad, const Caso& caso) {
    // These numbers and ffmpeg's filters describe one edit and must change together: 12 × 60
    // frames are the 24 s of `-t`, and 45 of 60 frames are 1.5 s of every 2 s of sound. Both sides
    // give 540 frames, 18 s.
    guardar_edicion(12, 45, 60, caso);
    const std::string argumentos = fmt::format(
        "-y -v error -t 24 -i toma.mp4 -vf select='lt(mod(n,60),45)',setpts=N/30/TB{} "
        "-af aselect='lt(mod(t,2),1.5)',asetpts=N/SR/TB -c:v libx264 {} -profile:v high -g 15 "
        "-bf 2 -c:a aac -b:a 192k -movflags +faststart ffmpeg.mp4",
        caso.filtros_de_ffmpeg, calidad.de_ffmpeg);
    plataforma::Comando ffmpeg{"ffmpeg"};
    // The line is cut at its spaces and no shell reads it, so no single argument may contain a
    // space; the caption in the filter uses underscores for that reason. The quotes are left for
    // ffmpeg's own filter parser.
    for (const auto palabra : base::palabras(argumentos)) ffmpeg.argumentos.emplace_back(palabra);
    // Infinite times and zero memory, so the first run replaces all three figures.
    constexpr medir::Gasto ninguno{std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::infinity(), 0};
    medir::Gasto suyo = ninguno;
    medir::Gasto nuestro = ninguno;
    double carga = 0;
    for (int vez = 0; vez < rondas; ++vez) {
        carga += medir::carga() / rondas;
        // The second value is the opposite of the first, so each side runs once a round and the
        // order flips with the next round.
        for (const bool el_nuestro : {vez % 2 == 0, vez % 2 != 0}) {
            const medir::Gasto gasto = el_nuestro ? renderizar(calidad) : medir::correr(ffmpeg);
            medir::Gasto& mejor = el_nuestro ? nuestro : suyo;
            // Each figure is kept on its own: the lowest times may come from different runs, while
            // memory keeps the highest peak seen.
            mejor = {std::min(mejor.segundos, gasto.segundos),
                     std::min(mejor.procesador, gasto.procesador),
                     std::max(mejor.megas, gasto.megas)};
        }
    }
    const auto titulo = fmt::format("{}, {}", caso.nombre, calidad.nombre);
    medir::dato(titulo + ": ffmpeg", suyo.segundos, "s");
    medir::como_mucho("  tovel's time over ffmpeg's", nuestro.segundos / suyo.segundos, caso.meta,
                      "x");
    const double procesador = nuestro.procesador / suyo.procesador;
    if (caso.meta_procesador > 0) {
        medir::como_mucho("  its processor time over ffmpeg's", procesador, caso.meta_procesador,
                          "x");
    } else {
        medir::dato("  its processor time over ffmpeg's", procesador, "x");
    }
    medir::como_mucho("  its peak memory over ffmpeg's", nuestro.megas / suyo.megas, 1.05, "x");
    medir::dato("  the machine's load meanwhile, over the last minute", carga, "tasks");
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    apoyo::ffmpeg(
        fmt::format("-f lavfi -i testsrc2=1920x1080:30 -f lavfi -i sine=r=48000 -ac 2 -t {} "
                    "-pix_fmt yuv420p -colorspace bt709 -preset veryfast -g 60",
                    cuadros_de_la_toma / 30),
        "toma.mp4");
    for (const Calidad& calidad : calidades) {
        for (const Caso& caso : {solo_cortes, rotulado, ampliado, girado}) comparar(calidad, caso);
    }

    // A thousand frames either way.
    const auto memoria = [](int cortes) {
        // Ten cuts keep 100 frames of every 120, and a thousand keep 1 of every 1, as the division
        // is of integers. The caption lies over all of them in both cases.
        guardar_edicion(cortes, 1000 / cortes, cuadros_de_la_toma / cortes, rotulado);
        return renderizar(calidades[0]).megas;
    };
    const double con_diez = memoria(10);
    medir::dato("peak memory with 10 cuts", con_diez, "MB");
    medir::como_mucho("peak memory with 1,000 cuts over that", memoria(1000) / con_diez, 1.3, "x");
}
