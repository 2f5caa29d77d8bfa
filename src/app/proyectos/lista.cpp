/*
 * Keeps the projects and the selection in step with the disk. A background scan hands its result
 * to `recibir`, which replaces the whole list; a project made or deleted here changes the list at
 * once and then asks for a scan to confirm it. Two caches depend on the list, the filtered
 * pointers and the entries looked up by folder, so both must be emptied whenever `proyectos_`
 * changes.
 */
#include "app/proyectos/lista.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

constexpr double segundos_entre_busquedas = 3;

}  // namespace

ListaProyectos::ListaProyectos(const escritorio::Config& config, escritorio::Recientes& recientes,
                               Trabajos& trabajos, const Peticiones& peticiones)
    : config_(config), recientes_(recientes), trabajos_(trabajos), peticiones_(peticiones) {
    // Selected without looking whether it still exists; `recibir` drops it later if its folder is
    // gone.
    if (const auto& ultimo = recientes.registro().ultimo) seleccionar(*ultimo);
    buscar_proyectos();
}

void ListaProyectos::buscar_proyectos() {
    ultima_busqueda_ = base::Reloj::now();
    busqueda_pendiente_ = false;
    // Raises the flag if a scan is running and lowers it if not. The repeat made from the callback
    // therefore needs `exploracion_` to be inactive by then, or it would only raise the flag
    // again.
    repetir_ = buscando();
    if (repetir_) return;
    // The folder and the extras are copied into the job, so it does not read the configuration or
    // the recents while they may be changing.
    exploracion_ = trabajos_.lanzar(
        "tovel-proyectos",
        [carpeta = config_.carpeta_proyectos, extra = recientes_.registro().extra](
            Encargo& encargo) { return listar_proyectos(carpeta, extra, encargo.parar()); },
        [this](Resultado<std::vector<EntradaProyecto>> hallados) {
            // An overtaken scan may lack a project just made, or still have one just deleted.
            if (repetir_) return buscar_proyectos();
            // A failed scan leaves the former list on show.
            if (hallados) recibir(std::move(*hallados));
        });
}

void ListaProyectos::recibir(std::vector<EntradaProyecto> hallados) {
    proyectos_ = std::move(hallados);
    descartar_lo_calculado();
    (void)recientes_.podar();
    // Checked on disk and not against the list, since a selected folder need not be listed.
    if (seleccionado_ && !plataforma::es_carpeta(*seleccionado_)) seleccionado_.reset();
}

std::optional<double> ListaProyectos::revisar(bool en_pagina, bool recobra_el_foco,
                                              base::Instante ahora) {
    // A scan 1.2 seconds ago leaves 1.8 to wait; one 5 seconds ago gives -2, so no wait. The `max`
    // keeps the wait within three seconds if `ahora` is earlier than the last scan.
    const double falta =
        segundos_entre_busquedas - std::max(base::Segundos(ahora - ultima_busqueda_).count(), 0.0);
    const bool entra = !std::exchange(en_pagina_, en_pagina);
    // Coming to the page too soon asks for nothing, while regaining the focus too soon leaves a
    // request that waits its turn.
    if (en_pagina && (recobra_el_foco || (entra && falta <= 0))) busqueda_pendiente_ = true;
    if (!busqueda_pendiente_) return std::nullopt;
    if (falta > 0) return falta;
    buscar_proyectos();
    return std::nullopt;
}

void ListaProyectos::descartar_lo_calculado() {
    consultadas_.clear();
    filtrados_por_.reset();
}

const std::vector<const EntradaProyecto*>& ListaProyectos::filtrados() {
    // Null means that nothing valid is cached, which differs from having filtered by an empty
    // search.
    if (filtrados_por_ == busqueda) return filtrados_;
    filtrados_por_ = busqueda;
    filtrados_.clear();
    const std::string aguja = base::minusculas(busqueda);
    for (const EntradaProyecto& entrada : proyectos_) {
        if (aguja.empty() || base::minusculas(entrada.nombre).contains(aguja))
            filtrados_.push_back(&entrada);
    }
    return filtrados_;
}

const EntradaProyecto& ListaProyectos::entrada_de(const Ruta& carpeta) {
    if (const auto* conocida = base::buscar(consultadas_, carpeta)) return *conocida;
    const auto* listada = base::buscar(proyectos_, carpeta, &EntradaProyecto::carpeta);
    // Stored as a copy in a map, whose elements do not move when others are added, so pointers
    // already given out survive later lookups. A folder outside the list is read from disk once,
    // until the cache is emptied.
    return consultadas_[carpeta] = listada ? *listada : resumir_carpeta(carpeta);
}

const EntradaProyecto* ListaProyectos::seleccionado() {
    return seleccionado_ ? &entrada_de(*seleccionado_) : nullptr;
}

const EntradaProyecto* ListaProyectos::para_continuar() {
    const auto& ultimo = recientes_.registro().ultimo;
    const EntradaProyecto* entrada = ultimo ? &entrada_de(*ultimo) : nullptr;
    // A folder without a project file has nothing to continue.
    return entrada && entrada->archivo ? entrada : nullptr;
}

void ListaProyectos::seleccionar(const Ruta& carpeta) {
    seleccionado_ = plataforma::absoluta(carpeta);
}

// Takes the path by value, so it stays good even if it came from an entry that the calls below
// change.
void ListaProyectos::abrir(Ruta carpeta) {
    seleccionar(carpeta);
    mensaje.reset();
    (void)recientes_.anotar_abierto(carpeta);
    // Read from disk again, because the cached entry may name a project file that is no longer the
    // newest.
    if (const auto archivo = resumir_carpeta(carpeta).archivo) peticiones_.abrir_proyecto(*archivo);
}

void ListaProyectos::anotar_creado(const Ruta& carpeta) {
    (void)recientes_.anadir_extra(carpeta, config_.carpeta_proyectos);
    (void)recientes_.anotar_abierto(carpeta);
    // Taken out first, so that a folder already listed does not appear twice. It also empties the
    // caches before the insertion moves the entries.
    sacar(carpeta);
    proyectos_.insert(proyectos_.begin(), resumir_carpeta(carpeta));
    seleccionar(carpeta);
    buscar_proyectos();
}

bool ListaProyectos::es_extra(const Ruta& carpeta) const {
    // The stored extras are made absolute for the comparison but `carpeta` is not, so it must come
    // absolute.
    return base::buscar(recientes_.registro().extra, carpeta, plataforma::absoluta);
}

void ListaProyectos::quitar_de_la_lista(const Ruta& carpeta) {
    (void)recientes_.quitar_extra(carpeta);
    if (esta_seleccionado(carpeta)) seleccionado_.reset();
    // The entry stays on show until this scan comes back without it.
    buscar_proyectos();
}

void ListaProyectos::olvidar(const Ruta& carpeta) {
    (void)recientes_.olvidar(carpeta);
    if (esta_seleccionado(carpeta)) seleccionado_.reset();
    sacar(carpeta);
    buscar_proyectos();
}

void ListaProyectos::sacar(const Ruta& carpeta) {
    std::erase_if(proyectos_, [&](const auto& entrada) { return entrada.carpeta == carpeta; });
    descartar_lo_calculado();
}

std::optional<Ruta> ListaProyectos::ultimo_video(const Ruta& carpeta) const {
    const auto* reciente =
        base::buscar(recientes_.registro().recientes, plataforma::clave_de_ruta(carpeta));
    return reciente ? reciente->video : std::nullopt;
}

}  // namespace tovel::app::proyectos
