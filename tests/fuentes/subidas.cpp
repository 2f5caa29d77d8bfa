/*
 * Runs the upload queue for takes against a local server, with a clock that the tests move by
 * hand. Each test calls arrancar(), queues a take with enviar() and waits until the entry is sent
 * or has failed. Destroying the queue and calling arrancar() again acts as a restart, so whatever
 * survives must have come from the queue file. The tests separate failures that may pass, which
 * are tried again later, from those that need a person to retry.
 */
#include "fuentes/subidas.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivo_json.hpp"
#include "servicios/fuente.hpp"

namespace tovel::fuentes {
namespace {

using apoyo::bien;
using servicios::FuenteRemota;
using servicios::TomaRecibida;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using enum EstadoSubida;

constexpr uint64_t semana = 7 * 24 * 3600 * 1000;

class Cola : public testing::Test {
protected:
    // The source and its token must be stored before a queue starts, because uploads look them up
    // by the id "f1".
    Cola() {
        bien(Fuentes::guardar(raiz, {{"f1", "Curso", remota.url_lista()}}));
        bien(guardar_token(*almacen, "f1", FuenteRemota::token));
    }

    void arrancar() {
        // Writes a fixed text in place of real compression, so a test can tell from the received
        // content whether the take was converted.
        const auto convertir = [](const Ruta&, const Ruta& destino,
                                  std::stop_token) -> Resultado<> {
            apoyo::escribir(destino, "comprimida");
            return {};
        };
        cola.emplace(raiz, almacen, convertir, [this] { return ahora.load(); });
    }

    /// The entry once it has been sent, or has failed that many times.
    Subida tras_intentar(const std::string& id, uint32_t intentos = 1) {
        Subida subida;
        EXPECT_TRUE(apoyo::esperar([&] {
            const auto todas = cola->listar();
            subida = *base::buscar(todas, id, &Subida::id);
            return subida.estado == Hecha || subida.intentos >= intentos;
        }));
        return subida;
    }

    Subida enviar(const Ruta& archivo, const std::string& url, const std::string& fuente = "f1") {
        return tras_intentar(cola->encolar(fuente, "p", "Pieza", archivo, url));
    }

