/*
 * Turns a template into one engine layer for a given moment. The project's fonts are registered
 * first, then the catalogue's drawing code runs with a measurer that passes text questions to the
 * engine's text system and answers image fields by uploading their files to the engine as sources.
 * A source carries a version hashed from its file's stamp, so an unchanged picture is not decoded
 * again. Files that failed are remembered for the whole process, outside any single engine.
 */
#include "render/plantillas.hpp"

#include <set>

#include "base/canal.hpp"
#include "base/hash.hpp"
#include "catalogo/dibujo/dibujar.hpp"
#include "medios/imagen.hpp"
#include "render/escena.hpp"
#include "render/imagenes_de_campos.hpp"

namespace tovel::render::escena {
namespace {

// A file that cannot be shown is not decoded again for every frame, in any engine.
base::Protegido<std::set<ArchivoVisto>>& imagenes_fallidas() {
    static base::Protegido<std::set<ArchivoVisto>> fallidas;
    return fallidas;
}

class MedidorEscena final : public catalogo::MedidorPlantilla {
public:
    MedidorEscena(motor::Motor& motor, const Ruta& carpeta) : motor_(motor), carpeta_(carpeta) {}

    std::optional<motor::Tamano> medir(std::string_view texto,
                                       const motor::EstiloTextoCapa& estilo) override {
        return motor_.texto().medir(texto, estilo);
    }

    std::optional<std::vector<motor::CajaTexto>> cajas(
        std::string_view texto, const motor::EstiloTextoCapa& estilo) override {
        return motor_.texto().cajas(texto, estilo);
    }

    std::optional<catalogo::ImagenDeCampo> imagen_de_campo(
        std::string_view valor, const std::optional<Ruta>& carpeta) override {
        const Ruta ruta = ruta_de_imagen_de_campo(valor, carpeta_, carpeta);
        // The id comes from the path alone, so two fields that name the same file share one source
        // in the engine.
        const uint64_t id = id_fuente(fmt::format("plantilla:{}", ruta));
        if (!plataforma::es_archivo(ruta) || !subir(id, ArchivoVisto::de(ruta)))
            return std::nullopt;
        // Dereferencing is valid only after `subir` gave true: the engine then already held this
        // version or has just taken it.
        const motor::Tamano tamano = *motor_.tamano_de_fuente(id);
        return {{id, static_cast<uint32_t>(tamano.ancho), static_cast<uint32_t>(tamano.alto)}};
    }

private:
    bool subir(uint64_t id, const ArchivoVisto& archivo) {
        // A file without a stamp counts as zero bytes at time zero, so it still gets a steady
        // version.
        const plataforma::Sello sello = archivo.sello.value_or(plataforma::Sello{});
        const uint64_t version =
            base::Fnv1a().numero(sello.bytes).numero(sello.modificado_ns).valor();
        if (motor_.version_de_fuente(id) == version) return true;
        return imagenes_fallidas().con([&](auto& fallidas) {
            if (fallidas.contains(archivo)) return false;
            // Its header first: a picture too large to draw is never decoded.
            if (!falta_de_imagen(archivo.ruta)) {
                const auto cuadro = medios::leer_imagen(archivo.ruta);
                if (cuadro && motor_.subir_cuadro(id, cuadro_para_motor(*cuadro), {version}))
                    return true;
            }
            // Reached when the picture is too large, cannot be read or is refused by the engine;
            // later calls with an equal entry stop at the lookup above.
            fallidas.insert(archivo);
            return false;
        });
    }

    motor::Motor& motor_;
    // Held by reference, so the folder must outlive the measurer, which lives for one call of
    // `dibujar_plantilla`.
    const Ruta& carpeta_;
};

}  // namespace

std::optional<motor::CapaEscena> dibujar_plantilla(const catalogo::Plantilla& plantilla,
                                                   const catalogo::ValoresCampos& campos, double t,
                                                   double duracion, uint32_t ancho, uint32_t alto,
                                                   const proyecto::Transform& transform,
                                                   const Ruta& carpeta, motor::Motor& motor) {
    // Must come before drawing, since the measurer asks this same engine's text system for sizes.
    registrar_fuentes(motor, *catalogo::cargar_catalogo(carpeta));
    MedidorEscena medidor(motor, carpeta);
    return catalogo::dibujar_plantilla(plantilla, plantilla.valores_campos(campos), t, duracion,
                                       ancho, alto, transform, medidor);
}

void registrar_fuentes(motor::Motor& motor, const catalogo::CatalogoLocal& catalogo) {
    for (const Ruta& fuente : catalogo.fuentes) motor.texto().registrar_archivo_fuente(fuente);
}

}  // namespace tovel::render::escena
