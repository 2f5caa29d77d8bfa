/*
 * Publishes a file to YouTube or Drive after showing the person what will be sent and asking for a
 * yes. `orden_publicar` settles the account and the destination first, so a wrong option fails
 * before the question. It then writes the summary and any warnings, and reads the answer. Nothing
 * is prepared in `Subidas` until that answer is yes; the id of the prepared record then drives the
 * upload.
 */
#include <ranges>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/publicar/comun.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/terminal.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using proyecto::Proyecto;
using publicar::Cuenta;
using publicar::Servicio;
using publicar::Visibilidad;

// With accounts `a1` and `a2` on YouTube and `d1` on Drive, an order for Drive takes `d1` without
// asking, and one for YouTube must say which. The list comes by value because it is filtered in
// place.
Resultado<Cuenta> elegir_cuenta(std::vector<Cuenta> cuentas, Servicio servicio,
                                const std::optional<std::string>& pedida) {
    // Filtered before the id is looked up, so asking for `d1` on YouTube is answered as an account
    // that does not exist.
    std::erase_if(cuentas, [&](const Cuenta& cuenta) { return cuenta.servicio != servicio; });
    if (pedida) {
        if (const auto* cuenta = base::buscar(cuentas, *pedida, &Cuenta::id)) return *cuenta;
        return fallo(t("cli-cuentas-no-existe", {{"id", *pedida}}));
    }
    if (cuentas.size() == 1) return cuentas.front();
    if (cuentas.empty()) {
        return fallo(t("cli-publicar-sin-cuenta",
                       {{"servicio", nombre_de(servicio)}, {"id", clave_de(servicio)}}));
    }
    // Several accounts fit, so the ids are listed for the person to repeat the order with one of
    // them.
    const auto ids = base::unir(cuentas | std::views::transform(&Cuenta::id), ", ");
    return fallo(
        t("cli-publicar-elige-cuenta", {{"servicio", nombre_de(servicio)}, {"cuentas", ids}}));
}

Resultado<Visibilidad> leer_visibilidad(const orden::Publicar& orden) {
    using enum Visibilidad::Tipo;
    // A date to publish on decides by itself: the visibility word is then not even checked.
    if (orden.programar) return Visibilidad{Programado, *orden.programar};
    const auto& palabra = orden.visibilidad;
    // Words are compared exactly, in Spanish or English, so `Private` with a capital is refused.
    if (palabra == "privado" || palabra == "private") return Visibilidad{Privado};
    if (palabra == "no-listado" || palabra == "unlisted") return Visibilidad{NoListado};
    if (palabra == "publico" || palabra == "público" || palabra == "public")
        return Visibilidad{Publico};
    return fallo(t("cli-publicar-visibilidad-desconocida", {{"visibilidad", palabra}}));
}

// Takes tags given one by one, separated by commas, or both: `a, b,,c` and then `d` give `a`, `b`,
// `c` and `d`. Blank parts are dropped, while repeated tags stay.
std::vector<std::string> leer_etiquetas(const std::vector<std::string>& valores) {
    std::vector<std::string> etiquetas;
    for (const auto& valor : valores) {
        for (const auto parte : base::partir(valor, ',')) {
            if (const auto etiqueta = base::recortar(parte); !etiqueta.empty())
                etiquetas.emplace_back(etiqueta);
        }
    }
    return etiquetas;
}

bool tiene_capitulos(const Proyecto& proyecto) {
    // Markers whose name is blank do not count as chapters, and one with a name is enough.
    return std::ranges::any_of(proyecto.marcadores, [](const auto& marcador) {
        return !base::recortar(marcador.nombre).empty();
    });
}

// Gathers the video's data, then checks it as a whole. A missing title comes from the file's name
// without its last extension: `viaje.final.mp4` gives `viaje.final`. That name is made valid
// UTF-8, which file names need not be.
Resultado<publicar::Destino> destino_en_youtube(const orden::Publicar& orden,
                                                const std::optional<Proyecto>& proyecto) {
    const auto visibilidad = INTENTAR(leer_visibilidad(orden));
    publicar::DatosYouTube datos{
        .titulo = orden.titulo.value_or(base::sanear_utf8(orden.archivo.stem().string())),
        .descripcion = orden.descripcion.value_or(""),
        .etiquetas = leer_etiquetas(orden.etiquetas),
        .visibilidad = visibilidad,
        .para_ninos = orden.ninos,
        .idioma = orden.idioma,
        .miniatura = orden.miniatura,
        .lista = orden.lista};
    // Assigned only when given, so that otherwise the category keeps the default of
    // `DatosYouTube`.
    if (orden.categoria) datos.categoria = *orden.categoria;
    // The subtitles are declared in the video's language, or in Spanish when the order names none.
    if (orden.subtitulos) datos.subtitulos = {*orden.subtitulos, orden.idioma.value_or("es")};
    // Without a project, or without a named marker in it, the description stays as the person
    // wrote it.
    if (proyecto && tiene_capitulos(*proyecto)) {
        datos.descripcion = publicar::descripcion_con_capitulos(
            datos.descripcion, proyecto->capitulos(t("editor-capitulos-intro")).texto);
    }
    // Checked after the chapters are added, since they change the description that will be sent.
    const auto problemas = publicar::validar(datos);
    if (problemas.empty()) return datos;
    // Reports all the problems found, one to a line, so they can be mended in one go.
    return fallo(base::unir(problemas | std::views::transform(publicar::texto_problema), "\n"));
}

