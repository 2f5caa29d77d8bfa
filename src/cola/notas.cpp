/*
 * Folds the queue's lines into notes kept as plain JSON values, and prints a note as one piece of
 * text. Each record goes through `plegar`, which opens, deletes or changes the note with its id,
 * so the result depends on the order of the records. Reading from a file and folding records
 * already in memory share that step. `marcar_proyecto_cambiado` is separate because it reads the
 * project file; the text mentions a change only if it ran before.
 */
#include "cola/notas.hpp"

#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "cola/archivo.hpp"
#include "cola/linea.hpp"
#include "cola/plegado.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cola {

using json::Valor;

namespace {

/// The note's list under that key, made when it is absent; null when it holds something else.
json::Lista* lista_de(Valor& nota, const std::string& clave) {
    // `try_emplace` leaves an existing value alone, whatever its kind, hence the possible null.
    // The note itself must be an object.
    return nota.objeto()->try_emplace(clave, json::Lista()).first->second.lista();
}

void sumar_lista(Valor& nota, const std::string& clave, const json::Lista& nuevos) {
    json::Lista* lista = lista_de(nota, clave);
    for (const Valor& nuevo : nuevos) {
        // Checking against the growing list also drops repeats within `nuevos`. If the key holds
        // something other than a list, that value stays and nothing is added.
        if (lista && !base::contiene(*lista, nuevo)) lista->push_back(nuevo);
    }
}

void copiar(const Valor& origen, Valor& destino, std::initializer_list<const char*> claves) {
    for (const char* clave : claves) {
        // A key missing from the source leaves the destination as it was, so nothing is erased by
        // omission.
        if (origen.tiene(clave)) destino.poner(clave, origen[clave]);
    }
}

Valor abrir_nota(Valor registro) {
    registro.poner("estado", "pendiente");
    // Whatever history the opening line carried is replaced. The functions that add entries use
    // this list without a null check, so it must exist from the start.
    registro.poner("historial", json::Lista());
    return registro;
}

void cambiar_estado(Valor& nota, const Valor& registro) {
    // A status line without `detalle` leaves the note's earlier one in place, while the history
    // entry below shows only what this line carried.
    copiar(registro, nota, {"estado", "detalle"});
    Valor entrada = json::Objeto();
    copiar(registro, entrada, {"en", "por", "estado", "detalle"});
    lista_de(nota, "historial")->push_back(std::move(entrada));
}

/// A reply hands the note back to the agent.
void responder(Valor& nota, const Valor& registro) {
    // A reply without text still counts, as an empty one.
    const Valor texto = registro.tiene("texto") ? registro["texto"] : Valor("");
    nota.poner("estado", "pendiente");
    // Anything but a list is replaced here, so the pointer used on the next line cannot be null.
    if (!nota["respuestas"].lista()) nota.poner("respuestas", json::Lista());
    lista_de(nota, "respuestas")->push_back(texto);

    Valor entrada = json::Objeto{{"respuesta", texto}, {"en", registro["en"]}};
    for (const char* clave : {"adjuntos", "enlaces"}) {
        if (registro[clave].elementos().empty()) continue;
        // The note gathers the attachments and links of all its replies without repeats; the
        // history entry keeps this reply's own list in full.
        sumar_lista(nota, clave, registro[clave].elementos());
        entrada.poner(clave, registro[clave]);
    }
    lista_de(nota, "historial")->push_back(std::move(entrada));
}

/// Either separator counts, since the queue may have been written on another system.
std::string nombre_de_archivo(const Valor& ruta) {
    const std::string texto = ruta.texto_o();
    // Without a separator the search gives `npos`, and adding 1 wraps to 0, so the whole text is
    // the name. "C:\a\b.mp4" gives "b.mp4".
    return texto.substr(texto.find_last_of("/\\") + 1);
}

/// "01:23,5"; empty for what is not a number.
std::string texto_de_instante(const Valor& segundos) {
    if (!segundos.real()) return {};
    // With one decimal, 83.5 seconds become minute 1, second 23 and the fraction; the decimal sign
    // then follows the language.
    const auto partes = base::partir_tiempo(*segundos.real(), 1);
    return i18n::localizar_numero(
        fmt::format("{:02}:{:02}{}", partes.minutos, partes.segundos, partes.fraccion));
}

std::string texto_de_tiempo(const Valor& nota) {
    const std::string inicio = texto_de_instante(nota["t"]);
    return nota["fin"].real() ? inicio + " → " + texto_de_instante(nota["fin"]) : inicio;
}

std::string lugar_en_el_proyecto(const Valor& nota) {
    std::string lugar = i18n::t("cli-cola-linea", {{"cuando", texto_de_tiempo(nota)}});
    // Track, scope and media file are mentioned only along with a clip, since they qualify it.
    if (const std::string* clip = nota["clip"].texto()) {
        lugar += " · clip " + *clip;
        if (const std::string* pista = nota["pista"].texto()) lugar += " (" + *pista + ")";
        if (nota["alcance"] == "clip") lugar += " · " + i18n::t("cli-cola-solo-clip");
        if (nota["archivo"].texto()) lugar += " · " + nombre_de_archivo(nota["archivo"]);
    }
    if (nota["proyecto_cambiado"] == true) lugar += " · " + i18n::t("cli-cola-proyecto-cambio");
    return lugar;
}

/// The kind of a note in brackets, and what it is about.
std::string asunto(const Valor& nota) {
    const std::string proyecto = nombre_de_archivo(nota["proyecto"]);
    const std::string tipo = nota["tipo"].texto_o();
    // The order decides: the two special actions come before the project, and a note with neither
    // falls back to its video, or "-" when it has none.
    if (nota["accion"] == "proyecto-nuevo") {
        return fmt::format("[proyecto-nuevo {}] {}", nota["tipo_proyecto"].texto_o(),
                           nota["carpeta"].texto_o());
    }
    if (nota["accion"] == "editar-con-referencia") {
        return fmt::format("[editar-con-referencia] {} · clip {}", proyecto,
                           nota["clip"].texto_o());
    }
    if (nota["proyecto"].texto()) {
        return fmt::format("[{}] {} {}", tipo, proyecto, lugar_en_el_proyecto(nota));
    }
    const std::string video = nota["video"].texto() ? nombre_de_archivo(nota["video"]) : "-";
    return fmt::format("[{}] {} {}", tipo, video, texto_de_tiempo(nota));
}

// A record without a text `id` is ignored, and so is a change to a note that was never opened or
// has been deleted. Opening an id again replaces its note whole, with a fresh history.
void plegar(Plegado<Valor>& plegado, const Valor& registro) {
    const std::string* id = registro["id"].texto();
    if (!id) return;
    const std::string tipo = registro["tipo"].texto_o();
    if (tipo == "nota" || tipo == "pedido") {
        plegado.abrir(*id, abrir_nota(registro));
    } else if (tipo == "borrada") {
        plegado.borrar(*id);
    } else if (Valor* nota = plegado.buscar(*id)) {
        if (tipo == "estado") cambiar_estado(*nota, registro);
        if (tipo == "respuesta") responder(*nota, registro);
    }
}

}  // namespace

