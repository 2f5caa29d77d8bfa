#include <filesystem>

#include "apoyo/tomas.hpp"
#include "comun.hpp"
#include "conductor/editor.hpp"
#include "plataforma/procesos.hpp"
#include "voz/subtitulos.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;

/// A file's copy that keeps its time, so that a transcript made of it still serves.
void copiar(const Ruta& desde, const Ruta& hasta) {
    std::filesystem::copy_file(desde, hasta);
    std::filesystem::last_write_time(hasta, std::filesystem::last_write_time(desde));
}

class TomaHablada : public testing::TestWithParam<const char*> {};

TEST_P(TomaHablada, TheCleanUpPanelCutsWhatTheCommandCutsAndTheWordsFollowThePlayhead) {
    const auto toma = apoyo::leer_toma(GetParam());
    TOVEL_O_SALTAR(toma);
    const auto modelo = apoyo::usar_modelo_entrenado();
    TOVEL_O_SALTAR(modelo);
    Editor editor({.abrir = crear_proyecto("charla"), .idioma = toma->idioma});
    Sesion& sesion = editor.sesion();
    const Ruta audio = sesion.carpeta() / "toma.wav";
    copiar(toma->limpia, audio);
    poner_clip(sesion, audio);

    editor.clic("limpiar-boton");
    // Transcribing takes its time on a busy machine.
    ASSERT_TRUE(apoyo::esperar([&] { return editor.cuadros(), editor.hay("limpiar-quitar"); },
                               std::chrono::minutes(5)));
    const std::string quitar = editor.control("limpiar-quitar").texto;
    editor.capturar(fmt::format("limpieza-{}", GetParam()));
    // The command, on a copy of the project and of what the editor heard.
    bien(plataforma::crear_carpetas("orden"));
    for (const char* nombre : {"charla.tovel", "toma.wav", "toma.wav.transcripcion.json"})
        copiar(sesion.carpeta() / nombre, Ruta("orden") / nombre);
    const auto orden = bien(plataforma::ejecutar(
        {apoyo::programa("tovel"),
         {"voz", "limpiar", "--proyecto", "orden/charla.tovel", "--aplicar"}}));
    ASSERT_TRUE(orden.bien()) << orden.errores;

    editor.clic("limpiar-quitar");
    EXPECT_THAT(editor.mensaje(), StartsWith(toma->idioma == "es" ? "Limpieza: " : "Clean-up: "));
    Proyecto del_editor = editor.guardado();
    const Proyecto de_la_orden = bien(Proyecto::cargar("orden/charla.tovel"));
    EXPECT_EQ(del_editor.pistas, de_la_orden.pistas) << quitar;
    EXPECT_EQ(del_editor.medios, de_la_orden.medios);

    // The captions, drawn from the phrases that the panel lists, say what is said at the playhead.
    // The cuts moved the phrases, so the take is put back whole after them.
    editor.clic("transcripcion-boton");
    editor.clic("transcripcion-cc");
    const std::string cortada = poner_clip(sesion, audio, del_editor.duracion() + 1);
    const auto frases = voz::subtitulos_de(sesion.proyecto(), sesion.carpeta()).frases;
    const auto dicha_en = [&](double t) {
        return std::ranges::any_of(frases,
                                   [&](const auto& f) { return f.desde <= t && t < f.hasta; });
    };
    const double inicio = sesion.proyecto().clip(cortada)->inicio;
    for (const apoyo::Pieza& pieza : toma->piezas) {
        if (pieza.tipo != "keep") continue;
        int con_frase = 0, vistas = 0;
        for (double t = pieza.t0 + 0.05; t < pieza.t1 - 0.05; t += 0.1, ++vistas)
            con_frase += dicha_en(inicio + t);
        EXPECT_GE(con_frase, 0.7 * vistas) << pieza.texto;
    }
    editor.clic("frase", 1);
    editor.capturar(fmt::format("subtitulos-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, TomaHablada, testing::Values("en-intro", "es-consejos"),
                         [](const auto& caso) { return base::reemplazar(caso.param, "-", "_"); });

}  // namespace
}  // namespace tovel::app
