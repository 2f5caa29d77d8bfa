/*
 * Turns the calls of an `Escritor` into JSON text or a `Valor` tree. The text writer appends to
 * one string, and decides commas and indents from the depth, whether the open container is still
 * empty and whether a key was just written. The tree writer keeps a stack of open containers and
 * hands each to its parent on closing.
 */
#include "base/json/escritor.hpp"

#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::json {
namespace {

void anadir_entrecomillado(std::string& salida, std::string_view texto) {
    salida += '"';
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        // The second control set (U+0080 to U+009F), escaped as the first is: a terminal that
        // shows the output may take them for commands.
        if (c == '\xC2' && i + 1 < texto.size() &&
            static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(texto[i + 1]) <= 0x9F) {
            salida += fmt::format("\\u{:04x}", static_cast<unsigned char>(texto[++i]));
            continue;
        }
        switch (c) {
            case '"': salida += "\\\""; break;
            case '\\': salida += "\\\\"; break;
            case '\b': salida += "\\b"; break;
            case '\t': salida += "\\t"; break;
            case '\n': salida += "\\n"; break;
            case '\f': salida += "\\f"; break;
            case '\r': salida += "\\r"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    salida += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    salida += c;
                }
        }
    }
    salida += '"';
}

}  // namespace

std::string entrecomillar(std::string_view texto) {
    EscritorDeTexto escritor(Formato::Compacto);
    escritor.texto(texto);
    return escritor.tomar();
}

void EscritorDeTexto::sangrar() {
    if (legible_) salida_.append(1, '\n').append(2 * nivel_, ' ');
}

void EscritorDeTexto::separar() {
    // A value after its key gets no comma, nor does the outermost value. The flag is spent here,
    // so the next key does get one.
    if (std::exchange(tras_clave_, false) || nivel_ == 0) return;
    if (!std::exchange(vacio_, false)) salida_ += ',';
    sangrar();
}

void EscritorDeTexto::crudo(std::string_view json) {
    separar();
    salida_ += json;
}

void EscritorDeTexto::natural(uint64_t valor) {
    crudo(fmt::format_int(valor).c_str());
}

void EscritorDeTexto::entero(int64_t valor) {
    crudo(fmt::format_int(valor).c_str());
}

void EscritorDeTexto::no_finito() {
    perdida_ = "hay un número que no es finito";
    nulo();
}

void EscritorDeTexto::real(double valor) {
    std::isfinite(valor) ? crudo(base::texto_real(valor)) : no_finito();
}

void EscritorDeTexto::real(float valor) {
    std::isfinite(valor) ? crudo(base::texto_real(valor)) : no_finito();
}

void EscritorDeTexto::texto(std::string_view valor) {
    separar();
    if (base::es_utf8(valor)) return anadir_entrecomillado(salida_, valor);
    const std::string saneado = base::sanear_utf8(valor);
    perdida_ = fmt::format("«{}» no es texto UTF-8", saneado);
    anadir_entrecomillado(salida_, saneado);
}

void EscritorDeTexto::clave(std::string_view nombre) {
    // Goes through `texto` for the comma, the indent and the escapes. `tras_clave_` is raised only
    // afterwards, or the key itself would use it up.
    texto(nombre);
    salida_ += legible_ ? ": " : ":";
    tras_clave_ = true;
}

void EscritorDeTexto::abrir(char signo) {
    separar();
    salida_ += signo;
    ++nivel_;
    vacio_ = true;
}

void EscritorDeTexto::cerrar(char signo) {
    --nivel_;
    // An empty container closes on the same line, as `[]`. Clearing the flag also tells the parent
    // that it has an element now, so its next one gets a comma.
    if (!std::exchange(vacio_, false)) sangrar();
    salida_ += signo;
}

void EscritorDeValor::abrir(char signo) {
    abiertos_.push_back({signo == '[' ? Valor(Lista()) : Valor(Objeto()), {}});
}

void EscritorDeValor::cerrar(char) {
    // Taken off the stack before `anadir`, which looks at the top: by then that is the parent, or
    // nothing for the outermost value.
    Valor completo = std::move(abiertos_.back().contenedor);
    abiertos_.pop_back();
    anadir(std::move(completo));
}

void EscritorDeValor::anadir(Valor valor) {
    if (abiertos_.empty()) {
        resultado_ = std::move(valor);
    } else if (auto& [contenedor, clave] = abiertos_.back(); contenedor.lista()) {
        contenedor.lista()->push_back(std::move(valor));
    } else {
        contenedor.poner(clave, std::move(valor));
    }
}

}  // namespace tovel::json
