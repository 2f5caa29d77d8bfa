#include "apoyo/llavero.hpp"
#include "base/codificacion.hpp"
#include "comun.hpp"
#include "servicios/google.hpp"

namespace tovel::app {
namespace {

using publicar::Servicio;
using servicios::Averia;
using servicios::Google;

struct Publicar : ConSalida {
    // The editor must be gone before the service that it talks to.
    ~Publicar() override { editor.reset(); }

    void conectar(Servicio servicio, bool completo = true) {
        google.conectar(
            *publicar::Cuentas::abrir(apoyo::carpeta_datos(), almacen, google.extremos()), servicio,
            completo);
    }

    void abrir_ventana() {
        abrir({}, opciones);
        editor->clic("publicar-boton");
        editor->control("publicar-subir");
    }

    std::vector<publicar::Registro> historial() {
        return publicar::Subidas(publicar::Cuentas::abrir(apoyo::carpeta_datos(), almacen))
            .historial();
    }

    Google google;
    plataforma::Almacen almacen = std::make_shared<apoyo::AlmacenEnMemoria>();
    apoyo::Editor::Opciones opciones{.abrir = ruta, .preparar = [this](Arranque& arranque) {
                                         arranque.almacen = almacen;
                                         arranque.publicar.extremos = google.extremos();
                                     }};
};

TEST_F(Publicar, RenderThenUploadKeepsItsProjectAndResumesAfterARestart) {
    poner_tarjeta("v1", "c1");
    marcar("Saludo", 0);
    conectar(Servicio::YouTube);
    abrir_ventana();
    editor->rellenar("publicar_titulo", "Mi clase");
    editor->clic("publicar-renderizar-y-subir");
    EXPECT_FALSE(exportando()) << "the save dialog was cancelled";

    google.averiar({Averia::Silencio});
    elegir("publicar-renderizar-y-subir", "final.mp4");
    abrir_otro();
    ASSERT_TRUE(editor->esperar([&] { return google.bytes_recibidos() > 0; }));
    EXPECT_THAT(editor->control("publicar-boton").texto, StartsWith("⇪ Subiendo"));
    editor->control("cancelar_subida");
    editor->capturar("publicar-subiendo");

    editor->salir();
    editor->arrancar(opciones);
    ASSERT_TRUE(esperar_mensaje("Hay una subida a medias"));
    editor->clic("publicar-boton");
    editor->clic("publicar-seguir");
    ASSERT_TRUE(esperar_mensaje("Subido «Mi clase» a YouTube"));

    const std::string video = apoyo::leer("final.mp4");
    ASSERT_EQ(google.subidos().size(), 1);
    EXPECT_EQ(google.subidos()[0].sha256, base::a_hex(base::sha256(video)));
    EXPECT_EQ(google.bytes_recibidos(), 2 * video.size() - video.size() / 2) << "half was kept";
    EXPECT_THAT(json::a_texto(google.subidos()[0].metadatos), HasSubstr("0:00 Saludo"));
    EXPECT_EQ(historial().at(0).proyecto, ruta);
    editor->clic("publicar-copiar-enlace");
    EXPECT_EQ(ui::texto_del_portapapeles(), historial().at(0).enlace);
}

TEST_F(Publicar, ACancelledRenderGivesTheFormBackAndUploadsNothing) {
    poner_tarjeta("v1", "c1").duracion = 36'000;
    conectar(Servicio::YouTube);
    abrir_ventana();
    editor->rellenar("publicar_titulo", "<mal>");
    EXPECT_FALSE(editor->control("publicar-renderizar-y-subir").activo);
    editor->rellenar("publicar_titulo", "Bien");
    editor->clic("publicar-visibilidad-publico");
    elegir("publicar-renderizar-y-subir", "final.mp4");
    editor->control("publicar-esperando-render");
    editor->clic("publicar-titulo_cerrar");
    editor->clic("cancelar_render");
    EXPECT_THAT(editor->control("publicar-privado-ayuda").texto, HasSubstr("Público"));
    EXPECT_TRUE(historial().empty());
}

TEST_F(Publicar, ChecksAndSendsWhatTheFormSaysWithItsChapters) {
    poner_tarjeta("v1", "c1").duracion = 60;
    marcar("Inicio", .2);
    marcar("a < b", 20);
    conectar(Servicio::YouTube);
    abrir_ventana();
    elegir("publicar-elegir", apoyo::escribir("final.mp4", "video"));
    EXPECT_THAT(editor->control("publicar-capitulos").texto, HasSubstr("(2)"));
    EXPECT_TRUE(editor->se_lee("no acepta < ni >"));
    EXPECT_FALSE(editor->control("publicar-subir").activo);
    editor->clic("publicar-capitulos");

    editor->rellenar("publicar_titulo", std::string(99, 'a') + "ñññ");
    editor->rellenar("publicar_etiquetas", " a , , b , , ");
    editor->rellenar("publicar_idioma", " ");
    elegir("publicar-elegir", apoyo::escribir("final.srt", "hola"), 2);
    editor->clic("cargar_listas");
    editor->control("cargar_listas");
    editor->clic("publicar_lista");
    editor->clic("PL1");
    editor->clic("publicar-subir");
    ASSERT_TRUE(esperar_mensaje("Subido «" + std::string(99, 'a') + "ñ»"));

    const servicios::Subido subido = google.subidos().at(0);
    EXPECT_THAT(json::a_texto(subido.metadatos), HasSubstr(R"("tags":["a","b"])"));
    EXPECT_EQ(subido.lista, "PL1");
    EXPECT_EQ(subido.subtitulos, "es hola");
    EXPECT_TRUE(editor->esperar([&] { return editor->se_lee("ya se subió a esta cuenta"); }));
    editor->control("publicar-copiar-enlace");
    editor->capturar("publicar");
}

TEST_F(Publicar, AStoppedUploadCanBeContinuedButARefusedOneOnlyForgotten) {
    conectar(Servicio::Drive);
    abrir_ventana();
    elegir("publicar-elegir", apoyo::escribir("final.mp4", "video"));
    EXPECT_TRUE(editor->hay("publicar-sin-cuentas"));
    EXPECT_FALSE(editor->control("publicar-subir").activo);
    editor->clic("Google Drive");

    google.averiar({Averia::Silencio});
    editor->clic("publicar-subir");
    ASSERT_TRUE(editor->esperar([&] { return google.bytes_recibidos() > 0; }));
    editor->clic("cancelar_subida");
    editor->control("publicar-seguir");
    editor->capturar("publicar-drive");
    google.servidor().responder("/sesion", {403});
    editor->clic("publicar-seguir");
    ASSERT_TRUE(editor->esperar([&] { return editor->se_lee("Google respondió 403"); }));
    EXPECT_FALSE(editor->hay("publicar-seguir"));
    EXPECT_EQ(historial().at(0).titulo, "final.mp4");

    editor->clic("olvidar_subida");
    EXPECT_FALSE(editor->hay("publicar-subidas"));
    EXPECT_TRUE(editor->esperar([&] { return historial().empty(); }));
}

/// Fails the test when the GUI thread waits for it.
class AlmacenLento final : public plataforma::AlmacenCredenciales {
public:
    Resultado<> guardar(std::string_view clave, std::string_view valor) override {
        return real().guardar(clave, valor);
    }
    Resultado<std::optional<std::string>> leer(std::string_view clave) override {
        return real().leer(clave);
    }
    Resultado<> borrar(std::string_view clave) override { return real().borrar(clave); }

private:
    AlmacenCredenciales& real() {
        EXPECT_NE(std::this_thread::get_id(), gui_);
        return real_;
    }

