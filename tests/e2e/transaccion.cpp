// The frame of every edit: validation, undo copies, the activity mark, the lock and crashes.

#include <thread>

#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/estado.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using apoyo::nombres_en;
using plataforma::Proceso;
using testing::ElementsAre;
using testing::HasSubstr;

const Ruta historial = "p.tovel.historial";

TEST(Transaccion, AnInvalidProjectOnlyTakesEditsThatChangeNothing) {
    auto p = crear_montaje();
    p.clip("c1")->contenido.medio()->medio = "m9";
    bien(p.guardar("p.tovel"));
    const auto sello = plataforma::sello("p.tovel");

    EXPECT_EQ(texto(linea("volumen p.tovel c2 0")), "c2: +0,0 dB");
    EXPECT_THAT(error(linea("volumen p.tovel c2 1")), HasSubstr("dejaría el proyecto inválido: "));
    EXPECT_EQ(plataforma::sello("p.tovel"), sello);
    EXPECT_THAT(nombres_en("."), ElementsAre("p.tovel"));
}

TEST(Transaccion, WithoutAnUndoCopyNothingIsSaved) {
    const auto antes = crear_montaje();
    apoyo::escribir(historial, "in the way");
    EXPECT_THAT(error(linea("quitar p.tovel c1")), HasSubstr("p.tovel.historial: "));
    EXPECT_TRUE(cargar() == antes);
}

TEST(Transaccion, UndoWalksBackPastWhatIsNotACopy) {
    const auto original = crear_montaje();
    texto(linea("pista p.tovel v"));
    texto(linea("quitar-pistas-vacias p.tovel"));
    EXPECT_THAT(nombres_en(historial),
                ElementsAre("00001-agregar_pista.json", "00002-Quitar_pistas_vacías.json"));
    apoyo::escribir(historial / "00003-mover.tmp", "{\"formato\": ");
    apoyo::escribir(historial / "notas.txt", "");

    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Deshecho: Quitar pistas vacías");
    EXPECT_EQ(en_json(linea("deshacer p.tovel"))["deshecho"], "agregar pista");
    EXPECT_EQ(error(linea("deshacer p.tovel")), "no hay nada que deshacer");
    EXPECT_TRUE(cargar() == original);
}

TEST(Transaccion, TheNewestHundredCopiesStayAndADamagedOneIsNotRestored) {
    crear_montaje();
    for (int n = 1; n <= 102; ++n) apoyo::escribir(historial / fmt::format("{}.json", n), "");
    texto(linea("volumen p.tovel c1 1"));
    EXPECT_EQ(nombres_en(historial).size(), 100u);
    EXPECT_FALSE(plataforma::existe(historial / "3.json"));
    EXPECT_TRUE(plataforma::existe(historial / "4.json"));

    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Deshecho: volumen");
    const auto antes = cargar();
    EXPECT_THAT(error(linea("deshacer p.tovel")), HasSubstr("102.json"));
    EXPECT_TRUE(cargar() == antes);
}

TEST(Transaccion, AnEditMarksTheProjectUnlessItIsATemporaryOne) {
    const Ruta temporal = plataforma::carpeta_temporal() / "t.tovel";
    bien(crear_montaje().guardar(temporal));
    texto({"volumen", temporal, "c1", "1"});
    texto(linea("volumen p.tovel c1 1"));
    const auto marcas = proyecto::actividad::leer_todas(apoyo::carpeta_datos());
    ASSERT_EQ(marcas.size(), 1u);
    EXPECT_EQ(marcas[0].proyecto, apoyo::carpeta() / "p.tovel");
    EXPECT_TRUE(marcas[0].automatica);
}

TEST(Transaccion, SixteenProcessesAtOnceLoseNoEdit) {
    constexpr size_t cuantos = 16;
    // A large project keeps each process between its load and its save for long enough to meet.
    auto p = crear_montaje();
    p.guion = std::string(1 << 20, 'a');
    bien(p.guardar("p.tovel"));

    std::vector<Proceso> procesos;
    for (size_t i = 0; i < cuantos; ++i) {
        procesos.push_back(
            bien(Proceso::lanzar(comando({"marcador", "p.tovel", "--en", std::to_string(i)}))));
    }
    for (auto& proceso : procesos) EXPECT_EQ(proceso.esperar().errores, "");

    EXPECT_EQ(cargar().marcadores.size(), cuantos);
    const auto copias = nombres_en(historial);
    ASSERT_EQ(copias.size(), cuantos);
    for (size_t i = 0; i < cuantos; ++i) {
        EXPECT_EQ(cargar(historial / copias[i]).marcadores.size(), i);
    }
    EXPECT_THAT(nombres_en("."), ElementsAre("p.tovel", historial));
}

TEST(Transaccion, KilledAtAnyMomentItLeavesAProjectThatLoadsAndUndoes) {
    auto p = crear_montaje();
    p.guion = std::string(1 << 20, 'a');
    bien(p.guardar("p.tovel"));
    const auto anadir = linea("marcador p.tovel --en 1");
    const auto inicio = base::Reloj::now();
    texto(anadir);
    const auto entera = base::Reloj::now() - inicio;

    // The delays only spread the kills over a run: any moment must do.
    constexpr int momentos = 24;
    size_t marcadores = 1;
    for (int i = 1; i <= momentos; ++i) {
        auto proceso = bien(Proceso::lanzar(comando(anadir)));
        std::this_thread::sleep_for(entera * i / momentos);
        proceso.matar();
        proceso.esperar();
        const size_t ahora = cargar().marcadores.size();
        ASSERT_THAT(ahora, testing::AnyOf(marcadores, marcadores + 1));
        marcadores = ahora;
    }
    while (correr(linea("deshacer p.tovel")).bien()) {
    }
    EXPECT_TRUE(cargar() == p);
}

TEST(Transaccion, KilledInTheMiddleOfEitherWriteItLosesNothing) {
    // The kernel ends a process whose file outgrows the limit, half written. The first limit falls
    // within the undo copy; the second lets that through and falls within the longer project.
    const auto original = crear_montaje();
    for (const auto* bloques : {"1", "32"}) {
        const auto fin = bien(plataforma::ejecutar(
            {.programa = "sh",
             .argumentos = {"-c", "ulimit -c 0; ulimit -f $0; exec \"$@\"", bloques,
                            apoyo::programa("tovel"), "texto", "p.tovel", std::string(50'000, 'a'),
                            "--en", "0"}}));
        EXPECT_FALSE(fin.bien());
        EXPECT_TRUE(cargar() == original);
    }
    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Deshecho: agregar texto");
    EXPECT_EQ(error(linea("deshacer p.tovel")), "no hay nada que deshacer");
    EXPECT_TRUE(cargar() == original);
}

}  // namespace
}  // namespace tovel::e2e
