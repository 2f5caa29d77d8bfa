/*
 * Drives completar, which fills a file over one or more range requests, against a local server.
 * como() describes a fetch from that server, responder() cuts random contents at the offset asked
 * for, and an answer set for /f is given once in its place. The tests compare the bytes on disk,
 * the range header of each request and the progress told. Successive calls in a test share the
 * file, the server and the stop source, so their order matters.
 */
#include "red/descarga.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "plataforma/azar.hpp"

namespace tovel::red {
namespace {

using apoyo::bien;
using apoyo::escribir;
using apoyo::leer;
using apoyo::PeticionHttp;
using apoyo::RespuestaHttp;
using apoyo::ServidorHttp;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Final = RespuestaHttp::Final;
using Avance = std::pair<uint64_t, uint64_t>;

/// A host that honours ranges, unless one of its answers is set beforehand.
class Reanudar : public testing::Test {
protected:
    // What counts is whether a number is there, not its value: without a range header the whole
    // body goes out with 200, while bytes=100000- gives 206 and the last 200,000 bytes.
    RespuestaHttp responder(const PeticionHttp& peticion) const {
        const auto desde =
            base::leer_entero<size_t>(base::recortar(peticion.cabecera("range"), "bytes=-"));
        return {desde ? 206 : 200, contenido.substr(desde.value_or(0))};
    }

    // The closure shares ownership of the client, but holds the fixture by pointer and must not
    // outlive it. The stop token is fetched at each request, so a stop source replaced later in a
    // test is the one obeyed.
    Reanudable como(Ajustes ajustes = {}) {
        auto cliente = std::make_shared<Cliente>(ajustes);
        return {.pedir =
                    [this, cliente](const Campos& cabeceras) {
                        return cliente->enviar({.url = servidor.url("/f"), .cabeceras = cabeceras},
                                               parar.get_token());
                    },
                .total = contenido.size(),
                .progreso = [this](uint64_t hecho,
                                   uint64_t total) { avances.emplace_back(hecho, total); }};
    }

    std::vector<std::string> rangos() const {
        std::vector<std::string> vistos;
        for (const auto& peticion : servidor.peticiones())
            vistos.push_back(peticion.cabecera("range"));
        return vistos;
    }

