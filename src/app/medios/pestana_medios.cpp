/*
 * Lists the open project's media with what their tiles show, and asks for one to be opened after
 * making it the chosen one.
 */
#include "app/medios/pestana_medios.hpp"

#include "linea/medios.hpp"
#include "linea/tiempo.hpp"

namespace tovel::app {
namespace {

std::string detalle_de(const proyecto::Medio& medio, bool existe) {
    std::string texto = medio.ruta;
    // The size is shown only when both sides are known.
    if (medio.ancho && medio.alto) texto += fmt::format("\n{}×{}", *medio.ancho, *medio.alto);
    if (medio.fps) texto += " · " + i18n::decimal(*medio.fps, 2) + " fps";
    if (!existe) texto += "\n" + i18n::t("editor-archivo-no-encontrado");
    return texto;
}

}  // namespace

std::vector<PestanaMedios::Elemento> PestanaMedios::listar() const {
    const double fps = sesion_.proyecto().ajustes.fps.valor();
    std::vector<Elemento> elementos;
    for (const auto& [id, medio] : sesion_.proyecto().medios) {
        // A medium whose path cannot be worked out gets an empty one, and the menu leaves out its
        // file entries for it.
        const Ruta ruta = sesion_.ruta_de_medio(id).value_or(Ruta());
        const TarjetaMedio tarjeta{
            .ruta = ruta,
            .nombre = linea::nombre_de_medio(medio),
            .duracion = medio.duracion ? linea::formatear_tiempo(*medio.duracion, fps, false) : "",
            .tipo = medio.tipo,
            .sello = plataforma::sello(ruta)};
        // The stamp doubles as the test for existence: without one, the detail says that the file
        // was not found.
        elementos.push_back({id, tarjeta, detalle_de(medio, tarjeta.sello.has_value())});
    }
    return elementos;
}

void PestanaMedios::ver(const Elemento& elemento) {
    sesion_.medio_elegido = elemento.id;
    peticiones_.abrir_en_origen(elemento.tarjeta.ruta);
}

}  // namespace tovel::app
