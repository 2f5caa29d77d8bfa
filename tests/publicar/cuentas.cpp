#include <future>
#include <thread>

#include "publicar/comun.hpp"

namespace tovel::publicar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class Conexion : public ConGoogle {
protected:
    // The client is set first because a connection can't start without one. Call this before using
    // url, consulta or puerto, which all refer to the latest connection.
    AutorizacionPendiente empezar() {
        bien(cuentas->poner_cliente(Google::cliente()));
        auto pendiente = bien(cuentas->empezar_conexion(Servicio::YouTube, false));
        url = pendiente.url();
        consulta = red::leer_formulario(url.substr(url.find('?') + 1));
        return pendiente;
    }

    uint16_t puerto() { return red::Url::leer(consulta["redirect_uri"])->puerto; }

    std::string url;
    std::map<std::string, std::string> consulta;
};

TEST_F(Conexion, IgnoresStrangersUntilTheBrowserComesBack) {
    auto pendiente = empezar();
    auto espera =
        std::async([&] { return std::move(pendiente).esperar("a <b> &amp;", "no", 60s, {}); });
    // Another path gets 404. The right path gets 400 when the state is missing or wrong, and also
    // when the state is right but the code is empty. None of these may end the wait.
    const std::pair<std::string, int> extranos[] = {{"/favicon.ico", 404},
                                                    {"/", 400},
                                                    {"/?state=otro&code=x", 400},
                                                    {"/?state=otro&error=x", 400},
                                                    {"/?code=&state=" + consulta["state"], 400}};
    for (const auto& [destino, estado] : extranos) {
        EXPECT_EQ(bien(red::Cliente().enviar({.url = consulta["redirect_uri"] + destino})).estado(),
                  estado);
    }
    // The message is text, not HTML: even an ampersand that already begins an entity is escaped,
    // so the page shows the message exactly as given.
    EXPECT_THAT(google.consentir(url), HasSubstr(">a &lt;b&gt; &amp;amp;</p>"));

    const auto cuenta = bien(espera.get()).cuenta;
    EXPECT_EQ(cuenta.id + '|' + cuenta.nombre + '|' + cuenta.email,
              "youtube:UC1|Canal de Ana|ana@example.org");
    EXPECT_FALSE(cuenta.permite_listas_y_subtitulos());
    EXPECT_FALSE(plataforma::Conexion::abrir(puerto(), 60s)) << "it is still listening";
}

TEST_F(Conexion, ARefusalConnectsNothing) {
    auto pendiente = empezar();
    // The refusal goes out from another thread because this one has to be inside terminar_conexion
    // to answer it.
    auto pagina = std::async([&] { return google.negarse(url); });
    EXPECT_EQ(error_de(cuentas->terminar_conexion(std::move(pendiente))),
              "autorización: access_denied");
    EXPECT_THAT(pagina.get(), HasSubstr("No se conectó la cuenta."));
    EXPECT_THAT(cuentas->listar(), IsEmpty());
}

TEST_F(Conexion, AClientThatTricklesCannotOutlastTheDeadlineOrTheCancel) {
    for (const bool cancelar : {false, true}) {
        auto pendiente = empezar();
        std::stop_source parar;
        // A line arrives every 2 ms and the blank line that would end the headers never comes, so
        // a limit on each read would never run out: the deadline has to cover the whole request.
        // With cancelar the deadline is an hour, so only the stop requested at the eleventh line
        // can end the wait in time.
        const std::jthread goteo([&](std::stop_token fin) {
            auto conexion = plataforma::Conexion::abrir(puerto(), 60s);
            for (int gotas = 0; conexion && base::dormir(2ms, fin); ++gotas) {
                std::ignore = conexion->escribir("x\r\n");
                if (cancelar && gotas == 10) parar.request_stop();
            }
        });
        EXPECT_EQ(
            error_de(std::move(pendiente).esperar("", "", cancelar ? 1h : 50ms, parar.get_token())),
            cancelar ? "cancelada" : "tiempo agotado");
    }
}

using CuentasConectadas = ConGoogle;

TEST_F(CuentasConectadas, AreToldApartByChannelAndSurviveARestart) {
    EXPECT_EQ(error_de(cuentas->empezar_conexion(Servicio::Drive, false)), "sin cliente OAuth");
    google.conectar(*cuentas, Servicio::YouTube, false);
    google.conectar(*cuentas, Servicio::Drive);
    // Connecting the same channel again updates its entry in place, now with the wider permission,
    // instead of adding another. An account without a channel gets its id from the same 108 that
    // Drive uses.
    google.conectar(*cuentas, Servicio::YouTube, true);
    google.poner_canal("");
    EXPECT_TRUE(google.conectar(*cuentas, Servicio::YouTube).sin_canal());

    const auto otras = abrir();
    EXPECT_THAT(otras->listar(),
                ElementsAre(Field(&Cuenta::id, "youtube:UC1"), Field(&Cuenta::id, "drive:108"),
                            Field(&Cuenta::id, "youtube:108")));
    EXPECT_TRUE(otras->buscar("youtube:UC1")->permite_listas_y_subtitulos());
    const std::vector<ListaReproduccion> listas = {{"PL1", "Clases"}, {"PL2", ""}};
    EXPECT_EQ(bien(Subidas(otras).listas_reproduccion("youtube:UC1")), listas);
}

