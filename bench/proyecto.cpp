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
constexpr std::array tamanos{size_t{1000}, size_t{10'000}};

/// A project of one size, saved, and the clip that its next split cuts.
struct Caso {
    explicit Caso(size_t clips)
        : p(con_clips(clips)), archivo(fmt::format("p{}.tovel", clips)), cortado(clips / 2) {
        bien(p.guardar(archivo));
    }

    void hacer(size_t operacion) {
        switch (operacion) {
            case 0: bien(Proyecto::cargar(archivo)); break;
            case 1:
                ++cortado;
                bien(proyecto::edicion::dividir_clip(p, fmt::format("c{}", cortado),
                                                     2.0 * cortado - 1));
                break;
            case 2: bien(p.exigir_valido()); break;
            default: bien(p.guardar(archivo));
        }
    }

    Proyecto p;
    std::string archivo;
    size_t cortado;
};

/// The seconds that each of `operaciones` takes, for each of `tamanos`.
using Segundos = std::array<std::array<double, operaciones.size()>, tamanos.size()>;

/// The quickest of 30 runs of each. The sizes take turns, a few runs of an operation at a time, so
/// that a stretch of other work on the machine slows both alike rather than only the one measured
/// while it lasts.
Segundos medir_por_turnos() {
    constexpr int vueltas = 10;
    constexpr int seguidas = 3;  // The first of them finds the cache full of the other size.
    std::vector<Caso> casos(tamanos.begin(), tamanos.end());
    Segundos mejores;
    for (auto& suyos : mejores) suyos.fill(std::numeric_limits<double>::infinity());
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        for (size_t i = 0; i < casos.size(); ++i) {
            for (size_t j = 0; j < operaciones.size(); ++j) {
                const double segundos = medir::segundos(seguidas, [&] { casos[i].hacer(j); });
                mejores[i][j] = std::min(mejores[i][j], segundos);
            }
        }
    }
    return mejores;
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const auto [pocos, muchos] = medir_por_turnos();
    for (size_t i = 0; i < operaciones.size(); ++i) {
        const std::string que = fmt::format("project {}, ", operaciones[i]);
        medir::dato(que + "1,000 clips", pocos[i] * 1000, "ms");
        medir::dato(que + "10,000 clips", muchos[i] * 1000, "ms");
        medir::como_mucho(que + "ten times the clips", muchos[i] / pocos[i], 12, "x");
    }
    medir::dato("  the machine's load, over the last minute", medir::carga(), "tasks");
}
