#include "apoyo/apoyo.hpp"
#include "app/editor/lanzadera.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "base/texto.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using proyecto::Proyecto;
using testing::StartsWith;

struct SesionTest : testing::Test {
    SesionTest() {
        bien(plataforma::crear_carpetas("p"));
        bien(Proyecto::nuevo("a").guardar(ruta));
        bien(sesion.abrir(ruta));
    }

    bool poner_guion(const std::string& guion) {
        return sesion.editar(
            "guion", [&](Proyecto& proyecto) { return proyecto.guion = guion, Resultado<>(); });
    }

    void renombrar_desde_fuera(const std::string& nombre) {
        Proyecto otro = en_disco();
        otro.nombre = nombre;
        bien(otro.guardar(ruta));
    }

    Proyecto en_disco() const { return bien(Proyecto::cargar(ruta)); }

    Ruta ruta = apoyo::carpeta() / "p/a.tovel";
    Mensajes mensajes;
    Sesion sesion{mensajes};
};

TEST_F(SesionTest, EditsUndoAndRedoReachTheFileAndOwnSavesAreNoReload) {
    ASSERT_TRUE(poner_guion("hola"));
    EXPECT_FALSE(sesion.editar("mal", [](Proyecto& proyecto) -> Resultado<> {
        return proyecto.guion = "x", fallo("no");
    }));
    EXPECT_EQ(mensajes.estado(), (Mensaje{"no", true}));
    sesion.revisar();
    sesion.deshacer();
    EXPECT_EQ(en_disco().guion, "");
    sesion.rehacer();
    EXPECT_EQ(en_disco().guion, "hola");
    EXPECT_EQ(mensajes.estado(), Mensaje{"Rehecho: guion"});
}

TEST_F(SesionTest, AnOutsideWriteThatWasNotSeenYetIsNotLost) {
    int recargas = 0;
    sesion.al_recargar.conectar([&] { ++recargas; });
    renombrar_desde_fuera("del agente");
    ASSERT_TRUE(poner_guion("de la persona"));
    EXPECT_EQ(en_disco().nombre, "del agente");
    EXPECT_EQ(en_disco().guion, "de la persona");
    EXPECT_EQ(recargas, 1);

    renombrar_desde_fuera("justo después");
    EXPECT_TRUE(apoyo::esperar(
        [&] { return sesion.revisar(), sesion.proyecto().nombre == "justo después"; }));
    EXPECT_FALSE(sesion.historial().etiqueta_deshacer());
}

TEST_F(SesionTest, AFileOfANewerVersionIsNotLoadedAndIsKeptAside) {
    const std::string nuevo =
        base::reemplazar(apoyo::leer(ruta), "\"version\": 1", "\"version\": 2");
    apoyo::escribir(ruta, nuevo);
    ASSERT_TRUE(apoyo::esperar([&] { return sesion.revisar(), mensajes.estado().has_value(); }));
    EXPECT_THAT(mensajes.estado()->texto, StartsWith("No se pudo recargar: versión 2"));
    ASSERT_TRUE(poner_guion("x"));
    EXPECT_EQ(apoyo::leer("p/a.tovel.ilegible"), nuevo);
}

TEST_F(SesionTest, AFailedSaveIsReportedAndTriedAgainOnLeaving) {
    bien(plataforma::renombrar("p", "desconectada"));
    EXPECT_FALSE(poner_guion("valioso"));
    EXPECT_THAT(mensajes.estado()->texto, StartsWith("No se pudo guardar: "));
    bien(plataforma::renombrar("desconectada", "p"));
    sesion.cerrar();
    EXPECT_EQ(en_disco().guion, "valioso");
}

TEST_F(SesionTest, ReopeningKeepsWhatWasSavedOnTheWayOut) {
    sesion.antes_de_cerrar.conectar([&] { poner_guion("la toma"); });
    bien(sesion.abrir(ruta));
    EXPECT_EQ(sesion.proyecto().guion, "la toma");
    EXPECT_FALSE(sesion.abrir("no.tovel"));
    EXPECT_TRUE(sesion.es(ruta));
}

TEST(Trabajos, EachEndsInAResultOrAnErrorUnlessItIsAbandoned) {
    Trabajos trabajos;
    std::vector<std::string> entregas;
    const auto anotar = [&](Resultado<std::string> fin) {
        entregas.push_back(fin ? *fin : fin.error());
    };
    const auto hasta_que_paren = [](Encargo& encargo) {
        base::dormir(std::chrono::hours(1), encargo.parar());
        return std::string("parado");
    };
    const Trabajo roto = trabajos.lanzar(
        "roto", [](Encargo&) -> std::string { throw std::runtime_error("roto"); }, anotar);
    Trabajo largo = trabajos.lanzar("abandonado", hasta_que_paren, anotar);
    largo = trabajos.lanzar("cancelado", hasta_que_paren, anotar);
    largo.cancelar();
    EXPECT_TRUE(largo.activo());

    ASSERT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
    EXPECT_THAT(entregas, testing::UnorderedElementsAre("error inesperado: roto", "parado"));
    EXPECT_FALSE(roto.activo() || largo.activo());
}

TEST(Lanzadera, ClimbsTheSpeedsAndTellsATapFromAHold) {
    constexpr Lanzadera::Tecla pulsada{true, true};
    constexpr Lanzadera::Tecla mantenida{false, true};
    Lanzadera lanzadera;
    double velocidad = 0;
    std::vector<double> vistas;
    int pasos = 0;
    const auto cuadro = [&](const Lanzadera::Teclas& teclas) {
        const auto orden = lanzadera.decidir(teclas, velocidad, std::array{4.0, 1.5, 99.0});
        vistas.push_back(velocidad = orden.velocidad);
        pasos += orden.paso;
    };
    for (int i = 0; i < 4; ++i) cuadro({.adelante = pulsada});
    for (int i = 0; i < 2; ++i) cuadro({.atras = pulsada});
    cuadro({.parar = pulsada});
    cuadro({.parar = mantenida, .adelante = pulsada, .ahora = 1});
    cuadro({.parar = mantenida, .adelante = mantenida, .ahora = 1.4});
    cuadro({.parar = mantenida, .ahora = 1.5});
    cuadro({.adelante = pulsada, .grabando = true});
    EXPECT_THAT(vistas, testing::ElementsAre(1, 1.5, 4, 4, 0, -1, 0, 0, .5, 0, 0));
    EXPECT_EQ(pasos, 1);
}

}  // namespace
}  // namespace tovel::app
