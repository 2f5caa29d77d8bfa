/*
 * Turns the plan of one moment into the layers that the engine composes. construir joins the two
 * halves: planear gathers the pictures through the cache, and montar builds one layer for each
 * entry that can be shown, uploading pictures as it meets them. Montador does the work for one
 * clip and calls itself for the clip beneath a transition. Text, colours and templates become
 * engine content directly, while the remaining clips are looked up among the plan's pictures by
 * clip id.
 */
#include "render/escena.hpp"

#include <ranges>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "render/plan.hpp"
#include "render/plantillas.hpp"

namespace tovel::render::escena {
namespace {

using motor::CapaEscena;
using proyecto::CapaVisible;

// Sets the place but not the opacity or the transition, which are the caller's to add. The cast of
// ajuste needs both enums to list their values in the same order.
CapaEscena colocada(motor::ContenidoCapa contenido, const proyecto::Transform& transform) {
    const proyecto::Recorte& recorte = transform.recorte;
    return {.contenido = std::move(contenido),
            .x = transform.x,
            .y = transform.y,
            .escala = transform.escala,
            .rotacion = transform.rotacion,
            .recorte = {recorte.izquierda, recorte.arriba, recorte.derecha, recorte.abajo},
            .desenfoque = transform.desenfoque,
            .ajuste = static_cast<motor::Ajuste>(transform.ajuste)};
}

motor::Texto texto_de(const proyecto::ContenidoTexto& texto) {
    const proyecto::EstiloTexto& estilo = texto.estilo;
    return {texto.texto,
            {.fuente = estilo.fuente,
             .tamano = estilo.tamano,
             .color = motor::color_de_hex(estilo.color).value_or(motor::blanco),
             .fondo = motor::color_de_hex(estilo.fondo.value_or("")),
             .negrita = estilo.negrita,
             .alineacion = static_cast<motor::Alineacion>(estilo.alineacion)}};
}

// What a clip says is still seen when its template is gone.
CapaEscena sustituto_de(const proyecto::ContenidoPlantilla& plantilla,
                        proyecto::Transform transform) {
    // With no fields filled in, the template's own name is shown instead.
    const std::string texto = plantilla.campos.empty()
                                  ? plantilla.plantilla
                                  : base::unir(std::views::values(plantilla.campos), "  ·  ");
    // Only a transform left at its defaults gets this position; one that was changed in any way is
    // kept.
    if (transform == proyecto::Transform{}) transform = {.x = -0.32f, .y = 0.38f};
    return colocada(
        motor::Texto{texto, {.fuente = "Inter", .tamano = 40, .fondo = motor::Rgba{0, 0, 0, 0.7f}}},
        transform);
}

class Montador {
public:
    Montador(Plan& plan, motor::Motor& motor) : plan_(plan), motor_(motor) {}

    // A clip without content gives no layer at all, and its transition goes with it. When just the
    // clip beneath is missing, the layer keeps its transition with a null desde.
    std::optional<CapaEscena> capa_de(const CapaVisible& visible) {
        auto capa = contenido_de(*visible.clip, visible.transform);
        if (!capa) return std::nullopt;
        capa->opacidad = visible.opacidad;
        if (const auto& transicion = visible.transicion) {
            // An export and the effects panel say when one does not compile; the frame goes on.
            std::ignore = shader_de_transicion(motor_, *plan_.catalogo, transicion->tipo);
            auto desde = transicion->desde ? capa_de(*transicion->desde) : std::nullopt;
            capa->transicion = {std::string(transicion->tipo),
                                desde ? std::make_shared<CapaEscena>(std::move(*desde)) : nullptr,
                                transicion->progreso};
        }
        return capa;
    }

    std::optional<CapaEscena> capa_de_imagen(const std::string& clave,
                                             const proyecto::Transform& transform) {
        const Plan::Imagen* imagen = base::buscar(plan_.imagenes, clave);
        if (!imagen) return std::nullopt;
        const Fotograma& fotograma = imagen->fotograma;
        // A picture is uploaded only when the engine holds another version under that id, so a
        // still shown for 100 frames need not be sent 100 times.
        if (motor_.version_de_fuente(fotograma.id) != fotograma.cuadro.serie) {
            motor::CuadroMotor cuadro = cuadro_para_motor(fotograma.cuadro);
            cuadro.rotacion = static_cast<int>(fotograma.rotacion);
            const auto subido = motor_.subir_cuadro(fotograma.id, cuadro,
                                                    {fotograma.cuadro.serie, fotograma.dueno});
            if (!subido) {
                // Recorded in the plan because an empty result alone reads as a clip to leave out;
                // the caller of montar has to look at fallo.
                plan_.fallo = fmt::format("«{}»: {}", imagen->ruta, subido.error().texto());
                return std::nullopt;
            }
        }
        return colocada(motor::Fuente{fotograma.id}, transform);
    }

private:
    std::optional<CapaEscena> contenido_de(const proyecto::Clip& clip,
                                           const proyecto::Transform& transform) {
        if (const auto* texto = clip.contenido.texto())
            return colocada(texto_de(*texto), transform);
        if (const auto* color = clip.contenido.color()) {
            return colocada(motor::Color{motor::color_de_hex(color->color).value_or(motor::negro)},
                            transform);
        }
        const auto* usada = clip.contenido.plantilla();
        if (!usada) return capa_de_imagen(clip.id, transform);
        const catalogo::Plantilla* plantilla = plan_.catalogo->buscar_plantilla(usada->plantilla);
        if (!plantilla) return sustituto_de(*usada, transform);
        // Beneath a transition a template stays as it last looked, rather than vanish at its end.
        const double ultimo_cuadro = clip.duracion - 1 / std::max(plan_.ajustes.fps.valor(), 1.0);
        const double t =
            plan_.t < clip.fin() ? plan_.t - clip.inicio : std::max(ultimo_cuadro, 0.0);
        return dibujar_plantilla(*plantilla, usada->campos, t, clip.duracion, plan_.ajustes.ancho,
                                 plan_.ajustes.alto, transform, plan_.carpeta, motor_);
    }

