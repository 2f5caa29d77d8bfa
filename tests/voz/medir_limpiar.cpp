#include <csignal>
#include <filesystem>

#include "apoyo/apoyo.hpp"
#include "apoyo/tomas.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel {
namespace {

using apoyo::bien;

TEST(MedirLimpiar, AStoppedRunLeavesNoFolderBehind) {
    // The run judges nothing without the trained model, and soon ends by itself.
    const auto modelo = apoyo::modelo_entrenado();
    TOVEL_O_SALTAR(modelo);
    // One short take, laid out as a set is; its clean-up fills the run's folder under TMPDIR,
    // which over every set comes to more than a gigabyte.
    const Ruta conjunto = apoyo::carpeta() / "conjunto";
    const Ruta grabada = apoyo::en_fuentes("tests/voz/datos/a-veces-sale-bien.wav");
    bien(plataforma::crear_carpetas(conjunto));
    for (const char* nombre : {"toma.wav", "toma.noisy.wav"})
        std::filesystem::copy_file(grabada, conjunto / nombre);
    apoyo::escribir(conjunto / "toma.json", R"({"idioma": "es", "duracion": 3, "piezas": []})");
    const Ruta temporal = plataforma::carpeta_temporal();
    auto medicion = bien(plataforma::Proceso::lanzar(
        {plataforma::ruta_del_programa().parent_path().parent_path() / "mediciones" /
             "medir_limpiar",
         {},
         {},
         {{"TOVEL_TOMAS", conjunto.string()}, {"TOVEL_TOMAS_A_LA_VEZ", "1"}}}));
    // Stopped as a script's `kill` stops it, while it cleans the take up.
    ASSERT_TRUE(apoyo::esperar([&] {
        for (const auto& suya : std::filesystem::directory_iterator(temporal)) {
            if (std::filesystem::exists(suya.path() / "obra" / "p" / "conjunto")) return true;
        }
        return false;
    }));
    kill(static_cast<pid_t>(medicion.id()), SIGTERM);
    EXPECT_EQ(medicion.esperar({.plazo = std::chrono::seconds(60)}).codigo, 128 + SIGTERM);
    EXPECT_EQ(apoyo::nombres_en(temporal), std::vector<std::string>{});
}

}  // namespace
}  // namespace tovel
