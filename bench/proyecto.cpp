// usa: proyecto

#include "medir.hpp"
#include "proyecto/edicion.hpp"

using namespace tovel;
using apoyo::bien;
using proyecto::Proyecto;

namespace {

Proyecto con_clips(size_t cuantos) {
    Proyecto p = Proyecto::nuevo("Medida");
    const std::string medio = p.anadir_medio({"toma.mp4"});
    for (size_t i = 0; i < cuantos; ++i) {
        auto& clip = p.pistas[0].clips.emplace_back(proyecto::Clip::de_medio(medio, 3.1 * i, 2));
        clip.id = fmt::format("c{}", i + 1);
        clip.inicio = 2.0 * i;
    }
    return p;
}

constexpr std::array operaciones{"load", "split", "validate", "save"};

/// The seconds that each of `operaciones` takes.
std::array<double, 4> medir_con(size_t clips) {
    constexpr int veces = 15;
    Proyecto p = con_clips(clips);
    bien(p.guardar("p.tovel"));
    size_t cortado = clips / 2;
    const auto dividir = [&] {
        ++cortado;
        bien(proyecto::edicion::dividir_clip(p, fmt::format("c{}", cortado), 2.0 * cortado - 1));
    };
    return {medir::segundos(veces, [] { bien(Proyecto::cargar("p.tovel")); }),
            medir::segundos(veces, dividir),
            medir::segundos(veces, [&] { bien(p.exigir_valido()); }),
            medir::segundos(veces, [&] { bien(p.guardar("p.tovel")); })};
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const auto pocos = medir_con(1000);
    const auto muchos = medir_con(10'000);
    for (size_t i = 0; i < operaciones.size(); ++i) {
        const std::string que = fmt::format("project {}, ", operaciones[i]);
        medir::dato(que + "1,000 clips", pocos[i] * 1000, "ms");
        medir::dato(que + "10,000 clips", muchos[i] * 1000, "ms");
        medir::como_mucho(que + "ten times the clips", muchos[i] / pocos[i], 12, "x");
    }
    medir::dato("  the machine's load, over the last minute", medir::carga(), "tasks");
}
