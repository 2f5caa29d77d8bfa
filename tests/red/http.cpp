/*
 * Exercises the HTTP client against servers on this machine, from the request it sends to the body
 * it reads or writes to disk. Sending gives an answer whatever its status, and the body is read
 * from that answer in a second step, so a failure in mid-body shows up there and not in enviar.
 * Most servers come from siempre(), with a fixed answer that a test can override for one request.
 */
#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "plataforma/azar.hpp"
#include "plataforma/sockets.hpp"
#include "red/descarga.hpp"

namespace tovel::red {
namespace {

using apoyo::bien;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::leer;
using apoyo::nombres_en;
using apoyo::PeticionHttp;
using apoyo::RespuestaHttp;
using apoyo::ServidorHttp;
using apoyo::url_sin_servidor;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Causa = Error::Causa;
using Final = RespuestaHttp::Final;

// The answer is captured by copy because the handler runs after the parameter is gone. The server
// is built directly in the caller's variable, without a move.
ServidorHttp siempre(RespuestaHttp respuesta) {
    return ServidorHttp([respuesta](const PeticionHttp&) { return respuesta; });
}

TEST(Http, StreamsPartOfAFileAndGivesAnyStatusAsAnAnswer) {
    const auto bytes = plataforma::bytes_al_azar(900'000);
    const auto servidor = siempre({418, "té", {{"X-Tetera", "sí"}}});
    auto respuesta = bien(Cliente().enviar({"PUT",
                                            servidor.url("/a?b=1"),
                                            {portador("t")},
                                            TramoDeArchivo{escribir("f", bytes), 1000, 700'000}}));
    EXPECT_EQ(respuesta.estado(), 418);
    EXPECT_EQ(respuesta.cabecera("x-tetera"), "sí");
    // The length is in bytes, and é takes two in UTF-8.
    EXPECT_EQ(respuesta.largo(), 3);
    EXPECT_EQ(bien(respuesta.texto()), "té");

    const auto recibida = servidor.peticiones().at(0);
    EXPECT_EQ(recibida.metodo + recibida.destino, "PUT/a?b=1");
    EXPECT_TRUE(recibida.cuerpo == bytes.substr(1000, 700'000));
    EXPECT_EQ(recibida.cabecera("authorization"), "Bearer t");
    EXPECT_EQ(recibida.cabecera("content-type"), "");
    EXPECT_THAT(recibida.cabecera("user-agent"), testing::StartsWith("tovel/"));

    // One byte is left at offset 899,999 of 900,000, so a stretch of two cannot be filled.
    const auto corto =
        Cliente().enviar({"PUT", servidor.url(), {}, TramoDeArchivo{"f", 899'999, 2}});
    EXPECT_EQ(corto.error().causa, Causa::Archivo);
}

TEST(Http, RefusesOtherSchemesAndForgedHeadersWithoutQuotingThem) {
    const auto servidor = siempre({});
    // Each request hides the word in a different place: a file path, a header value and a URL. The
    // line break in the second would start a header of its own if it were sent, so the server must
    // see no request at all.
    for (const Peticion& peticion :
         {Peticion{.url = "file://" + escribir("secreto", "x").string()},
          Peticion{.url = servidor.url(), .cabeceras = {portador("secreto\r\nOtra: 1")}},
          Peticion{.url = std::string(url_sin_servidor) + "/secreto"}}) {
        const auto respuesta = Cliente().enviar(peticion);
        ASSERT_FALSE(respuesta);
        EXPECT_THAT(respuesta.error().texto(), Not(HasSubstr("secreto")));
    }
    EXPECT_THAT(servidor.peticiones(), testing::IsEmpty());
}

TEST(Http, RedirectsOnlyWhenAskedAndLeavesTheTokenBehind) {
    const auto lejos = siempre({200, "fin"});
    auto cerca = siempre({302, "cuerpo del desvío", {{"Location", lejos.url("/b")}}});
    const Peticion peticion{.url = cerca.url(), .cabeceras = {portador("t")}};
    EXPECT_EQ(bien(Cliente().enviar(peticion)).estado(), 302);

    // The same request now ends at the second server, which is another origin and must not receive
    // the token meant for the first.
    Cliente seguidor({.redirecciones = true});
    EXPECT_EQ(bien(bien(seguidor.enviar(peticion)).texto()), "fin");
    EXPECT_EQ(lejos.peticiones().at(0).cabecera("authorization"), "");

    // Following stays within web addresses: a redirect to a local file that does exist is an
    // error.
    cerca.responder("/", {302, "", {{"Location", "file://" + escribir("f", "x").string()}}});
    EXPECT_FALSE(seguidor.enviar(peticion));
}

TEST(Http, ATextIsCappedWholeAndUtf8) {
    // The server lives only for this call, so the body is read before returning. The cap of 4 lets
    // four bytes through and fails on a fifth instead of cutting the text.
    const auto leer_de = [](RespuestaHttp respuesta) {
        const auto servidor = siempre(respuesta);
        return bien(Cliente().enviar({.url = servidor.url()})).texto(4);
    };
    EXPECT_EQ(bien(leer_de({200, "1234"})), "1234");
    EXPECT_EQ(leer_de({200, "12345"}).error().causa, Causa::Exceso);
    EXPECT_FALSE(leer_de({200, "\xFF"}));
    EXPECT_FALSE(leer_de({.cuerpo = "1234", .final = Final::Cortada, .tras = 2}));
}

TEST(Http, EachSilenceHasItsOwnLimit) {
    const auto mudo = siempre({.final = Final::Colgada});
    // The limit under test is 50 ms and the others are an hour or left at their defaults, so the
    // message tells which one ended the wait.
    EXPECT_THAT(
        error_de(Cliente({.cabeceras = 50ms, .inactividad = 1h}).enviar({.url = mudo.url()})),
        HasSubstr("no answer"));
    EXPECT_FALSE(Cliente({.cabeceras = 1h, .total = 50ms}).enviar({.url = mudo.url()}));

    Cliente impaciente({.cabeceras = 1h, .inactividad = 50ms});
    const auto atascado = siempre({.cuerpo = "1234", .final = Final::Colgada, .tras = 2});
    EXPECT_THAT(error_de(bien(impaciente.enviar({.url = atascado.url()})).texto()),
                HasSubstr("stalled"));

    // Nobody accepts on this socket, yet the system completes the connection. The 32 MiB body then
    // fills the buffers and sending stops, so the silence limit has to cover the upload as well.
    const auto sordo = bien(plataforma::Escucha::abrir());
    const auto url = fmt::format("http://127.0.0.1:{}", sordo.puerto());
    EXPECT_THAT(error_de(impaciente.enviar({"POST", url, {}, std::string(32 << 20, 'x')})),
                HasSubstr("stalled"));
}

TEST(Http, ABodyIsNeverSentTwiceBehindTheCallersBack) {
    auto servidor = siempre({});
    Cliente cliente;
    const Peticion peticion{"POST", servidor.url("/pago"), {}, "uno"};
    // Reading the first answer to its end lets its connection be kept for the next request. The
    // server then closes without answering, and the count of 2 shows that the body was not sent a
    // third time.
    bien(bien(cliente.enviar(peticion)).texto());
    servidor.responder("/pago", {.final = Final::Cortada});
    EXPECT_FALSE(cliente.enviar(peticion));
    EXPECT_EQ(servidor.peticiones().size(), 2);
}

TEST(Http, AStopEndsTheWait) {
    // Declared before the server, whose handler uses it from another thread while the client
    // waits.
    std::stop_source parar;
    const ServidorHttp servidor([&](const PeticionHttp&) {
        parar.request_stop();
        return RespuestaHttp{.final = Final::Colgada};
    });
    const auto respuesta =
        Cliente({.cabeceras = 1h}).enviar({.url = servidor.url()}, parar.get_token());
    EXPECT_EQ(respuesta.error().causa, Causa::Cancelada);
}

TEST(Descarga, OnlyAWholeBodyWithinTheCapReplacesTheFile) {
    const auto bytes = plataforma::bytes_al_azar(2'000'000);
    auto servidor = siempre({200, bytes});
    const auto pedir = [&] { return bien(Cliente().enviar({.url = servidor.url()})); };
    const Ruta destino = escribir("d/f", "antiguo");

    auto respuesta = pedir();
    EXPECT_EQ(descargar(respuesta, destino, {.maximo = bytes.size() - 1}).error().causa,
              Causa::Exceso);
    // A body over the cap leaves no partial file next to the old one.
    EXPECT_THAT(nombres_en("d"), testing::ElementsAre("f"));

    servidor.responder("/", {.cuerpo = bytes, .final = Final::Cortada, .tras = 500'000});
    respuesta = pedir();
    EXPECT_FALSE(descargar(respuesta, destino));
    EXPECT_EQ(leer(destino), "antiguo");

    servidor.responder("/", {206, bytes.substr(500'000)});
    respuesta = pedir();
    // The cut download left its first 500,000 bytes in d/f.parte, so appending the other 1,500,000
    // gives the whole.
    bien(volcar(respuesta, "d/f.parte", {.anadir = true}));
    EXPECT_TRUE(leer("d/f.parte") == bytes);

    respuesta = pedir();
    // A cap equal to the size is enough. The partial file, already full, is started afresh and not
    // appended to, and it is gone afterwards.
    EXPECT_EQ(bien(descargar(respuesta, destino, {.maximo = bytes.size()})), bytes.size());
    EXPECT_TRUE(leer(destino) == bytes);
    EXPECT_THAT(nombres_en("d"), testing::ElementsAre("f"));
}

}  // namespace
}  // namespace tovel::red
