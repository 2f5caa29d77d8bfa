/*
 * Keeps the listing of installed styles and carries out requests on it: show a style, read its
 * rules, open the folder, import a package. `refrescar` replaces the listing together with the
 * stamps of its files, and `buscar`, `sello` and `archivo_de` answer from those without reading
 * the disk. An import runs as a job whose closing function marks the listing as old and sets
 * `abierto`, so the new style appears after the next `refrescar`.
 */
#include "app/estilos/estilos.hpp"

#include "base/utiles.hpp"
#include "catalogo/catalogo.hpp"
#include "catalogo/estilos/importar.hpp"
#include "catalogo/estilos/vistas.hpp"
#include "escritorio/enlaces.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app {
namespace {

// What the job hands to its closing function. Pictures that failed do not undo an import; they
// travel along as notices.
struct Importado {
    catalogo::EstiloImportado estilo;
    std::vector<std::string> avisos;  ///< The pictures that could not be made.
};

// Works only on its arguments and never on `Estilos`. Creating the folder, importing and reading
// the result back can each end the job with an error, while the capture of scenes only adds
// notices.
Resultado<Importado> trabajo_importar(const Ruta& paquete, const Ruta& destino, Encargo& encargo) {
    // The job's own line tells that another program holds the style folder.
    const proyecto::AvisoDeEsperaDurante avisos(
        [&](const std::string& texto) { encargo.informar({}, texto); });
    INTENTAR(catalogo::crear_destino(destino));
    auto importado = INTENTAR(catalogo::importar_estilo(paquete, destino, {}, encargo.parar()));
    const auto estilo = INTENTAR(catalogo::leer_carpeta_estilo(importado.carpeta));
    const auto paso = [&](std::string_view texto) { encargo.informar({}, std::string(texto)); };
    // Braces evaluate from left to right, so `importado` has been moved from when the capture
    // runs. That one uses `estilo`, a separate object read from the folder.
    return Importado{std::move(importado),
                     catalogo::capturar_escenas(estilo, paso, encargo.parar()).errores};
}

}  // namespace

Estilos::Estilos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones, Trabajos& trabajos,
                 const escritorio::Config& config)
    : sesion_(sesion),
      mensajes_(mensajes),
      peticiones_(peticiones),
      trabajos_(trabajos),
      config_(config) {
    // The handlers hold `this`, so the object has to stay at its address while these requests can
    // arrive.
    peticiones.mostrar_estilo.conectar([this](const std::string& id) { mostrar(id); });
    peticiones.importar_estilo.conectar([this](const Ruta& paquete) { importar(paquete); });
}

Ruta Estilos::carpeta_del_proyecto() const {
    return sesion_.abierta() ? sesion_.carpeta() : Ruta();
}

// The first configured library wins over the folder of an open project, which serves only when no
// library is configured.
Ruta Estilos::destino() const {
    Ruta raiz = config_.bibliotecas.empty() ? carpeta_del_proyecto() : config_.bibliotecas.front();
    if (raiz.empty()) raiz = catalogo::carpeta_nube();  // The one root that is always listed.
    return raiz / catalogo::carpeta_estilos;
}

void Estilos::refrescar() {
    // The time is empty at the start and after `recargar`, which forces a listing whatever the
    // folders. Otherwise one 4.9 s old is kept and one 5 s old is made again.
    if (listados_en_ && base::segundos_desde(*listados_en_) < vigencia &&
        raices_ == config_.bibliotecas && carpeta_proyecto_ == carpeta_del_proyecto()) {
        return;
    }
    raices_ = config_.bibliotecas;
    carpeta_proyecto_ = carpeta_del_proyecto();
    lista_ = catalogo::listar_estilos(catalogo::raices_de_estilos(raices_), carpeta_proyecto_);
    sellos_.clear();
    const auto sellar = [&](const std::optional<Ruta>& ruta) {
        // The path is entered even if its stamp cannot be read, with a default one. `archivo_de`
        // goes by the presence of the path, not by the stamp.
        if (ruta) sellos_[*ruta] = plataforma::sello(*ruta).value_or(plataforma::Sello{});
    };
    for (const catalogo::Estilo& estilo : lista_.estilos) {
        sellar(estilo.portada);
        for (const catalogo::FuenteEstilo& fuente : estilo.fuentes) sellar(estilo.archivo(fuente));
        for (const catalogo::EscenaEstilo& escena : estilo.escenas) sellar(escena.imagen);
    }
    // Taken after the reading, so a slow disk does not use up the listing's time.
    listados_en_ = base::Reloj::now();
}

