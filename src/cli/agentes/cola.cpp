/*
 * Carries out the `cola` command: it lists and shows notes, records state changes and notices, and
 * follows the queue as it grows. manejar picks the overload of hacer that fits the action held.
 * Changes are made by adding records to the queue file, not by editing a note in place. Most
 * actions return both a text for people and a JSON value, while watching writes its lines straight
 * to standard output.
 */
#include <array>
#include <cstdio>
#include <thread>

#include "base/json/json.hpp"
#include "base/sellos.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/agentes/comun.hpp"
#include "cli/manejadores.hpp"
#include "cli/valores.hpp"
#include "cola/archivo.hpp"
#include "cola/notas.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using json::Valor;

// Both the check in hacer for Estado and the list shown in its error message come from here.
constexpr std::array<std::string_view, 5> estados{"en-curso", "hecha", "error", "pregunta",
                                                  "pendiente"};

Ruta ruta_de_la_cola() {
    return cola::ruta_cola(catalogo::carpeta_datos());
}

Resultado<Valor> buscar_nota(const std::string& id) {
    for (Valor& nota : INTENTAR(cola::leer_notas(ruta_de_la_cola()))) {
        // `nota` is a reference into the list, so without the move it would be copied. The first
        // match wins.
        if (nota["id"] == id) return std::move(nota);
    }
    return fallo(t("cli-cola-no-existe", {{"id", id}}));
}

/// A line of the agent's, dated now.
Valor nuevo_registro(const char* tipo, const std::string& id,
                     const std::optional<std::string>& por) {
    return json::Objeto{{"tipo", tipo},
                        {"id", id},
                        {"en", base::fecha_hora_iso()},
                        {"por", autor_por_defecto(por).value_or("agente")}};
}

std::string id_de_aviso() {
    const std::chrono::nanoseconds ahora = std::chrono::system_clock::now().time_since_epoch();
    // The letter "a" and the nanoseconds since 1970. The lower bound of 0 keeps a minus sign out
    // of the id when the clock is set before 1970.
    return fmt::format("a{}", std::max<int64_t>(ahora.count(), 0));
}

Respuesta hacer(const accion_cola::Pendientes& accion) {
    auto notas = INTENTAR(notas_de(accion.proyecto, accion.todo));
    // Finding no notes is a success: the text says so and the JSON is an empty list.
    if (notas.empty()) return SalidaOrden{t("cli-cola-sin-pendientes"), json::Lista()};

    std::vector<std::string> lineas;
    for (Valor& nota : notas) {
        // Has to come before texto_de_nota, and works on the note itself, so the text and the JSON
        // returned below are made from the same marked note.
        cola::marcar_proyecto_cambiado(nota);
        lineas.push_back(cola::texto_de_nota(nota));
    }
    return SalidaOrden{base::unir(lineas, "\n"), std::move(notas)};
}

Respuesta hacer(const accion_cola::Ver& accion) {
    Valor nota = INTENTAR(buscar_nota(accion.id));
    cola::marcar_proyecto_cambiado(nota);
    return SalidaOrden{json::a_texto(nota, json::Formato::Legible), nota};
}

Respuesta hacer(const accion_cola::Estado& accion) {
    if (!base::contiene(estados, accion.estado)) {
        return fallo(t("cli-cola-estado-invalido",
                       {{"estado", accion.estado}, {"estados", base::unir(estados, ", ")}}));
    }
    // Called only for its failure: an unknown id stops here, before anything is written to the
    // queue.
    INTENTAR(buscar_nota(accion.id));

    Valor registro = nuevo_registro("estado", accion.id, accion.por);
    registro.poner("estado", accion.estado);
    if (accion.detalle) registro.poner("detalle", *accion.detalle);
    INTENTAR(cola::anadir_registro(ruta_de_la_cola(), registro));
    return SalidaOrden{accion.id + " → " + accion.estado, registro};
}

Respuesta hacer(const accion_cola::Avisar& accion) {
    const std::string_view texto = base::recortar(accion.texto);
    if (texto.empty()) return fallo(t("cli-cola-avisar-vacio"));

    Valor registro = nuevo_registro("aviso", id_de_aviso(), accion.por);
    registro.poner("texto", texto);
    if (accion.proyecto) {
        // Made absolute because whoever reads the queue may run in another folder.
        const Ruta ruta = plataforma::absoluta(*accion.proyecto);
        // A path may hold bytes that are not valid UTF-8, which JSON text requires.
        registro.poner("proyecto", base::sanear_utf8(ruta.string()));
        // The mark needs an existing file, but the notice is recorded either way. It takes its
        // author from the record, so both name the same one.
        if (plataforma::es_archivo(ruta)) {
            // The notice is what matters; a mark that stays runs out by itself.
            (void)proyecto::actividad::marcar(catalogo::carpeta_datos(), ruta, "libre", {},
                                              registro["por"].texto_o());
        }
    }
    INTENTAR(cola::anadir_registro(ruta_de_la_cola(), registro));
    return SalidaOrden{t("cli-cola-avisado"), registro};
}

/// " · " and the message about the texts in a list; empty when there are none.
std::string con_lista(const char* clave, const Valor& lista) {
    std::vector<std::string> textos;
    for (const Valor& elemento : lista.elementos()) {
        // Elements that are not text are skipped, so a list without any text gives an empty
        // result, just like an empty list.
        if (elemento.texto()) textos.push_back(*elemento.texto());
    }
    const std::string unidos = base::unir(textos, ", ");
    return unidos.empty() ? unidos : " · " + t(clave, {{"lista", unidos}});
}

/// The line that tells an agent what the person did; empty for the agents' own records.
std::string linea_de_suceso(const Valor& registro) {
    const std::string tipo = registro["tipo"].texto_o();
    const std::string id = registro["id"].texto_o();
    if (tipo == "nota" || tipo == "pedido") return "NUEVA " + cola::texto_de_nota(registro) + '\n';
    if (tipo == "borrada") return "BORRADA " + id + '\n';
    // The "estado" and "aviso" records written above end here, so an agent that watches gets no
    // line for them.
    if (tipo != "respuesta") return {};
    return fmt::format("RESPUESTA {} :: {}{}{}\n", id, registro["texto"].texto_o(),
                       con_lista("cli-cola-adjuntos", registro["adjuntos"]),
                       con_lista("cli-cola-enlaces", registro["enlaces"]));
}

/// Returns only on failure.
Respuesta hacer(const accion_cola::Vigilar&) {
    // Opened once, before the loop, because the follower keeps its place between calls of
    // nuevos().
    auto seguidor = INTENTAR(cola::Seguidor::abrir(ruta_de_la_cola()));
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // A failed read leaves the function through INTENTAR and ends the watch.
        for (const Valor& registro : INTENTAR(seguidor.nuevos())) {
            const std::string linea = base::sanear_terminal(linea_de_suceso(registro));
            // An empty line writes 0 of 0 bytes and does not count as a failure. The flush is
            // needed because output to a pipe is buffered, and the reader would otherwise get a
            // line only once the buffer fills.
            if (std::fwrite(linea.data(), 1, linea.size(), stdout) < linea.size() ||
                std::fflush(stdout) != 0) {
                return fallo(std::generic_category().message(errno));
            }
        }
    }
}

}  // namespace

Respuesta manejar(const orden::Cola& orden) {
    // The lambda is instantiated for each alternative, so a new action without its own hacer does
    // not compile.
    return std::visit([](const auto& accion) { return hacer(accion); }, orden.accion);
}

}  // namespace tovel::cli
