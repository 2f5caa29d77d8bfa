/*
 * Searches the timeline's phrases and turns them into subtitle clips or an SRT file. The phrases
 * come from the shared SubtitulosEnLinea through subtitulos(), while the templates are read from
 * the catalogue for the session's folder. Creating clips goes through the session's edit, and
 * exporting leaves the project as it is.
 */
#include "app/transcripcion/transcripcion.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/catalogo.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/salida.hpp"

namespace tovel::app {

std::vector<const PanelTranscripcion::Frase*> PanelTranscripcion::halladas() {
    // Trimmed and lowered once, then compared with each lowered phrase. A search of blanks only
    // becomes empty and matches everything.
    const std::string buscado = base::minusculas(base::recortar(busqueda));
    std::vector<const Frase*> frases;
    for (const Frase& frase : subtitulos().frases) {
        if (buscado.empty() || base::minusculas(frase.texto).contains(buscado))
            frases.push_back(&frase);
    }
    return frases;
}

// Reads subtitulos_ directly, without the al_dia() call that subtitulos() makes.
std::optional<double> PanelTranscripcion::inicio_de_la_frase_en(double t) {
    const Frase* frase = subtitulos_.frase_en(t);
    return frase ? std::optional(frase->desde) : std::nullopt;
}

std::vector<PanelTranscripcion::Plantilla> PanelTranscripcion::plantillas() const {
    const auto catalogo = catalogo::cargar_catalogo(sesion_.carpeta());
    std::vector<Plantilla> lista;
    for (const catalogo::Plantilla& una : catalogo->plantillas) {
        if (una.categoria == catalogo::CategoriaPlantilla::Subtitulo)
            lista.push_back({una.id, una.nombre});
    }
    return lista;
}

PanelTranscripcion::Plantilla PanelTranscripcion::plantilla() const {
    const std::string por_omision = "subtitulo-contorno";  // not a message
    const auto lista = plantillas();
    const Plantilla* hallada = base::buscar(lista, plantilla_, &Plantilla::id);
    // A choice that is unset or gone from the catalogue falls back to the default. If that is
    // missing too, its id doubles as the name, so callers have something to show.
    if (!hallada) hallada = base::buscar(lista, por_omision, &Plantilla::id);
    return hallada ? *hallada : Plantilla{por_omision, por_omision};
}

void PanelTranscripcion::crear_subtitulos() {
    const auto catalogo = catalogo::cargar_catalogo(sesion_.carpeta());
    const catalogo::Plantilla* elegida = catalogo->buscar_plantilla(plantilla().id);
    if (!elegida) return;
    std::vector<catalogo::FraseLinea> frases;
    for (const Frase& frase : subtitulos().frases)
        frases.push_back({frase.texto, frase.desde, frase.hasta});

    catalogo::SubtitulosPuestos puestos;
    const bool guardado = sesion_.editar(
        i18n::t("transcripcion-op-crear"), [&](proyecto::Proyecto& proyecto) -> Resultado<> {
            puestos = INTENTAR(catalogo::subtitulos_con_plantilla(proyecto, *elegida, frases));
            return {};
        });
    // `puestos` is filled inside the edit, so its counts mean something only when the edit
    // succeeded.
    if (guardado)
        mensajes_.informar(
            i18n::t("transcripcion-creados", {{"n", puestos.clips}, {"pista", puestos.pista}}));
}

void PanelTranscripcion::exportar(const Ruta& destino) {
    const auto escrito = proyecto::escribir_salida(
        destino, subtitulos().a_srt(),
        {.proyecto = &sesion_.proyecto(), .archivo_proyecto = sesion_.ruta()});
    escrito
        ? mensajes_.informar(i18n::t("transcripcion-exportado", {{"ruta", destino}}))
        : mensajes_.error(i18n::t("transcripcion-error-exportar", {{"error", escrito.error()}}));
}

}  // namespace tovel::app
