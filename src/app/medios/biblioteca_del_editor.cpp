/*
 * Turns the library's index into the list the editor offers, puts chosen files into the open
 * project and edits the notes on songs. musica_ is a copy in memory of the stored notes, and
 * revision_de_musica_ rises whenever that copy is replaced, which is how elementos() knows that
 * its remembered list is out of date. A song's sheet is filled by abrir_ficha(), edited from
 * outside through `ficha`, and written by guardar_ficha() by way of anotar().
 */
#include "app/medios/biblioteca_del_editor.hpp"

#include <set>

#include "app/biblioteca/explorador.hpp"
#include "app/comun/medios.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {
namespace {

using catalogo::DatosCancion;
using catalogo::Musica;

constexpr double segundos_entre_revisiones = 2;
constexpr size_t etiquetas_sugeribles = 16;

// Favoritas lets all audio through here, since the mark is in the notes and not in the index;
// filtrar() tests it later. An image is a medium that is not played.
bool admite(FiltroDeBiblioteca filtro, const ElementoBiblioteca& archivo) {
    switch (filtro) {
        case FiltroDeBiblioteca::Video: return archivo.tipo == TipoArchivo::Video;
        case FiltroDeBiblioteca::Audio:
        case FiltroDeBiblioteca::Favoritas: return archivo.tipo == TipoArchivo::Audio;
        case FiltroDeBiblioteca::Imagen: return archivo.es_medio() && !archivo.se_reproduce();
        case FiltroDeBiblioteca::Todo: break;
    }
    return archivo.es_medio();
}

}  // namespace

void FichaCancion::anadir_etiqueta(std::string_view etiqueta) {
    // The comma is added only after real text: "rock" and "jazz" give "rock, jazz", while a blank
    // field gets no leading comma.
    if (!base::recortar(etiquetas).empty()) etiquetas += ", ";
    etiquetas += etiqueta;
}

void BibliotecaDelEditor::revisar_musica(double ahora) {
    if (musica_revisada_ && ahora - *musica_revisada_ <= segundos_entre_revisiones) return;
    musica_revisada_ = ahora;
    // The stamp is taken before the file is read. Were it taken afterwards, a write that landed in
    // between would be counted as read and its notes missed.
    const auto sello = plataforma::sello(Musica::ruta());
    if (std::exchange(sello_de_musica_, sello) == sello) return;
    auto leida = Musica::leer();
    musica_ = std::move(leida.musica);
    if (leida.aviso) mensajes_.error(*leida.aviso);
    ++revision_de_musica_;
}

const std::vector<BibliotecaDelEditor::Elemento>& BibliotecaDelEditor::elementos() {
    // `busqueda` and `filtro` are public and change without notice, so they are part of the key.
    // The library's revision must be there too, because the elements point into its index.
    return elementos_.de(biblioteca_.revision(), revision_de_musica_, busqueda, filtro,
                         [&] { return filtrar(); });
}

std::vector<BibliotecaDelEditor::Elemento> BibliotecaDelEditor::filtrar() const {
    // Looking a file up may resolve its path on disk, so most are ruled out by name first.
    std::set<std::string> con_notas;
    // A name is only a first sieve: if a/tema.mp3 has notes, b/tema.mp3 gets past it too, and
    // datos_de() then decides by the full path.
    for (const auto& [clave, datos] : musica_.canciones) con_notas.insert(Ruta(clave).filename());

    const PalabrasBuscadas palabras(busqueda);
    std::vector<Elemento> pasan;
    for (const ElementoBiblioteca& archivo : biblioteca_.indice().elementos) {
        if (!admite(filtro, archivo)) continue;
        DatosCancion datos;
        std::string notas;
        if (con_notas.contains(archivo.nombre)) {
            datos = musica_.datos_de(archivo.ruta);
            notas = base::minusculas(base::unir(datos.etiquetas, " ") + " " + datos.descripcion);
        }
        if (filtro == FiltroDeBiblioteca::Favoritas && !datos.favorita) continue;
        // The notes are searched along with the file's own text, so a song can be found by a tag
        // or a word of its description.
        if (palabras.estan_en(archivo.texto_busqueda, notas))
            pasan.push_back({&archivo, std::move(datos)});
    }
    return pasan;
}

