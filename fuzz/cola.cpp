// usa: cola

#include "cola/cola.hpp"

#include <cstdlib>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cola/archivo.hpp"
#include "cola/notas.hpp"

namespace {

using namespace tovel;

// Reads the queue by the typed route: lines that do not parse as a Linea are skipped, and the rest
// are folded into notes.
std::vector<cola::NotaCola> notas_del_editor(const Ruta& ruta) {
    std::vector<cola::Linea> lineas;
    for (const auto textos = cola::leer_lineas(ruta).value(); const std::string& texto : textos) {
        if (auto linea = cola::Linea::desde_json(texto)) lineas.push_back(std::move(*linea));
    }
    return cola::plegar_notas(lineas);
}

}  // namespace

/// Whatever the queue holds, a note appended to it reaches both the agent and the editor.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    static const auto carpeta = plataforma::CarpetaTemporal::crear("cola").value();
    const Ruta ruta = cola::ruta_cola(carpeta.ruta());
    // The folder outlives each run, so the previous input's queue has to go first.
    plataforma::borrar(ruta).value();
    // Opened before anything is written, so that all the bytes count as new and can be compared
    // below with a full read.
    auto seguidor = cola::Seguidor::abrir(ruta).value();
    plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Anadir)
        .value()
        .escribir({reinterpret_cast<const char*>(datos), largo})
        .value();
    const json::Valor nueva = json::Objeto{{"tipo", "nota"}, {"id", "nueva"}, {"texto", "hola"}};
    // The fuzzed bytes may end in the middle of a line, and the note must still be readable after
    // them.
    cola::anadir_registro(ruta, nueva).value();

    bool vista = false;
    const auto leidas = cola::leer_notas(ruta).value();
    for (const json::Valor& nota : leidas) {
        if (!base::es_utf8(cola::texto_de_nota(nota))) std::abort();
        // Accumulated, because the input may hold other notes, even with this id.
        vista |= nota["id"] == "nueva" && nota["estado"] == "pendiente";
    }
    const auto notas = notas_del_editor(ruta);
    if (!vista || !base::buscar(notas, "nueva", &cola::NotaCola::id)) std::abort();
    if (seguidor.nuevos().value() != cola::leer_registros(ruta).value()) std::abort();
    return 0;
}
