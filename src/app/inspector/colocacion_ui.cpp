/*
 * Draws the placement section of the inspector from a table: filas_de describes each row, its
 * fields, units and limits, and filas_transformacion draws them and sends the changes. Numbers go
 * through gestos_.cambiar as a live gesture, which stays open while colocando_ is raised. The fit
 * menu and the buttons use gestos_.aplicar instead. Values are stored in their own units and
 * multiplied by a factor only to be shown.
 */
#include "app/comun/vistas.hpp"
#include "app/inspector/inspector.hpp"
#include "app/inspector/textos.hpp"

namespace tovel::app {
namespace {

using proyecto::Ajuste;

/// One number of the placement, and the unit in which it is shown.
struct Campo {
    const char* nombre;
    // Returns a reference, so the same function reads the value to show and writes the edited one.
    float& (*valor)(Colocacion&);
    // A position of 0.25 in a project 1920 wide has a factor of 1920 and is shown as 480 px;
    // writing 480 divides it back to 0.25.
    double factor;  ///< Shown units for each stored one.
    ui::OpcionesDeNumero numero;
    const char* ayuda = "";
};

struct Fila {
    const char* clave;
    const char* ayuda;
    std::vector<Campo> campos;
};

// Follows a chain of member pointers: with transform, recorte and izquierda it yields
// colocacion.transform.recorte.izquierda. As the path is a template argument, each instance is a
// plain function that fits in Campo::valor.
template <auto... camino>
float& en(Colocacion& colocacion) {
    return (colocacion.*....*camino);
}

ui::OpcionesDeNumero numero(double minimo, double maximo, int decimales, const char* sufijo) {
    return {.minimo = minimo,
            .maximo = maximo,
            .velocidad = .5,
            .decimales = decimales,
            .sufijo = sufijo,
            .leer = inspector::leer_numero};
}

// Starts from numero but moves one whole pixel per drag step instead of half, and puts the axis
// name in front.
ui::OpcionesDeNumero coordenada(const char* eje) {
    ui::OpcionesDeNumero opciones = numero(-100000, 100000, 0, " px");
    opciones.velocidad = 1;
    opciones.prefijo = eje;
    return opciones;
}

// Built anew each time the rows are drawn, because the position factors depend on the project's
// size and the caller fills in the widths.
std::vector<Fila> filas_de(const proyecto::Ajustes& ajustes) {
    using proyecto::Recorte;
    using proyecto::Transform;
    constexpr auto transform = &Colocacion::transform;
    constexpr auto recorte = &Transform::recorte;
    // Shared by the four edges. Its limit of 95 % is stored as 0.95 of the side.
    const auto borde = numero(0, 95, 1, " %");
    // At least 1, because filas_transformacion divides by this factor and a width of 0 would break
    // the conversion.
    const double ancho = std::max(ajustes.ancho, 1U);
    const double alto = std::max(ajustes.alto, 1U);
    return {{"inspector-posicion",
             "inspector-posicion-ayuda",
             {{"posicion_x", en<transform, &Transform::x>, ancho, coordenada("X ")},
              {"posicion_y", en<transform, &Transform::y>, alto, coordenada("Y ")}}},
            {"inspector-escala",
             "",
             {{"escala", en<transform, &Transform::escala>, 100, numero(1, 10000, 1, " %")}}},
            {"inspector-rotacion",
             "",
             {{"rotacion", en<transform, &Transform::rotacion>, 1, numero(-360, 360, 1, " °")}}},
            {"inspector-opacidad",
             "",
             {{"opacidad", en<&Colocacion::opacidad>, 100, numero(0, 100, 0, " %")}}},
            {"inspector-recorte-lados",
             "inspector-recorte-ayuda",
             {{"recorte_izquierda", en<transform, recorte, &Recorte::izquierda>, 100, borde,
               "inspector-recorte-izquierda"},
              {"recorte_derecha", en<transform, recorte, &Recorte::derecha>, 100, borde,
               "inspector-recorte-derecha"}}},
            {"inspector-recorte-arriba-abajo",
             "inspector-recorte-ayuda",
             {{"recorte_arriba", en<transform, recorte, &Recorte::arriba>, 100, borde,
               "inspector-recorte-arriba"},
              {"recorte_abajo", en<transform, recorte, &Recorte::abajo>, 100, borde,
               "inspector-recorte-abajo"}}},
            {"inspector-desenfoque",
             "inspector-desenfoque-ayuda",
             {{"desenfoque", en<transform, &Transform::desenfoque>, 1,
               numero(0, Transform::desenfoque_maximo, 0, " px")}}}};
}

// An empty key gives an empty label without going through the translations.
ui::Rotulo texto_de_ayuda(std::string_view clave) {
    return clave.empty() ? ui::Rotulo() : ui::t(clave);
}

ui::Rotulo nombre_de(Ajuste ajuste) {
    // Indexed by the enumerator's value, so the order must match that of Ajuste. A new enumerator
    // needs a key here and a place in the list of fila_ajuste.
    constexpr const char* claves[] = {"inspector-ajuste-encajar", "inspector-ajuste-llenar",
                                      "inspector-ajuste-original"};
    return ui::t(claves[static_cast<size_t>(ajuste)]);
}

}  // namespace

void Inspector::seccion_de_lienzo(const Inspeccionado& cual) {
    ui::habilitado(!cual.bloqueado, [&] {
        filas_transformacion(cual);
        fila_ajuste(cual.clip);
        botones_colocacion(cual.clip);
        // Looping is offered only for video without sound. The return leaves just the lambda, so
        // the help text below is still drawn.
        if (!cual.medio || cual.medio->tipo != proyecto::TipoMedio::Video || cual.medio->suena())
            return;
        bool repetir = cual.clip.bucle > 0;
        if (ui::casilla(ui::t("inspector-bucle"), repetir).ayuda(ui::t("inspector-bucle-ayuda")))
            gestos_.poner_bucle(cual.clip.id, repetir);
    });
    ui::etiqueta(ui::t("inspector-ayuda-lienzo"), ui::letra::nota());
}

void Inspector::filas_transformacion(const Inspeccionado& cual) {
    // A copy used only to show values; changes are made on the Colocacion that gestos_ hands to
    // the lambda.
    Colocacion mostrada = Colocacion::de(cual.clip);
    const auto editar = [&](Campo& campo) {
        double valor = campo.valor(mostrada) * campo.factor;
        const auto respuesta =
            ui::numero(campo.nombre, valor, campo.numero).ayuda(texto_de_ayuda(campo.ayuda));
        // Noted before the early return, so holding a control still keeps the gesture open.
        colocando_ |= respuesta.editando;
        if (!respuesta) return;
        // Only this value: the others would not survive the trip through their shown units.
        gestos_.cambiar(cual.clip.id, TipoGesto::Inspector, [&](Colocacion& colocacion) {
            // Undoes the factor: an opacity typed as 50 is stored as 0.5.
            campo.valor(colocacion) = static_cast<float>(valor / campo.factor);
        });
    };
    for (Fila& fila : filas_de(cual.ajustes)) {
        ui::propiedad(ui::t(fila.clave), [&] {
            // Half the row after taking out the gap, rounded down. With 201 available and a gap of
            // 8 the first field gets 96, and the last takes the remaining 97.
            const float mitad =
                std::floor((ui::disponible().ancho() - ui::estilo().separacion.x) / 2);
            for (Campo& campo : fila.campos) {
                // A field alone in its row is also the last, so it fills the width. The minimum of
                // 1 covers rows narrower than the gap.
                campo.numero.ancho =
                    &campo == &fila.campos.back() ? ui::todo : std::max(mitad, 1.F);
                editar(campo);
            }
        }).ayuda(texto_de_ayuda(fila.ayuda));
    }
}

void Inspector::fila_ajuste(const proyecto::Clip& clip) {
    ui::propiedad(ui::t("inspector-ajuste"), [&] {
        ui::desplegable("ajuste", nombre_de(clip.transform.ajuste), ui::todo, [&] {
            for (const Ajuste ajuste : {Ajuste::Encajar, Ajuste::Llenar, Ajuste::Original}) {
                const bool puesto = ajuste == clip.transform.ajuste;
                // opcion is called first so the current choice is still drawn; picking it again
                // changes nothing and is skipped.
                if (!ui::opcion(nombre_de(ajuste), {.marcada = puesto}) || puesto) continue;
                gestos_.aplicar(clip.id, Gestos::Alcance::CadaClip, [&](Colocacion& colocacion) {
                    colocacion.transform.ajuste = ajuste;
                });
            }
        });
    }).ayuda(ui::t("inspector-ajuste-ayuda"));
}

void Inspector::botones_colocacion(const proyecto::Clip& clip) {
    using enum Gestos::Alcance;
    ui::fila_envuelta([&] {
        if (boton_con_ayuda("inspector-centrar")) {
            gestos_.aplicar(clip.id, Siguiendo, [](Colocacion& colocacion) {
                // Only the position changes; scale, rotation and crop are kept.
                colocacion.transform.x = colocacion.transform.y = 0;
            });
        }
        // Replaces the whole Colocacion, so opacity returns to its default along with the
        // transform.
        if (boton_con_ayuda("inspector-restablecer"))
            gestos_.aplicar(clip.id, CadaClip, [](Colocacion& colocacion) { colocacion = {}; });
        // Shown only while there is a crop to remove.
        if (!clip.transform.recorte.vacio() && ui::boton(ui::t("inspector-quitar-recorte"))) {
            gestos_.aplicar(clip.id, CadaClip,
                            [](Colocacion& colocacion) { colocacion.transform.recorte = {}; });
        }
    });
}

}  // namespace tovel::app