    const std::string contenido = plataforma::bytes_al_azar(300'000);
    std::stop_source parar;
    std::vector<Avance> avances;
    // Declared last, so it is destroyed before the contents its handler reads.
    ServidorHttp servidor{[this](const PeticionHttp& peticion) { return responder(peticion); }};
};

TEST_F(Reanudar, ACutIsContinuedWhereItStoppedAndEveryByteOnDiskIsTold) {
    servidor.responder("/f", {.cuerpo = contenido, .final = Final::Cortada, .tras = 100'000});
    auto reanudable = como();
    reanudable.reintentos = 1;
    const auto hecho = bien(completar("d/f.parte", reanudable, parar.get_token()));
    EXPECT_EQ(hecho.bytes, contenido.size());
    EXPECT_FALSE(hecho.de_una_vez);
    EXPECT_TRUE(leer("d/f.parte") == contenido);
    EXPECT_THAT(rangos(), ElementsAre("", "bytes=100000-"));

    const uint64_t total = contenido.size();
    EXPECT_EQ(avances.front(), Avance(0, total));
    EXPECT_NE(std::ranges::find(avances, Avance(100'000, total)), avances.end());
    EXPECT_EQ(avances.back(), Avance(total, total));
    // The total is the same in each pair, so sorted means that the count told does not go back at
    // the cut.
    EXPECT_TRUE(std::ranges::is_sorted(avances));

    // A file that is whole already asks for nothing.
    EXPECT_EQ(bien(completar("d/f.parte", como(), parar.get_token())).bytes, contenido.size());
    EXPECT_EQ(servidor.peticiones().size(), 2);
}

TEST_F(Reanudar, AHostThatFallsSilentIsLeftAndWhatCameIsKeptForTheNextCall) {
    servidor.responder("/f", {.cuerpo = contenido, .final = Final::Colgada, .tras = 5000});
    // The retry count keeps its default here, and the ranges below show a single request from this
    // call.
    const auto callado = completar("f.parte", como({.inactividad = 100ms}), parar.get_token());
    ASSERT_FALSE(callado);
    EXPECT_THAT(callado.error().texto(), HasSubstr("stalled"));
    EXPECT_TRUE(callado.error().pasajero());
    EXPECT_EQ(leer("f.parte").size(), 5000);

    bien(completar("f.parte", como(), parar.get_token()));
    EXPECT_THAT(rangos(), ElementsAre("", "bytes=5000-"));
    EXPECT_TRUE(leer("f.parte") == contenido);
}

TEST_F(Reanudar, AStopEndsItMidBodyOrBetweenTriesAndKeepsWhatArrived) {
    servidor.responder("/f", {.cuerpo = contenido, .final = Final::Colgada, .tras = 5000});
    // An hour of allowed silence leaves the stop as the thing that ends the wait.
    auto reanudable = como({.inactividad = 1h});
    reanudable.progreso = [&](uint64_t hecho, uint64_t) {
        if (hecho > 0) parar.request_stop();
    };
    const auto parado = completar("f.parte", reanudable, parar.get_token());
    EXPECT_EQ(parado.error().error.causa, Error::Causa::Cancelada);
    EXPECT_EQ(leer("f.parte").size(), 5000);

    // A stop source stays stopped once asked, so the second half needs a new one.
    parar = {};
    servidor.responder("/f", {.estado = 503});
    reanudable = como();
    reanudable.reintentos = 5;
    // The stop is asked for just before a pause of an hour, which it has to cut short for the test
    // to end. The 2 requests counted below are one from each half.
    reanudable.pausa = [&](int) {
        parar.request_stop();
        return std::chrono::milliseconds(1h);
    };
    EXPECT_EQ(completar("f.parte", reanudable, parar.get_token()).error().error.causa,
              Error::Causa::Cancelada);
    EXPECT_EQ(servidor.peticiones().size(), 2);
    EXPECT_EQ(leer("f.parte").size(), 5000);
}

TEST_F(Reanudar, WhatCannotBeContinuedStartsAgainAndARefusalIsGivenWithItsBody) {
    const std::string mitad = contenido.substr(0, 1000);
    // An empty habia means no file, an empty primera leaves the usual handler to answer, and
    // estado 0 stands for success. With 1000 bytes on disk, a 416 leads to a second request
    // without a range, while a 503 is retried from the same offset.
    const struct {
        std::string caso, habia;
        std::optional<RespuestaHttp> primera;
        std::vector<std::string> rangos;
        uint16_t estado = 0;
    } casos[] = {
        {"range refused", mitad, RespuestaHttp{.estado = 416}, {"bytes=1000-", ""}},
        {"range ignored", "otro", RespuestaHttp{200, contenido}, {"bytes=4-"}},
        {"longer than the file", contenido + "x", std::nullopt, {""}},
        {"passing status", mitad, RespuestaHttp{503, "ocupado"}, {"bytes=1000-", "bytes=1000-"}},
        {"missing", mitad, RespuestaHttp{404, "no está"}, {"bytes=1000-"}, 404},
        {"part unasked", "", RespuestaHttp{206, "trozo"}, {""}, 206},
    };
    for (const auto& [caso, habia, primera, esperados, estado] : casos) {
        SCOPED_TRACE(caso);
        ServidorHttp propio([this](const PeticionHttp& peticion) { return responder(peticion); });
        if (primera) propio.responder("/f", *primera);
        if (habia.empty()) {
            std::filesystem::remove("f.parte");
        } else {
            escribir("f.parte", habia);
        }
        auto reanudable = como();
        reanudable.pedir = [&](const Campos& cabeceras) {
            return Cliente().enviar({.url = propio.url("/f"), .cabeceras = cabeceras});
        };
        reanudable.reintentos = 1;
        const auto hecho = completar("f.parte", reanudable);
        std::vector<std::string> vistos;
        for (const auto& peticion : propio.peticiones())
            vistos.push_back(peticion.cabecera("range"));
        EXPECT_EQ(vistos, esperados);
        if (estado == 0) {
            EXPECT_TRUE(hecho);
            EXPECT_TRUE(leer("f.parte") == contenido);
        } else {
            EXPECT_EQ(hecho.error().estado, estado);
            // The rows that expect a status also set primera, so there is a value to dereference.
            EXPECT_EQ(hecho.error().cuerpo, primera->cuerpo);
            EXPECT_FALSE(hecho.error().pasajero());
        }
    }

    // The body arrives whole, but its 5 bytes fall short of the 300,000 expected, which is told as
    // incomplete and not as a passing error.
    servidor.responder("/f", {200, "corto"});
    const auto corto = completar("g.parte", como());
    EXPECT_TRUE(corto.error().incompleta);
    EXPECT_FALSE(corto.error().pasajero());
}

}  // namespace
}  // namespace tovel::red
