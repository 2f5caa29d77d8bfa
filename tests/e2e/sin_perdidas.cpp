// When the machine lets a command down, the command says so and what was there stays as it was,
// whether a person typed it or an agent called it through the server.

#include <csignal>

#include <unistd.h>

#include "apoyo/medios.hpp"
#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using testing::HasSubstr;

/// One operation, as a command line and as the server's tool call.
struct Operacion {
    const char* orden;
    const char* llamada;
};

enum class Programa { Orden, Servidor };

/// A folder "p" with a project, its take, and what each of `operaciones` made the last time.
class SinPerdidas : public testing::TestWithParam<Programa> {
protected:
    SinPerdidas() {
        std::filesystem::create_directory("p");
        apoyo::crear_video("p/toma.mp4", {.segundos = 2, .tono = 440});
        texto(linea("nuevo p/p.tovel --ancho 64 --alto 48"));
        texto(linea("clip p/p.tovel p/toma.mp4"));
        for (const auto& operacion : operaciones) texto(linea(operacion.orden));
    }

    static constexpr std::array<Operacion, 4> operaciones{{
        {"render p/p.tovel --salida p/fin.mp4",
         R"({"name":"render","arguments":{"proyecto":"p/p.tovel","salida":"p/fin.mp4"}})"},
        {"render p/p.tovel --salida p/fin.wav",
         R"({"name":"render","arguments":{"proyecto":"p/p.tovel","salida":"p/fin.wav"}})"},
        {"voz procesar p/toma.mp4 --salida p/voz.wav --sin-ruido",
         R"({"name":"voz_procesar","arguments":{"entrada":"p/toma.mp4","salida":"p/voz.wav",)"
         R"("sin_ruido":true}})"},
        {"marcador p/p.tovel --en 1",
         R"({"name":"marcador","arguments":{"proyecto":"p/p.tovel","en":1}})"},
    }};

    static std::map<Ruta, std::string> contenido() {
        std::map<Ruta, std::string> archivos;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator("p")) {
            if (entrada.is_regular_file()) archivos[entrada] = apoyo::leer(entrada);
        }
        return archivos;
    }

    /// Starts the program inside `envoltura`, and has it do that.
    static plataforma::FinDeProceso correr_con(const Palabras& envoltura,
                                               const Operacion& operacion) {
        Palabras palabras(envoltura.begin() + 1, envoltura.end());
        std::string llamada;
        if (GetParam() == Programa::Orden) {
            palabras.push_back(apoyo::programa("tovel"));
            std::ranges::copy(linea(operacion.orden), std::back_inserter(palabras));
        } else {
            palabras.push_back(apoyo::programa("tovel-mcp"));
            llamada = fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{}}})",
                                  operacion.llamada) +
                      '\n';
        }
        return bien(plataforma::ejecutar({envoltura.front(), palabras}, {.entrada = llamada}));
    }

    /// Every operation fails cleanly, and says so, when `envoltura` starts the program.
    static void todas_fallan(const Palabras& envoltura,
                             std::span<const Operacion> cuales = operaciones) {
        const auto antes = contenido();
        for (const auto& operacion : cuales) {
            SCOPED_TRACE(operacion.orden);
            const auto fin = correr_con(envoltura, operacion);
            std::string mensaje;
            if (GetParam() == Programa::Orden) {
                EXPECT_EQ(fin.codigo, 1);
                EXPECT_EQ(fin.salida, "");
                EXPECT_THAT(fin.errores, HasSubstr("tovel: "));
                mensaje = fin.errores;
            } else {
                EXPECT_EQ(fin.codigo, 0) << fin.errores;
                const auto respuesta = bien(json::leer(fin.salida));
                EXPECT_EQ(respuesta["result"]["isError"], true) << fin.salida;
                mensaje = respuesta["result"]["content"][0]["text"].texto_o();
            }
            // The reason, naming what could not be done.
            EXPECT_THAT(mensaje, HasSubstr("p/"));
            EXPECT_TRUE(contenido() == antes) << testing::PrintToString(apoyo::nombres_en("p"));
        }
    }
};

TEST_P(SinPerdidas, WhenTheDiskFills) {
    // With its signal ignored, the limit on a file's size fails a write as a full disk does.
    todas_fallan({"sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$@\"", "sh"});
}

TEST_P(SinPerdidas, WhenItIsKilledWhileWriting) {
    const auto antes = contenido();
    for (const auto& operacion : operaciones) {
        const auto fin =
            correr_con({"sh", "-c", "ulimit -c 0; ulimit -f 1; exec \"$@\"", "sh"}, operacion);
        EXPECT_EQ(fin.codigo, 128 + SIGXFSZ) << operacion.orden;
    }
    auto despues = contenido();
    const auto es_temporal = [](const auto& archivo) {
        return plataforma::es_temporal(archivo.first);
    };
    ASSERT_TRUE(std::ranges::any_of(despues, es_temporal));
    std::erase_if(despues, es_temporal);
    EXPECT_TRUE(despues == antes);

    // Once nobody could still be writing them, the next write of the same file sweeps them.
    for (const auto& [archivo, _] : contenido()) {
        if (plataforma::es_temporal(archivo))
            std::filesystem::last_write_time(
                archivo, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    for (const auto& operacion : operaciones) texto(linea(operacion.orden));
    EXPECT_FALSE(std::ranges::any_of(contenido(), es_temporal));
}

TEST_P(SinPerdidas, WhenTheFolderIsReadOnly) {
    using std::filesystem::perms;
    std::filesystem::permissions("p", perms::owner_read | perms::owner_exec);
    // Permissions bind root only once it gives up the right to override them.
    todas_fallan(geteuid() == 0 ? Palabras{"setpriv", "--bounding-set=-dac_override"}
                                : Palabras{"env"});
    std::filesystem::permissions("p", perms::owner_all);
}

TEST_P(SinPerdidas, WhenTheTakeIsGone) {
    std::filesystem::remove("p/toma.mp4");
    // An edit needs no media, so the last operation is left out.
    todas_fallan({"env"}, std::span(operaciones).first(operaciones.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(, SinPerdidas, testing::Values(Programa::Orden, Programa::Servidor),
                         [](const auto& programa) {
                             return programa.param == Programa::Orden ? "Command" : "Server";
                         });

}  // namespace
}  // namespace tovel::e2e
