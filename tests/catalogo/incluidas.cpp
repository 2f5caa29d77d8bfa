/*
 * Checks the catalogue's own templates and transitions: the default values of each template must
 * pass the field check, and its layout must still fit a small square frame when the texts are
 * long. The layout test measures through a class backed by the real font system, so the sizes are
 * those of real glyphs.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/catalogo.hpp"
#include "catalogo/dibujo/maqueta.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "motor/texto/sistema.hpp"

namespace tovel::catalogo {
namespace {

/// The real fonts, without a GPU.
class MedidorDeFuentes final : public MedidorPlantilla {
public:
    std::optional<motor::Tamano> medir(std::string_view texto,
                                       const motor::EstiloTextoCapa& estilo) override {
        return fuentes_.medir(texto, estilo);
    }
    std::optional<ImagenDeCampo> imagen_de_campo(std::string_view,
                                                 const std::optional<Ruta>&) override {
        // Any value resolves to this one image, so an image field filled with a sentence still has
        // a size to lay out.
        return ImagenDeCampo{1, 200, 100};
    }
    std::optional<std::vector<motor::CajaTexto>> cajas(
        std::string_view texto, const motor::EstiloTextoCapa& estilo) override {
        return fuentes_.cajas(texto, estilo);
    }

private:
    motor::SistemaTexto fuentes_;
};

TEST(Incluidas, AllLoadAndAcceptTheirOwnDefaults) {
    const CatalogoLocal local = cargar_sin_cache();
    EXPECT_THAT(local.problemas, testing::IsEmpty());
    EXPECT_EQ(local.plantillas.size(), 28U);
    for (const Plantilla& plantilla : local.plantillas) {
        EXPECT_TRUE(comprobar_valores_campos(plantilla, plantilla.valores_campos()))
            << plantilla.id;
    }
    // A transition is tied to its shader by id alone: renaming one without the other fails here.
    for (const TransicionCatalogo& transicion : local.transiciones) {
        EXPECT_TRUE(exists(apoyo::en_fuentes("src/motor/transiciones/" + transicion.id + ".wgsl")))
            << transicion.id;
    }
}

/// A square is the narrowest and the lowest frame that a template meets.
TEST(Incluidas, LongTextsStayInsideTheFrame) {
    MedidorDeFuentes medidor;
    for (const Plantilla& plantilla : CatalogoLocal::integrado().plantillas) {
        ValoresCampos largos = plantilla.valores_campos();
        for (const Campo& campo : plantilla.campos) {
            // Colour fields keep their defaults, since a sentence is no colour.
            if (campo.tipo != TipoCampo::Color)
                largos[campo.id] = "Una explicación larga sobre por qué el cielo es azul";
        }
        // Asking contains first keeps operator[] from adding the field to templates that lack it.
        if (largos.contains("cifra")) largos["cifra"] = "1.250.000 €";
        const Rectangulo caja = maquetar(plantilla, largos, 1, medidor).value().caja;
        // With a margin of 60, the box may be at most 1080 - 32 - 60 = 988 wide.
        EXPECT_LE(caja.ancho + plantilla.posicion.margen[0], 1080 - 32) << plantilla.id;
        EXPECT_LE(caja.alto + plantilla.posicion.margen[1], 1080 - 32) << plantilla.id;
    }
}

}  // namespace
}  // namespace tovel::catalogo
