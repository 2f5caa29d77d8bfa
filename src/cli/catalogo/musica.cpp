#include "catalogo/musica.hpp"

#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/manejadores.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::cli {

using catalogo::DatosCancion;
using i18n::t;

namespace {

json::Valor valor_de(const Ruta& ruta, const DatosCancion& datos) {
    return json::Objeto{{"ruta", ruta},
                        {"favorita", datos.favorita},
                        {"etiquetas", datos.etiquetas},
                        {"descripcion", datos.descripcion}};
}

std::string texto_de(const catalogo::Cancion& cancion) {
    const DatosCancion& datos = cancion.datos;
    std::string texto = (datos.favorita ? "★ " : "  ") + cancion.nombre;
    if (!datos.etiquetas.empty()) texto += fmt::format("  [{}]", base::unir(datos.etiquetas, ", "));
    if (!datos.descripcion.empty()) texto += "\n    " + datos.descripcion;
    return fmt::format("{}\n    {}", texto, cancion.ruta);
}

/// Puts first what the person must know about the catalogue itself.
SalidaOrden con_aviso(SalidaOrden salida, const std::optional<std::string>& aviso) {
    if (!aviso) return salida;
    salida.texto = *aviso + "\n" + salida.texto;
    salida.json.poner("avisos", json::Lista{*aviso});
    return salida;
}

}  // namespace

Respuesta manejar(const orden::Musica& orden) {
    const auto [musica, aviso] = catalogo::Musica::leer();
    const catalogo::FiltroMusica filtro{orden.favoritas, orden.etiqueta, orden.buscar.value_or("")};

    std::vector<std::string> lineas;
    std::vector<std::string> problemas;
    json::Lista canciones;
    for (const auto& cancion :
         catalogo::canciones(catalogo::carpetas_biblioteca(), musica, problemas)) {
        if (!filtro.coincide(cancion)) continue;
        lineas.push_back(texto_de(cancion));
        canciones.emplace_back(valor_de(cancion.ruta, cancion.datos))
            .poner("nombre", cancion.nombre);
    }
    if (canciones.empty()) lineas.push_back(t("cli-musica-vacia"));

    std::vector<std::string> en_uso;
    json::Lista etiquetas;
    for (const auto& [etiqueta, cuantas] : musica.todas_las_etiquetas()) {
        en_uso.push_back(fmt::format("{} ({})", etiqueta, cuantas));
        etiquetas.emplace_back(json::Objeto{{"etiqueta", etiqueta}, {"canciones", cuantas}});
    }
    if (!en_uso.empty()) {
        lineas.push_back("\n" +
                         t("cli-musica-etiquetas", {{"etiquetas", base::unir(en_uso, ", ")}}));
    }
    json::Valor valor = json::Objeto{{"canciones", canciones}, {"etiquetas", etiquetas}};
    if (!problemas.empty()) valor.poner("errores", problemas);
    return con_aviso(
        SalidaOrden{con_problemas(base::unir(lineas, "\n"), problemas), std::move(valor)}, aviso);
}

Respuesta manejar(const orden::EtiquetarMusica& orden) {
    if (!plataforma::existe(orden.archivo))
        return fallo(t("cli-no-existe", {{"ruta", orden.archivo}}));
    const Ruta ruta = plataforma::resuelta(orden.archivo);
    if (!catalogo::es_audio(ruta)) return fallo(t("cli-musica-no-es-audio", {{"ruta", ruta}}));
    const bool marca = orden.favorita || orden.no_favorita;
    if (!marca && !orden.etiquetas && !orden.descripcion) return fallo(t("cli-musica-falta"));

    const auto leida = INTENTAR(catalogo::Musica::anotar(orden.archivo, [&](DatosCancion& datos) {
        if (marca) datos.favorita = orden.favorita;
        if (orden.etiquetas) datos.etiquetas = catalogo::partir_etiquetas(*orden.etiquetas);
        if (orden.descripcion) datos.descripcion = base::recortar(*orden.descripcion);
    }));
    const DatosCancion datos = leida.musica.datos_de(ruta);
    return con_aviso(SalidaOrden{t("cli-musica-etiquetada",
                                   {{"nombre", base::sanear_utf8(ruta.filename().string())},
                                    {"etiquetas", base::unir(datos.etiquetas, ", ")}}),
                                 valor_de(ruta, datos)},
                     leida.aviso);
}

}  // namespace tovel::cli
