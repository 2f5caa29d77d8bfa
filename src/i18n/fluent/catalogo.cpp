/*
 * Stores the messages and terms of a language and turns a message with its arguments into text.
 * Entries are either parsed when added or only indexed and parsed on first lookup; `entrada` hides
 * the difference. `formatear` starts a fresh `Resolucion`, which walks the pattern and goes back
 * to the catalogue for each reference and plural category. What cannot be resolved stays visible
 * in braces, so formatting goes on past it.
 */
#include "i18n/fluent/catalogo.hpp"

#include <unicode/uloc.h>
#include <unicode/upluralrules.h>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::i18n::fluent {
namespace {

using Tipo = Expresion::Tipo;
using Argumentos = std::span<const Argumento>;

UPluralRules* reglas_de(const std::string& codigo) {
    UErrorCode estado = U_ZERO_ERROR;
    const std::string etiqueta = base::reemplazar(codigo, "_", "-");
    char lugar[ULOC_FULLNAME_CAPACITY] = {};
    int32_t entendidos = 0;
    // ICU may accept just the start of a tag, so the tag is valid only if its whole length was
    // understood. One byte of the zeroed buffer is held back, which keeps the name terminated even
    // when it fills the rest.
    uloc_forLanguageTag(etiqueta.c_str(), lugar, sizeof lugar - 1, &entendidos, &estado);
    const bool valida = U_SUCCESS(estado) && entendidos == std::ssize(etiqueta);

    // ICU calls do nothing when handed a failed status, so an error from the tag must be cleared
    // first.
    estado = U_ZERO_ERROR;
    UPluralRules* reglas = uplrules_open(valida ? lugar : "es", &estado);
    if (U_SUCCESS(estado)) return reglas;
    uplrules_close(reglas);
    return nullptr;
}

/// One formatting of one message.
class Resolucion {
public:
    explicit Resolucion(const Catalogo& catalogo) : catalogo_(catalogo) {}

    std::string patron(const Patron& patron, Argumentos argumentos) {
        if (base::contiene(en_curso_, &patron)) return "{???}";
        en_curso_.push_back(&patron);
        std::string texto;
        for (const Expresion& parte : patron) {
            // Plain text is free; every other piece takes one from a budget that the nested calls
            // share. After 100 the text is cut short, and the enclosing patterns stop at their
            // next such piece too.
            if (parte.tipo != Tipo::Texto && --presupuesto_ < 0) break;
            texto += expresion(parte, argumentos);
        }
        en_curso_.pop_back();
        return texto;
    }

private:
    std::string expresion(const Expresion& parte, Argumentos argumentos) {
        switch (parte.tipo) {
            case Tipo::Texto:
            case Tipo::Numero: return parte.texto;
            case Tipo::Variable: {
                const auto* argumento = base::buscar(argumentos, parte.texto, &Argumento::nombre);
                if (!argumento) return "{$" + parte.texto + '}';
                return std::visit(
                    base::Casos{[](const std::string& texto) { return texto; },
                                [](double numero) { return base::texto_corto(numero); }},
                    argumento->valor);
            }
            case Tipo::Mensaje: return referencia(parte, argumentos);
            case Tipo::Termino: return referencia(parte, argumentos_de_termino(parte));
            case Tipo::Funcion: return '{' + parte.texto + "()}";
            case Tipo::Seleccion: return patron(variante(parte, argumentos).patron, argumentos);
        }
        return {};
    }

    /// A term sees only the literals that it is called with.
    static std::vector<Argumento> argumentos_de_termino(const Expresion& llamada) {
        // The parser puts one literal in each named argument, so `front` exists. Numbers are
        // passed as numbers so that the term can choose a plural by them; positional arguments are
        // ignored.
        std::vector<Argumento> argumentos;
        for (const auto& [nombre, valor] : llamada.ramas) {
            if (const auto numero = como_numero(valor.front(), {})) {
                argumentos.emplace_back(nombre, *numero);
            } else {
                argumentos.emplace_back(nombre, valor.front().texto);
            }
        }
        return argumentos;
    }

    std::string referencia(const Expresion& parte, Argumentos argumentos) {
        const Entrada* entrada = catalogo_.entrada(parte.texto);
        if (parte.atributo.empty()) {
            // A message that has only attributes exists but has no value to show, so it too is
            // written as its reference.
            if (entrada && !entrada->valor.empty()) return patron(entrada->valor, argumentos);
            return '{' + parte.texto + '}';
        }
        const Rama* atributo =
            entrada ? base::buscar(entrada->atributos, parte.atributo, &Rama::nombre) : nullptr;
        if (atributo) return patron(atributo->patron, argumentos);
        return '{' + parte.texto + '.' + parte.atributo + '}';
    }

    static std::optional<double> como_numero(const Expresion& parte, Argumentos argumentos) {
        if (parte.tipo == Tipo::Numero) return base::leer_real(parte.texto);
        if (parte.tipo != Tipo::Variable) return std::nullopt;
        const auto* argumento = base::buscar(argumentos, parte.texto, &Argumento::nombre);
        const auto* numero = argumento ? std::get_if<double>(&argumento->valor) : nullptr;
        return numero ? std::optional(*numero) : std::nullopt;
    }

