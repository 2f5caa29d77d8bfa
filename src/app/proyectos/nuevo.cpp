/*
 * Fills in the form for a new project and carries it out. `empezar` or `empezar_con` opens the
 * form; `crear` checks it, writes the folder and the project file, queues the agent's order if
 * there is one, then lists and opens the project. A failure up to the writing of the file goes
 * back to the form, which stays open with what was typed. After that the form closes, and the
 * project exists whatever happens next.
 */
#include "app/proyectos/nuevo.hpp"

#include "app/comun/medios.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "i18n/i18n.hpp"
#include "medios/info.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app::proyectos {
namespace {

std::string nombre_para(const Ruta& archivo) {
    return base::sanear_utf8(archivo.stem().string());
}

// Audio is settled before the file's information is read. A file that cannot be read, or has no
// video track, counts as horizontal.
size_t formato_para(const Ruta& archivo) {
    if (escritorio::es_audio(archivo)) return formato::solo_audio;
    const auto info = medios::leer_info(archivo);
    if (!info || !info->pista_video) return formato::horizontal;
    uint32_t ancho = info->pista_video->ancho;
    uint32_t alto = info->pista_video->alto;
    // A 1920×1080 track turned by 90 is seen as 1080×1920, so the sides are swapped and it comes
    // out vertical. A turn of 270 also leaves 90, while 180 changes nothing.
    if (info->pista_video->rotacion % 180 == 90) std::swap(ancho, alto);
    if (ancho == alto) return formato::cuadrado;
    return ancho < alto ? formato::vertical : formato::horizontal;
}

proyecto::Proyecto proyecto_vacio(const NuevoProyecto& datos) {
    const std::string nombre(base::recortar(datos.nombre));
    // Returns before `formatos` is indexed, so the size and frame rate of the form are not applied
    // to an audio project.
    if (datos.formato == formato::solo_audio) return proyecto::Proyecto::nuevo_solo_audio(nombre);
    auto nuevo = proyecto::Proyecto::nuevo(nombre);
    nuevo.ajustes.ancho = formatos[datos.formato].ancho;
    nuevo.ajustes.alto = formatos[datos.formato].alto;
    nuevo.ajustes.fps = {datos.fps, 1};
    return nuevo;
}

/// The agent reads it, so it is the same in every language.
cola::Linea linea_de_encargo(const NuevoProyecto& datos, const Ruta& archivo) {
    // The value of `datos.tipo` is the index here, so the rows must keep the order of its
    // enumerators.
    constexpr std::array<std::pair<const char*, const char*>, 3> tipos{
        {{"short", "Short"},
         {"video-largo", "Video largo"},
         {"revision-editor", "Revisar video de un editor"}}};
    const auto [tipo, rotulo] = tipos[static_cast<size_t>(datos.tipo)];

    auto linea = cola::Linea::del_editor("pedido");
    linea.accion = "proyecto-nuevo";
    linea.carpeta = base::sanear_utf8(archivo.parent_path().string());
    // Made absolute because a relative path depends on the working directory of whoever reads it.
    linea.grabacion =
        base::sanear_utf8(plataforma::absoluta(ruta_escrita(datos.grabacion)).string());
    linea.tipo_proyecto = tipo;
    linea.esperar_visto_bueno = datos.esperar_visto_bueno;

    std::string texto =
        fmt::format("Proyecto nuevo ({}): «{}». Grabación: {}. Montaje: {}", rotulo,
                    escritorio::nombre_archivo_seguro(datos.nombre), *linea.grabacion, archivo);
    // Blank optional fields leave no trace in the line. The `ficha` goes both in its own field and
    // in the text, the `indicaciones` only in the text.
    if (const auto ficha = base::recortar(datos.ficha); !ficha.empty()) {
        linea.ficha = ficha;
        texto += fmt::format(". Ficha: {}", ficha);
    }
    if (const auto indicaciones = base::recortar(datos.indicaciones); !indicaciones.empty())
        texto += fmt::format(". Indicaciones: {}", indicaciones);
    linea.poner_texto(base::sanear_utf8(texto));
    return linea;
}

}  // namespace

// Accepts a path pasted with quotes: spaces around it go first, then the quotes, so ` "/v/a.mp4" `
// gives `/v/a.mp4`.
Ruta ruta_escrita(std::string_view texto) {
    return base::recortar(base::recortar(texto), "\"");
}

void NuevoProyecto::soltar(std::span<const Ruta> rutas) {
    for (const Ruta& ruta : rutas) {
        if (plataforma::es_carpeta(ruta)) {
            carpeta = ruta.string();
            // Skips the rest, so that a destination folder does not give the project its name.
            continue;
        }
        // With AI any file is taken as the recording; without it, only video or audio is accepted.
        if (con_ia) {
            grabacion = ruta.string();
        } else if (escritorio::es_video(ruta) || escritorio::es_audio(ruta)) {
            archivo = ruta;
        }
        // A name already typed is kept. When several videos are dropped on a blank form, the first
        // names the project but the last is the one that stays chosen.
        if (base::recortar(nombre).empty()) nombre = nombre_para(ruta);
    }
}

