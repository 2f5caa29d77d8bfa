// usa: app conductor

#include "apoyo/medios.hpp"
#include "app/linea/panel.hpp"
#include "conductor/conductor.hpp"
#include "medir.hpp"

using namespace tovel;
using apoyo::bien;

namespace {

constexpr double cuarto_de_cuadro_ms = 1000.0 / 60 / 4;

/// A long talk cut into pieces: half of the clips are picture, half sound.
Ruta proyecto_con(size_t clips) {
    auto p = proyecto::Proyecto::nuevo("Medida");
    p.medios["m"] = {.ruta = apoyo::crear_tono("voz.wav", 4), .duracion = 4, .tiene_audio = true};
    for (size_t i = 0; i < clips; ++i) {
        auto& clip =
            p.pista(i % 2 ? "v1" : "a1")->clips.emplace_back(proyecto::Clip::de_medio("m", 1, 2));
        clip.id = fmt::format("c{}", i + 1);
        clip.inicio = 3.0 * static_cast<double>(i / 2);
    }
    const Ruta ruta = apoyo::carpeta() / "medida.tovel";
    bien(p.guardar(ruta));
    return ruta;
}

/// The timeline panel alone in a window, timed from inside the frame.
class Banco {
public:
    explicit Banco(size_t clips) {
        bien(sesion_.abrir(proyecto_con(clips)));
        panel_.sobre_onda.conectar([this](const auto&) { ++tiras; });
        ventana.mostrar([this] {
            trabajos_.entregar();
            tiras = 0;
            tiempos_.push_back(medir::segundos(1, [&] { panel_.dibujar(); }) * 1000);
        });
        ventana.cuadros(2);
    }

    ui::Punto en(std::string_view pista, double t) const {
        return *panel_.disposicion().punto(pista, t);
    }

    void elegir_pista(std::string_view pista) {
        sesion_.seleccion.clear();
        for (const auto& clip : sesion_.proyecto().pista(pista)->clips)
            sesion_.seleccion.push_back(clip.id);
    }

    /// Zooms until the first minute fills the view, with its waveforms.
    void acercar() {
        ventana.mover(en("v1", 0));
        ventana.modificadores({.ctrl = true});
        while (panel_.disposicion().duracion_visible() > 60) ventana.rueda(1);
        ventana.modificadores({});
        (void)ventana.esperar([&] { return trabajos_.ocioso(); });
    }

    /// The median milliseconds of a frame while the pointer moves along from there. Each is the
    /// dearest frame of its move, since the others can reuse its work.
    double recorrer(ui::Punto desde) {
        std::vector<double> costes;
        for (float x = 0; x < 41; ++x) {
            tiempos_.clear();
            ventana.mover(desde + ui::Punto{x, 0});
            costes.push_back(std::ranges::max(tiempos_));
        }
        std::ranges::sort(costes);
        return costes[costes.size() / 2];
    }

    double arrastrar(ui::Punto desde, ui::Punto hasta) {
        ventana.mover(desde);
        ventana.pulsar();
        ventana.modificadores({.alt = true});  // Unsnapped, so that every move is a new edit.
        const double coste = recorrer(hasta);
        ventana.soltar();
        ventana.modificadores({});
        return coste;
    }

    apoyo::Conductor ventana{{1500, 320}};
    size_t tiras = 0;  ///< The waveform strips drawn in the last frame.

private:
    app::Mensajes mensajes_;
    app::Trabajos trabajos_;
    app::Peticiones peticiones_;
    app::Sesion sesion_{mensajes_};
    app::Transporte transporte_{sesion_, mensajes_};
    tema::TemaVivo tema_{apoyo::carpeta() / "tema.toml"};
    app::CachePicos picos_{trabajos_};
    app::PanelLinea panel_{sesion_, mensajes_, transporte_, peticiones_, tema_, picos_};
    std::vector<double> tiempos_;
};

void cuadro(std::string_view que, double ms) {
    medir::como_mucho(fmt::format("timeline frame, 5,000 clips, {}", que), ms,
                      std::floor(cuarto_de_cuadro_ms * 100) / 100, "ms");
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    size_t tiras_con_pocos = 0;
    {
        Banco pocos(100);
        pocos.acercar();
        medir::dato("timeline frame, 100 clips, a minute in view",
                    pocos.recorrer(pocos.en("v1", 10)), "ms");
        tiras_con_pocos = pocos.tiras;
    }
    Banco muchos(5000);
    cuadro("all in view", muchos.recorrer(muchos.en("v1", 3000)));
    muchos.acercar();
    cuadro("a minute in view", muchos.recorrer(muchos.en("v1", 10)));
    medir::como_mucho("clips drawn in that minute, 5,000 against 100",
                      static_cast<double>(muchos.tiras) / static_cast<double>(tiras_con_pocos), 1.2,
                      "x");
    cuadro("dragging a clip", muchos.arrastrar(muchos.en("v1", 10), muchos.en("s1", 12)));
    muchos.elegir_pista("a1");
    cuadro("dragging 2,500 of them", muchos.arrastrar(muchos.en("a1", 10), muchos.en("a1", 12)));
    cuadro("drawing a rubber band", muchos.arrastrar(muchos.en("s1", 2), muchos.en("a1", 40)));
}