TEST_F(CuentasConectadas, ATokenIsRefreshedOnlyNearItsEndAndARotatedOneIsKept) {
    const auto id = google.conectar(*cuentas, Servicio::Drive).id;
    const auto primero = bien(cuentas->token_acceso(id));
    EXPECT_EQ(bien(cuentas->token_acceso(id)), primero);

    // The new refresh token replaces the stored one. An access token with 60 s left already counts
    // as near its end, so the next token_acceso refreshes again, this time with "r", which the
    // service refuses.
    google.servidor().responder(
        "/token", {200, R"({"access_token": "a", "expires_in": 60, "refresh_token": "r"})"});
    EXPECT_EQ(bien(cuentas->refrescar(id)), "a");
    EXPECT_EQ(almacen->entradas().at("cuenta:" + id), "r");
    EXPECT_EQ(error_de(cuentas->token_acceso(id)), "token revocado");
    EXPECT_EQ(error_de(cuentas->token_acceso("nadie")), "cuenta no conectada: nadie");
}

TEST_F(CuentasConectadas, DisconnectingSaysRevokedOnlyWhenItIs) {
    const auto desconectar = [&](const std::function<void()>& percance) {
        const auto id = google.conectar(*cuentas, Servicio::Drive).id;
        percance();
        const bool revocada = bien(cuentas->desconectar(id));
        almacen->falla_leer = false;
        EXPECT_THAT(abrir()->listar(), IsEmpty());
        EXPECT_FALSE(almacen->entradas().contains("cuenta:" + id));
        return revocada;
    };
    // A 400 from the service counts as revoked; a 500, or a token that the store can't read, does
    // not. In all four cases the account and its stored token are gone afterwards.
    EXPECT_TRUE(desconectar([] {}));
    EXPECT_TRUE(desconectar([&] { google.servidor().responder("/revoke", {400}); }));
    EXPECT_FALSE(desconectar([&] { google.servidor().responder("/revoke", {500}); }));
    EXPECT_FALSE(desconectar([&] { almacen->falla_leer = true; }));

    google.conectar(*cuentas, Servicio::Drive);
    almacen->falla_borrar = true;
    // When the token can't be deleted, the account stays listed and can be disconnected later.
    EXPECT_EQ(error_de(cuentas->desconectar("drive:108")), "almacén de credenciales: averiado");
    EXPECT_TRUE(cuentas->buscar("drive:108"));
}

TEST_F(CuentasConectadas, TheClientsSecretStaysInTheStoreAndWithItsId) {
    apoyo::escribir(en_publicar("cliente.json"), R"({"id": "viejo", "secreto": "en claro"})");
    EXPECT_EQ(abrir()->cliente(), (Cliente{"viejo", "en claro"}));
    bien(cuentas->poner_cliente(Cliente{"uno", "s1"}));
    EXPECT_EQ(apoyo::leer(en_publicar("cliente.json")), "{\n  \"id\": \"uno\"\n}");
    EXPECT_EQ(abrir()->cliente(), (Cliente{"uno", "s1"}));

    // A folder in the file's place can be neither replaced nor deleted.
    std::filesystem::remove(en_publicar("cliente.json"));
    apoyo::escribir(en_publicar("cliente.json/estorbo"), "");
    // Both calls fail at the file, and neither may touch the stored secret: s2 kept beside the id
    // uno would be a pair that belongs to no client.
    EXPECT_FALSE(cuentas->poner_cliente(Cliente{"dos", "s2"}));
    EXPECT_FALSE(cuentas->poner_cliente(std::nullopt));
    EXPECT_EQ(almacen->entradas().at("cliente"), "s1");
    EXPECT_EQ(cuentas->cliente(), (Cliente{"uno", "s1"}));

    std::filesystem::remove_all(en_publicar("cliente.json"));
    almacen->falla_borrar = true;
    EXPECT_FALSE(cuentas->poner_cliente(std::nullopt));
    almacen->falla_borrar = false;
    // A blank id counts as no client, so this clears the secret too.
    bien(cuentas->poner_cliente(Cliente{"  "}));
    EXPECT_EQ(cuentas->cliente(), std::nullopt);
    EXPECT_THAT(almacen->entradas(), IsEmpty());
}

TEST_F(CuentasConectadas, AnUnreadableListIsKeptAndTwoProgramsKeepEachOthersChanges) {
    apoyo::escribir(en_publicar("cuentas.json"), "[{roto");
    const auto una = abrir();
    // Both open before either connects, so neither has seen the other's account. Each change must
    // therefore start from the file as it is now: written from memory, the second connection would
    // lose the first, and the disconnection would lose Drive.
    const auto otra = abrir();
    google.conectar(*una, Servicio::YouTube);
    google.conectar(*otra, Servicio::Drive);
    bien(una->desconectar("youtube:UC1"));
    EXPECT_THAT(abrir()->listar(), ElementsAre(Field(&Cuenta::id, "drive:108")));
    EXPECT_EQ(apoyo::leer(en_publicar("cuentas.json.ilegible")), "[{roto");
}

}  // namespace
}  // namespace tovel::publicar
