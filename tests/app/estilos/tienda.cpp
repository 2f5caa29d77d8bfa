/*
 * Tests the style shop and its account against a local server whose offers, files and answers the
 * test sets, and whose received requests it can read. The first test goes through the editor, from
 * signing in to a failed and a repeated update. The others use the account and shop objects
 * without a window, where finished background work takes effect when the test delivers it.
 */
#include "servicios/tienda.hpp"

#include "apoyo/llavero.hpp"
#include "apoyo/medios.hpp"
#include "conductor/editor.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using testing::HasSubstr;
using Nube = servicios::Tienda;

TEST(Tienda, AStyleIsDownloadedAndAWrongDigestLeavesItIntact) {
    apoyo::usar_llavero();
    Nube nube;
    const auto portada = apoyo::leer(apoyo::crear_imagen("p.png", "teal", 160, 90));
    tienda::EstiloNube neon{.id = "neon",
                            .nombre = "Neón",
                            .descripcion = "Rótulos de neón sobre fondos oscuros.",
                            .autor = "Ana",
                            .lienzo = "16:9",
                            .etiquetas = {"noche", "música"},
                            .revision = "1",
                            .portada = nube.alojar("p.png", portada),
                            .demo = nube.alojar("d.mp4", "")};
    nube.ofrecer(neon);
    const Ruta ruta = apoyo::carpeta() / "demo.tovel";
    bien(proyecto::Proyecto::nuevo("Demo").guardar(ruta));
    apoyo::Editor editor({.abrir = ruta, .ajustar = [&](escritorio::Config& config) {
                              config.panel_editor = escritorio::PanelEditor::estilos;
                              config.nube_url = nube.direccion();
                          }});
    editor.clic("estilos-tienda");
    editor.clic("oferta:neon");
    // Without a session, the offer's page asks for one.
    EXPECT_TRUE(editor.hay("tienda-sin-sesion"));

    editor.clic("app-pestana-ajustes");
    editor.rellenar("tienda_email", Nube::email);
    editor.rellenar("tienda_clave", Nube::clave);
    // The button becomes active some time after the fields are filled, so a click right away could
    // be lost.
    ASSERT_TRUE(editor.esperar([&] { return editor.control("ajustes-tienda-entrar").activo; }));
    editor.capturar("cuenta");
    editor.clic("ajustes-tienda-entrar");
    EXPECT_THAT(editor.control("ajustes-tienda-sesion").texto, HasSubstr(Nube::email));
    editor.clic("app-pestana-editor-de");

    // The offer opened before signing in is still on screen, now with its download button.
    editor.control("tienda-descargar");
    editor.capturar("tienda-detalle");
    editor.clic("tienda-descargar");
    editor.control("estilos-usar");
    EXPECT_EQ(editor.mensaje(), "Estilo «Neón» instalado.");
    const Ruta instalado = catalogo::carpeta_nube() / "estilos/neon/estilo.json";
    // Kept to tell later whether an update has touched the installed file.
    const std::string primero = apoyo::leer(instalado);

    neon.revision = "2";
    nube.ofrecer(neon);
    // Replaces the answer to the next zip request with bytes that do not match the offer's digest.
    nube.servidor().responder(".zip", {200, "otro paquete"});
    editor.clic("estilos-tienda");
    editor.clic("estilos-volver");
    editor.capturar("tienda");
    // Revision 2 was offered after the list had been loaded, so the list has to be asked for again
    // before an update can appear.
    editor.clic("tienda-recargar");
    editor.clic("oferta:neon");
    editor.clic("tienda-actualizar");
    ASSERT_TRUE(editor.esperar([&] { return editor.mensaje().starts_with("No se pudo bajar"); }));
    EXPECT_THAT(editor.mensaje(), HasSubstr("no coincide"));
    EXPECT_EQ(apoyo::leer(instalado), primero);

    // The replaced answer has been used up, so the same button now gets the real package and the
    // installed file changes.
    editor.clic("tienda-actualizar");
    editor.control("estilos-usar");
    EXPECT_NE(apoyo::leer(instalado), primero);
}

// The members are built in the order of their declaration: cuenta needs config, trabajos and
// almacen, and tienda needs cuenta, so moving one can hand over an object that is not built yet.
// The constructor's body runs after all of them, which means the server's address is set once
// cuenta exists.
struct SinVentana : testing::Test {
    SinVentana() { config.nube_url = nube.direccion(); }