void BibliotecaDelEditor::anadir_al_final(const Ruta& ruta) {
    // Set before anything can fail, so the file stays chosen even when it cannot be added.
    elegido = ruta;
    const auto medio = medio_del_proyecto(sesion_, ruta);
    if (!medio) return mensajes_.error(medio.error());
    anadir_clip_de_medio(sesion_, *medio);
}

void BibliotecaDelEditor::anadir_a_medios(const Ruta& ruta) {
    const auto medio = medio_del_proyecto(sesion_, ruta);
    if (!medio) return mensajes_.error(medio.error());
    // Filled inside the edit and read only once editar() has succeeded, so a refused edit leaves
    // the chosen medium as it was.
    std::string id;
    const auto anadir = [&](proyecto::Proyecto& proyecto) {
        id = proyecto.anadir_medio(*medio, sesion_.carpeta());
        return Resultado<>();
    };
    if (!sesion_.editar(i18n::t("editor-op-importar-medio"), anadir)) return;
    sesion_.medio_elegido = id;
    mensajes_.informar(i18n::t("editor-library-en-medios", {{"nombre", ruta.filename().string()}}));
}

void BibliotecaDelEditor::poner_favorita(const Ruta& cancion, bool favorita) {
    anotar(cancion, [&](DatosCancion& datos) { datos.favorita = favorita; });
}

void BibliotecaDelEditor::abrir_ficha(const Ruta& cancion) {
    // Loaded anew, because musica_ may lag behind the file until the next revisar_musica(), and
    // saving the sheet would write the old values back.
    const DatosCancion datos = Musica::cargar().datos_de(cancion);
    ficha = {cancion, datos.favorita, base::unir(datos.etiquetas, ", "), datos.descripcion};
}

std::vector<BibliotecaDelEditor::Sugerencia> BibliotecaDelEditor::sugerencias() const {
    // Needs an open sheet, as guardar_ficha() does: `ficha` is read without a test.
    const auto puestas = catalogo::partir_etiquetas(ficha->etiquetas);
    auto en_uso = musica_.todas_las_etiquetas();
    // The minimum keeps resize() from adding empty tags: 40 are cut to 16, but 5 stay 5.
    en_uso.resize(std::min(en_uso.size(), etiquetas_sugeribles));
    std::vector<Sugerencia> todas;
    for (const auto& [etiqueta, canciones] : en_uso)
        todas.push_back({etiqueta, base::contiene(puestas, etiqueta)});
    return todas;
}

void BibliotecaDelEditor::guardar_ficha() {
    // Replaces the song's whole record, so a field added to DatosCancion has to pass through the
    // sheet as well, or saving would reset it.
    const DatosCancion nuevos{ficha->favorita, catalogo::partir_etiquetas(ficha->etiquetas),
                              std::string(base::recortar(ficha->descripcion))};
    if (anotar(ficha->ruta, [&](DatosCancion& datos) { datos = nuevos; })) ficha.reset();
}

bool BibliotecaDelEditor::anotar(const Ruta& cancion,
                                 const std::function<void(DatosCancion&)>& cambiar) {
    // The result carries the notes as they stand after the change, and they replace the copy
    // whole. On failure the copy and its revision stay untouched; a warning is shown but still
    // counts as success.
    auto guardada = Musica::anotar(cancion, cambiar);
    if (!guardada) {
        mensajes_.error(guardada.error());
        return false;
    }
    musica_ = std::move(guardada->musica);
    if (guardada->aviso) mensajes_.error(*guardada->aviso);
    ++revision_de_musica_;
    return true;
}

}  // namespace tovel::app
