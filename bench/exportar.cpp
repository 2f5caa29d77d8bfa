// usa: proyecto; programas: tovel
//
// `tovel render` against `ffmpeg` doing the same edit of a 1080p30 take with the same encoder
// settings, and the export's peak memory as the cuts multiply.
#include <fstream>

#include "apoyo/medios.hpp"
#include "medir.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/modelo.hpp"

using namespace tovel;

namespace {

constexpr int cuadros_de_la_toma = 1200;

struct Calidad {
    const char* nombre;
    const char* de_ffmpeg;
};

constexpr std::array<Calidad, 2> calidades{
    {{"borrador", "-preset veryfast -crf 26 -maxrate 6M -bufsize 8M"},
     {"normal", "-preset medium -crf 21 -maxrate 15M -bufsize 20M"}}};

struct Caso {
    const char* nombre;
    const char* filtros_de_ffmpeg;
    double meta;
    bool con_rotulo = false;
    proyecto::Transform transform;
};

const Caso solo_cortes{"cuts only", "", 1.15};
const Caso rotulado{
    "captioned", ",drawtext=text=Un_rótulo_en_cada_cuadro:fontsize=64:fontcolor=white:x=560:y=890",
    2.2, true};
const Caso ampliado{
    "scaled", ",crop=1600:900,scale=1920:1080:flags=bilinear", 2.2, false, {.escala = 1.2f}};
// The one case whose video goes whole through the GPU.
const Caso girado{"turned", ",hflip,vflip", 2.2, false, {.rotacion = 180}};

/// Keeps `dejar` frames out of every `cada`, `cortes` times.
void guardar_edicion(int cortes, int dejar, int cada, const Caso& caso) {
    auto proyecto = proyecto::Proyecto::nuevo("medida");
    proyecto.medios["toma"] = {.ruta = "toma.mp4", .tiene_audio = true};
    for (int i = 0; i < cortes; ++i) {
        auto clip = proyecto::Clip::de_medio("toma", i * cada / 30.0, dejar / 30.0);
        clip.inicio = i * dejar / 30.0;
        clip.transform = caso.transform;
        apoyo::bien(proyecto.anadir_clip("v1", clip));
    }
    if (caso.con_rotulo) {
        auto rotulo = proyecto::Clip::de_texto("Un rótulo en cada cuadro", proyecto.duracion());
        rotulo.transform.y = 0.35f;
        apoyo::bien(proyecto.anadir_clip("s1", rotulo));
    }
    apoyo::bien(proyecto.guardar("medida.tovel"));
}

/// Renders it, and gives the most memory that took in megabytes.
double renderizar(const Calidad& calidad) {
    auto proceso = apoyo::bien(plataforma::Proceso::lanzar(
        {apoyo::programa("tovel"),
         {"render", "medida.tovel", "--sin-hardware", "--calidad", calidad.nombre}}));
    double kilobytes = 0;
    for (bool vivo = true; vivo && !proceso.leer_linea(std::chrono::milliseconds(20));) {
        std::ifstream estado(fmt::format("/proc/{}/status", proceso.id()));
        for (std::string palabra; estado >> palabra && palabra != "VmHWM:";) {
        }
        vivo = static_cast<bool>(estado >> kilobytes);
    }
    if (const auto fin = proceso.esperar(); !fin.bien()) throw std::runtime_error(fin.errores);
    return kilobytes / 1024;
}

void comparar(const Calidad& calidad, const Caso& caso) {
    guardar_edicion(12, 45, 60, caso);
    const std::string argumentos = fmt::format(
        "-t 24 -i toma.mp4 -vf select='lt(mod(n,60),45)',setpts=N/30/TB{} "
        "-af aselect='lt(mod(t,2),1.5)',asetpts=N/SR/TB -c:v libx264 {} -profile:v high -g 15 "
        "-bf 2 -c:a aac -b:a 192k -movflags +faststart",
        caso.filtros_de_ffmpeg, calidad.de_ffmpeg);
    const double suyo = medir::segundos(2, [&] { apoyo::ffmpeg(argumentos, "ffmpeg.mp4"); });
    const double nuestro = medir::segundos(2, [&] { renderizar(calidad); });
    const auto titulo = fmt::format("{}, {}", caso.nombre, calidad.nombre);
    medir::dato(titulo + ": ffmpeg", suyo, "s");
    medir::como_mucho(titulo + ": tovel over ffmpeg", nuestro / suyo, caso.meta, "x");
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
        guardar_edicion(cortes, 1000 / cortes, cuadros_de_la_toma / cortes, rotulado);
        return renderizar(calidades[0]);
    };
    const double con_diez = memoria(10);
    medir::dato("peak memory with 10 cuts", con_diez, "MB");
    medir::como_mucho("peak memory with 1,000 cuts over that", memoria(1000) / con_diez, 1.3, "x");
}
