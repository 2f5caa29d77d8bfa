/*
 * Runs a local TLS server with a certificate made on the spot and checks that the client gives up
 * before any request, and so the token, reaches it.
 */
#include <atomic>
#include <thread>

#include <httplib.h>

#include "apoyo/apoyo.hpp"
#include "plataforma/procesos.hpp"
#include "red/http.hpp"

namespace tovel::red {
namespace {

TEST(Https, ASelfSignedServerIsToldNothing) {
    const auto firmado = apoyo::bien(plataforma::ejecutar(
        {"openssl",
         {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
          "subjectAltName=IP:127.0.0.1", "-keyout", "clave.pem", "-out", "certificado.pem"}}));
    ASSERT_TRUE(firmado.bien()) << firmado.errores;

    httplib::SSLServer servidor("certificado.pem", "clave.pem");
    std::atomic<int> peticiones = 0;
    servidor.Get("/", [&](const auto&, auto&) { ++peticiones; });
    const int puerto = servidor.bind_to_any_port("127.0.0.1");
    ASSERT_GT(puerto, 0);
    std::jthread hilo([&] { servidor.listen_after_bind(); });
    while (!servidor.is_running()) std::this_thread::yield();

    const auto respuesta = Cliente().enviar(
        {.url = fmt::format("https://127.0.0.1:{}/", puerto), .cabeceras = {portador("secreto")}});
    // listen_after_bind blocks its thread until the server is stopped, so joining first would
    // hang.
    servidor.stop();
    hilo.join();

    ASSERT_FALSE(respuesta);
    EXPECT_THAT(respuesta.error().detalle, testing::HasSubstr("certificate"));
    EXPECT_EQ(peticiones, 0);
}

}  // namespace
}  // namespace tovel::red
