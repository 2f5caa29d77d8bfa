/*
 * Makes the gallery's pictures of transitions and templates and keeps them between frames. Each
 * frame `preparar` runs first: it takes the engine and the catalogue and discards pictures that
 * may be out of date. `transicion` and `plantilla` then return a kept picture, compose a new one
 * over sample images, or use a miniature read from a file by a background job. `vistas_` holds
 * composed pictures by key and `archivos_` those read from files.
 */
#include "app/efectos/vistas.hpp"

#include "base/numeros.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "medios/imagen.hpp"
#include "medios/video.hpp"
#include "render/escena.hpp"
#include "render/plantillas.hpp"
#include "render/videos.hpp"
#include "ui/entrada.hpp"

namespace tovel::app {
namespace {

constexpr uint32_t ancho_de_vista = 256, alto_de_vista = 144;
constexpr uint32_t ancho_de_lienzo = 1920, alto_de_lienzo = 1080;
// About thirty pictures a second for whatever is moving.
constexpr double entre_cuadros = .033;
/// Once a frame has spent this on stills, the rest wait for the next.
constexpr double segundos_para_fijas = .012;

enum class Muestra { Antes, Despues, Fondo };

// Uploads and scenes both get the id from here, so a scene finds the sample that `subir` stored
// under it.
motor::Fuente fuente_de(Muestra muestra) {
    return {render::escena::id_fuente(fmt::format("muestra:{}", static_cast<int>(muestra)))};
}

/// `color_en` takes a place in a picture of 128 by 72.
bool subir(motor::Motor& motor, Muestra muestra, const auto& color_en) {
    std::vector<uint8_t> pixeles;
    for (uint32_t y = 0; y < alto_de_vista; ++y) {
        for (uint32_t x = 0; x < ancho_de_vista; ++x) {
            // Halving maps the 256 by 144 pixels to the places that the colour functions expect:
            // pixel 255 is at 127.5.
            const ui::Color color =
                color_en(ui::Punto{static_cast<float>(x), static_cast<float>(y)} * .5F);
            pixeles.insert(pixeles.end(), {color.r, color.g, color.b, 255});
        }
    }
    const auto cuadro = motor::CuadroMotor::rgba(ancho_de_vista, alto_de_vista, pixeles);
    return motor.subir_cuadro(fuente_de(muestra).id, cuadro).has_value();
}

bool subir_muestras(motor::Motor& motor, const tema::Estilo& estilo) {
    const tema::Paleta& paleta = estilo.paleta;
    // Titles are made to be read over footage, so their ground is dark in a light theme too.
    const ui::Color claro = estilo.oscuro ? paleta.texto : paleta.fondo;
    const ui::Color oscuro = estilo.oscuro ? paleta.fondo : paleta.texto;
    const ui::Color cielo = ui::mezcla(ui::rgba(0, 0, 0), paleta.pista_video, .6F);
    const auto con_luz = [&](ui::Color color, ui::Punto p) {
        // Shades towards the lower right corner, where .12 + .26 mixes in 38% of the dark colour.
        return ui::mezcla(color, oscuro, p.x / 128 * .12F + p.y / 72 * .26F);
    };
    const auto disco = [&](ui::Punto p) {
        // Distance inside the edge of a circle of radius 18. Doubled and clamped, it softens the
        // edge over half a unit, one pixel: at 17.75 from the centre it gives .5, an even mix.
        const float dentro = 18 - (p - ui::Punto{40, 36}).largo();
        return ui::mezcla(con_luz(paleta.pista_video, p), claro, std::clamp(dentro * 2, 0.F, 1.F));
    };
    const auto cuadrado = [&](ui::Punto p) {
        return ui::Rect{{70, 18}, {105.5, 53.5}}.contiene(p) ? oscuro : con_luz(paleta.acento, p);
    };
    // It stops short of black, against which a dark plate would not show.
    const auto degradado = [&](ui::Punto p) { return ui::mezcla(cielo, oscuro, p.y / 120); };
    return subir(motor, Muestra::Antes, disco) && subir(motor, Muestra::Despues, cuadrado) &&
           subir(motor, Muestra::Fondo, degradado);
}

// A still shows two thirds of the way through, so 2 s into a template of 3 s. `encuadrar` frames
// the template at this same moment.
double momento_fijo(const catalogo::Plantilla& plantilla) {
    return plantilla.duracion * 2 / 3;
}

Resultado<medios::Cuadro> leer_miniatura(const Ruta& ruta,
                                         const std::optional<catalogo::Stinger>& video) {
    const medios::Tamano maximo{2 * ancho_de_vista, 2 * alto_de_vista};
    if (!video) return INTENTAR(medios::leer_imagen(ruta, maximo));
    // Half the length stands in when the stinger gives no cut: .6 s for a video of 1.2 s.
    const double mitad = INTENTAR(medios::LectorVideo::abrir(ruta)).duracion() / 2;
    return INTENTAR(medios::leer_fotograma(ruta, video->corte.value_or(mitad), maximo));
}

}  // namespace

float progreso_de_vista(double reloj) {
    const double avance = std::clamp((base::modulo(reloj, 2.2) - .4) / 1.2, 0., 1.);
    return catalogo::curva_en(catalogo::curva_estandar, static_cast<float>(avance));
}

// Plays once, holds the last moment for .8 s and starts over. With a duration of 2, 2.5 s elapsed
// gives 2 and 3 s gives .2.
double tiempo_de_vista(double transcurrido, double duracion) {
    return std::min(base::modulo(transcurrido, duracion + .8), duracion);
}

void VistasPlantillas::preparar(std::shared_ptr<const catalogo::CatalogoLocal> catalogo,
                                const Ruta& carpeta) {
    segundos_gastados_ = 0;
    motor_ = graficos_.motor();
    if (std::exchange(carpeta_, carpeta) != carpeta) olvidar();
    // The palette is noted only after all the samples are uploaded, so a failed upload is tried
    // again next frame. Composed pictures contain the samples, hence `olvidar`.
    if (motor_ && paleta_de_muestras_ != ui::paleta() && subir_muestras(*motor_, ui::estilo())) {
        paleta_de_muestras_ = ui::paleta();
        olvidar();
    }
    // The same pointer means that nothing was read again, so the pictures stand.
    if (std::exchange(catalogo_, catalogo) == catalogo) return;
    // The catalogue is read again every few seconds, but only what comes from files can change.
    for (const catalogo::Plantilla& plantilla : catalogo_->plantillas) {
        Vista* vista = base::buscar(vistas_, "p:" + plantilla.id);
        // Templates without a folder keep their pictures. For the rest, clearing the moment forces
        // a new drawing, and clearing the framing has it measured again.
        if (!vista || !plantilla.carpeta) continue;
        vista->mostrado.reset();
        vista->encuadre.reset();
    }
}

// The outputs themselves stay for reuse and only what they show is forgotten. Dropping the file
// entries makes each miniature be read again when next asked for.
void VistasPlantillas::olvidar() {
    for (auto& [clave, vista] : vistas_) {
        vista.mostrado.reset();
        vista.encuadre.reset();
    }
    archivos_.clear();
}

// Needs an engine, which the callers check first. A change of size replaces the entry with one
// that has no moment or framing, so it must be drawn before it is shown, and references to the old
// one end here.
VistasPlantillas::Vista& VistasPlantillas::vista(const std::string& clave, uint32_t aumento) {
    const uint32_t ancho = ancho_de_vista * aumento;
    if (Vista* hecha = base::buscar(vistas_, clave); hecha && hecha->salida.ancho() == ancho)
        return *hecha;
    Vista nueva{motor_->crear_salida(ancho, alto_de_vista * aumento)};
    return vistas_.insert_or_assign(clave, std::move(nueva)).first->second;
}

ui::Imagen VistasPlantillas::transicion(const catalogo::TransicionCatalogo& transicion) {
    if (const auto& stinger = transicion.stinger) {
        return stinger->miniatura ? miniatura_archivo(*stinger->miniatura)
                                  : miniatura_archivo(stinger->video, &*stinger);
    }
    // Stingers are served above because their miniatures need no engine here.
    if (!motor_) return {};
    Vista& suya = vista("t:" + transicion.id);
    const float progreso = progreso_de_vista(ui::entrada().tiempo);
    // During the holds at either end the progress repeats, so the picture is kept and nothing is
    // composed.
    if (std::exchange(suya.mostrado, progreso) != progreso) {
        const auto registrada =
            render::escena::shader_de_transicion(*motor_, *catalogo_, transicion.id);
        // A success removes the earlier error, so the warning goes away once the shader compiles.
        registrada ? void(errores_.erase(transicion.id))
                   : void(errores_.insert_or_assign(transicion.id, registrada.error().detalle));
        const auto antes = std::make_shared<motor::CapaEscena>(
            motor::CapaEscena{.contenido = fuente_de(Muestra::Antes)});
        // The incoming sample is the layer, and it carries the outgoing one inside its transition.
        const motor::CapaEscena capa{.contenido = fuente_de(Muestra::Despues),
                                     .transicion = {{transicion.id, antes, progreso}}};
        motor_->componer({.capas = {capa}, .ancho = ancho_de_vista, .alto = alto_de_vista},
                         suya.salida);
    }
    ui::repintar_en(entre_cuadros);
    return imagen_de(suya.salida);
}

std::optional<std::string> VistasPlantillas::error_de(
    const catalogo::TransicionCatalogo& transicion) const {
    // An error found by the catalogue goes before one from the engine.
    if (transicion.error) return transicion.error;
    const std::string* del_motor = base::buscar(errores_, transicion.id);
    return del_motor ? std::optional(*del_motor) : std::nullopt;
}

ui::Imagen VistasPlantillas::plantilla(const catalogo::Plantilla& plantilla, float ancho,
                                       std::optional<double> t) {
    if (plantilla.miniatura && plantilla.carpeta) {
        const ui::Imagen propia = miniatura_archivo(*plantilla.carpeta / *plantilla.miniatura);
        // While the file is being read, or if it could not be, the template is drawn instead. A
        // miniature that did load is used even under the pointer, without movement.
        if (propia.textura != 0) return propia;
    }
    if (!motor_) return {};
    if (t) ui::repintar_en(entre_cuadros);
    const std::string clave = "p:" + plantilla.id;
    const double momento = t.value_or(momento_fijo(plantilla));
    Vista* suya = base::buscar(vistas_, clave);
    // Wider than 256 * .7 = 179.2 doubles the picture: a card of 180 gets 512 by 288, one of 160
    // gets 256 by 144.
    const uint32_t aumento = ancho > ancho_de_vista * .7F ? 2 : 1;
    if (!suya || suya->mostrado != momento || suya->salida.ancho() != ancho_de_vista * aumento) {
        // A moving picture is drawn whatever the time spent. For stills the limit is tested
        // beforehand, so the last one may run past it.
        if (t || segundos_gastados_ < segundos_para_fijas) {
            const base::Instante inicio = base::Reloj::now();
            // `vista` may create or replace the entry, so the earlier pointer cannot be kept.
            suya = &vista(clave, aumento);
            dibujar(plantilla, momento, *suya);
            if (!t) segundos_gastados_ += base::segundos_desde(inicio);
        } else {
            // Asks for another frame to draw what was put off; until then the old picture is
            // shown, or an empty one.
            ui::repintar();
        }
    }
    return suya ? imagen_de(suya->salida) : ui::Imagen{};
}

std::optional<motor::CapaEscena> VistasPlantillas::capa_de(const catalogo::Plantilla& plantilla,
                                                           double t) {
    return render::escena::dibujar_plantilla(plantilla, {}, t, plantilla.duracion, ancho_de_lienzo,
                                             alto_de_lienzo, {}, carpeta_, *motor_);
}

/// A lower third is a few pixels high on a card, so the view closes in on it. It never leaves the
/// canvas, and so still tells in which corner the template goes.
VistasPlantillas::Encuadre VistasPlantillas::encuadrar(const catalogo::Plantilla& plantilla) {
    constexpr float ocupacion = .72F, aumento_maximo = 3.4F;
    // Measured at the still's moment and not at the one being played, so the view holds steady
    // while the template moves.
    const auto capa = capa_de(plantilla, momento_fijo(plantilla));
    const auto caja =
        capa ? motor_->caja_de_capa(*capa, ancho_de_lienzo, alto_de_lienzo) : std::nullopt;
    if (!caja) return {};
    // The larger share of the canvas that the box takes, in width or height; `medio` is half a
    // side.
    const float lado =
        2 * std::max(caja->medio.x / ancho_de_lienzo, caja->medio.y / alto_de_lienzo);
    // A box .3 of the canvas wide is enlarged .72 / .3 = 2.4 times. One that fills it stays at 1,
    // and the floor of .01 avoids dividing by zero.
    const float escala = std::clamp(ocupacion / std::max(lado, .01F), 1.F, aumento_maximo);
    const auto centrar = [&](float centro) {
        // Brings the box to the middle as far as the canvas edge allows. At a scale of 2.4 a
        // centre at .2 asks for .3 * 2.4 = .72 and gets (2.4 - 1) / 2 = .7. At a scale of 1 both
        // limits are 0.
        return std::clamp((.5F - centro) * escala, (1 - escala) / 2, (escala - 1) / 2);
    };
    return {escala,
            {centrar(caja->centro.x / ancho_de_lienzo), centrar(caja->centro.y / alto_de_lienzo)}};
}

void VistasPlantillas::dibujar(const catalogo::Plantilla& plantilla, double t, Vista& vista) {
    if (!vista.encuadre) vista.encuadre = encuadrar(plantilla);
    motor::Escena escena{.capas = {{.contenido = fuente_de(Muestra::Fondo)}},
                         .ancho = ancho_de_lienzo,
                         .alto = alto_de_lienzo};
    // With no layer the ground alone is composed, and the moment is still noted below, so an empty
    // template is not drawn again each frame.
    if (auto capa = capa_de(plantilla, t)) {
        escena.capas.push_back({.contenido = motor::Grupo{{std::move(*capa)}},
                                .x = vista.encuadre->desplazamiento.x,
                                .y = vista.encuadre->desplazamiento.y,
                                .escala = vista.encuadre->escala});
    }
    motor_->componer(escena, vista.salida);
    vista.mostrado = t;
}

ui::Imagen VistasPlantillas::miniatura_archivo(const Ruta& ruta, const catalogo::Stinger* video) {
    // The entry is made before the result is known, so each path is read once, and a failed read
    // is not repeated until `olvidar` clears the entries.
    const auto [lugar, nueva] = archivos_.try_emplace(ruta);
    DeArchivo& archivo = lugar->second;
    if (nueva) {
        // The job gets copies of the path and the stinger, because the catalogue can be replaced
        // while it runs. Its result is written through a reference to this entry, so it must not
        // arrive after the entry is erased.
        archivo.lectura = trabajos_.lanzar(
            "miniatura",
            [ruta, video = video ? std::optional(*video) : std::nullopt](Encargo&) {
                return leer_miniatura(ruta, video);
            },
            [&archivo](const Resultado<medios::Cuadro>& cuadro) {
                if (cuadro) archivo.textura = textura_de(*cuadro);
            });
    }
    return archivo.textura ? *archivo.textura : ui::Imagen{};
}

}  // namespace tovel::app