    const std::thread::id gui_ = std::this_thread::get_id();
    apoyo::AlmacenEnMemoria real_;
};

TEST_F(Publicar, AccountsAreConnectedInTheBrowserAndDisconnectedOffTheGuiThread) {
    apoyo::Conductor ventana({900, 600});
    Trabajos trabajos;
    ServicioPublicar servicio(apoyo::carpeta_datos(), std::make_shared<AlmacenLento>(),
                              {google.extremos()}, trabajos);
    SeccionCuentas seccion(servicio, trabajos);
    ventana.mostrar([&] {
        trabajos.entregar();
        ui::panel_central([&] { seccion.dibujar(); });
    });
    const auto llega = [&](std::string_view texto) {
        return ventana.esperar([&] { return ventana.se_lee(texto); });
    };

    ventana.clic("ajustes-cuentas-conectar-youtube");
    EXPECT_TRUE(llega("Falta el cliente de Google"));
    ventana.rellenar("cliente_id", " " + Google::cliente().id);
    ventana.rellenar("cliente_secreto", *Google::cliente().secreto + " ");
    ventana.clic("ajustes-cuentas-cliente-guardar");
    ASSERT_TRUE(llega("Cliente guardado"));

    ventana.clic("ajustes-cuentas-completo");
    ventana.clic("ajustes-cuentas-conectar-drive");
    EXPECT_THAT(abridor.argumentos(), testing::Not(HasSubstr("force-ssl")));
    ventana.clic("editor-cancelar");
    ASSERT_TRUE(llega("Conexión cancelada"));

    ventana.clic("ajustes-cuentas-conectar-youtube");
    ventana.clic("ajustes-cuentas-copiar-enlace");
    EXPECT_EQ(abridor.argumentos(), ui::texto_del_portapapeles());
    google.consentir(ui::texto_del_portapapeles());
    ASSERT_TRUE(llega("Conectada: "));
    EXPECT_TRUE(ventana.hay("ajustes-cuentas-con-listas"));
    ventana.capturar("cuentas");

    ventana.clic("ajustes-cuentas-desconectar");
    ASSERT_TRUE(llega("Cuenta desconectada"));
    EXPECT_TRUE(ventana.hay("ajustes-cuentas-ninguna"));
    ventana.clic("ajustes-cuentas-cliente-quitar");
    EXPECT_TRUE(llega("Aún no hay cliente"));
}

}  // namespace
}  // namespace tovel::app
