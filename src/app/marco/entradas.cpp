#include "app/app.hpp"
#include "base/texto.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/limites.hpp"

namespace tovel::app {
namespace {

const Ruta* primera(const std::vector<Ruta>& rutas, bool (*condicion)(const Ruta&)) {
    const auto hallada = std::ranges::find_if(rutas, condicion);
    return hallada == rutas.end() ? nullptr : &*hallada;
}

bool es_grabacion(const Ruta& ruta) {
    return escritorio::es_video(ruta) || escritorio::es_audio(ruta);
}

bool es_paquete(const Ruta& ruta) {
    return plataforma::extension_minusculas(ruta) == "zip";
}

}  // namespace

void App::abrir_peticion(const std::string& texto) {
    const escritorio::Enlace enlace = escritorio::ruta_de_enlace(texto);
    if (const auto* inservible = std::get_if<escritorio::ProyectoInservible>(&enlace)) {
        nube_pendiente_ = inservible->texto;
        return;
    }
    const Ruta ruta = plataforma::absoluta(
        std::holds_alternative<Ruta>(enlace) ? std::get<Ruta>(enlace) : Ruta(texto));
    if (plataforma::es_carpeta(ruta)) {
        ir_a(Pagina::Proyectos);
        proyectos_.abrir_carpeta(ruta);
    } else if (es_grabacion(ruta)) {
        proyectos_.abrir_archivo_suelto(ruta);
    } else {
        // Anything else is taken for a project, and says why it is none: what comes from outside
        // is never handed on to another program.
        abrir_proyecto(ruta);
    }
}

void App::abrir_proyecto(const Ruta& archivo) {
    if (const auto abierto = servicios_.sesion.abrir(archivo);
        abierto || servicios_.sesion.abierta()) {
        ir_a(Pagina::Editor);
        if (abierto) revisar_proyecto();
    } else {
        ir_a(Pagina::Proyectos);
        // What a file of another kind says to the project reader means nothing to the person.
        proyectos_.mostrar_error(proyecto::es_archivo_proyecto(archivo)
                                     ? abierto.error()
                                     : i18n::t("editor-no-es-proyecto", {{"ruta", archivo}}));
    }
}

namespace {

struct Revision {
    std::vector<std::string> rechazos;   ///< What an export refuses.
    std::vector<std::string> ajustados;  ///< Values out of range that are drawn by their rule.
};

std::string texto_de(const Revision& revision) {
    std::vector<std::string> partes;
    if (!revision.rechazos.empty()) {
        partes.push_back(i18n::t("editor-proyecto-con-problemas",
                                 {{"problemas", base::unir(revision.rechazos, "; ")}}));
    }
    if (!revision.ajustados.empty()) {
        partes.push_back(i18n::t("editor-proyecto-fuera-de-rango",
                                 {{"valores", base::unir(revision.ajustados, "; ")}}));
    }
    return base::unir(partes, ". ");
}

}  // namespace

// What an export would refuse, and what it draws by a rule of its own, is told on opening, before
// any work is put into the project. Its media files are read, so away from the window.
void App::revisar_proyecto() {
    const Sesion& sesion = servicios_.sesion;
    revision_ = servicios_.trabajos.lanzar(
        "revisar-proyecto",
        [p = sesion.proyecto(), carpeta = sesion.carpeta()](Encargo&) {
            Revision revision{proyecto::limites::que_un_render_rechaza(p),
                              proyecto::limites::fuera_de_rango_dibujables(p)};
            for (auto& problema : importar::medios_que_fallan(p, carpeta)) {
                revision.rechazos.push_back(std::move(problema));
            }
            return revision;
        },
        [this, ruta = sesion.ruta()](const Resultado<Revision>& revision) {
            if (!revision || !servicios_.sesion.es(ruta)) return;
            if (!revision->rechazos.empty()) return servicios_.mensajes.error(texto_de(*revision));
            if (!revision->ajustados.empty()) servicios_.mensajes.informar(texto_de(*revision));
        });
}

void App::soltar_archivos(const std::vector<Ruta>& rutas) {
    if (proyectos_.soltar_archivos(rutas)) return;

    if (servicios_.adjuntos.recibir_soltados(rutas)) return;

    if (const Ruta* archivo = primera(rutas, proyecto::es_archivo_proyecto))
        return abrir_proyecto(*archivo);
    if (pagina_ == Pagina::Editor) {
        if (const Ruta* paquete = primera(rutas, es_paquete))
            return servicios_.peticiones.importar_estilo(*paquete);
        return editor_.soltar_archivos(rutas);
    }
    if (const Ruta* carpeta = primera(rutas, plataforma::es_carpeta)) {
        (void)servicios_.recientes.anadir_extra(*carpeta, servicios_.config.carpeta_proyectos);
        ir_a(Pagina::Proyectos);
        proyectos_.mostrar_carpeta(*carpeta);
    } else if (const Ruta* grabacion = primera(rutas, es_grabacion)) {
        abrir_peticion(*grabacion);
    }
}

}  // namespace tovel::app
