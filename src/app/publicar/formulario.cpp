/*
 * Turns what the person typed into what is sent. `ajustar` reconciles the form with the accounts
 * on offer, `datos_para_publicar` builds the value for the chosen service, and `problemas_de`
 * checks that value. Building leaves the form untouched, so it can be repeated as often as needed.
 */
#include "app/publicar/formulario.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "publicar/textos.hpp"

namespace tovel::app {

using publicar::Cuenta;
using publicar::Servicio;

const Cuenta* FormularioPublicar::ajustar(const std::vector<Cuenta>& ofrecidas) {
    const Cuenta* elegida = base::buscar(ofrecidas, cuenta, &Cuenta::id);
    // The chosen account may be gone or belong to the other service. The first one offered takes
    // its place, and the playlist goes because it was picked for the previous account. With none
    // on offer the id becomes empty and the result is null.
    if (!elegida) {
        elegida = ofrecidas.empty() ? nullptr : &ofrecidas.front();
        cuenta = elegida ? elegida->id : "";
        lista.reset();
    }
    if (destino == Servicio::Drive) {
        // Only a blank name is filled in, so a typed one stays: "/videos/clase.mp4" gives
        // "clase.mp4".
        if (archivo && base::recortar(nombre).empty()) nombre = archivo->filename().string();
    } else if (!elegida || !elegida->permite_listas_y_subtitulos()) {
        lista.reset();
        subtitulos.reset();
    }
    return elegida;
}

publicar::Visibilidad FormularioPublicar::visibilidad_elegida() const {
    // A date typed earlier stays in the form but is sent only when the video is scheduled.
    const bool programado = visibilidad == publicar::Visibilidad::Tipo::Programado;
    return {visibilidad, std::string(programado ? base::recortar(fecha) : "")};
}

publicar::Destino FormularioPublicar::datos_para_publicar(
    std::string_view lineas_de_capitulos) const {
    if (destino == Servicio::Drive)
        return publicar::DatosDrive{nombre, std::string(base::recortar(carpeta))};

    publicar::DatosYouTube datos{.titulo = titulo,
                                 .descripcion = descripcion,
                                 .categoria = categoria,
                                 .visibilidad = visibilidad_elegida(),
                                 .para_ninos = para_ninos,
                                 .miniatura = miniatura,
                                 .lista = lista};
    // The chapters go into the copy being sent. Adding them to the form's own text would repeat
    // them at each call.
    if (capitulos && !lineas_de_capitulos.empty())
        datos.descripcion = publicar::descripcion_con_capitulos(descripcion, lineas_de_capitulos);
    // Blank pieces are skipped: "cine, , viaje " gives "cine" and "viaje".
    for (const std::string_view trozo : base::partir(etiquetas, ',')) {
        if (const auto etiqueta = base::recortar(trozo); !etiqueta.empty())
            datos.etiquetas.emplace_back(etiqueta);
    }
    if (const auto codigo = base::recortar(idioma); !codigo.empty()) datos.idioma = codigo;
    // Comes after the language is set, because the subtitles take it, or "es" when the field is
    // blank.
    if (subtitulos) datos.subtitulos = {*subtitulos, datos.idioma.value_or("es")};
    return datos;
}

std::vector<std::string> problemas_de(const publicar::Destino& destino) {
    std::vector<std::string> problemas;
    if (const auto* video = std::get_if<publicar::DatosYouTube>(&destino)) {
        for (const auto& problema : publicar::validar(*video))
            problemas.push_back(publicar::texto_problema(problema));
    } else if (base::recortar(destino.titulo()).empty()) {
        problemas.push_back(i18n::t("publicar-falta-nombre"));
    }
    return problemas;
}

}  // namespace tovel::app