Creacion::Creacion(ListaProyectos& lista, Sesion& sesion, Mensajes& mensajes, Ajustes ajustes,
                   ModoIa& modo_ia, cola::Cola& cola, const Peticiones& peticiones)
    : lista_(lista),
      sesion_(sesion),
      mensajes_(mensajes),
      ajustes_(std::move(ajustes)),
      modo_ia_(modo_ia),
      cola_(cola),
      peticiones_(peticiones) {}

void Creacion::empezar() {
    formulario = NuevoProyecto{.esperar_visto_bueno = ajustes_->esperar_visto_bueno};
}

void Creacion::empezar_con(const Ruta& archivo) {
    empezar();
    formulario->nombre = nombre_para(archivo);
    formulario->archivo = archivo;
    formulario->formato = formato_para(archivo);
}

Ruta Creacion::carpeta_por_omision() const {
    return plataforma::absoluta(carpeta_proyectos() /
                                escritorio::nombre_archivo_seguro(formulario->nombre));
}

// The answer is kept for a second while the path stays the same, so calling this often does not go
// to the disk each time. A changed path is looked up at once, and an empty one is not reported as
// missing.
bool Creacion::falta_la_grabacion() {
    const Ruta ruta = ruta_escrita(formulario->grabacion);
    if (ruta != grabacion_vista_.ruta || base::segundos_desde(grabacion_vista_.cuando) >= 1)
        grabacion_vista_ = {ruta, base::Reloj::now(), !ruta.empty() && !plataforma::existe(ruta)};
    return grabacion_vista_.falta;
}

// Only looks and decides; nothing is written until `escribir` has this path.
Resultado<Ruta> Creacion::elegir_archivo() const {
    const std::string nombre = escritorio::nombre_archivo_seguro(formulario->nombre);
    if (nombre.empty()) return fallo(i18n::t("proyectos-falta-nombre"));
    if (con_encargo() && !plataforma::existe(ruta_escrita(formulario->grabacion)))
        return fallo(i18n::t("proyectos-falta-grabacion"));

    Ruta carpeta = plataforma::absoluta(ruta_escrita(formulario->carpeta));
    if (carpeta.empty()) {
        carpeta = carpeta_por_omision();
        // Only the default folder has to be empty. One chosen by the person may hold other files,
        // as long as the project file is not among them. A folder that cannot be listed, as when
        // it does not exist yet, passes.
        if (const auto dentro = plataforma::listar(carpeta); dentro && !dentro->empty())
            return fallo(i18n::t("proyectos-carpeta-ocupada"));
    }
    const Ruta archivo = carpeta / (nombre + std::string(proyecto::extension_proyecto));
    // Links are not followed, so a link that leads nowhere also counts as a name in use.
    if (plataforma::metadatos_sin_seguir(archivo))
        return fallo(i18n::t("proyectos-montaje-existe"));
    return archivo;
}

Resultado<Ruta> Creacion::escribir(std::span<const remotas::PiezaDeFuente> piezas) const {
    // `INTENTAR` leaves with the error if there is one, so no folder is created for a form that
    // does not pass the checks.
    const Ruta archivo = INTENTAR(elegir_archivo());
    INTENTAR(crear_carpeta_de_proyecto(archivo.parent_path()));
    proyecto::Proyecto nuevo = proyecto_vacio(*formulario);
    // With no piece chosen in the form, the project is left without links.
    for (const auto& una : piezas) {
        if (formulario->pieza && formulario->pieza->es(una))
            remotas::enlazar(nuevo, una.fuente.id, una.pieza);
    }
    // Another program may have made it since it was looked for.
    if (!INTENTAR(proyecto::guardar_nuevo(nuevo, archivo)))
        return fallo(i18n::t("proyectos-montaje-existe"));
    return archivo;
}

void Creacion::crear(std::span<const remotas::PiezaDeFuente> piezas) {
    const auto archivo = escribir(piezas);
    if (!archivo) {
        formulario->error = archivo.error();
        return;
    }
    // Goes before the form is emptied below, since `encargar` reads it.
    if (con_encargo()) encargar(*archivo);
    // Closes the form but keeps its data, which is still needed once the project is open.
    const NuevoProyecto datos = *std::exchange(formulario, std::nullopt);
    lista_.anotar_creado(archivo->parent_path());
    peticiones_.abrir_proyecto(*archivo);
    // If the project did not open, the session may hold another one, and the clip would end up
    // there.
    if (!sesion_.es(*archivo)) return;
    if (datos.archivo) {
        poner_en_linea(*datos.archivo);
    } else if (datos.formato == formato::solo_audio) {
        peticiones_.abrir_grabacion();
    }
}

void Creacion::encargar(const Ruta& archivo) {
    // Remembered as the starting value that `empezar` gives the next form.
    ajustes_.poner(&escritorio::Config::esperar_visto_bueno, formulario->esperar_visto_bueno);
    (void)cola_.anadir_linea(
        linea_de_encargo(*formulario, archivo));  // The top bar tells a failure.
}

void Creacion::poner_en_linea(const Ruta& archivo) {
    // If the import gives no medium, no clip is added.
    if (const auto medio = importar_medios(sesion_, mensajes_, {&archivo, 1}))
        anadir_clip_de_medio(sesion_, *medio);
}

}  // namespace tovel::app::proyectos
