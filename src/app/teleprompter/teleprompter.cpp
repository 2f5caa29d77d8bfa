/*
 * Holds the teleprompter's state: whether it is open, how far it has scrolled and the draft being
 * typed. avanzar drives it once a frame, opening it when a recording is near and moving the text
 * during a take. The text to read is derived from the project's script and cached by session
 * revision, while a draft reaches the project only through terminar_edicion.
 */
#include "app/teleprompter/teleprompter.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

constexpr size_t max_guiones_cerrados = 300;
/// A frame that comes late must not make the text jump.
constexpr double paso_maximo = 0.25;

/// Links leave their text, and images nothing.
std::string sin_enlaces(std::string_view resto) {
    std::string llano;
    // "Ver [guía](a) y ![foto](b) ya" becomes "Ver guía y  ya".
    while (const auto apertura = base::partir_en_dos(resto, "[")) {
        const auto texto = base::partir_en_dos(apertura->second, "](");
        const auto destino = texto ? base::partir_en_dos(texto->second, ")") : std::nullopt;
        // An unfinished link ends the search, and the rest is kept as written, bracket included.
        if (!destino) break;
        llano += apertura->first;
        if (apertura->first.ends_with('!')) {
            // The mark before the bracket was already copied with the text, and belongs to the
            // image.
            llano.pop_back();
        } else {
            llano += texto->first;
        }
        resto = destino->second;
    }
    return llano.append(resto);
}

std::string linea_para_leer(std::string_view linea) {
    linea = base::recortar_inicio(linea);
    while (linea.starts_with('#')) linea.remove_prefix(1);
    linea = base::recortar_inicio(linea);
    if (linea.starts_with("> ")) linea.remove_prefix(2);
    // The space is part of the test, so that a line opening with bold "**" is not taken for a
    // bullet. "- **Hola**" becomes "• Hola".
    const bool vineta = linea.starts_with("- ") || linea.starts_with("* ");
    std::string llana = vineta ? "• " + sin_enlaces(linea.substr(2)) : sin_enlaces(linea);
    for (const char* marca : {"**", "__", "`"}) llana = base::reemplazar(llana, marca, "");
    return llana;
}

}  // namespace

std::string texto_para_leer(std::string_view guion) {
    std::string texto;
    for (const std::string_view linea : base::lineas(guion)) texto += linea_para_leer(linea) + '\n';
    return std::string(base::recortar(texto));
}

Teleprompter::Teleprompter(Sesion& sesion, Ajustes ajustes)
    : sesion_(sesion), ajustes_(std::move(ajustes)) {
    sesion.confirmar_pendientes.conectar([this] { terminar_edicion(); });
    sesion.al_cambiar_de_proyecto.conectar([this] {
        // Set directly and not through mostrar, which would store this as the person's choice. The
        // next project gets its own offer.
        abierto_ = ofrecido_ = false;
        desplazamiento = 0;
    });
}

void Teleprompter::avanzar(double ahora, bool panel_de_grabacion, bool grabando) {
    grabando_ = grabando;
    if (grabando) terminar_edicion();
    // The order matters: `ofrecido_` is set only once there is a panel and a script, so a script
    // written later is still offered.
    if (panel_de_grabacion && hay_guion() && !std::exchange(ofrecido_, true)) {
        abierto_ |=
            !base::contiene(ajustes_->guiones_cerrados, plataforma::clave_de_ruta(sesion_.ruta()));
    }
    // The time is kept even outside a take, so its start does not jump; while closed it is
    // dropped, so that time is not counted on reopening.
    const auto antes =
        std::exchange(ultimo_tiempo_, abierto_ ? std::optional(ahora) : std::nullopt);
    // At 40 points a second, a frame of 0.02 s moves 0.8 points, and one of 2 s counts as 0.25 and
    // moves 10.
    if (abierto_ && grabando && antes)
        desplazamiento += std::clamp(ahora - *antes, 0.0, paso_maximo) * velocidad;
}

void Teleprompter::mostrar(bool abierto) {
    if (std::exchange(abierto_, abierto) == abierto) return;
    terminar_edicion();
    recordar_eleccion();
}

void Teleprompter::recordar_eleccion() {
    const std::string clave = plataforma::clave_de_ruta(sesion_.ruta());
    auto cerrados = ajustes_->guiones_cerrados;
    // Removed first and then added at the end, so a project appears once and the list runs from
    // oldest to newest; the cut below drops the oldest.
    std::erase(cerrados, clave);
    if (!abierto_) cerrados.push_back(clave);
    if (cerrados.size() > max_guiones_cerrados)
        cerrados.erase(cerrados.begin(), cerrados.end() - max_guiones_cerrados);
    ajustes_.poner(&escritorio::Config::guiones_cerrados, std::move(cerrados));
}

bool Teleprompter::hay_guion() const {
    return sesion_.abierta() && !base::recortar(sesion_.proyecto().guion).empty();
}

const std::string& Teleprompter::texto() {
    // exchange stores the new revision and returns the old one, which is null the first time, so
    // the text is rebuilt only after a change.
    if (std::exchange(revision_del_texto_, sesion_.revision()) != sesion_.revision())
        texto_ = texto_para_leer(sesion_.proyecto().guion);
    return texto_;
}

void Teleprompter::terminar_edicion() {
    // The draft is emptied before the project is edited, so a repeated call finds nothing to do.
    const auto escrito = std::exchange(borrador_, {});
    if (!escrito) return;
    const std::string_view guion = base::recortar(*escrito);
    // Left as it was found, it must not undo what an agent has written meanwhile.
    if (guion == base::recortar(original_)) return;
    sesion_.editar(i18n::t("teleprompter-op-guion"), [&](proyecto::Proyecto& proyecto) {
        proyecto.guion = guion;
        return Resultado<>();
    });
}

}  // namespace tovel::app