std::vector<Valor> plegar_lineas(std::span<const Valor> registros) {
    Plegado<Valor> plegado;
    for (const Valor& registro : registros) plegar(plegado, registro);
    // `notas` can only be called on an rvalue, because it moves the notes out of the fold.
    return std::move(plegado).notas();
}

Resultado<std::vector<Valor>> leer_notas(const Ruta& cola) {
    // Folded as it is read, so that only the notes stay in memory, not every line.
    Plegado<Valor> plegado;
    // On a read error the function returns here, and the notes folded so far are discarded.
    INTENTAR(recorrer_registros(cola, [&](const Valor& registro) { plegar(plegado, registro); }));
    return std::move(plegado).notas();
}

void marcar_proyecto_cambiado(Valor& nota) {
    const std::string* proyecto = nota["proyecto"].texto();
    const std::string* hash = nota["version"]["hash"].texto();
    if (!proyecto || !hash) return;
    // The duration passed is irrelevant, as only the hashes are compared. If the file cannot be
    // read the key is not touched; otherwise it is set to true or false.
    if (const auto actual = Version::de_archivo(*proyecto, 0)) {
        nota.poner("proyecto_cambiado", actual->hash != *hash);
    }
}

std::string texto_de_nota(const Valor& nota) {
    std::string texto = nota["id"].texto_o() + ' ' + asunto(nota);
    // A count of zero adds nothing to the text.
    if (const size_t n = nota["adjuntos"].elementos().size()) {
        texto += " · " + i18n::t("cli-cola-n-adjuntos", {{"n", n}});
    }
    if (const size_t n = nota["enlaces"].elementos().size()) {
        texto += " · " + i18n::t("cli-cola-n-enlaces", {{"n", n}});
    }
    return texto + " :: " + nota["texto"].texto_o();
}

}  // namespace tovel::cola