publicar::Destino destino_en_drive(const orden::Publicar& orden) {
    // A title made of blanks counts as missing here, and the name then falls back to the file's
    // own, extension included: `viaje.mp4` stays `viaje.mp4`.
    publicar::DatosDrive datos{.nombre = std::string(base::recortar(orden.titulo.value_or("")))};
    if (datos.nombre.empty()) datos.nombre = base::sanear_utf8(orden.archivo.filename().string());
    if (orden.carpeta) datos.carpeta = *orden.carpeta;
    return datos;
}

std::string resumen(const Ruta& archivo, const Cuenta& cuenta, const publicar::Destino& destino) {
    // Null for Drive, which has no visibility: the summary shows the folder in that place.
    const auto* video = std::get_if<publicar::DatosYouTube>(&destino);
    // A file whose size can't be read is shown with zero bytes; the summary is not the place to
    // fail.
    const auto bytes = plataforma::sello(archivo).value_or(plataforma::Sello{}).bytes;
    return t("cli-publicar-resumen",
             {{"archivo", archivo},
              {"tam", publicar::texto_megas(static_cast<double>(bytes))},
              {"servicio", nombre_de(cuenta.servicio)},
              {"cuenta", cuenta.nombre},
              {"titulo", destino.titulo()},
              {"visibilidad", video ? publicar::texto_visibilidad(video->visibilidad)
                                    : std::get<publicar::DatosDrive>(destino).carpeta}});
}

// Anything but a clear yes is a no, an empty line included. Case and surrounding blanks do not
// matter, so ` Yes ` is accepted.
Resultado<bool> confirmar() {
    decir(t("cli-publicar-confirmar") + ' ');
    const auto linea = INTENTAR(plataforma::leer_linea_de_entrada());
    // Checked before the text functions get the line, since a terminal can send bytes in another
    // encoding.
    if (!base::es_utf8(linea)) return fallo("stream did not contain valid UTF-8");
    constexpr std::string_view afirmativas[] = {"s", "y", "si", "sí", "yes"};
    return base::contiene(afirmativas, base::minusculas(base::recortar(linea)));
}

}  // namespace

Respuesta orden_publicar(const orden::Publicar& orden, publicar::Subidas& subidas) {
    // Repeated here because this function can be called without passing through `manejar`.
    INTENTAR(exigir_persona());
    const auto servicio = INTENTAR(servicio_del_argumento(orden.en));
    if (!plataforma::es_archivo(orden.archivo)) {
        return fallo(t("publicar-invalido-no-existe", {{"ruta", orden.archivo}}));
    }
    const auto cuenta = INTENTAR(elegir_cuenta(subidas.cuentas().listar(), servicio, orden.cuenta));
    std::optional<Proyecto> proyecto;
    if (orden.proyecto) proyecto = INTENTAR(Proyecto::cargar(*orden.proyecto));
    const bool es_video = servicio == Servicio::YouTube;
    const auto destino =
        INTENTAR(es_video ? destino_en_youtube(orden, proyecto) : destino_en_drive(orden));

    decir(resumen(orden.archivo, cuenta, destino) + '\n');
    // Judged by the project's size and duration, not by the file's, so without a project there is
    // no such warning.
    if (es_video && proyecto &&
        publicar::es_short(proyecto->ajustes.ancho, proyecto->ajustes.alto, proyecto->duracion())) {
        decir(fmt::format("⚠ {}\n", t("publicar-short")));
    }
    // An earlier upload of the file to this account is a warning, and the person may still go on.
    if (const auto anterior = subidas.ya_subida(cuenta.id, orden.archivo)) {
        decir(fmt::format("⚠ {}\n", publicar::texto_ya_subido(*anterior)));
    }
    // A no is a normal end, not an error: the command succeeds with a null `subida`.
    if (!INTENTAR(confirmar()))
        return SalidaOrden{t("cli-publicar-no"), json::Objeto{{"subida", nullptr}}};

    // From here on the upload has a record, whose id lets it be resumed if the sending is cut
    // short.
    const auto registro =
        INTENTAR(traducido(subidas.preparar({cuenta.id, orden.archivo, orden.proyecto, destino})));
    return subir_con_progreso(subidas, registro.id);
}

Respuesta manejar(const orden::Publicar& orden) {
    // Before opening the accounts, which may ask the desktop to unlock its keyring.
    INTENTAR(exigir_persona());
    auto subidas = abrir_subidas();
    return orden_publicar(orden, subidas);
}

}  // namespace tovel::cli
