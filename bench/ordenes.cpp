// usa: proyecto; programas: tovel
#include "medir.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/modelo.hpp"

namespace tovel {
namespace {

/// The milliseconds of one whole `tovel volumen`, from its start to its end.
double editar(int clips) {
    auto p = proyecto::Proyecto::nuevo("Medición");
    const auto medio = p.anadir_medio({.ruta = "toma.mp4", .duracion = clips, .tiene_audio = true});
    for (int i = 0; i < clips; ++i) {
        auto clip = proyecto::Clip::de_medio(medio, i, 1);
        // One clip starts at each second: with 1,000 clips, from 0 to 999.
        clip.inicio = i;
        apoyo::bien(p.anadir_clip("v1", clip));
    }
    // Named by its count, so the two projects, 1.tovel and 1000.tovel, stand side by side in the
    // working folder.
    const std::string ruta = fmt::format("{}.tovel", clips);
    apoyo::bien(p.guardar(ruta));

    // Lives outside the timed function, so the runs ask for -1, -2, down to -20: no run repeats
    // the value before it.
    int db = 0;
    return 1000 * medir::segundos(20, [&] {
               const auto fin = apoyo::bien(plataforma::ejecutar(
                   {.programa = apoyo::programa("tovel"),
                    .argumentos = {"volumen", ruta, "c1", std::to_string(--db)}}));
               if (!fin.bien()) throw std::runtime_error(fin.errores);
           });
}

}  // namespace
}  // namespace tovel

int main() {
    using namespace tovel;
    // Made before any edit, since the projects are saved under relative paths.
    const apoyo::Entorno entorno;
    const double uno = editar(1);
    const double mil = editar(1000);
    medir::dato("tovel: an edit on one clip", uno, "ms");
    medir::dato("tovel: the same edit among 1,000 clips", mil, "ms");
    // Both times include starting the program: 10 ms against 14 would give 1.4 and meet the goal.
    medir::como_mucho("tovel: 1,000 clips against one", mil / uno, 1.5, "times");
}