    Plan& plan_;
    motor::Motor& motor_;
};

}  // namespace

motor::Escena construir(const proyecto::Proyecto& proyecto, double t, CacheEscena& cache,
                        motor::Motor& motor) {
    // The plan ends with this function, before anything is drawn, so the caller's cache must
    // outlive the drawing: the engine frees the textures of what the cache lets go of.
    Plan plan = planear(proyecto, t, cache);
    return montar(plan, motor);
}

motor::Escena montar(Plan& plan, motor::Motor& motor) {
    registrar_fuentes(motor, *plan.catalogo);
    motor::Escena escena{.ancho = plan.ajustes.ancho, .alto = plan.ajustes.alto};
    Montador montador(plan, motor);
    // The entries run from the bottom layer to the top one and keep that order. A skipped entry
    // adds to neither list, so capas[i] and ids[i] speak of the same clip. A stinger is a picture
    // under its own key that fills the canvas, yet it is listed under the id of its entry's clip.
    for (const Plan::Entrada& entrada : plan.entradas) {
        auto capa = entrada.stinger ? montador.capa_de_imagen(*entrada.stinger,
                                                              {.ajuste = proyecto::Ajuste::Llenar})
                                    : montador.capa_de(entrada.capa);
        if (!capa) continue;
        escena.capas.push_back(std::move(*capa));
        escena.ids.push_back(entrada.capa.clip->id);
    }
    return escena;
}

std::optional<motor::CapaEscena> capa_de_texto(const proyecto::CapaVisible& visible) {
    const auto* texto = visible.clip->contenido.texto();
    if (!texto) return std::nullopt;
    CapaEscena capa = colocada(texto_de(*texto), visible.transform);
    capa.opacidad = visible.opacidad;
    return capa;
}

Resultado<medios::Cuadro> capturar_cuadro(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                          double t, motor::Motor& motor) {
    // A cache of its own, with default options, keeps earlier scenes from having a say in the
    // frame. It is declared here rather than inside the call so that it lives until the pixels
    // have been read.
    CacheEscena cache(carpeta);
    motor::Salida salida = motor.crear_salida(proyecto.ajustes.ancho, proyecto.ajustes.alto);
    motor.componer(construir(proyecto, t, cache, motor), salida);
    return medios::Cuadro::de_rgba(INTENTAR(motor.leer_cuadro(salida)), salida.ancho(),
                                   salida.alto());
}

motor::ResultadoMotor<> shader_de_transicion(motor::Motor& motor,
                                             const catalogo::CatalogoLocal& catalogo,
                                             std::string_view tipo) {
    const catalogo::TransicionCatalogo* transicion = catalogo.buscar_transicion(tipo);
    // No shader in the catalogue counts as success, so callers hear only of one that was refused.
    if (!transicion || !transicion->shader) return {};
    return motor.registrar_transicion(tipo, *transicion->shader);
}

motor::CuadroMotor cuadro_para_motor(const medios::Cuadro& cuadro) {
    using enum motor::Matriz;
    // Indexed by the picture's own matriz value, so this order must match that enum's.
    constexpr std::array matrices{Bt601, Bt709, Bt2020};
    motor::CuadroMotor vista{.formato = static_cast<motor::FormatoCuadro>(cuadro.formato),
                             .ancho = cuadro.ancho,
                             .alto = cuadro.alto,
                             .rango_completo = cuadro.rango_completo,
                             .matriz = matrices[static_cast<size_t>(cuadro.matriz)],
                             // An opaque picture is its own premultiplied one, and need not be
                             // searched for a pixel that is not.
                             .premultiplicado = cuadro.opaco};
    for (size_t i = 0; i < cuadro.planos.size(); ++i) {
        const medios::Plano& plano = cuadro.planos[i];
        // Planes after the first have half the rows, rounded up so that an odd height keeps its
        // last one: 1081 rows go with 541. The view borrows the memory, so the picture must
        // outlive it.
        const size_t filas = i == 0 ? cuadro.alto : (cuadro.alto + 1) / 2;
        vista.planos.at(i) = {{plano.datos.get(), plano.paso * filas}, plano.paso};
    }
    return vista;
}

}  // namespace tovel::render::escena
