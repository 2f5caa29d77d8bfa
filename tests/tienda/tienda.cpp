/*
 * Runs the cloud client against a local HTTP server, with credentials kept in memory, to check
 * sessions, error texts, installs and cache names. Most tests build a new client for each call, so
 * a session passes from one to the next only through the credential store. `responder` puts a
 * canned answer in front of the server's own, and `peticiones` shows what really reached it.
 */
#include "servicios/tienda.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "tienda/descargas.hpp"

namespace tovel::tienda {
namespace {

using apoyo::bien;
using apoyo::error_de;
using servicios::Tienda;
using testing::ElementsAre;
using testing::IsEmpty;

// The test framework builds this anew for each test, so neither requests nor credentials carry
// over.
class Nube : public testing::Test {
protected:
    // The spaces and the two slashes around the address are deliberate: each test also checks that
    // they are trimmed.
    ClienteNube cliente() { return ClienteNube::nuevo(" " + tienda.direccion() + "// ", almacen); }
    // The client that signs in is dropped at once; later ones find the token in `almacen`.
    void entrar() { bien(cliente().iniciar_sesion(almacen, Tienda::email, Tienda::clave)); }
    static auto instalados() { return apoyo::nombres_en(catalogo::carpeta_nube() / "estilos"); }

    Tienda tienda;
    apoyo::AlmacenEnMemoria almacen;
};

TEST_F(Nube, ASessionLastsFromSignInToSignOut) {
    EXPECT_EQ(error_de(cliente().yo()), "hace falta iniciar sesión en la nube");
    EXPECT_EQ(error_de(cliente().instalar("a")), "hace falta iniciar sesión en la nube");
    // Without a session both calls must fail before anything is sent.
    EXPECT_THAT(tienda.servidor().peticiones(), IsEmpty());

    EXPECT_EQ(error_de(cliente().iniciar_sesion(almacen, Tienda::email, "otra")),
              "la nube respondió 401: correo o clave incorrectos");
    // If the token cannot be stored, signing in fails as a whole, and the client must not go on
    // with a session that exists only in memory.
    almacen.falla_guardar = true;
    auto sin_almacen = cliente();
    EXPECT_EQ(error_de(sin_almacen.iniciar_sesion(almacen, Tienda::email, Tienda::clave)),
              "almacén de credenciales: averiado");
    EXPECT_FALSE(sin_almacen.tiene_sesion());
    almacen.falla_guardar = false;

    bien(cliente().iniciar_sesion(almacen, " ana@example.org\n", Tienda::clave));
    // Built before the sign-out and asked again after it: a client that was already signed in must
    // lose its session too.
    const auto dentro = cliente();
    EXPECT_EQ(bien(dentro.yo()).nombre, "Ana");
    bien(cliente().cerrar_sesion(almacen));
    EXPECT_EQ(dentro.yo().error().tipo, ErrorNube::SesionNecesaria);

    entrar();
    // Signing out succeeds even when no server answers, and still empties the store.
    bien(ClienteNube::nuevo(apoyo::url_sin_servidor, almacen).cerrar_sesion(almacen));
    EXPECT_THAT(almacen.entradas(), IsEmpty());

    // A token saved without the name of the server that gave it.
    bien(almacen.guardar("nube-token", "de quién"));
    EXPECT_FALSE(cliente().tiene_sesion());
}

TEST_F(Nube, NoSecretTravelsInTheClearOrAfterARedirection) {
    auto remoto = ClienteNube::con_token("http://tienda.example.org", "t");
    const std::string rechazo = "sin conexión con la nube: la dirección debe empezar por https://";
    EXPECT_EQ(error_de(remoto.yo()), rechazo);
    EXPECT_EQ(error_de(remoto.iniciar_sesion(almacen, "a", "b")), rechazo);

    Tienda otra;
    // A 307 tells the client to repeat the request with the same method and body, so following it
    // would hand the password to the second server.
    tienda.servidor().responder(
        "/login", {307, "", {{"Location", otra.direccion() + "/api/v1/cuentas/login"}}});
    EXPECT_FALSE(cliente().iniciar_sesion(almacen, Tienda::email, Tienda::clave));
    EXPECT_THAT(otra.servidor().peticiones(), IsEmpty());
}

TEST_F(Nube, AnUnusableAnswerSaysWhy) {
    // The x is the 17th character, after a complete JSON value. The long body is cut to 200
    // characters, not bytes, since ñ takes two in UTF-8. An `error` that is not text makes the
    // message show the whole body.
    const std::pair<apoyo::RespuestaHttp, std::string> casos[] = {
        {{200, R"({"estilos": []} x)"},
         "respuesta inesperada de la nube: trailing characters at line 1 column 17"},
        {{500, fmt::format("{:ñ>1000}", "")}, fmt::format("la nube respondió 500: {:ñ>200}", "")},
        {{403, R"({"error": 7})"}, R"(la nube respondió 403: {"error": 7})"},
    };
    for (const auto& [respuesta, texto] : casos) {
        tienda.servidor().responder("/estilos", respuesta);
        // No test step signs in here, as the catalogue is open to clients without a session.
        EXPECT_EQ(error_de(cliente().catalogo()), texto);
    }
}

TEST_F(Nube, InstallsAStyleAndThenItsNextRevision) {
    entrar();
    EstiloNube estilo{.id = "noche", .nombre = "Noche", .revision = "1.2 beta"};
    tienda.ofrecer(estilo);
    EXPECT_EQ(revision_instalada(estilo), EstadoInstalado::NoInstalado);
    // Each progress call overwrites the last, so what remains is the final one, which must report
    // the full size twice: received and total.
    std::pair<uint64_t, uint64_t> avance;
    EXPECT_EQ(bien(cliente().instalar("noche", [&](auto... dos) { avance = {dos...}; })).nombre,
              "Noche");
    const auto tamano = static_cast<uint64_t>(bien(cliente().catalogo()).estilos.at(0).tamano);
    EXPECT_EQ(avance, std::pair(tamano, tamano));
    EXPECT_EQ(revision_instalada(estilo), EstadoInstalado::AlDia);

    estilo.revision = "2";
    tienda.ofrecer(estilo);
    // The catalogue describes the real package, so these other bytes must be refused before they
    // replace the installed style.
    tienda.servidor().responder(".zip", {200, "otro paquete"});
    EXPECT_EQ(error_de(cliente().instalar("noche")),
              "el paquete bajado no coincide con el de la nube");
    tienda.servidor().responder(".zip", {404});
    EXPECT_EQ(error_de(cliente().instalar("noche")), "la nube respondió 404: ");
    // After both failures the first revision is still in place; had it been removed early, this
    // would be `NoInstalado`.
    EXPECT_EQ(revision_instalada(estilo), EstadoInstalado::OtraRevision);
    EXPECT_THAT(instalados(), ElementsAre("noche"));

    // The canned answers are spent by now and the real package arrives. The folder listing then
    // proves that no temporary or old copy is left beside it.
    bien(cliente().instalar("noche"));
    EXPECT_EQ(revision_instalada(estilo), EstadoInstalado::AlDia);
    EXPECT_THAT(instalados(), ElementsAre("noche"));
}

TEST_F(Nube, AnIdCanChooseNeitherAFolderNorARequest) {
    entrar();
    // The last id is built with its length so that it keeps the zero byte; read as a C string it
    // would be "..".
    for (const std::string& id :
         std::vector<std::string>{"", ".", "..", "../a", "a\\b", "c:", {"..\0", 3}}) {
        EXPECT_THAT(error_de(cliente().instalar(id)), testing::EndsWith("no es un id de estilo"));
    }
    // Odd but harmless as a folder name, so it is sent. Unescaped, the ? and # would cut the path
    // short; encoded, they reach the server as part of the id.
    EXPECT_EQ(error_de(cliente().instalar("a?b#c %")), "la nube respondió 404: no existe");
    EXPECT_EQ(tienda.servidor().peticiones().back().destino,
              "/api/v1/estilos/a%3Fb%23c%20%25/descarga");
}

TEST(Cache, ANameTakesOnlyAPlainExtensionFromTheAddress) {
    // The query is dropped before looking for the extension, a name without a dot can still give
    // `png`, and what is not a short plain ending becomes `bin`.
    const std::pair<const char*, const char*> casos[] = {
        {"/portada.webp?v=3.x", "webp"}, {"/foto_png", "png"}, {"/foto_grande", "bin"},
        {"/clip.mp4#t=1", "bin"},        {"/a./b", "bin"},     {"/a.", ""}};
    for (const auto& [url, extension] : casos) {
        // The slash of the id turns into a dash, so "../a" gives one file name,
        // "..-a-1---demo.webp", and cannot climb out of the cache folder.
        EXPECT_EQ(ruta_cache_imagen({.id = "../a", .revision = "1.ñ"}, "demo", url),
                  catalogo::carpeta_nube() / "cache" / (std::string("..-a-1---demo.") + extension));
    }
}

}  // namespace
}  // namespace tovel::tienda
