/*
 * Checks the data of a video against the platform's limits and prepares the description and media
 * type that go with it. validar gathers its problems in one list instead of stopping at the first,
 * and leaves the thumbnail and captions, which need the disk, to the end. The remaining functions
 * are independent of it and keep no state.
 */
#include "publicar/metadatos.hpp"

#include <algorithm>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::publicar {
namespace {

using Problema = ProblemaMetadatos;

// The units differ: the description is measured in bytes, the tags in characters, and the
// thumbnail in bytes, up to 2097152.
constexpr size_t maximo_de_descripcion = 5000;
constexpr size_t maximo_de_etiquetas = 500;
constexpr uint64_t maximo_de_miniatura = 2 << 20;

/// As the platform counts: a comma between tags, and quotes around one that has a space.
size_t largo_de_etiquetas(const std::vector<std::string>& etiquetas) {
    // The tags "gato" and "perro negro" count 18: one comma, 4 characters, 11 characters and 2
    // quotes.
    size_t largo = etiquetas.empty() ? 0 : etiquetas.size() - 1;
    for (const auto& etiqueta : etiquetas) {
        largo += base::contar_caracteres(etiqueta) + (etiqueta.contains(' ') ? 2 : 0);
    }
    return largo;
}

bool es_fecha_con_zona(std::string_view fecha) {
    constexpr std::string_view molde = "0000-00-00T00:00";
    const auto encaja = [](char hueco, char letra) {
        return hueco == '0' ? base::es_digito(letra) : hueco == letra;
    };
    // Something must follow the minutes: "2025-03-01T18:30Z" fits and "2025-03-01T18:30" does not.
    // The search for a sign starts after the template, because the hyphens of the date itself
    // would otherwise pass for an offset.
    return fecha.size() > molde.size() &&
           std::ranges::equal(molde, fecha.substr(0, molde.size()), encaja) &&
           (fecha.ends_with('Z') || fecha.find_first_of("+-", molde.size()) != fecha.npos);
}

void validar_archivos(const DatosYouTube& datos, std::vector<Problema>& problemas) {
    if (datos.miniatura) {
        // One look at the disk answers both questions: no stamp means no file, and the stamp
        // carries the size.
        const auto sello = plataforma::sello(*datos.miniatura);
        if (!sello) {
            problemas.push_back({Problema::NoExiste, 0, datos.miniatura->string()});
        } else if (sello->bytes > maximo_de_miniatura) {
            problemas.push_back({Problema::MiniaturaGrande, sello->bytes});
        }
    }
    if (datos.subtitulos && !plataforma::es_archivo(datos.subtitulos->first)) {
        problemas.push_back({Problema::NoExiste, 0, datos.subtitulos->first.string()});
    }
}

}  // namespace

std::string ProblemaMetadatos::texto() const {
    // Indexed by the value of Tipo, so the names must stay in the order of the enum.
    constexpr std::string_view nombres[] = {"TituloVacio",      "TituloLargo",     "Angulares",
                                            "DescripcionLarga", "EtiquetasLargas", "FechaInvalida",
                                            "MiniaturaGrande",  "NoExiste"};
    if (tipo == TituloVacio || tipo == Angulares) return std::string(nombres[tipo]);
    const bool con_texto = tipo == FechaInvalida || tipo == NoExiste;
    return fmt::format("{}({})", nombres[tipo],
                       con_texto ? json::a_texto(cual) : json::a_texto(cuanto));
}

std::vector<ProblemaMetadatos> validar(const DatosYouTube& datos) {
    std::vector<Problema> problemas;
    const auto limitar = [&](Problema::Tipo tipo, size_t largo, size_t maximo) {
        // The maximum itself is allowed: a title of 100 characters passes, and one of 101 is
        // reported with cuanto at 101.
        if (largo > maximo) problemas.push_back({tipo, largo});
    };
    // Trimmed before both checks, so a title of spaces counts as empty and outer spaces do not use
    // up the limit.
    const auto titulo = base::recortar(datos.titulo);
    if (titulo.empty()) problemas.push_back({Problema::TituloVacio});
    limitar(Problema::TituloLargo, base::contar_caracteres(titulo), maximo_de_titulo);
    // Both fields are searched as one text, so an angle bracket in each still gives a single
    // problem.
    if ((datos.titulo + datos.descripcion).find_first_of("<>") != std::string::npos) {
        problemas.push_back({Problema::Angulares});
    }
    limitar(Problema::DescripcionLarga, datos.descripcion.size(), maximo_de_descripcion);
    limitar(Problema::EtiquetasLargas, largo_de_etiquetas(datos.etiquetas), maximo_de_etiquetas);
    const auto& [tipo, fecha] = datos.visibilidad;
    if (tipo == Visibilidad::Tipo::Programado && !es_fecha_con_zona(base::recortar(fecha))) {
        problemas.push_back({Problema::FechaInvalida, 0, fecha});
    }
    validar_archivos(datos, problemas);
    return problemas;
}

std::string descripcion_con_capitulos(std::string_view descripcion, std::string_view capitulos) {
    const auto abre_capitulos = [](std::string_view linea) {
        return base::recortar_inicio(linea).starts_with("0:00");
    };
    capitulos = base::recortar(capitulos);
    // A line that opens with "0:00", even after an indent, shows that the description has its own
    // chapters; a second list would compete with it. "10:00" does not match.
    if (capitulos.empty() || std::ranges::any_of(base::lineas(descripcion), abre_capitulos)) {
        return std::string(descripcion);
    }
    // Trailing blanks go first, so that exactly one empty line separates the two parts. With an
    // empty description the chapters stand alone.
    descripcion = base::recortar_fin(descripcion);
    return fmt::format("{}{}{}", descripcion, descripcion.empty() ? "" : "\n\n", capitulos);
}

bool es_short(uint32_t ancho, uint32_t alto, double duracion) {
    // A square video counts, and so does one of exactly 180 seconds: 1080 by 1080 passes, 1920 by
    // 1080 does not.
    return alto >= ancho && duracion <= 180.0;
}

std::string_view tipo_mime(const Ruta& archivo) {
    constexpr std::pair<std::string_view, std::string_view> tipos[] = {
        {".mp4", "video/mp4"},
        {".m4v", "video/mp4"},
        {".mov", "video/quicktime"},
        {".mkv", "video/x-matroska"},
        {".webm", "video/webm"},
        {".m4a", "audio/mp4"},
        {".wav", "audio/wav"},
        {".mp3", "audio/mpeg"},
        {".flac", "audio/flac"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".srt", "application/x-subrip"},
        {".vtt", "text/vtt"},
    };
    for (const auto& [extension, tipo] : tipos) {
        // Letter case is ignored, so "CLIP.MP4" is found too. An unknown extension falls through
        // to the generic type, and the result is never empty.
        if (base::iguales_ascii(archivo.extension().string(), extension)) return tipo;
    }
    return "application/octet-stream";
}

}  // namespace tovel::publicar
