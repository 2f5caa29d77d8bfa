/*
 * Kills an uploading program halfway and runs the same command again, once for each service. The
 * fixture prepares the upload in this process and the child finds it through the shared data root
 * and the system's credential store. After the kill, and again at the end, the files are searched
 * for the secrets that the service handed out.
 */
#include "base/codificacion.hpp"
#include "plataforma/azar.hpp"
#include "publicar/comun.hpp"
#include "servicios/subidor.hpp"

namespace tovel::publicar {
namespace {

using servicios::Averia;

class OtroProceso : public testing::TestWithParam<Servicio> {
protected:
    OtroProceso() { apoyo::usar_llavero(); }

    // A store in memory would be invisible to the child process, so this one uses the system's.
    std::string preparar(std::string_view bytes) {
        Subidas subidas(Cuentas::abrir(apoyo::carpeta_datos(), plataforma::almacen_del_sistema(),
                                       google.extremos()));
        const auto cuenta = google.conectar(subidas.cuentas(), GetParam()).id;
        const auto destino =
            GetParam() == Servicio::YouTube ? Destino(DatosYouTube{"a"}) : Destino(DatosDrive{"a"});
        return bien(subidas.preparar({cuenta, apoyo::escribir("a.mp4", bytes), {}, destino})).id;
    }

    Google google;
};

INSTANTIATE_TEST_SUITE_P(Servicios, OtroProceso,
                         testing::Values(Servicio::YouTube, Servicio::Drive),
                         [](const auto& caso) { return std::string(clave_de(caso.param)); });

TEST_P(OtroProceso, ResumesAfterAKillAndLeavesNoSecretAnywhere) {
    const auto bytes = plataforma::bytes_al_azar(4 * Google::grano + 7);
    const auto comando = servicios::subidor(google, preparar(bytes), Google::grano);
    // The third piece arrives but gets no answer, which holds the child at a known point until it
    // is killed.
    google.averiar({Averia::Ninguna, Averia::Ninguna, Averia::Silencio});

    auto primero = bien(plataforma::Proceso::lanzar(comando));
    ASSERT_TRUE(apoyo::esperar([&] { return google.bytes_recibidos() == 3 * Google::grano; }));
    primero.matar();
    const auto cortado = primero.esperar();
    EXPECT_THAT(servicios::archivos_con_secretos(apoyo::carpeta_datos(), google.secretos()),
                testing::IsEmpty());

    const auto seguido = bien(plataforma::ejecutar(comando));
    ASSERT_TRUE(seguido.bien()) << seguido.errores;
    // Half of the unanswered piece was kept, so the second run starts at 2.5 pieces, not at 2 or
    // 3.
    EXPECT_THAT(seguido.salida, testing::StartsWith(fmt::format("{}\n", Google::grano * 5 / 2)));
    EXPECT_EQ(google.subidos().at(0).sha256, base::a_hex(base::sha256(bytes)));
    EXPECT_EQ(google.sesiones_abiertas(), 1);

    // The output of both runs is saved inside the searched folder so that the search below covers
    // it too.
    apoyo::escribir("salidas.txt",
                    cortado.salida + cortado.errores + seguido.salida + seguido.errores);
    // The folder above the test's own also holds its home, its data root and its temporaries.
    EXPECT_THAT(servicios::archivos_con_secretos(apoyo::carpeta().parent_path(), google.secretos()),
                testing::IsEmpty());
}

}  // namespace
}  // namespace tovel::publicar
