/*
 * Publishes videos through the editor's own buttons and checks what a local imitation of Google
 * received and what the history on disk says. The fixture gives one credential store and one set
 * of endpoints both to the editor and to its own helpers, so an account connected by a test is
 * there when the form opens. Tests therefore connect first, open the window next and then wait for
 * messages, since an upload ends some time after the click. The last test draws only the accounts
 * section, in a bare window.
 */
#include "../grabar/transcrito.hpp"
#include "apoyo/llavero.hpp"
#include "apoyo/sonido.hpp"
#include "base/codificacion.hpp"
#include "comun.hpp"
#include "escritorio/config.hpp"
#include "servicios/google.hpp"

namespace tovel::app {
namespace {

using publicar::Servicio;
using servicios::Averia;
using servicios::Google;

// editor is not a member of this struct, so it would outlive google and almacen, which go before
// the base does, if the destructor did not reset it.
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

    // Opens the accounts afresh from the data folder on each call, so it tells what was saved to
    // disk and not what the editor holds in memory.
    std::vector<publicar::Registro> historial() {
        return publicar::Subidas(publicar::Cuentas::abrir(apoyo::carpeta_datos(), almacen))
            .historial();
    }

    Google google;
    plataforma::Almacen almacen = std::make_shared<apoyo::AlmacenEnMemoria>();
    // Runs when the editor starts, and again when a test quits and starts it with the same
    // options. As almacen is shared, the accounts outlive that restart, and the endpoints still
    // lead to google.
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
    // clic hands the save dialog no file, where elegir does, so this counts as cancelling and no
    // render may begin.
    editor->clic("publicar-renderizar-y-subir");
    EXPECT_FALSE(exportando()) << "the save dialog was cancelled";

