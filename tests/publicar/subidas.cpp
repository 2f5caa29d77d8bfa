#include <thread>

#include "base/codificacion.hpp"
#include "plataforma/azar.hpp"
#include "publicar/comun.hpp"

namespace tovel::publicar {
namespace {

using namespace std::chrono_literals;
using servicios::Averia;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class Subida : public ConGoogle {
protected:
    Registro preparar(Destino destino = DatosDrive{"clase.mp4"}) {
        const auto cuenta = google.conectar(*cuentas, destino.servicio()).id;
        return bien(subidas.preparar({cuenta, "clase.MP4", std::nullopt, destino}));
    }

    // Asks for exactly one upload with the right bytes, so a duplicate fails as well. The record
    // is read through a newly opened Subidas to check what was saved, not what this one remembers.
    void esperar_que_llegue_una_vez(const std::string& id) {
        EXPECT_THAT(google.subidos(), ElementsAre(Field(&servicios::Subido::sha256,
                                                        base::a_hex(base::sha256(bytes)))));
        const auto registro = Subidas(abrir()).buscar(id).value();
        EXPECT_EQ(registro.estado, EstadoRegistro::Hecha);
        EXPECT_EQ(registro.subido, bytes.size());
        EXPECT_EQ(registro.detalle, std::nullopt);
        EXPECT_FALSE(almacen->entradas().contains(clave_de_sesion(id)));
    }

    // Three full pieces and a short one, 787666 bytes in all. It is declared before archivo
    // because members are initialised in that order and archivo writes these bytes.
    const std::string bytes = plataforma::bytes_al_azar(3 * Google::grano + 1234);
    const Ruta archivo = apoyo::escribir("clase.MP4", bytes);
};

class SubidaA : public Subida, public testing::WithParamInterface<Servicio> {
protected:
    std::string id = preparar(GetParam() == Servicio::YouTube ? Destino(DatosYouTube{"Clase"})
                                                              : Destino(DatosDrive{"Clase"}))
                         .id;
};

INSTANTIATE_TEST_SUITE_P(Servicios, SubidaA, testing::Values(Servicio::YouTube, Servicio::Drive),
                         [](const auto& caso) { return std::string(clave_de(caso.param)); });

TEST_P(SubidaA, SurvivesAStaleTokenDroppedConnectionsAndServerErrors) {
    using enum Averia;
    google.caducar_tokens();
    // Each entry applies to one piece sent. The six faults stay below the nine failed attempts
    // that end a run in the next test.
    google.averiar({Corte, Error503, Error503, Ninguna, SinAvance, Corte, Ninguna, CorteAlFinal});
    std::vector<uint64_t> avances;
    const auto resultado =
        bien(subidas.ejecutar(id, [&](const Progreso& p) { avances.push_back(p.enviado); }));

    esperar_que_llegue_una_vez(id);
    EXPECT_EQ(google.sesiones_abiertas(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(avances));
    EXPECT_EQ(avances.back(), bytes.size());
    EXPECT_EQ(resultado.enlace, GetParam() == Servicio::YouTube
                                    ? "https://youtu.be/r1"
                                    : "https://drive.google.com/file/d/r1/view");
}

TEST_P(SubidaA, ThatRanOutOfAttemptsGoesOnFromWhereItStopped) {
    std::vector averias(9, Averia::Error503);
    // The first piece gets through and the nine failures after it use up the attempts, so exactly
    // one piece is on record when the other program takes over.
    averias.insert(averias.begin(), Averia::Ninguna);
    google.averiar(averias);
    EXPECT_EQ(error_de(subidas.ejecutar(id)), "HTTP 503: backendError: …");
    EXPECT_THAT(servicios::archivos_con_secretos(apoyo::carpeta_datos(), google.secretos()),
                IsEmpty());

    Subidas otra(abrir(), deprisa);
    EXPECT_THAT(otra.pendientes(), ElementsAre(Field(&Registro::subido, Google::grano)));
    const auto antes = google.bytes_recibidos();
    bien(otra.ejecutar(id));
    EXPECT_EQ(google.bytes_recibidos() - antes, bytes.size() - Google::grano);

    // The first program still believes that it is half done.
    EXPECT_EQ(bien(subidas.ejecutar(id)).recurso, "r1");
    esperar_que_llegue_una_vez(id);
}

TEST_F(Subida, AServerThatMakesNoProgressUsesUpTheAttempts) {
    const auto id = preparar().id;
    google.averiar(std::vector(1000, Averia::SinAvance));
    EXPECT_EQ(error_de(subidas.ejecutar(id)), "red: el servidor no avanza");
    // The same first piece is sent nine times, once for each attempt.
    EXPECT_EQ(google.bytes_recibidos(), 9 * Google::grano);

    google.servidor().interceptar([](const apoyo::PeticionHttp& peticion) {
        // The piece that starts at byte 0 is confirmed up to byte 99, and the next one gets a
        // range that can't be read, which sends the upload back to the start. Winning back the
        // same 100 bytes must not count as progress, or the run would never end.
        const bool es_el_primero = peticion.cabecera("content-range").starts_with("bytes 0-");
        return apoyo::RespuestaHttp{308, "", {{"Range", es_el_primero ? "bytes=0-99" : "nada"}}};
    });
    EXPECT_EQ(error_de(subidas.ejecutar(id)), "red: el servidor no avanza") << "back and forth";
    EXPECT_EQ(subidas.buscar(id)->estado, EstadoRegistro::AMedias);
}

TEST_F(Subida, AnAnswerThatStallsTimesOut) {
    const auto id = preparar().id;
    // The answer stops after one of its two bytes with the connection still open, so only the time
    // limit can end the wait.
    google.servidor().interceptar([](const apoyo::PeticionHttp&) {
        return apoyo::RespuestaHttp{
            .cuerpo = "{}", .final = apoyo::RespuestaHttp::Final::Colgada, .tras = 1};
    });
    EXPECT_THAT(error_de(Subidas(cuentas, {.plazo = 100ms}).ejecutar(id)),
                testing::StartsWith("red: timeout"));
}

TEST_F(Subida, AnExpiredSessionIsReplacedOnceInARun) {
    const auto id = preparar().id;
    // The first session expires after one piece and its replacement expires too, which ends the
    // run. The second run may open another, which makes three.
    google.averiar({Averia::Ninguna, Averia::Caducada, Averia::Caducada});
    EXPECT_EQ(error_de(subidas.ejecutar(id)), "sesión de subida caducada");
    bien(subidas.ejecutar(id));
    EXPECT_EQ(google.sesiones_abiertas(), 3);
    esperar_que_llegue_una_vez(id);
}

TEST_F(Subida, RunsOnceAtATimeAndACancelLeavesItResumable) {
    const auto id = preparar().id;
    google.averiar({Averia::Ninguna, Averia::Silencio});
    std::jthread primera([&](std::stop_token parar) {
        EXPECT_EQ(error_de(subidas.ejecutar(id, {}, parar)), "cancelada");
    });
    // Two pieces received and no answer to the second mean that the first run is surely under way
    // when the other program tries.
    ASSERT_TRUE(apoyo::esperar([&] { return google.bytes_recibidos() == 2 * Google::grano; }));
    EXPECT_EQ(error_de(Subidas(abrir()).ejecutar(id)), "formato: la subida ya está en marcha");
    // Assigning an empty jthread asks the old one to stop and joins it, so the cancelled run is
    // over before the record is read.
    primera = {};

    // A cancel is not an error: the record stays half done and without a detail.
    EXPECT_EQ(subidas.buscar(id)->estado, EstadoRegistro::AMedias);
    EXPECT_EQ(subidas.buscar(id)->detalle, std::nullopt);
    bien(subidas.ejecutar(id));
    esperar_que_llegue_una_vez(id);
}

TEST_F(Subida, WhatCannotPassFailsForGoodAndDropsTheSession) {
    const std::pair<std::function<void()>, std::string> casos[] = {
        {[&] { google.servidor().responder("/sesion", {403}); }, "HTTP 403"},
        {[&] { google.servidor().responder("/upload/drive/v3/files", {401}, 2); }, "HTTP 401"},
        {[&] { google.servidor().responder("/upload/drive/v3/files", {200}); },
         "formato: la sesión no trae Location"},
        {[&] {
             google.servidor().responder("/sesion", {308, "", {{"Range", "bytes=0-999999"}}});
         },
         "formato: el servidor dice 1000000 bytes de 787666"},
        {[&] {
             google.servidor().responder("/sesion", {200, "{}"});
         },
         "formato: Drive no devolvió el id del archivo"},
        {[&] {
             // Only the date changes, not the content: that is enough to refuse the file.
             std::filesystem::last_write_time(archivo,
                                              std::filesystem::last_write_time(archivo) - 5s);
         },
         "formato: el archivo cambió desde que se preparó la subida"},
    };
    for (const auto& [percance, texto] : casos) {
        const auto id = preparar().id;
        // The fault comes after preparing, so that it hits the run and not the connection or the
        // file's first check.
        percance();
        EXPECT_EQ(error_de(subidas.ejecutar(id)), texto);
        EXPECT_EQ(subidas.buscar(id)->estado, EstadoRegistro::Error);
        EXPECT_EQ(subidas.buscar(id)->detalle, texto);
        EXPECT_FALSE(almacen->entradas().contains(clave_de_sesion(id)));
    }
}

TEST_F(Subida, AVideoTakesItsOwnExtrasFromAnyFolderAndAFailedOneIsAWarning) {
    for (const std::string carpeta : {"./", "otra/"}) {
        apoyo::escribir(carpeta + "m.png", "imagen de " + carpeta);
        apoyo::escribir(carpeta + "s.srt", "1\r\nhola " + carpeta);
    }
    const auto id = preparar(DatosYouTube{.titulo = " Clase ",
                                          .etiquetas = {"  uno ", "", " "},
                                          .visibilidad = {Visibilidad::Tipo::Programado,
                                                          " 2026-12-01T15:00:00Z "},
                                          .idioma = "es",
                                          .miniatura = "m.png",
                                          .lista = "ninguna",
                                          .subtitulos = std::pair("s.srt", "en")})
                        .id;
    // The folder now has files with the same names, so the run would pick up the wrong ones if the
    // relative paths had not been resolved while preparing.
    std::filesystem::current_path("otra");
    const auto avisos = bien(subidas.ejecutar(id)).avisos;

    ASSERT_THAT(avisos, ElementsAre(Field(&AvisoPaso::paso, Paso::Lista)));
    EXPECT_EQ(avisos[0].error.texto(), "HTTP 404: playlistNotFound");
    const auto video = google.subidos().at(0);
    // Outer blanks and empty tags are dropped, and a scheduled video goes up as private with its
    // publication date.
    EXPECT_EQ(
        json::a_texto(video.metadatos),
        R"({"snippet":{"categoryId":"22","defaultAudioLanguage":"es","defaultLanguage":"es",)"
        R"("description":"","tags":["uno"],"title":"Clase"},"status":{"privacyStatus":"private",)"
        R"("publishAt":"2026-12-01T15:00:00Z","selfDeclaredMadeForKids":false}})");
    EXPECT_EQ(video.tipo, "video/mp4");
    EXPECT_EQ(video.miniatura, "imagen de ./");
    EXPECT_EQ(video.subtitulos, "en 1\r\nhola ./");
}

TEST_F(Subida, ADriveFolderIsCreatedOnceWhateverItsName) {
    // The quote and the backslash must survive the search for the folder. The first two names are
    // equal once trimmed and lead to the same parent; a blank one means no folder, so parents is
    // left out.
    for (const char* carpeta : {R"( O'Neil \ 1 )", R"(O'Neil \ 1)", " "}) {
        bien(subidas.ejecutar(preparar(DatosDrive{" a.mp4 ", carpeta}).id));
    }
    const auto subidos = google.subidos();
    EXPECT_EQ(json::a_texto(subidos.at(0).metadatos),
              R"({"name":"a.mp4","parents":["carpeta:O'Neil \\ 1"]})");
    EXPECT_EQ(subidos.at(1).metadatos, subidos[0].metadatos);
    EXPECT_FALSE(subidos.at(2).metadatos.tiene("parents"));
}

TEST_F(Subida, PreparingRefusesWhatCouldNotBeSentAndRecordsNothing) {
    const auto cuenta = google.conectar(*cuentas, Servicio::YouTube, false).id;
    const DatosYouTube video{"Clase"};
    // The account was connected without the wider permission, which is why the playlist is refused
    // before anything is sent.
    const std::pair<NuevaSubida, std::string> casos[] = {
        {{"nadie", archivo, {}, video}, "cuenta no conectada: nadie"},
        {{cuenta, archivo, {}, DatosDrive{}}, "formato: la cuenta youtube:UC1 es de YouTube"},
        {{cuenta, archivo, {}, DatosYouTube{}}, "formato: TituloVacio"},
        {{cuenta, archivo, {}, DatosYouTube{.titulo = "a", .lista = "PL1"}},
         "falta el permiso https://"},
        {{cuenta, "no.mp4", {}, video}, "archivo: "},
        {{cuenta, apoyo::escribir("vacio", ""), {}, video}, "formato: archivo vacío"},
        {{cuenta, apoyo::escribir("\xFF.mp4", "x"), {}, video}, "formato: "},
    };
    for (const auto& [nueva, texto] : casos)
        EXPECT_THAT(error_de(subidas.preparar(nueva)), testing::StartsWith(texto));
    EXPECT_THAT(subidas.historial(), IsEmpty());
}

TEST_F(Subida, AFileCountsAsUploadedOnlyUnchangedAndForThatAccount) {
    const auto id = preparar().id;
    EXPECT_FALSE(subidas.ya_subida("drive:108", archivo));
    bien(subidas.ejecutar(id));
    // The link is followed to the real file, so another path to the same file is recognised.
    std::filesystem::create_symlink(archivo, "enlace");
    EXPECT_EQ(subidas.ya_subida("drive:108", "enlace").value().id, id);
    EXPECT_FALSE(subidas.ya_subida("drive:otra", archivo));
    apoyo::escribir(archivo, "otro");
    EXPECT_FALSE(subidas.ya_subida("drive:108", archivo));
}

TEST_F(Subida, AFileReplacedWhileItGoesUpIsNeverPublishedMixed) {
    const auto id = preparar().id;
    const std::string otros = plataforma::bytes_al_azar(bytes.size());
    const auto resultado = subidas.ejecutar(id, [&](const Progreso& progreso) {
        // A render that writes the same name again, as it does, through a rename.
        if (progreso.enviado == Google::grano) bien(plataforma::escribir_atomico(archivo, otros));
    });

    EXPECT_EQ(error_de(resultado), "formato: el archivo cambió durante la subida");
    EXPECT_THAT(google.subidos(), IsEmpty());
    EXPECT_EQ(subidas.buscar(id)->estado, EstadoRegistro::Error);
    // Whatever comes next starts over, from one whole file.
    EXPECT_FALSE(almacen->entradas().contains(clave_de_sesion(id)));
}

TEST_F(Subida, ProgramsThatShareTheRegistryLoseNothing) {
    // The registry becomes unreadable after this Subidas was opened; preparing sets it aside under
    // another name and starts a new one instead of failing.
    apoyo::escribir(en_publicar("subidas.json"), "{}");
    const auto olvidada = preparar().id;
    EXPECT_EQ(apoyo::leer(en_publicar("subidas.json.ilegible")), "{}");
    EXPECT_THAT(subidas.aviso().value_or(""), testing::HasSubstr("subidas.json.ilegible"));
    {
        std::vector<std::jthread> programas;
        for (int i = 0; i < 4; ++i) {
            // Each thread has its own Subidas, as separate programs would. Four times five records
            // and the one forgotten by the first thread leave exactly 20: a writer that saved an
            // old copy would lose some or bring the forgotten one back.
            programas.emplace_back([&, propias = std::make_shared<Subidas>(abrir()), i] {
                if (i == 0) bien(propias->olvidar(olvidada));
                for (int n = 0; n < 5; ++n)
                    bien(propias->preparar({"drive:108", archivo, {}, DatosDrive{}}));
            });
        }
    }
    const auto historial = Subidas(abrir()).historial();
    EXPECT_THAT(historial, SizeIs(20));
    bien(subidas.ejecutar(historial.front().id));
    EXPECT_EQ(Subidas(abrir()).buscar(historial.front().id)->estado, EstadoRegistro::Hecha);
    // The Subidas that prepared the upload must also notice that another program has forgotten it.
    EXPECT_EQ(error_de(subidas.ejecutar(olvidada)), "formato: no hay subida " + olvidada);
}

}  // namespace
}  // namespace tovel::publicar
