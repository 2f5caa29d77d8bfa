#include "agentes/json_ordenado.hpp"

#include "base/utiles.hpp"

namespace tovel::agentes {

Resultado<JsonOrdenado> JsonOrdenado::leer(std::string_view texto) {
    json::Lector lector(texto);
    JsonOrdenado valor;
    if (!valor.leer(lector) || !lector.terminar()) return fallo(lector.mensaje_con_lugar());
    return valor;
}

bool JsonOrdenado::leer(json::Lector& lector) {
    const auto hijo = [&](std::string_view clave = {}) {
        hijos_.emplace_back().clave_ = clave;
        return hijos_.back().leer(lector);
    };
    clase_ = lector.siguiente();
    if (clase_ == json::Clase::Objeto) return lector.objeto(hijo);
    if (clase_ == json::Clase::Lista) return lector.lista(hijo);
    std::string_view crudo;
    if (!lector.crudo(crudo)) return false;
    crudo_ = crudo;
    return true;
}

std::string JsonOrdenado::a_texto() const {
    json::EscritorDeTexto escritor(json::Formato::Legible);
    escribir(escritor);
    return escritor.tomar();
}

void JsonOrdenado::escribir(json::EscritorDeTexto& escritor) const {
    const auto hijos = [&] {
        for (const JsonOrdenado& hijo : hijos_) {
            if (es_objeto()) escritor.clave(hijo.clave_);
            hijo.escribir(escritor);
        }
    };
    if (es_objeto()) return escritor.objeto(hijos);
    if (clase_ == json::Clase::Lista) return escritor.lista(hijos);
    escritor.crudo(crudo_);
}

std::optional<std::string> JsonOrdenado::primer_texto() const {
    const bool en_lista = clase_ == json::Clase::Lista && !hijos_.empty();
    std::string texto;
    if (!json::Lector(en_lista ? hijos_.front().crudo_ : crudo_).texto(texto)) return std::nullopt;
    return texto;
}

JsonOrdenado* JsonOrdenado::miembro(std::string_view clave) {
    return es_objeto() ? base::buscar(hijos_, clave, &JsonOrdenado::clave_) : nullptr;
}

JsonOrdenado* JsonOrdenado::objeto_de_miembro(std::string_view clave) {
    if (!miembro(clave)) poner_miembro(clave, {});
    JsonOrdenado* hallado = miembro(clave);
    return hallado->es_objeto() ? hallado : nullptr;
}

void JsonOrdenado::poner_miembro(std::string_view clave, JsonOrdenado valor) {
    valor.clave_ = clave;
    JsonOrdenado* previo = miembro(clave);
    (previo ? *previo : hijos_.emplace_back()) = std::move(valor);
}

}  // namespace tovel::agentes