    const Ruta raiz = apoyo::carpeta_datos();
    const Ruta archivo_de_cola = raiz / "subidas-fuentes.json";
    const Ruta toma = apoyo::escribir("toma 1.WAV", "sonido");
    FuenteRemota remota;
    std::shared_ptr<apoyo::AlmacenEnMemoria> almacen = std::make_shared<apoyo::AlmacenEnMemoria>();
    // Starts two weeks in, so that a test can date entries a full week back without going below
    // zero. It is atomic because the queue may read it from another thread.
    std::atomic<uint64_t> ahora = 2 * semana;
    // Last member, so it is destroyed first: the queue's clock reads ahora through this fixture.
    std::optional<SubidasFuentes> cola;
};

TEST_F(Cola, SendsATakeAsItIsAndALargeOneAsACopy) {
    apoyo::escribir(archivo_de_cola, "[{");
    arrancar();
    EXPECT_THAT(cola->aviso().value_or(""), testing::HasSubstr("subidas-fuentes.json.ilegible"));
    // The id joins the clock and a counter: two weeks are 2 * 604800000 = 1209600000 milliseconds,
    // followed by 0 for the first entry.
    EXPECT_EQ(enviar(toma, remota.url_subida("p")).id, "s1209600000-0");
    // One byte over the limit is enough to send a converted copy, which also changes the extension
    // and the type.
    std::filesystem::resize_file(toma, maximo_sin_convertir + 1);
    EXPECT_EQ(enviar(toma, remota.url_subida("q")).terminada, ahora);

    EXPECT_THAT(remota.tomas(),
                ElementsAre(TomaRecibida{"p", "toma 1.WAV", "audio/wav", "sonido"},
                            TomaRecibida{"q", "toma 1.m4a", "audio/mp4", "comprimida"}));
    EXPECT_THAT(apoyo::nombres_en(raiz / "subidas-tmp"), IsEmpty());
    EXPECT_EQ(bien(plataforma::leer_archivo_json<std::vector<Subida>>(archivo_de_cola)),
              cola->listar());
    EXPECT_EQ(apoyo::leer(raiz / "subidas-fuentes.json.ilegible"), "[{");
}

TEST_F(Cola, WhatMayPassWaitsLongerEachTimeAcrossRestarts) {
    remota.servidor().responder("/tomas", {503, "luego"}, 9);
    arrancar();
    auto subida = enviar(toma, remota.url_subida("p"));
    // The wait doubles from 5 to 320 seconds, and the next step, 640, is held at 600. These nine
    // waits match the nine 503 replies, so the tenth attempt succeeds.
    for (const uint64_t segundos : {5, 10, 20, 40, 80, 160, 320, 600, 600}) {
        EXPECT_EQ(subida.estado, Pendiente);
        EXPECT_EQ(subida.error, "HTTP 503: luego");
        ASSERT_EQ(subida.proximo, ahora + segundos * 1000);
        cola.reset();
        // Moved exactly to the due time, which already counts as due. The new queue knows that
        // time and the number of attempts from the file alone.
        ahora = subida.proximo;
        arrancar();
        subida = tras_intentar(subida.id, subida.intentos + 1);
    }
    EXPECT_EQ(subida.estado, Hecha);
    EXPECT_EQ(subida.error, std::nullopt);
}

TEST_F(Cola, WhatCannotPassFailsAtOnceUntilItIsRetriedOrRemoved) {
    arrancar();
    const auto url = remota.url_subida("p");
    // A redirect is not followed; it fails the entry like any other refusal that waiting would not
    // cure.
    remota.servidor().responder("/tomas", {302, "", {{"Location", remota.url_lista()}}});
    const auto desviada = enviar(toma, url);
    EXPECT_EQ(desviada.error, "HTTP 302: ");
    EXPECT_EQ(enviar("/no.wav", url).error, "archivo: /no.wav no existe");
    EXPECT_EQ(enviar(toma, url, "f2").error, "sin token");
    EXPECT_EQ(enviar(toma, "http://example.org/").error,
              "formato: la dirección debe empezar por https://");
    EXPECT_THAT(cola->listar(), Each(Field(&Subida::estado, Fallida)));

    cola->reintentar(desviada.id);
    EXPECT_EQ(tras_intentar(desviada.id).estado, Hecha);
    for (const auto& subida : cola->listar()) cola->quitar(subida.id);
    EXPECT_EQ(apoyo::leer(archivo_de_cola), "[]");
    // Removing an entry leaves the person's recording where it was.
    EXPECT_EQ(apoyo::leer(toma), "sonido");
}

TEST_F(Cola, TheTokenOnlyGoesToAServerThatTheListNames) {
    FuenteRemota otra;
    arrancar();
    // The take is for a piece of "Curso" but the address belongs to another server, which that
    // source's list does not mention, so it is refused.
    const auto ajena = enviar(toma, otra.url_subida("p"));
    EXPECT_EQ(ajena.estado, Fallida);
    EXPECT_THAT(ajena.error.value(), testing::HasSubstr("no nombra a http://127.0.0.1:"));

    // The list now names the other server, though for piece "q". That is enough for "p" too, as
    // the check is on the server and not on the piece.
    remota.poner_piezas({{.id = "q", .url_subida = otra.url_subida("q")}});
    remota.servidor().responder("/piezas", {503});
    cola->reintentar(ajena.id);
    EXPECT_EQ(tras_intentar(ajena.id).estado, Pendiente) << "a failed fetch is retried";
    // While the list could not be fetched, nothing at all was sent to the other server.
    EXPECT_THAT(otra.servidor().peticiones(), IsEmpty());

    cola->reintentar(ajena.id);
    EXPECT_EQ(tras_intentar(ajena.id).estado, Hecha);
    remota.poner_piezas({});
    EXPECT_EQ(enviar(toma, otra.url_subida("p")).estado, Hecha)
        << "a second take of a piece that left the list";
}

TEST_F(Cola, AStartResendsWhatWasCutOldestFirstAndForgetsOldSuccesses) {
    const auto entrada = [&](const char* id, EstadoSubida estado, uint64_t momento) {
        return Subida{.id = id,
                      .fuente = "f1",
                      .archivo = toma,
                      .url = remota.url_subida(id),
                      .estado = estado,
                      .creada = momento,
                      .terminada = momento};
    };
    bien(plataforma::guardar_archivo_json(
        archivo_de_cola,
        std::vector{entrada("nueva", Pendiente, 2), entrada("cortada", Subiendo, 1),
                    entrada("vieja", Hecha, semana), entrada("reciente", Hecha, semana + 1)}));
    remota.servidor().responder("/tomas", {.final = apoyo::RespuestaHttp::Final::Colgada});
    arrancar();
    // Waits for the request to arrive, so that the queue is cut off in the middle of an upload.
    ASSERT_TRUE(apoyo::esperar([&] { return !remota.servidor().peticiones().empty(); }));
    // Has no effect on an entry that is being sent: "cortada" is still uploaded after the restart.
    cola->quitar("cortada");
    cola.reset();

    arrancar();
    tras_intentar("nueva");
    EXPECT_THAT(remota.tomas(), ElementsAre(Field(&TomaRecibida::pieza, "cortada"),
                                            Field(&TomaRecibida::pieza, "nueva")));
    // Sending goes by creation time, so "cortada" (1) went before "nueva" (2), yet the list keeps
    // the order of the file. The middle entry is "cortada", and its 0 shows that an upload cut by
    // closing does not count as a failed attempt.
    EXPECT_THAT(cola->listar(),
                ElementsAre(Field(&Subida::id, "nueva"), Field(&Subida::intentos, 0),
                            Field(&Subida::id, "reciente")));
}

}  // namespace
}  // namespace tovel::fuentes