// Leaves the present listing in place, so it can be called in the middle of a drawing without
// spoiling references to styles.
void Estilos::recargar() {
    listados_en_.reset();
    catalogo::olvidar_catalogo();
}

// The pointer leads into the listing and lasts until `refrescar` makes a new one; it is null for
// an id that is not listed.
const catalogo::Estilo* Estilos::buscar(std::string_view id) const {
    return base::buscar(lista_.estilos, id, &catalogo::Estilo::id);
}

plataforma::Sello Estilos::sello(const Ruta& imagen) const {
    const plataforma::Sello* hallado = base::buscar(sellos_, imagen);
    return hallado ? *hallado : plataforma::Sello{};
}

std::optional<Ruta> Estilos::archivo_de(const catalogo::Estilo& estilo,
                                        const catalogo::FuenteEstilo& fuente) const {
    // The path is put together again here and has to match the one that `refrescar` stored as key.
    const Ruta ruta = estilo.carpeta / fuente.archivo.value_or("");
    return sellos_.contains(ruta) ? std::optional(ruta) : std::nullopt;
}

std::optional<std::string> Estilos::del_proyecto() const {
    return sesion_.abierta() ? sesion_.proyecto().estilo : std::nullopt;
}

// The id is not checked, because a style just installed may not be listed yet. `dibujar` looks it
// up again in each frame.
void Estilos::mostrar(std::string id) {
    vista_tienda = false;
    abierto = std::move(id);
}

void Estilos::ver_estilo(const std::string& id) {
    mostrar(id);
    if (const auto* estilo = buscar(id); estilo && estilo->demo)
        peticiones_.abrir_en_origen(*estilo->demo);
}

// Each failure returns before `reglas` is assigned, so rules already on show stay as they were.
// The text is read once, at the click, and does not follow later changes to the file.
void Estilos::ver_reglas(const std::string& id) {
    const catalogo::Estilo* estilo = buscar(id);
    if (!estilo) return mensajes_.error(i18n::t("estilos-no-esta", {{"id", id}}));
    if (!estilo->reglas) return mensajes_.error(i18n::t("estilos-sin-reglas"));
    auto texto = plataforma::leer_texto(*estilo->reglas);
    if (!texto)
        return mensajes_.error(i18n::t("estilos-error-leer", {{"error", texto.error().texto()}}));
    reglas = {estilo->nombre, *estilo->reglas, std::move(*texto)};
}

void Estilos::abrir_carpeta() {
    const Ruta carpeta = destino();
    // The folder may not exist before the first import, so it is created before it is opened.
    if (const auto creada = plataforma::crear_carpetas(carpeta); !creada) {
        return mensajes_.error(i18n::t("estilos-error-carpeta",
                                       {{"carpeta", carpeta}, {"error", creada.error().texto()}}));
    }
    escritorio::abrir_archivo(carpeta);
}

void Estilos::importar(const Ruta& paquete) {
    vista_tienda = false;
    // The tab has already turned to the installed styles by now, so even an ignored request brings
    // the running import into view.
    if (importacion_.activo()) return;
    // The destination is worked out now and copied into the job, so a change of project or
    // libraries while it runs does not redirect it.
    importacion_ = trabajos_.lanzar(
        "estilo",
        [paquete, carpeta = destino()](Encargo& encargo) {
            return trabajo_importar(paquete, carpeta, encargo);
        },
        [this](const Resultado<Importado>& hecho) {
            if (!hecho)
                return mensajes_.error(
                    i18n::t("estilos-error-importar", {{"error", hecho.error()}}));
            std::string texto = i18n::t("estilos-importado", {{"nombre", hecho->estilo.nombre}});
            for (const std::string& aviso : hecho->avisos) texto += " · " + aviso;
            mensajes_.informar(std::move(texto));
            recargar();
            // Sets the id without `mostrar`, so a user who went to the store in the meantime is
            // not taken away from it.
            abierto = hecho->estilo.id;
        });
}

}  // namespace tovel::app