    void terminar() {
        // Delivers finished work, then asks whether anything is left, until nothing is. A failure
        // here returns from this method, not from the test that called it.
        ASSERT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
    }

    void entrar(const char* clave = Nube::clave) {
        cuenta.email = Nube::email;
        cuenta.clave = clave;
        cuenta.entrar();
        terminar();
    }

    Nube nube;
    // Shared with cuenta, so a test can look at the stored entries and make deletion fail while
    // the account is using them.
    std::shared_ptr<apoyo::AlmacenEnMemoria> almacen = std::make_shared<apoyo::AlmacenEnMemoria>();
    escritorio::Config config;
    Mensajes mensajes;
    Peticiones peticiones;
    Trabajos trabajos;
    CuentaTienda cuenta{Ajustes(config), trabajos, almacen};
    Tienda tienda{cuenta, trabajos, mensajes, peticiones};
};

TEST_F(SinVentana, TheTokenNeverReachesAnotherServer) {
    entrar("mala");
    EXPECT_THAT(cuenta.error().value_or(""), HasSubstr("incorrectos"));
    // The typed password is cleared even though signing in failed.
    EXPECT_EQ(cuenta.clave, "");

    Nube otra;
    for (const bool se_deja_borrar : {true, false}) {
        // The round before left the account on the other server, so each one goes back to the
        // first and signs in again.
        cuenta.poner_direccion(nube.direccion());
        terminar();
        entrar();
        ASSERT_EQ(cuenta.usuario(), Nube::email);
        almacen->falla_borrar = !se_deja_borrar;
        // The spaces and slashes around the address must be gone from the saved configuration,
        // checked below.
        cuenta.poner_direccion(" " + otra.direccion() + "// ");
        // This and comprobar() give the account reasons to contact the new server while a token
        // might still be at hand.
        tienda.al_dia();
        terminar();
        EXPECT_EQ(cuenta.error().has_value(), !se_deja_borrar);
        cuenta.comprobar();
        terminar();
        EXPECT_EQ(escritorio::Config::cargar().nube_url, otra.direccion());
        // The user is signed out even when the stored token could not be deleted; that case
        // differs in the error and in the entry left behind.
        EXPECT_EQ(cuenta.usuario(), std::nullopt);
        EXPECT_EQ(almacen->entradas().empty(), se_deja_borrar);
    }
    // Without a request the loop below would pass with nothing checked.
    ASSERT_FALSE(otra.servidor().peticiones().empty());
    for (const auto& peticion : otra.servidor().peticiones())
        EXPECT_EQ(peticion.cabecera("authorization"), "");
}

TEST_F(SinVentana, EachFileIsDownloadedOnceHoweverOftenItIsAskedFor) {
    const tienda::EstiloNube estilo{.id = "a",
                                    .revision = "1",
                                    .portada = nube.alojar("a.png", "portada"),
                                    .demo = nube.alojar("a.mp4", "demo")};
    // A cover that cannot be fetched must not keep the other style's cover from arriving.
    nube.ofrecer({.id = "rota", .revision = "1", .portada = nube.servidor().url("/archivos/no")});
    nube.ofrecer(estilo);
    std::vector<std::string> abiertas;
    peticiones.abrir_en_origen.conectar([&](const Ruta& r) { abiertas.push_back(apoyo::leer(r)); });
    // Three requests are made before any work is delivered, and the file must still be fetched and
    // opened once.
    for (int vez = 0; vez < 3; ++vez) tienda.ver_demo(estilo);
    tienda.al_dia();
    ASSERT_TRUE(apoyo::esperar([&] { return trabajos.entregar(), tienda.ofertas().has_value(); }));
    tienda.pedir_catalogo();
    terminar();
    tienda.al_dia();

    EXPECT_THAT(abiertas, testing::ElementsAre("demo"));
    EXPECT_TRUE(tienda.buscar("a")->portada);
    const auto pedidas = nube.servidor().peticiones();
    for (const char* archivo : {"/archivos/a.png", "/archivos/a.mp4"})
        EXPECT_EQ(std::ranges::count(pedidas, archivo, &apoyo::PeticionHttp::ruta), 1) << archivo;

    nube.servidor().responder("/estilos", {503});
    tienda.pedir_catalogo();
    terminar();
    // ofertas() holds a value once there is an answer, and that value is itself false when the
    // answer was a failure.
    EXPECT_FALSE(*tienda.ofertas());
}

}  // namespace
}  // namespace tovel::app
