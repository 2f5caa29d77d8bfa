/*
 * Runs the publishing commands as a person would: answers are typed into a pseudoterminal that
 * replaces standard input, and a local service plays Google. Each line goes through the real
 * parser and then to the function for its command, with standard error captured for the test to
 * read. Accounts and uploads are opened again for every command, so what one leaves for the next
 * has to pass through the data folder, the in-memory keyring or the service. When a test ends, the
 * files it left are searched for the service's secrets.
 */
#include <future>

#include <pty.h>
#include <unistd.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "base/texto.hpp"
#include "cli/argumentos/analizador.hpp"
#include "cli/argumentos/tabla.hpp"
#include "cli/publicar/comun.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/modelo.hpp"
#include "servicios/google.hpp"

// The publishing commands, with a person at a real terminal and the stand-in service.
namespace tovel::cli {
namespace {

using apoyo::bien;
using apoyo::error_de;
using publicar::Servicio;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Persona : public testing::Test {
protected:
    // The original standard input is already saved by then, because the initialiser of entrada_
    // runs before this body. A real terminal matters because the commands ask questions and read a
    // secret from it.
    Persona() {
        EXPECT_EQ(openpty(&teclado_, &terminal_, nullptr, nullptr, nullptr), 0);
        dup2(terminal_, STDIN_FILENO);
    }

    // Standard input is put back before its copy is closed, or the next test would inherit a dead
    // terminal.
    ~Persona() override {
        dup2(entrada_, STDIN_FILENO);
        for (const int descriptor : {entrada_, teclado_, terminal_}) close(descriptor);
        // Written ahead of the search so that a secret printed by a command is found just like one
        // stored in a file.
        apoyo::escribir("salidas.txt", salidas_);
        EXPECT_THAT(
            servicios::archivos_con_secretos(apoyo::carpeta().parent_path(), google.secretos()),
            IsEmpty());
    }

    // Sends the file in pieces of one grano, so the sample video takes two, and cuts the wait to a
    // millisecond to keep failing uploads quick.
    publicar::Subidas abrir() {
        return publicar::Subidas(
            publicar::Cuentas::abrir(apoyo::carpeta_datos(), almacen_, google.extremos()),
            {.espera = std::chrono::milliseconds(1), .trozo = servicios::Google::grano});
    }

    // Connects an account directly, for tests that aren't about the browser.
    void conectar(Servicio servicio) { google.conectar(abrir().cuentas(), servicio); }

    /// Runs a command line, whose arguments have no blanks, after typing `teclas`.
    Respuesta tovel(std::string_view linea, std::string_view teclas = {}) {
        // The keys wait in the terminal's input until the command reads them, so they can be typed
        // before it starts. They need their own line break, as the terminal hands over whole
        // lines.
        EXPECT_EQ(write(teclado_, teclas.data(), teclas.size()), std::ssize(teclas));
        const auto palabras = base::palabras(linea);
        Cli cli;
        const std::vector<std::string> argumentos(palabras.begin(), palabras.end());
        // A line that doesn't parse returns its message as the error and leaves dicho as the
        // previous command set it.
        if (const auto parada = analizar(tabla_de_ordenes(cli), argumentos))
            return fallo(parada->texto);

        auto subidas = abrir();
        // Handles three commands only; any other one makes the last std::get throw.
        const auto ejecutar_aqui = [&](const Orden& orden) {
            if (const auto* una = std::get_if<orden::Cuentas>(&orden))
                return orden_cuentas(*una, subidas);
            if (const auto* una = std::get_if<orden::Subidas>(&orden))
                return orden_subidas(*una, subidas);
            return orden_publicar(std::get<orden::Publicar>(orden), subidas);
        };
        // Only the questions, notices and progress are captured here. The result comes back as a
        // value and isn't printed.
        testing::internal::CaptureStderr();
        const auto respuesta = ejecutar_aqui(cli.orden);
        dicho = testing::internal::GetCapturedStderr();
        // Adds up the output of all the commands in the test, in both text and JSON, for the
        // search at the end.
        salidas_ += dicho + (respuesta ? respuesta->texto + json::a_texto(respuesta->json)
                                       : respuesta.error());
        return respuesta;
    }

    servicios::Google google;
    // Exactly two pieces long, so an upload cut after the first one stands at 50 %.
    const Ruta video = apoyo::escribir("clase.mp4", std::string(2 * servicios::Google::grano, 'v'));
    std::string dicho;  ///< On standard error, by the last command.

private:
    // Held here and not in abrir, so that what one command stores is there for the next.
    plataforma::Almacen almacen_ = std::make_shared<apoyo::AlmacenEnMemoria>();
    std::string salidas_;
    int entrada_ = dup(STDIN_FILENO);
    int teclado_ = -1;
    int terminal_ = -1;
};

TEST_F(Persona, SetsAClientConnectsInTheBrowserAndDisconnects) {
    EXPECT_THAT(error_de(tovel("cuentas conectar youtube")),
                StartsWith("Falta el cliente de Google"));
    EXPECT_THAT(error_de(tovel("cuentas cliente --secreto s")), StartsWith("Falta --id"));
    bien(tovel("cuentas cliente --id cliente-1 --secreto secreto-del-cliente"));

    // Stands in for the desktop's browser opener. It writes the address to a temporary name and
    // then renames it, so the thread that waits for the file can't read half an address.
    const Ruta abridor = apoyo::escribir(
        "bin/xdg-open", "#!/bin/sh\ncd \"${0%/*}\"; printf %s \"$1\" >u; mv u url\n");
    std::filesystem::permissions(abridor, std::filesystem::perms::owner_all);
    // Goes first in PATH to be found before a real opener; the rest stays because the script
    // itself needs mv.
    apoyo::poner_variable(
        "PATH", abridor.parent_path().string() + ':' + *plataforma::variable_de_entorno("PATH"));
    google.poner_canal("");
    // The command blocks until consent arrives, so the consent has to come from another thread,
    // once the address shows up.
    const auto navegador = std::async(std::launch::async, [&] {
        ASSERT_TRUE(apoyo::esperar([] { return plataforma::existe("bin/url"); }));
        google.consentir(apoyo::leer("bin/url"));
    });
    EXPECT_EQ(bien(tovel("cuentas conectar YouTube")).texto,
              "Conectada: Ana Ruiz (youtube:108) (sin canal: no puede subir)");
    // The address is also printed, for a person whose browser doesn't open, and it must be the
    // same one that the opener got.
    EXPECT_THAT(dicho,
                HasSubstr("para conectar YouTube:\n" + apoyo::leer("bin/url") + "\n\nEsperando"));

    conectar(Servicio::Drive);
    EXPECT_EQ(bien(tovel("cuentas")).texto,
              "youtube:108  YouTube  Ana Ruiz <ana@example.org>  (sin canal: no puede subir)\n"
              "drive:108  Google Drive  Ana Ruiz <ana@example.org>");
    EXPECT_EQ(bien(tovel("cuentas listas youtube:108")).texto, "PL1  Clases\nPL2  ");
    EXPECT_EQ(bien(tovel("cuentas quitar youtube:108")).texto, "Desconectada: youtube:108");
    // Even when the service fails to revoke the access, the account is removed here, and the
    // result says that it wasn't revoked.
    google.servidor().responder("/revoke", {500});
    EXPECT_EQ(json::a_texto(bien(tovel("cuentas quitar drive:108")).json),
              R"({"cuenta":"drive:108","revocada":false})");
    // --quitar wins over --id: the listing shows no client instead of the new one.
    bien(tovel("cuentas cliente --quitar --id otro"));
    EXPECT_EQ(json::a_texto(bien(tovel("cuentas")).json), R"({"cliente":"ninguno","cuentas":[]})");
}

TEST_F(Persona, ASecretAskedForIsTypedOutOfSight) {
    // A hyphen as the secret means that it is asked for on the terminal.
    bien(tovel("cuentas cliente --id cliente-2 --secreto -", "tecleado\n"));
    // The command writes the line break itself: what the terminal echoes goes to its other end,
    // not to standard error.
    EXPECT_EQ(dicho, "Secreto: \n");
    // Opens the accounts again, so this reads what was stored, without the line break that was
    // typed.
    EXPECT_EQ(abrir().cuentas().cliente().value().secreto, "tecleado");
}

TEST_F(Persona, PublishesAProjectsVideoOnlyAfterAYes) {
    conectar(Servicio::YouTube);
    auto p = proyecto::Proyecto::nuevo("Demo");
    // A square frame is enough for the notice about Shorts, along with a clip of 60 seconds.
    p.ajustes.alto = p.ajustes.ancho;
    p.anadir_medio({.ruta = "toma.mp4", .duracion = 90});
    bien(p.anadir_clip("v1", proyecto::Clip::de_medio("m1", 0, 60)));
    p.marcadores.push_back({.id = "k1", .t = 30, .nombre = "Final"});
    bien(p.guardar("p.tovel"));
    // The service rejects this thumbnail with a 400, which has to end as a warning on a finished
    // upload and not as a failure.
    apoyo::escribir("m.txt", "no es una imagen");
    const auto linea =
        "publicar clase.mp4 --en youtube --proyecto p.tovel --descripcion Hola --etiqueta a,b,, "
        "--visibilidad unlisted --miniatura m.txt --lista PL1";

    // Tries an explicit no, a bare Enter, an answer that only begins with yes, and Ctrl+D, which
    // ends the input. None of them may upload anything or leave an entry in the history.
    for (const char* no : {"n\n", "\n", "sí, claro\n", "\x04"}) {
        EXPECT_EQ(json::a_texto(bien(tovel(linea, no)).json), R"({"subida":null})") << no;
    }
    // This is what the last of those runs printed, and it ends at the question because nothing was
    // uploaded.
    EXPECT_EQ(
        dicho,
        "Subir clase.mp4 (0,5 MB) a YouTube (Canal de Ana) como «clase» · No listado.\n"
        "⚠ Es vertical y dura hasta 3 minutos: YouTube lo tomará como Short.\n¿Subirlo? [s/N] ");
    EXPECT_EQ(bien(tovel("subidas")).texto, "No hay subidas todavía.");

    // Blanks around the answer and capitals, the accented one included, don't stop it from being a
    // yes.
    const auto hecha = bien(tovel(linea, " SÍ \n"));
    EXPECT_EQ(hecha.texto, "Subido: https://youtu.be/r1");
    EXPECT_EQ(hecha.json["avisos"], 1);
    EXPECT_THAT(dicho, testing::ContainsRegex(
                           "\rSubiendo… 100 % · .* MB/s   \n⚠ Miniatura: Google respondió 400"));
    const auto subido = google.subidos().at(0);
    // The marker at 30 seconds becomes a chapter after the typed description, and an opening
    // chapter is put at 0:00.
    EXPECT_EQ(subido.metadatos["snippet"]["description"], "Hola\n\n0:00 Introducción\n0:30 Final");
    // The empty pieces of a,b,, are dropped.
    EXPECT_EQ(json::a_texto(subido.metadatos["snippet"]["tags"]), R"(["a","b"])");
    EXPECT_EQ(subido.metadatos["status"]["privacyStatus"], "unlisted");
    EXPECT_EQ(subido.lista, "PL1");

    // Sending the same file to the same account again isn't refused; the person is warned and
    // still gets the question.
    bien(tovel(linea, "n\n"));
    EXPECT_THAT(dicho, HasSubstr("⚠ Este mismo archivo ya se subió a esta cuenta"));
}

TEST_F(Persona, IsToldWhatIsWrongBeforeBeingAsked) {
    conectar(Servicio::YouTube);
    // Connecting again with another channel adds a second account, which makes --cuenta necessary
    // in the cases for YouTube.
    google.poner_canal("UC2");
    conectar(Servicio::YouTube);
    // The last case has two faults, and both are told at once.
    const std::pair<std::string, std::string> casos[] = {
        {"clase.mp4 --en vimeo", "No conozco «vimeo»: usa youtube o drive."},
        {". --en drive", "No existe .."},
        {"clase.mp4 --en drive",
         "No hay ninguna cuenta de Google Drive. Conéctala con «tovel cuentas conectar drive»."},
        {"clase.mp4 --en drive --cuenta youtube:UC1", "No hay ninguna cuenta youtube:UC1."},
        {"clase.mp4 --en youtube",
         "Hay varias cuentas de YouTube: elige una con --cuenta (youtube:UC1, youtube:UC2)."},
        {"clase.mp4 --en youtube --cuenta youtube:UC2 --visibilidad Publico",
         "Visibilidad «Publico»"},
        {"clase.mp4 --en youtube --cuenta youtube:UC2 --titulo <a> --programar hoy",
         "YouTube no acepta < ni > en el título ni en la descripción.\nLa fecha «hoy» no vale."},
    };
    for (const auto& [argumentos, mensaje] : casos) {
        EXPECT_THAT(error_de(tovel("publicar " + argumentos)), StartsWith(mensaje));
        // Nothing on standard error means that the question wasn't reached.
        EXPECT_EQ(dicho, "");
    }
}

TEST_F(Persona, ContinuesAnUploadThatFailedAndForgetsIt) {
    conectar(Servicio::Drive);
    // The first request goes through and the next nine fail, so the upload stops with one of its
    // two pieces delivered.
    std::vector averias(10, servicios::Averia::Error503);
    averias[0] = servicios::Averia::Ninguna;
    google.averiar(averias);
    const auto fallida = error_de(tovel("publicar clase.mp4 --en drive", "s\n"));

    const auto lista = bien(tovel("subidas"));
    // The identifier is made during the run, so the expected texts are built from what the listing
    // reports.
    const auto id = lista.json[0]["id"].texto_o();
    EXPECT_THAT(fallida,
                testing::EndsWith(fmt::format("Síguela con «tovel subidas --seguir {}».", id)));
    EXPECT_EQ(lista.texto, fmt::format("{}  {}  a medias  Google Drive  «clase.mp4»  50 %", id,
                                       lista.json[0]["creada"].texto_o()));
    // No keys are typed: continuing an upload that was already confirmed doesn't ask again.
    EXPECT_EQ(bien(tovel("subidas --seguir " + id)).json["recurso"], "r1");
    // With both options on the line --olvidar is the one carried out, so the unknown name given to
    // --seguir causes no error.
    EXPECT_EQ(bien(tovel("subidas --seguir otra --olvidar " + id)).texto,
              "Quitada del historial: " + id);
    EXPECT_THAT(error_de(tovel("subidas --seguir " + id)), StartsWith("No hay ninguna subida"));
}

}  // namespace
}  // namespace tovel::cli
