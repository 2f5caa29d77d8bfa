#pragma once

#include <functional>
#include <optional>
#include <string>

#include "linea/operacion.hpp"

namespace tovel::catalogo {
struct CatalogoLocal;
}

namespace tovel::linea {

using Cambio = std::function<Resultado<>(proyecto::Proyecto&)>;

/// The open project, as its owner lends it to the timeline.
struct Documento {
    std::function<const proyecto::Proyecto&()> proyecto;
    /// Grows whenever the project may have changed.
    std::function<uint64_t()> revision;
    /// One named undo step, all or nothing, saved at once. The change may be given a newer project
    /// than the one that was drawn.
    std::function<Resultado<>(std::string etiqueta, const Cambio&)> editar;
    std::function<void(bool rehacer)> paso_de_historial;
    proyecto::Ids& seleccion;
    std::optional<std::string>& transicion_elegida;  ///< The clip whose transition is selected.
};

/// What the person is to be told: the last of each.
struct Noticias {
    std::optional<std::string> aviso;
    std::optional<std::string> error;
};

enum class Interruptor { Bloqueada, Oculta, Silenciada };

/// The timeline's edits, each one undo step. One that changed something is announced by its name.
/// Arguments are taken by value where they could refer into the project that the edit replaces.
class Ediciones {
public:
    explicit Ediciones(const Documento& documento) : documento_(documento) {}

    /// A clip that was added or replaced becomes the selection.
    void ejecutar(const Operacion& operacion);

    void dividir_clip(std::string clip, double t, bool con_grupo);
    /// The selected clips that `t` crosses, or else all that it crosses and no lock protects.
    void dividir_en_cursor(double t);
    void quitar_seleccion(bool cerrar);
    void agrupar_seleccion();
    void desagrupar_seleccion();
    /// A clip keeps the length of the transition that it has, unless the new one is a stinger.
    void poner_transicion(std::string clip, std::string tipo,
                          const catalogo::CatalogoLocal* catalogo);
    void quitar_transicion(std::string clip);

    /// In the colour of the newest one.
    void anadir_marcador(double t);
    /// Takes from `editado` what differs from `original`, so that what somebody else has changed
    /// in the meantime stays.
    void guardar_marcador(const proyecto::Marcador& original, const proyecto::Marcador& editado);
    void quitar_marcador(std::string id);

    void anadir_pista(proyecto::TipoPista tipo);
    void quitar_pista(std::string pista);
    void quitar_pistas_vacias();
    void poner_interruptor(std::string pista, Interruptor cual, bool valor);

    Noticias noticias;  ///< For the owner to take.

private:
    bool paso(std::string_view clave, const Cambio& cambio);
    const proyecto::Proyecto& proyecto() const { return documento_.proyecto(); }

    const Documento& documento_;
};

}  // namespace tovel::linea
