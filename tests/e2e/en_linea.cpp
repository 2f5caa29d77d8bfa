#include "apoyo/llavero.hpp"
#include "e2e/montaje.hpp"
#include "servicios/tienda.hpp"
#include "tienda/cliente.hpp"

namespace tovel::e2e {
namespace {

using apoyo::bien;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Publicar, AProgramCanLookButNeverActInThePersonsName) {
    apoyo::escribir("v.mp4", "video");
    for (const char* orden : {"publicar v.mp4 --en youtube", "cuentas conectar drive",
                              "cuentas quitar a", "cuentas cliente --id a", "subidas --seguir a"}) {
        const auto fin = bien(plataforma::ejecutar(comando(linea(orden)), {.entrada = "s\n"}));
        EXPECT_EQ(fin.codigo, 1) << orden;
        EXPECT_THAT(fin.errores, HasSubstr("a nombre de la persona")) << orden;
    }
    EXPECT_THAT(texto({"cuentas"}),
                testing::MatchesRegex("No hay cuentas conectadas.*\nFalta el cliente.*"));
    EXPECT_EQ(en_json({"subidas"}), json::Lista());
    EXPECT_FALSE(std::filesystem::exists(apoyo::carpeta_datos() / "publicar"));
}

TEST(Tienda, ListsInstallsAndNoticesANewRevision) {
    EXPECT_THAT(error({"tienda"}), StartsWith("Falta la dirección de la tienda"));

    apoyo::usar_llavero();
    servicios::Tienda nube;
    apoyo::escribir(apoyo::carpeta_datos() / "config.json",
                    fmt::format(R"({{"nube_url": " {}/ "}})", nube.direccion()));
    EXPECT_THAT(texto({"tienda"}),
                StartsWith("La tienda no tiene estilos todavía.\nPara descargar estilos"));
    tienda::EstiloNube estilo{.id = "otoño", .nombre = "Otoño", .lienzo = "9:16", .revision = "1"};
    nube.ofrecer(estilo);
    EXPECT_EQ(error({"tienda", "--descargar", "otoño"}), "hace falta iniciar sesión en la nube");

    bien(tienda::ClienteNube::con_token(nube.direccion(), {})
             .iniciar_sesion(*plataforma::almacen_del_sistema(), nube.email, nube.clave));
    const std::string fila = "otoño                  Otoño · 9:16 · ";
    EXPECT_EQ(texto({"tienda"}), fila + "disponible");
    EXPECT_EQ(en_json({"tienda", "--descargar", "otoño"})["estilo"]["nombre"], "Otoño");
    EXPECT_EQ(texto({"tienda"}), fila + "instalado");
    estilo.revision = "2";
    nube.ofrecer(estilo);
    EXPECT_EQ(texto({"tienda"}), fila + "hay una versión nueva");
    const auto valor = en_json({"tienda"});
    EXPECT_EQ(valor["sesion"], true);
    EXPECT_TRUE(valor["estilos"][0].tiene("demo"));
}

}  // namespace
}  // namespace tovel::e2e
