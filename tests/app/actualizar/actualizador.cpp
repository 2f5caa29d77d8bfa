/*
 * Tests the updater from the search for a version to the restart into it, along with the error
 * reports and the settings page. The fixture lays down an old program and publishes a newer one on
 * a test server; most tests then drive an updater directly, and the last goes through the whole
 * editor. Work runs in `trabajos` and its outcome is handed over by entregar(), so the tests
 * deliver between steps, except where the point is that nobody did.
 */
#include "actualizar/publicacion.hpp"
#include "conductor/editor.hpp"

namespace tovel::app {
namespace {

using actualizar::TipoInstalacion;
using apoyo::bien;
using apoyo::carpeta;
using apoyo::carpeta_datos;
using apoyo::Editor;
using apoyo::escribir;
using apoyo::esperar;
using apoyo::leer;
using apoyo::nombres_en;
using apoyo::RespuestaHttp;
using Estado = EstadoActualizacion;

/// An AppImage for which a newer version has been published.
class CopiaInstalada : public testing::Test {
protected:
    CopiaInstalada() {
        // The old content is what the tests compare with to tell whether the program was replaced.
        bien(plataforma::escribir_atomico(tipo.ruta, "viejo", 0750));
        // The package is a script that creates the file "reiniciado" when run, which is how a test
        // sees that the new version was started.
        web.publicar("99.0.0", actualizar::clave_de_plataforma(tipo), "#!/bin/sh\n: >reiniciado\n");
    }

    Actualizador::Entorno entorno() const { return {{tipo, {}, web.fuentes(), carpeta() / "d"}}; }
    // The updater is a local of each test, so it is destroyed before the queue, the requests and
    // the settings it was built with.
    Actualizador arrancar() {
        return {entorno(),       carpeta_datos(), base::Reloj::now(),
                Ajustes(config), trabajos,        peticiones};
    }
    void terminar_trabajos() {
        // Delivers before asking whether the queue is idle, on every try. A failed ASSERT leaves
        // only this helper, and the test goes on.
        ASSERT_TRUE(esperar([&] { return trabajos.entregar(), trabajos.ocioso(); }));
    }

