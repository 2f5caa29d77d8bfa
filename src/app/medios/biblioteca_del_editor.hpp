#pragma once

#include "app/biblioteca/recuerdo.hpp"
#include "app/nucleo/biblioteca.hpp"
#include "app/nucleo/sesion.hpp"
#include "catalogo/musica.hpp"

namespace tovel::app {

enum class FiltroDeBiblioteca : uint8_t { Todo, Video, Audio, Imagen, Favoritas };

/// A song's notes, while the person edits them.
struct FichaCancion {
    Ruta ruta;
    bool favorita = false;
    std::string etiquetas;
    std::string descripcion;

    void anadir_etiqueta(std::string_view etiqueta);
};

/// The library's media as the editor's Library tab offers them: the files of `Biblioteca`'s index
/// that pass the search and the filter, with the person's notes about their music. A project uses
/// these files where they lie. Failures go to the status line.
class BibliotecaDelEditor {
public:
    struct Elemento {
        const ElementoBiblioteca* archivo = nullptr;
        catalogo::DatosCancion datos;
    };

    BibliotecaDelEditor(const Biblioteca& biblioteca, Sesion& sesion, Mensajes& mensajes)
        : biblioteca_(biblioteca), sesion_(sesion), mensajes_(mensajes) {}

    /// Takes in what other programs wrote to the notes, looking at most every two seconds by the
    /// clock `ahora`.
    void revisar_musica(double ahora);
    /// Those that pass the search and the filter. Made again only when something changed.
    const std::vector<Elemento>& elementos();
    bool escaneando() const { return biblioteca_.escaneando(); }
    Biblioteca::Vacio vacio() const { return biblioteca_.vacio(); }

    void anadir_al_final(const Ruta& ruta);
    void anadir_a_medios(const Ruta& ruta);

    void poner_favorita(const Ruta& cancion, bool favorita);
    void abrir_ficha(const Ruta& cancion);
    /// One of the most used tags; `puesta` when the open sheet has it already.
    struct Sugerencia {
        std::string etiqueta;
        bool puesta = false;
    };
    /// The most used tags, in their place whether the sheet has them or not, so that what the
    /// person types never moves the rest.
    std::vector<Sugerencia> sugerencias() const;
    /// Closes the sheet, unless it could not be saved.
    void guardar_ficha();

    std::string busqueda;
    FiltroDeBiblioteca filtro = FiltroDeBiblioteca::Todo;
    Ruta elegido;
    std::optional<FichaCancion> ficha;

private:
    std::vector<Elemento> filtrar() const;
    bool anotar(const Ruta& cancion, const std::function<void(catalogo::DatosCancion&)>& cambiar);

    const Biblioteca& biblioteca_;
    Sesion& sesion_;
    Mensajes& mensajes_;
    catalogo::Musica musica_;
    std::optional<plataforma::Sello> sello_de_musica_;
    std::optional<double> musica_revisada_;
    uint64_t revision_de_musica_ = 0;
    Recuerdo<std::vector<Elemento>, uint64_t, uint64_t, std::string, FiltroDeBiblioteca> elementos_;
};

}  // namespace tovel::app
