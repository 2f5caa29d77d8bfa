#include "actualizar/informes.hpp"

#include <csignal>

#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::actualizar {
namespace {

using namespace apoyo;

TEST(Informes, SoloSalenConPermisoYSinLaCarpetaPersonal) {
    const ServidorHttp servidor([](const PeticionHttp&) { return RespuestaHttp{}; });
    Informes informes(carpeta(), {.dsn = base::reemplazar(servidor.url("/a/7"), "://", "://k:s@")});
    const auto enviar = [&] {
        informes.asegurar_envio();
        return esperar([&] { return !informes.enviando(); }) ? servidor.peticiones().size() : 99;
    };
    informes.guardar(Informe::nuevo(false, "export", *plataforma::carpeta_personal() / "ó.mp4"));
    escribir("errores/roto.json", "roto");
    EXPECT_EQ(enviar(), 0U);

    informes.configurar(true, false);
    ASSERT_EQ(enviar(), 1U);
    const PeticionHttp peticion = servidor.peticiones()[0];
    EXPECT_EQ(peticion.ruta, "/a/api/7/envelope/");
    EXPECT_THAT(peticion.cuerpo, testing::HasSubstr(R"("value":"~/ó.mp4")"));
    EXPECT_TRUE(nombres_en("errores").empty());
}

TEST(Informes, UnEnvioFallidoLosConservaYNoPasanDeVeinte) {
    const ServidorHttp servidor([](const PeticionHttp&) { return RespuestaHttp{503}; });
    Informes informes(carpeta(), {.dsn = base::reemplazar(servidor.url("/7"), "://", "://k@")});
    for (int i = 0; i < 25; ++i) informes.guardar(Informe::nuevo(false, "export", "lleno"));
    informes.configurar(true, false);
    informes.asegurar_envio();
    ASSERT_TRUE(esperar([&] { return !informes.enviando(); }));
    EXPECT_EQ(servidor.peticiones().size(), 1U);
    EXPECT_EQ(nombres_en("errores").size(), 20U);
}

TEST(Informes, UnaExcepcionSinAtraparDejaElSuyo) {
    Informes informes(carpeta(), {});
    const GanchoDeFallos gancho(informes);
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("pum"); }).join(), "");
    const Ruta archivo = bien(plataforma::listar("errores")).at(0);
    const auto informe = bien(plataforma::leer_archivo_json<Informe>(archivo));
    EXPECT_EQ(informe.mensaje, "pum (hilo «sin nombre»)");
    EXPECT_NE(informe.detalle.value_or(""), "");
}

volatile int tras_la_senal = 0;

[[gnu::noinline]] void caer_por_una_senal() {
    std::raise(SIGSEGV);
    // Keeps the call from being a jump, which would take this function off the stack.
    tras_la_senal = tras_la_senal + 1;
}

[[gnu::noinline]] void caer_por_una_excepcion() {
    throw std::runtime_error("pum");
}

TEST(Informes, LaPilaDeUnFalloNombraLasFuncionesPorLasQuePasaba) {
    const std::pair<void (*)(), std::string_view> casos[] = {
        {&caer_por_una_senal, "caer_por_una_senal"},
        {&caer_por_una_excepcion, "caer_por_una_excepcion"},
    };
    for (const auto& [caer, nombre] : casos) {
        SCOPED_TRACE(nombre);
        {
            Informes informes(carpeta(), {});
            const GanchoDeFallos gancho(informes);
            EXPECT_DEATH(std::thread(caer).join(), "");
        }
        // The next start names what the crash could not.
        const Informes siguiente(carpeta(), {});
        const std::vector<Ruta> escritos = bien(plataforma::listar("errores"));
        ASSERT_EQ(escritos.size(), 1U);
        EXPECT_EQ(escritos[0].extension(), ".json");
        const auto informe = bien(plataforma::leer_archivo_json<Informe>(escritos[0]));
        EXPECT_THAT(informe.detalle.value_or(""),
                    testing::HasSubstr("::" + std::string(nombre) + "()+0x"));
        std::filesystem::remove(escritos[0]);
    }
}

TEST(Informes, UnaSenalFatalDejaElSuyoConElHiloYLaPila) {
    const ServidorHttp servidor([](const PeticionHttp&) { return RespuestaHttp{}; });
    Informes informes(carpeta(), {.dsn = base::reemplazar(servidor.url("/a/7"), "://", "://k@")});
    informes.configurar(false, true);
    const GanchoDeFallos gancho(informes);
    for (const int senal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        for (const bool en_un_hilo : {false, true}) {
            EXPECT_DEATH(
                {
                    if (!en_un_hilo) std::raise(senal);
                    auto hilo = plataforma::lanzar_hilo(
                        "exportar", [senal](std::stop_token) { std::raise(senal); });
                },
                "");
            const std::vector<Ruta> escritos = bien(plataforma::listar("errores"));
            ASSERT_EQ(escritos.size(), 1U) << senal;
            const auto informe = bien(plataforma::leer_archivo_json<Informe>(escritos[0]));
            const std::string nombre = sigabbrev_np(senal);
            EXPECT_EQ(informe.mensaje,
                      "SIG" + nombre + (en_un_hilo ? " (hilo «exportar»)" : " (hilo «main»)"));
            EXPECT_TRUE(informe.grave);
            EXPECT_EQ(std::tie(informe.tipo, informe.canal), std::tuple("panic", "prueba"));
            EXPECT_THAT(informe.detalle.value_or(""), testing::HasSubstr("\n"));
            EXPECT_NEAR(static_cast<double>(informe.cuando), base::ahora_ms() / 1000.0, 60);
            if (senal != SIGABRT || !en_un_hilo) std::filesystem::remove(escritos[0]);
        }
    }
    // Sent at the next start like any other.
    informes.configurar(true, false);
    informes.asegurar_envio();
    ASSERT_TRUE(esperar([&] { return !informes.enviando(); }));
    EXPECT_EQ(servidor.peticiones().size(), 1U);
    EXPECT_TRUE(nombres_en("errores").empty());
}

}  // namespace
}  // namespace tovel::actualizar