    // Set before the render, because the upload follows it without another click. The service
    // takes bytes but does not finish, which leaves the upload hanging for the restart.
    google.averiar({Averia::Silencio});
    elegir("publicar-renderizar-y-subir", "final.mp4");
    // With another project open, the upload can't take its project from the session: the history
    // must still name ruta, where the render was asked for.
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
    // The first try sent the whole file and the service kept half, so only the rest went again.
    // For 101 bytes that is 101 + 51 = 152, which is 202 - 50 with integer division.
    EXPECT_EQ(google.bytes_recibidos(), 2 * video.size() - video.size() / 2) << "half was kept";
    EXPECT_THAT(json::a_texto(google.subidos()[0].metadatos), HasSubstr("0:00 Saludo"));
    EXPECT_EQ(historial().at(0).proyecto, ruta);
    editor->clic("publicar-copiar-enlace");
    EXPECT_EQ(ui::texto_del_portapapeles(), historial().at(0).enlace);
}

TEST_F(Publicar, ACancelledRenderGivesTheFormBackAndUploadsNothing) {
    // 36,000 seconds, ten hours of clip, so the render can't end before the test cancels it.
    poner_tarjeta("v1", "c1").duracion = 36'000;
    conectar(Servicio::YouTube);
    abrir_ventana();
    editor->rellenar("publicar_titulo", "<mal>");
    EXPECT_FALSE(editor->control("publicar-renderizar-y-subir").activo);
    editor->rellenar("publicar_titulo", "Bien");
    editor->clic("publicar-visibilidad-publico");
    elegir("publicar-renderizar-y-subir", "final.mp4");
    editor->control("publicar-esperando-render");
    // The form is closed while it waits, and nothing below opens it again. Cancelling the render
    // must therefore bring it back by itself, with the visibility that was chosen.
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
    // Leaves out the chapters, and with them the angle bracket in one name that kept the upload
    // button off.
    editor->clic("publicar-capitulos");

    // 102 characters go in and 100 come out: 99 times a and one ñ. The cut counts characters and
    // not bytes, as those 100 take 101 bytes in UTF-8.
    editor->rellenar("publicar_titulo", std::string(99, 'a') + "ñññ");
    // Blank entries are dropped and the others trimmed, which leaves a and b.
    editor->rellenar("publicar_etiquetas", " a , , b , , ");
    // A language of blanks counts as none: the subtitles still arrive marked es.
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
    // Only Drive has an account, so the form, which opens on YouTube, has nowhere to send the file
    // until the destination is changed.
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
    // A stopped upload can go on because its session is still good. Once the service answers 403
    // for that session there is nothing to resume, so the button to continue goes away and only
    // forgetting is left.
    google.servidor().responder("/sesion", {403});
    editor->clic("publicar-seguir");
    ASSERT_TRUE(editor->esperar([&] { return editor->se_lee("Google respondió 403"); }));
    EXPECT_FALSE(editor->hay("publicar-seguir"));
    EXPECT_EQ(historial().at(0).titulo, "final.mp4");

    editor->clic("olvidar_subida");
    EXPECT_FALSE(editor->hay("publicar-subidas"));
    EXPECT_TRUE(editor->esperar([&] { return historial().empty(); }));
}

TEST_F(Publicar, ItsButtonsStayPutWhenTheDestinationChanges) {
    conectar(Servicio::YouTube);
    conectar(Servicio::Drive);
    for (const ui::Punto tamano : {ui::Punto{1500, 900}, ui::Punto{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", tamano.x, tamano.y));
        opciones.tamano = tamano;
        abrir_ventana();
        const auto botones = [&] {
            return std::tuple(editor->control("publicar-subir").rect,
                              editor->control("publicar-renderizar-y-subir").rect,
                              editor->control("YouTube").rect,
                              editor->control("Google Drive").rect);
        };
        const auto antes = botones();
        editor->clic("Google Drive");
        // This field belongs to Drive's form. Finding it first proves that the form has changed,
        // or the comparison could pass on the old frame.
        editor->control("publicar_carpeta");
        EXPECT_EQ(botones(), antes) << "Drive";
        editor->capturar(fmt::format("publicar-drive-{}", tamano.y));
        editor->clic("YouTube");
        editor->control("publicar_titulo");
        EXPECT_EQ(botones(), antes) << "back to YouTube";
        editor->capturar(fmt::format("publicar-youtube-{}", tamano.y));
    }
}

/// Speech into the microphone, and then a second of silence.
void decir(apoyo::ServidorDeSonido& sonido, const std::string& texto) {
    // -a 60 speaks below the default loudness, so the voice stays under the .9 peak that the test
    // uses to spot the loud sound of the pause. A failed ASSERT leaves only this function, and the
    // caller goes on.
    ASSERT_TRUE(bien(plataforma::ejecutar(
                         {"espeak-ng", {"-v", "es", "-a", "60", "-w", "dicho.wav", texto}}))
                    .bien());
    auto muestras = apoyo::muestras_de("dicho.wav");
    muestras.resize(muestras.size() + 96000);
    sonido.hablar(muestras);
}

TEST_F(Publicar, ATakeIsRecordedCleanedTitledExportedAndUploadedInOneSitting) {
    apoyo::ServidorDeSonido sonido;
    conectar(Servicio::YouTube);
    opciones.ajustar = [](escritorio::Config& config) {
        config.microfono_preferido = {"", "Micro"};
        config.grabar_modo = "flotante";
    };
    abrir({}, opciones);

    editor->clic("editor-grabar");
    editor->clic("grabar-grabar");
    decir(sonido, "Hola a todos");
    editor->clic("grabar-pausar");
    // A tone near full scale, .99, heard only while paused. If it leaked into the take, the peak
    // would pass .9.
    auto portazo = apoyo::seno(100, .2, .99F);
    portazo.resize(48000);
    sonido.hablar(portazo);
    editor->clic("grabar-reanudar");
    decir(sonido, "Empezamos ya");
    editor->clic("grabar-detener");
    editor->clic("grabar-titulo_cerrar");
    const auto tomado = editor->guardado().pista("a1")->clips;
    ASSERT_EQ(tomado.size(), 1);
    EXPECT_THAT(sesion().seleccion, testing::ElementsAre(tomado[0].id));
    const Ruta toma = *sesion().ruta_de_clip(tomado[0].id);
    EXPECT_EQ(toma.parent_path(), apoyo::carpeta() / "grabaciones");
    const std::string bytes_de_la_toma = apoyo::leer(toma);
    EXPECT_LT(std::ranges::max(apoyo::muestras_de(toma)), .9)
        << "what sounded during the pause is in the take";

    editor->clic("editor-procesar-voz");
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("onda-ab-procesada"); }));
    EXPECT_THAT(editor->mensaje(), StartsWith("Voz procesada"));
    // Processing points the same clip at a new file; the recorded one is kept, and its bytes are
    // compared again at the end.
    const Ruta procesada = *sesion().ruta_de_clip(tomado[0].id);
    EXPECT_NE(procesada, toma);
    const std::string voz = editor->guardado().clip(tomado[0].id)->contenido.medio()->medio;
    // End of the last clip on the voice track, in seconds: a start of 2 and a length of 3 give 5.
    // It needs at least one clip and counts on the last in the list being the last in time.
    const auto fin_de_la_voz = [](const Proyecto& proyecto) {
        const proyecto::Clip& ultimo = proyecto.pista("a1")->clips.back();
        return ultimo.inicio + ultimo.duracion;
    };