    // Exact numbers win over plural categories, and the default comes last. With `[0]`, `[one]`
    // and `*[other]` under the Spanish rules, 0 takes `[0]`, 1 takes `[one]` and 5 takes
    // `[other]`. A missing variable gives a name like `{$n}`, which matches no variant. The last
    // search always finds one, because the parser demands a default and keeps its name in `texto`.
    const Rama& variante(const Expresion& seleccion, Argumentos argumentos) {
        const auto numero = como_numero(seleccion.operandos.front(), argumentos);
        for (const Rama& rama : seleccion.ramas) {
            if (numero && base::leer_real(rama.nombre) == numero) return rama;
        }
        const std::string nombre =
            numero ? catalogo_.categoria_plural(*numero) : patron(seleccion.operandos, argumentos);
        const Rama* elegida = base::buscar(seleccion.ramas, nombre, &Rama::nombre);
        return elegida ? *elegida : *base::buscar(seleccion.ramas, seleccion.texto, &Rama::nombre);
    }

    const Catalogo& catalogo_;
    std::vector<const Patron*> en_curso_;
    int presupuesto_ = 100;  ///< Bounds messages that multiply one another.
};

}  // namespace

Catalogo::Catalogo(std::string codigo)
    : codigo_(std::move(codigo)), plurales_(reglas_de(codigo_)) {}

void Catalogo::Cerrar::operator()(UPluralRules* reglas) const {
    uplrules_close(reglas);
}

std::string Catalogo::categoria_plural(double numero) const {
    UErrorCode estado = U_ZERO_ERROR;
    // ICU's category names are short ASCII words, so they fit here and lose nothing when narrowed
    // to `char`.
    UChar nombre[16];
    const int32_t largo =
        plurales_ ? uplrules_select(plurales_.get(), numero, nombre, std::size(nombre), &estado)
                  : 0;
    return plurales_ && U_SUCCESS(estado) ? std::string(nombre, nombre + largo) : "other";
}

std::vector<std::string> Catalogo::anadir(std::string_view texto, Repetida repetida) {
    auto [entradas, problemas] = analizar(texto);
    for (Entrada& entrada : entradas) {
        // Indexed entries count as present even if not yet read. A substitute goes into
        // `entradas_`, which `entrada` searches first, so it hides the indexed one.
        const bool ya_estaba = entradas_.contains(entrada.id) || pendientes_.contains(entrada.id);
        if (!ya_estaba || repetida == Repetida::Sustituye) {
            // The id is copied because the entry it belongs to is moved in the same call.
            std::string id = entrada.id;
            entradas_.insert_or_assign(std::move(id), std::move(entrada));
        } else {
            problemas.push_back(fmt::format(
                "duplicate {} `{}`", entrada.id.starts_with('-') ? "term" : "message", entrada.id));
        }
    }
    return problemas;
}

std::vector<std::string> Catalogo::indexar(std::string_view texto) {
    std::vector<std::string> problemas;
    for (const auto& [id, fuente] : fuentes(texto)) {
        if (id.empty()) {
            problemas.push_back(
                fmt::format("no entry begins `{}`", fuente.substr(0, fuente.find('\n'))));
        } else if (entradas_.contains(id) || !pendientes_.try_emplace(std::string(id)).second) {
            problemas.push_back(
                fmt::format("duplicate {} `{}`", id.starts_with('-') ? "term" : "message", id));
        } else {
            // `Pendiente` holds a `once_flag`, which can be neither copied nor moved, so it is
            // built in place and given its text afterwards.
            pendientes_.find(id)->second.fuente = fuente;
        }
    }
    return problemas;
}

const Entrada* Catalogo::entrada(std::string_view id) const {
    if (const Entrada* leida = base::buscar(entradas_, id)) return leida;
    const auto pendiente = pendientes_.find(id);
    if (pendiente == pendientes_.end()) return nullptr;
    const Pendiente& esta = pendiente->second;
    // Several threads may ask for the same entry through a const catalogue; one parses and the
    // others wait. A broken entry leaves `entrada` empty and is not parsed again.
    std::call_once(esta.leida, [&] {
        // A broken entry is left out, as reading the whole text would leave it.
        Recurso leido = analizar(esta.fuente);
        if (!leido.entradas.empty() && leido.entradas[0].id == id)
            esta.entrada = std::move(leido.entradas[0]);
    });
    return esta.entrada ? &*esta.entrada : nullptr;
}

std::optional<std::string> Catalogo::formatear(std::string_view id, Argumentos argumentos) const {
    const Entrada* mensaje = id.starts_with('-') ? nullptr : entrada(id);
    if (!mensaje || mensaje->valor.empty()) return std::nullopt;
    return Resolucion(*this).patron(mensaje->valor, argumentos);
}

}  // namespace tovel::i18n::fluent