    apoyo::Publicacion web;
    const TipoInstalacion tipo{TipoInstalacion::AppImage, carpeta() / "t.AppImage"};
    escritorio::Config config = escritorio::Config::cargar();
    Trabajos trabajos;
    Peticiones peticiones;
};

TEST_F(CopiaInstalada, BuscaAlArrancarYCadaDiaSinOfrecerLaSaltada) {
    auto actualizador = arrancar();
    // The phase is read before the jobs are finished, because the search would be over afterwards.
    const auto busca_a_los = [&](double segundos) {
        actualizador.revisar(segundos);
        const bool busca = actualizador.estado().fase == Estado::Buscando;
        terminar_trabajos();
        return busca;
    };
    EXPECT_FALSE(busca_a_los(0));
    EXPECT_TRUE(busca_a_los(3));
    EXPECT_TRUE(actualizador.mostrar_aviso);
    actualizador.saltar();
    // 86,000 is 85,997 s after the search at 3, short of a day's 86,400; 87,000 is 86,997 s after
    // it, so the next one is due.
    EXPECT_FALSE(busca_a_los(86'000));
    EXPECT_TRUE(busca_a_los(87'000));
    // The search finds 99.0.0 again, but that version was skipped, so no notice comes up.
    EXPECT_FALSE(actualizador.mostrar_aviso);
    actualizador.cambiar_ajustes({.automaticas = false});
    // More than a day has passed since 87,000, so only the setting holds the search back.
    EXPECT_FALSE(busca_a_los(200'000));
}

TEST_F(CopiaInstalada, SalirAntesDeLaEntregaNoPierdeLaInstalacion) {
    auto actualizador = arrancar();
    actualizador.buscar(true);
    terminar_trabajos();
    actualizador.descargar();
    // Watches the file on disk without delivering anything: the new program is in place while the
    // updater has yet to be told. Delivering here would defeat the test.
    ASSERT_TRUE(esperar([&] { return leer(tipo.ruta) != "viejo"; }));
    actualizador.reiniciar_al_salir();
    actualizador.al_salir();
    // Leaving has to take in the pending outcome by itself, or the phase would still be that of a
    // download and nothing would be restarted.
    ASSERT_EQ(actualizador.estado().fase, Estado::Lista);
    EXPECT_TRUE(esperar([] { return plataforma::existe("reiniciado"); }));
}

// Half the package arrives at once and the host then falls silent: the bar says what is on disk.
TEST_F(CopiaInstalada, UnaDescargaParadaMuestraLoQueLlego) {
    const std::string contenido(300'000, 'x');
    web.publicar("99.0.0", actualizar::clave_de_plataforma(tipo), contenido);
    // Set after publishing, so that this answer takes the place of the whole package: 150,000 of
    // the 300,000 bytes come and the connection stays open.
    web.servidor.responder("/paquete", {.cuerpo = contenido,
                                        .final = RespuestaHttp::Final::Colgada,
                                        .tras = contenido.size() / 2});
    auto actualizador = arrancar();
    actualizador.buscar(true);
    terminar_trabajos();
    actualizador.descargar();
    EXPECT_TRUE(esperar([&] {
        trabajos.entregar();
        return actualizador.estado().hecho == contenido.size() / 2;
    }));
    EXPECT_EQ(actualizador.estado().total, contenido.size());
    // The host never ends its answer, so the download must be cancelled before waiting for the
    // queue to empty.
    actualizador.cancelar_descarga();
    terminar_trabajos();
}

TEST_F(CopiaInstalada, UnaCopiaQueFallaDejaElPrograma) {
    // Makes a folder with something in it where the installer puts its new copy, so that the copy
    // fails before the old program is touched.
    escribir(".t.AppImage.nuevo/estorbo", "");
    EXPECT_FALSE(actualizar::instalar("web/paquete", tipo));
    EXPECT_EQ(leer(tipo.ruta), "viejo");
}

TEST_F(CopiaInstalada, ExportacionesYTrabajosFallidosDejanInforme) {
    // Nothing is called on it: both failures come in through the `peticiones` and `trabajos` that
    // it was given.
    const auto actualizador = arrancar();
    peticiones.informar_fallo_de_exportar("disco lleno");
    trabajos
        .lanzar(
            "ondas", [](Encargo&) { throw std::runtime_error("roto"); }, [](auto) {})
        .soltar();
    // The handle was let go, yet the job still runs and its exception has to be reported.
    terminar_trabajos();
    std::vector<std::string> informes;
    for (const auto& nombre : nombres_en(carpeta_datos() / "errores")) {
        const auto informe =
            bien(json::leer<actualizar::Informe>(leer(carpeta_datos() / "errores" / nombre)));
        informes.push_back(fmt::format("{} {} {}", informe.tipo, informe.grave, informe.mensaje));
    }
    // Exactly two reports, in whatever order the folder lists them. The export's is not grave; the
    // job's is, and names both the exception and the job.
    EXPECT_THAT(informes,
                testing::UnorderedElementsAre("export false disco lleno",
                                              testing::MatchesRegex("panic true .*roto.*ondas.*")));
}

TEST_F(CopiaInstalada, LosAjustesSeGuardanYAlSalirSeSueltaLaInstancia) {
    // Each call tries to take the instance anew, so it can serve both the editor and the rival
    // that comes after it.
    const auto instancia = [] { return escritorio::Instancia::asegurar(carpeta_datos(), {}); };
    Editor editor({.idioma = "en",
                   .tema = tema::Base::claro,
                   .tamano = {1280, 720},
                   .preparar = [&](Arranque& arranque) {
                       arranque.actualizar = entorno();
                       arranque.instancia = instancia().value();
                   }});
    editor.clic("app-pestana-ajustes");
    for (const std::string seccion : {"idioma", "editor", "cuentas", "atajos", "actualizaciones"}) {
        editor.clic("indice:ajustes-" + seccion);
        editor.capturar("claro-" + seccion);
    }
    editor.clic("ajustes-informes-errores");
    // Loaded afresh from disk, so it proves that the click was saved and not just shown.
    EXPECT_FALSE(escritorio::Config::cargar().actualizaciones.informes_errores);
    editor.clic("ajustes-actualizaciones-buscar");
    editor.control("actualizar-descargar");
    editor.clic("app-pestana-ayuda");
    editor.capturar("claro-ayuda");

    // The editor is still alive below, so the lock can only be free because leaving released it,
    // not because a destructor did.
    editor.app().al_salir();
    const auto siguiente = instancia();
    EXPECT_TRUE(siguiente && siguiente->tiene_bloqueo());
}

}  // namespace
}  // namespace tovel::app