    const double antes_de_limpiar = fin_de_la_voz(editor->guardado());
    transcribir(procesada, "Hola a todos. Empezamos ya.", .2);
    editor->clic("limpiar-boton");
    editor->clic("limpiar-quitar");
    EXPECT_THAT(editor->mensaje(), StartsWith("Limpieza: "));
    const double limpio = fin_de_la_voz(editor->guardado());
    // Each phrase was followed by a second of silence, so cleaning has well over half a second to
    // take out.
    EXPECT_GT(antes_de_limpiar - limpio, .5);

    editor->clic("editor-pestana-titulos");
    editor->clic("titulos-cat-tercio-inferior");
    const auto donde = editor->app().editor().linea().disposicion().punto("s1", .2).value();
    editor->arrastrar(editor->control("titulo:tercio-inferior").rect.centro(), donde);
    ASSERT_EQ(editor->guardado().pista("s1")->clips.size(), 1);
    editor->rellenar("campo_nombre", "Ana Ruiz");
    editor->tecla("Enter");

    elegir("editor-exportar", "final.mp4");
    ASSERT_TRUE(esperar_mensaje("Exportado "));
    const std::string video = apoyo::leer("final.mp4");
    EXPECT_THAT(apoyo::ffprobe("final.mp4", "stream=codec_name"), StartsWith("h264\naac"));
    EXPECT_GT(std::ranges::max(apoyo::muestras_de("final.mp4")), .05) << "the voice is in it";
    const auto fotogramas = apoyo::fotogramas_de("final.mp4");
    EXPECT_TRUE(std::ranges::any_of(fotogramas.at(fotogramas.size() / 2).rgba, [](uint8_t v) {
        return v > 128;
    })) << "the title is in it";

    editor->clic("publicar-boton");
    EXPECT_TRUE(editor->esperar([&] { return editor->se_lee("final.mp4"); }))
        << "the form offers what was just exported";
    editor->rellenar("publicar_titulo", "Mi clase");
    editor->clic("publicar-subir");
    ASSERT_TRUE(esperar_mensaje("Subido «Mi clase» a YouTube"));
    editor->capturar("una-sentada");

    ASSERT_EQ(google.subidos().size(), 1);
    EXPECT_EQ(google.subidos()[0].sha256, base::a_hex(base::sha256(video)));
    EXPECT_EQ(google.bytes_recibidos(), video.size());
    EXPECT_EQ(historial().at(0).proyecto, ruta);
    const Proyecto en_disco = bien(Proyecto::cargar(ruta));
    EXPECT_NEAR(fin_de_la_voz(en_disco), limpio, 1e-6);
    EXPECT_GT(en_disco.pista("a1")->clips.size(), 1) << "the cuts";
    for (const proyecto::Clip& clip : en_disco.pista("a1")->clips)
        EXPECT_EQ(clip.contenido.medio()->medio, voz);
    EXPECT_EQ(en_disco.pista("s1")->clips.at(0).contenido.plantilla()->campos.at("nombre"),
              "Ana Ruiz");
    // Compared inside EXPECT_TRUE, so a failure doesn't print the whole recording.
    EXPECT_TRUE(apoyo::leer(toma) == bytes_de_la_toma);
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
    // The three operations all reach the store through here, so none escapes the check. EXPECT
    // lets the call go on after a failure. The thread that counts as the GUI's is the one that
    // builds the object.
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
    // Each frame first hands over the results of finished jobs. Without that, work done off the
    // GUI thread would never show and the waits below would run out.
    ventana.mostrar([&] {
        trabajos.entregar();
        ui::panel_central([&] { seccion.dibujar(); });
    });
    const auto llega = [&](std::string_view texto) {
        return ventana.esperar([&] { return ventana.se_lee(texto); });
    };

    ventana.clic("ajustes-cuentas-conectar-youtube");
    EXPECT_TRUE(llega("Falta el cliente de Google"));
    // The blanks are what a careless paste brings. The connection made further down must work in
    // spite of them.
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
