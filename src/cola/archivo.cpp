#include "cola/archivo.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"

namespace tovel::cola {

using plataforma::Archivo;

namespace {

std::vector<std::string> lineas_de(std::string_view bytes) {
    std::vector<std::string> lineas;
    for (const std::string_view cruda : base::lineas(bytes)) {
        const std::string_view linea = base::recortar(cruda);
        if (!linea.empty() && base::es_utf8(linea)) lineas.emplace_back(linea);
    }
    return lineas;
}

std::vector<json::Valor> registros_de(std::string_view bytes) {
    std::vector<json::Valor> registros;
    for (const std::string& linea : lineas_de(bytes)) {
        auto valor = json::leer(linea);
        if (valor && valor->objeto()) registros.push_back(std::move(*valor));
    }
    return registros;
}

}  // namespace

Ruta ruta_cola(const Ruta& raiz) {
    return raiz / "cola.jsonl";
}

plataforma::ResultadoArchivo<std::vector<std::string>> leer_lineas(const Ruta& cola) {
    return lineas_de(INTENTAR(plataforma::leer_bytes(cola)));
}

std::vector<json::Valor> leer_registros(const Ruta& cola) {
    return registros_de(plataforma::leer_bytes(cola).value_or(""));
}

plataforma::ResultadoArchivo<> anadir_registro(const Ruta& cola, const json::Valor& registro) {
    return plataforma::anadir_linea(cola, json::a_texto(registro));
}

Resultado<Seguidor> Seguidor::abrir(const Ruta& cola) {
    (void)plataforma::crear_carpetas(cola.parent_path());  // Opening reports what matters.
    const auto archivo = INTENTAR(Archivo::abrir(cola, Archivo::Modo::Anadir));
    const uint64_t bytes = INTENTAR(archivo.tamano());
    return Seguidor(cola, bytes);
}

Resultado<std::vector<json::Valor>> Seguidor::nuevos() {
    const auto sello = plataforma::sello(cola_);
    if (!sello) return {};
    if (sello->bytes < leidos_) {
        // Made again, shorter: all of it is new.
        leidos_ = 0;
        pendiente_.clear();
    }
    if (sello->bytes == leidos_) return {};

    auto abierto = Archivo::abrir(cola_, Archivo::Modo::Leer);
    if (!abierto && abierto.error().no_existe()) return {};  // Removed a moment ago.
    auto archivo = INTENTAR(std::move(abierto));
    INTENTAR(archivo.ir_a(leidos_));
    char bloque[8192];
    while (const size_t bytes = INTENTAR(archivo.leer(bloque))) {
        pendiente_.append(bloque, bytes);
        leidos_ += bytes;
    }
    const size_t completos = pendiente_.rfind('\n') + 1;  // 0 when there is no line feed.
    auto registros = registros_de(std::string_view(pendiente_).substr(0, completos));
    pendiente_.erase(0, completos);
    return registros;
}

}  // namespace tovel::cola
