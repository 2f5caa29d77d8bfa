/*
 * Starts an Instancia several times over one data folder, within a single test process, and checks
 * who ends up with the lock. arrancar() returns either an Instancia or nullopt, and nullopt means
 * the request went to the holder. That hand-over relies on instancia.json, so the tests read,
 * spoil and restore it.
 */
#include "escritorio/instancia.hpp"

#include <atomic>

#include "apoyo/apoyo.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::escritorio {
namespace {

using apoyo::bien;
using testing::ElementsAre;

std::optional<Instancia> arrancar(const Instancia::Peticion& abrir = {}) {
    return Instancia::asegurar(apoyo::carpeta_datos(), abrir);
}

TEST(SingleInstance, LaterStartsHandOverAbsolutePathsAndUntouchedLinks) {
    std::atomic<int> despertares = 0;
    Instancia primera = arrancar().value();
    primera.al_recibir([&] { ++despertares; });
    const Ruta datos = apoyo::carpeta_datos() / "instancia.json";
    EXPECT_EQ(bien(plataforma::metadatos(datos)).permisos, 0600u);

    const std::string enlace = "tovel:abrir?proyecto=%2Fa";
    // The path arrives absolute with "a/.." folded away, the link keeps its %2F, and a start
    // without a request still wakes the holder and queues nullopt.
    EXPECT_FALSE(arrancar("a/../b.tovel"));
    EXPECT_FALSE(arrancar(enlace));
    EXPECT_FALSE(arrancar());
    ASSERT_TRUE(apoyo::esperar([&] { return despertares == 3; }));
    EXPECT_THAT(primera.tomar_pendientes(),
                ElementsAre((apoyo::carpeta() / "b.tovel").string(), enlace, std::nullopt));
}

TEST(SingleInstance, ARequestWithoutTheTokenGetsNothing) {
    Instancia primera = arrancar().value();
    const Ruta ruta = apoyo::carpeta_datos() / "instancia.json";
    const std::string datos = apoyo::leer(ruta), token = bien(json::leer(datos))["token"].texto_o();
    ASSERT_EQ(token.size(), 32u);
    // The zeros take up the same 32 characters, so the JSON stays readable and just the token is
    // wrong.
    apoyo::escribir(ruta, std::string(datos).replace(datos.find(token), 32, 32, '0'));

    EXPECT_FALSE(arrancar("/a").value().tiene_bloqueo());
    EXPECT_TRUE(primera.tomar_pendientes().empty());
    apoyo::escribir(ruta, datos);
    EXPECT_FALSE(arrancar("/a"));
}

TEST(SingleInstance, TheLockEndsWithItsOwnerAndCanBeOptedOutOf) {
    // The temporary dies at the end of this statement, which frees the lock for the next start.
    EXPECT_TRUE(arrancar().value().tiene_bloqueo());
    const Instancia siguiente = arrancar().value();
    EXPECT_TRUE(siguiente.tiene_bloqueo());

    apoyo::poner_variable("TOVEL_VARIAS", "1");
    EXPECT_FALSE(arrancar().value().tiene_bloqueo());
}

}  // namespace
}  // namespace tovel::escritorio
