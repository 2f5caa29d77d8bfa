#include "actualizar/informes.hpp"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>

#include <elf.h>
#include <sys/stat.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::actualizar {
namespace {

using apoyo::bien;
using apoyo::carpeta;
using apoyo::escribir;
using apoyo::esperar;
using apoyo::nombres_en;
using apoyo::PeticionHttp;
using apoyo::RespuestaHttp;
using apoyo::ServidorHttp;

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
        // The next start names what the crash could not; given the time that a busy machine
        // needs to read the symbols of a program built with sanitizers.
        const Informes siguiente(carpeta(), {}, std::chrono::minutes(1));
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

/// A crash's report as the handler leaves it, with `detalle` for its stack.
std::string caida(std::string_view detalle) {
    return json::a_texto(json::Objeto{{"id", "a"},
                                      {"cuando", 4102444800},
                                      {"grave", true},
                                      {"tipo", "panic"},
                                      {"mensaje", "x"},
                                      {"detalle", detalle},
                                      {"version", "0.17.0"},
                                      {"sistema", "linux"},
                                      {"instalacion", "desarrollo"},
                                      {"canal", "estable"}});
}

/// An ELF header that claims 65,535 sections, each a symbol table over the whole file.
std::string elf_que_no_acaba(size_t bytes) {
    std::string elf(bytes, '\0');
    Elf64_Ehdr cabecera{};
    std::memcpy(cabecera.e_ident, ELFMAG, SELFMAG);
    cabecera.e_ident[EI_CLASS] = ELFCLASS64;
    cabecera.e_shentsize = sizeof(Elf64_Shdr);
    cabecera.e_shnum = 65535;
    cabecera.e_shoff = sizeof(cabecera);
    std::memcpy(elf.data(), &cabecera, sizeof(cabecera));
    const Elf64_Shdr tabla{.sh_type = SHT_SYMTAB, .sh_size = bytes, .sh_link = 0};
    for (size_t i = 0; i < 65535 && sizeof(cabecera) + (i + 1) * sizeof(tabla) <= bytes; ++i) {
        std::memcpy(elf.data() + sizeof(cabecera) + i * sizeof(tabla), &tabla, sizeof(tabla));
    }
    return elf;
}

// A start reads the reports that crashes left in the data folder, and the files their stacks
// name: none of what a damaged disk or another user can put there may stop it, nor be met again.
TEST(Informes, NothingInTheReportsFolderStopsAStart) {
    ASSERT_EQ(mkfifo((carpeta() / "tuberia").c_str(), 0600), 0);
    escribir("programa", elf_que_no_acaba(size_t{16} << 20));
    escribir("errores/de_tuberia.caida",
             caida((carpeta() / "tuberia").string() + "(+0x10)[0x1]\n"));
    escribir("errores/de_elf.caida", caida((carpeta() / "programa").string() + "(+0x10)[0x1]\n"));
    { std::ofstream enorme(carpeta() / "errores/enorme.caida"); }
    std::filesystem::resize_file(carpeta() / "errores/enorme.caida", uint64_t{100} << 30);
    ASSERT_EQ(mkfifo((carpeta() / "errores/tuberia.caida").c_str(), 0600), 0);

    // Each start ends in its time, and takes up what the one before had no time left for: on a
    // busy machine, naming the calls of "programa" may take all of one start's. A start that never
    // ends must not hold the test up too.
    const auto quedan = [] {
        return std::ranges::any_of(nombres_en("errores"), [](const std::string& nombre) {
            return nombre.ends_with(".caida");
        });
    };
    for (int inicio = 0; inicio < 10 && quedan(); ++inicio) {
        const auto empezado = std::make_shared<std::atomic<bool>>(false);
        std::thread([empezado, raiz = carpeta()] {
            const Informes informes(raiz, {});
            *empezado = true;
        }).detach();
        ASSERT_TRUE(esperar([&] { return empezado->load(); }, std::chrono::seconds(20)));
    }
    EXPECT_THAT(nombres_en("errores"),
                testing::ElementsAre("de_elf.json", "de_tuberia.json", "enorme.caida.ilegible",
                                     "tuberia.caida.ilegible"));
    const auto informe =
        bien(plataforma::leer_archivo_json<Informe>(carpeta() / "errores/de_elf.json"));
    EXPECT_THAT(informe.detalle.value_or(""), testing::HasSubstr("programa(+0x10)[0x1]"));
    // What was set aside is not met again.
    const Informes siguiente(carpeta(), {});
    EXPECT_EQ(nombres_en("errores").size(), 4U);
}

// A report holds the program's path, its stack and its message: the person's alone, however the
// folders came to be made.
TEST(Informes, ACrashReportIsOnlyItsOwnersToRead) {
    const mode_t antes = umask(022);
    const Ruta raiz = carpeta() / "nueva";
    {
        Informes informes(raiz, {});
        const GanchoDeFallos gancho(informes);
        EXPECT_DEATH(std::raise(SIGSEGV), "");
    }
    const auto permisos = [](const Ruta& ruta) {
        return bien(plataforma::metadatos(ruta)).permisos;
    };
    EXPECT_EQ(permisos(raiz), 0700U);
    EXPECT_EQ(permisos(raiz / "errores"), 0700U);
    const std::vector<Ruta> dejados = bien(plataforma::listar(raiz / "errores"));
    ASSERT_EQ(dejados.size(), 1U);
    EXPECT_EQ(dejados[0].extension(), ".caida");
    EXPECT_EQ(permisos(dejados[0]), 0600U);
    const Informes siguiente(raiz, {});
    const std::vector<Ruta> terminados = bien(plataforma::listar(raiz / "errores"));
    ASSERT_EQ(terminados.size(), 1U);
    EXPECT_EQ(terminados[0].extension(), ".json");
    EXPECT_EQ(permisos(terminados[0]), 0600U);

    // So is one saved without a crash, in a data folder that it makes.
    std::filesystem::remove_all(raiz);
    Informes(raiz, {}).guardar(Informe::nuevo(false, "export", "x"));
    EXPECT_EQ(permisos(raiz), 0700U);
    EXPECT_EQ(permisos(raiz / "errores"), 0700U);
    umask(antes);
}

}  // namespace
}  // namespace tovel::actualizar
