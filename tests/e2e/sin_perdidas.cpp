// When the machine lets a command down, the command says so and what was there stays as it was.

#include <csignal>

#include <unistd.h>

#include "apoyo/medios.hpp"
#include "e2e/montaje.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using testing::HasSubstr;

/// A folder "p" with a project, its take, and what each of `ordenes` made the last time.
class SinPerdidas : public testing::Test {
protected:
    SinPerdidas() {
        std::filesystem::create_directory("p");
        apoyo::crear_video("p/toma.mp4", {.segundos = 2, .tono = 440});
        texto(linea("nuevo p/p.tovel --ancho 64 --alto 48"));
        texto(linea("clip p/p.tovel p/toma.mp4"));
        for (const auto* orden : ordenes) texto(linea(orden));
    }

    static constexpr std::array ordenes{
        "render p/p.tovel --salida p/fin.mp4",
        "render p/p.tovel --salida p/fin.wav",
        "voz procesar p/toma.mp4 --salida p/voz.wav --sin-ruido",
        "marcador p/p.tovel --en 1",
    };

    static std::map<Ruta, std::string> contenido() {
        std::map<Ruta, std::string> archivos;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator("p")) {
            if (entrada.is_regular_file()) archivos[entrada] = apoyo::leer(entrada);
        }
        return archivos;
    }

    static plataforma::FinDeProceso correr_con(const Palabras& envoltura, const char* orden) {
        Palabras palabras(envoltura.begin() + 1, envoltura.end());
        palabras.push_back(apoyo::programa("tovel"));
        std::ranges::copy(linea(orden), std::back_inserter(palabras));
        return bien(plataforma::ejecutar({envoltura.front(), palabras}));
    }

    /// Every command fails cleanly when `envoltura` starts it.
    static void todas_fallan(const Palabras& envoltura,
                             std::span<const char* const> cuales = ordenes) {
        const auto antes = contenido();
        for (const auto* orden : cuales) {
            SCOPED_TRACE(orden);
            const auto fin = correr_con(envoltura, orden);
            EXPECT_EQ(fin.codigo, 1);
            EXPECT_EQ(fin.salida, "");
            EXPECT_THAT(fin.errores, HasSubstr("tovel: "));
            EXPECT_TRUE(contenido() == antes) << testing::PrintToString(apoyo::nombres_en("p"));
        }
    }
};

TEST_F(SinPerdidas, WhenTheDiskFills) {
    // With its signal ignored, the limit on a file's size fails a write as a full disk does.
    todas_fallan({"sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$@\"", "sh"});
}

TEST_F(SinPerdidas, WhenItIsKilledWhileWriting) {
    const auto antes = contenido();
    for (const auto* orden : ordenes) {
        const auto fin =
            correr_con({"sh", "-c", "ulimit -c 0; ulimit -f 1; exec \"$@\"", "sh"}, orden);
        EXPECT_EQ(fin.codigo, 128 + SIGXFSZ) << orden;
    }
    auto despues = contenido();
    std::erase_if(despues,
                  [](const auto& archivo) { return plataforma::es_temporal(archivo.first); });
    EXPECT_TRUE(despues == antes);
}

TEST_F(SinPerdidas, WhenTheFolderIsReadOnly) {
    using std::filesystem::perms;
    std::filesystem::permissions("p", perms::owner_read | perms::owner_exec);
    // Permissions bind root only once it gives up the right to override them.
    todas_fallan(geteuid() == 0 ? Palabras{"setpriv", "--bounding-set=-dac_override"}
                                : Palabras{"env"});
    std::filesystem::permissions("p", perms::owner_all);
}

TEST_F(SinPerdidas, WhenTheTakeIsGone) {
    std::filesystem::remove("p/toma.mp4");
    // An edit needs no media, so the last command is left out.
    todas_fallan({"env"}, std::span(ordenes).first(ordenes.size() - 1));
}

}  // namespace
}  // namespace tovel::e2e
