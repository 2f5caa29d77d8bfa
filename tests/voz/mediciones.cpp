#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apoyo/apoyo.hpp"
#include "apoyo/tomas.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel {
namespace {

using apoyo::bien;

TEST(Mediciones, AStoppedRunLeavesNoFolderBehind) {
    // Without the trained model and the spoken takes, a run measures nothing and soon ends.
    const auto modelo = apoyo::modelo_entrenado();
    TOVEL_O_SALTAR(modelo);
    const auto hablada = apoyo::leer_toma("en-intro");
    TOVEL_O_SALTAR(hablada);
    // One short take, laid out as a set is; the clean-up fills the run's folder under TMPDIR,
    // which over every set comes to more than a gigabyte.
    const Ruta conjunto = apoyo::carpeta() / "conjunto";
    const Ruta grabada = apoyo::en_fuentes("tests/voz/datos/a-veces-sale-bien.wav");
    bien(plataforma::crear_carpetas(conjunto));
    for (const char* nombre : {"toma.wav", "toma.noisy.wav"})
        std::filesystem::copy_file(grabada, conjunto / nombre);
    apoyo::escribir(conjunto / "toma.json", R"({"idioma": "es", "duracion": 3, "piezas": []})");
    const struct {
        const char* programa;
        std::map<std::string, std::string> entorno;
        Ruta a_la_obra;  ///< in the run's folder once it is at work
    } casos[] = {
        {"medir_limpiar",
         {{"TOVEL_TOMAS", conjunto.string()}, {"TOVEL_TOMAS_A_LA_VEZ", "1"}},
         "obra/p/conjunto"},
        {"medir_palabras", {}, "obra"},
    };
    const Ruta temporal = plataforma::carpeta_temporal();
    for (const auto& caso : casos) {
        auto medicion = bien(plataforma::Proceso::lanzar(
            {plataforma::ruta_del_programa().parent_path().parent_path() / "mediciones" /
                 caso.programa,
             {},
             {},
             caso.entorno}));
        // Stopped as a script's `kill` stops it, while it is at work.
        ASSERT_TRUE(apoyo::esperar([&] {
            for (const auto& suya : std::filesystem::directory_iterator(temporal)) {
                if (std::filesystem::exists(suya.path() / caso.a_la_obra)) return true;
            }
            return false;
        })) << caso.programa;
        kill(static_cast<pid_t>(medicion.id()), SIGTERM);
        EXPECT_EQ(medicion.esperar({.plazo = std::chrono::seconds(60)}).codigo, 128 + SIGTERM)
            << caso.programa;
        EXPECT_EQ(apoyo::nombres_en(temporal), std::vector<std::string>{}) << caso.programa;
    }
}

}  // namespace
}  // namespace tovel
