/*
 * Turns the words after the program's name into filled fields of the chosen command's record, or
 * into a Parada with the text to print. A reader handles one command level: it takes words from
 * the front of a span, stores each through the leer overload for the field's type, and notes which
 * arguments were given. At a sub-command's name it builds a second reader for that level and
 * passes on the words still unread. When the words run out, the last level checks required
 * arguments, clashes and needs. Failures become a Parada with the usage line of the level where
 * they arose.
 */
#include "cli/argumentos/analizador.hpp"

#include <set>

#include "base/numeros.hpp"
#include "base/resultado.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "base/version.hpp"
#include "cli/argumentos/ayuda.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

// When nothing was read the field keeps its old value. The failure says only what was expected;
// asignar adds the word and the argument to it.
template <class T>
Resultado<> guardar(T& campo, std::optional<T> leido, std::string_view esperado) {
    if (!leido) return fallo(t(esperado));
    campo = *leido;
    return {};
}

// Each reads a word into a field, or says what it expected.
Resultado<> leer(std::string_view palabra, std::string& campo) {
    campo = palabra;
    return {};
}

Resultado<> leer(std::string_view palabra, Ruta& campo) {
    campo = palabra;
    return {};
}

Resultado<> leer(std::string_view palabra, bool& campo) {
    if (palabra != "true" && palabra != "false") return fallo(t("cli-uso-espera-booleano"));
    campo = palabra == "true";
    return {};
}

// Reads a signed 64-bit number first, so that a value outside the field's range is refused instead
// of wrapping: 4294967296 fits int64_t, fails in_range and ends as no value.
Resultado<> leer(std::string_view palabra, uint32_t& campo) {
    auto numero = base::leer_entero<int64_t>(palabra);
    if (numero && !std::in_range<uint32_t>(*numero)) numero.reset();
    return guardar<uint32_t>(campo, numero, "cli-uso-espera-entero");
}

Resultado<> leer(std::string_view palabra, uint64_t& campo) {
    return guardar(campo, base::leer_entero<uint64_t>(palabra), "cli-uso-espera-entero");
}

template <std::floating_point Real>
Resultado<> leer(std::string_view palabra, Real& campo) {
    return guardar<Real>(campo, base::leer_real(palabra), "cli-uso-espera-numero");
}

// Each call appends one element, so a repeated option gathers its values in the order written. A
// failed read leaves its default element behind, and reading stops there.
template <class T>
Resultado<> leer(std::string_view palabra, std::vector<T>& campo) {
    return leer(palabra, campo.emplace_back());
}

// Reuses a value that is already there: emplacing anew on each call would leave an optional list
// with only its last element. It stands after the other overloads because its body must find them
// by ordinary lookup.
template <class T>
Resultado<> leer(std::string_view palabra, std::optional<T>& campo) {
    return leer(palabra, campo ? *campo : campo.emplace());
}

// A lone "-" is an ordinary word. "-6" does look like an option, and needs admite_guion, the
// joined form or an earlier "--" to pass as a value.
bool parece_opcion(std::string_view palabra) {
    return palabra.size() > 1 && palabra[0] == '-';
}

/// Reads the words of one command, and hands what follows a sub-command's name to another.
class Analizador {
public:
    Analizador(Nivel nivel, std::span<const std::string> palabras)
        : nivel_(std::move(nivel)), palabras_(palabras) {}

    std::optional<Parada> analizar() {
        // A bare `tovel` gets the whole help, though still as a usage error. With options but no
        // sub-command, the check after the loop gives the short error instead.
        if (palabras_.empty() && exige_suborden()) {
            return Parada{Parada::Motivo::MalUso, texto_de_ayuda(nivel_)};
        }
        while (!palabras_.empty()) {
            const std::string_view palabra = tomar();
            // After "--" neither help nor a sub-command's name is recognised: in `tovel -- clip`,
            // clip is read as a positional.
            if (!solo_posicionales_) {
                if (auto consulta = responder(palabra)) return consulta;
                // The result of the lower level is final, so this level's own comprobar does not
                // run.
                if (tiene_subordenes() && !parece_opcion(palabra)) return bajar(palabra);
            }
            if (auto leida = leer_palabra(palabra); !leida) return mal_uso(leida.error());
        }
        if (exige_suborden()) return mal_uso(t("cli-uso-falta-orden"));
        if (auto completa = comprobar(); !completa) return mal_uso(completa.error());
        return std::nullopt;
    }

private:
    bool tiene_subordenes() const { return !nivel_.comando->subordenes.empty(); }
    bool exige_suborden() const { return tiene_subordenes() && !nivel_.comando->suborden_opcional; }

    // Needs a word left. The exchange hands back the old span, whose front is the word taken,
    // while palabras_ already starts one further on.
    std::string_view tomar() { return std::exchange(palabras_, palabras_.subspan(1)).front(); }

    Parada mal_uso(std::string_view error) const {
        return {Parada::Motivo::MalUso, fmt::format("tovel: {}\n{}", error, linea_de_uso(nivel_))};
    }

    std::optional<Parada> responder(std::string_view palabra) const {
        if (palabra == "-h" || palabra == "--help") {
            return Parada{Parada::Motivo::Consulta, texto_de_ayuda(nivel_)};
        }
        if (nivel_.es_raiz && (palabra == "-V" || palabra == "--version")) {
            return Parada{Parada::Motivo::Consulta,
                          fmt::format("{} {}", nivel_.camino, base::version())};
        }
        return std::nullopt;
    }

    Resultado<Nivel> suborden(std::string_view nombre) const {
        const auto* comando = base::buscar(nivel_.comando->subordenes, nombre, &Comando::nombre);
        if (!comando) return fallo(t("cli-uso-orden-desconocida", {{"orden", nombre}}));
        return nivel_.bajar(*comando);
    }

    // The new reader starts with an empty dados_, so a global option given both before and after
    // the name is no repetition. "help" is tested first and would hide a sub-command of that name.
    std::optional<Parada> bajar(std::string_view nombre) {
        if (nombre == "help") return ayuda_de_lo_que_sigue();
        auto nivel = suborden(nombre);
        if (!nivel) return mal_uso(nivel.error());
        return Analizador(std::move(*nivel), palabras_).analizar();
    }

    // `tovel help voz limpiar` goes down two levels and reads no arguments. An unknown name is
    // reported with the usage line of the deepest level reached.
    Parada ayuda_de_lo_que_sigue() {
        while (!palabras_.empty()) {
            auto nivel = suborden(tomar());
            if (!nivel) return mal_uso(nivel.error());
            nivel_ = std::move(*nivel);
        }
        return {Parada::Motivo::Consulta, texto_de_ayuda(nivel_)};
    }

    // A known option wins over a positional that admits hyphens. In `volumen p c -6`, "-6" is not
    // the name of an option and the pending positional has admite_guion, so the word is assigned
    // to it.
    Resultado<> leer_palabra(std::string_view palabra) {
        const Argumento* siguiente = siguiente_posicional();
        if (!solo_posicionales_ && parece_opcion(palabra)) {
            if (palabra == "--") {
                solo_posicionales_ = true;
                return {};
            }
            const auto partes = base::partir_en_dos(palabra, "=");
            const auto nombre = partes ? partes->first : palabra;
            if (const Argumento* conocida = buscar_opcion(nombre)) {
                return leer_opcion(*conocida,
                                   partes ? std::optional(partes->second) : std::nullopt);
            }
            if (!siguiente || !siguiente->admite_guion) {
                return fallo(t("cli-uso-opcion-desconocida", {{"opcion", nombre}}));
            }
        }
        if (!siguiente) return fallo(t("cli-uso-sobra", {{"palabra", palabra}}));
        return asignar(*siguiente, palabra);
    }

    // Positionals fill in the order of their declaration. A repeatable one is never full, so a
    // positional declared after it is out of reach.
    const Argumento* siguiente_posicional() const {
        for (const auto& argumento : nivel_.argumentos) {
            if (argumento.posicional && (argumento.repetible || !dado(argumento.nombre))) {
                return &argumento;
            }
        }
        return nullptr;
    }

    const Argumento* buscar_opcion(std::string_view escrita) const {
        if (!escrita.starts_with("--")) return nullptr;
        const auto* argumento = buscar(escrita.substr(2));
        return argumento && !argumento->posicional ? argumento : nullptr;
    }

    Resultado<> leer_opcion(const Argumento& argumento, std::optional<std::string_view> pegado) {
        if (dado(argumento.nombre) && !argumento.repetible) {
            return error("cli-uso-repetida", argumento);
        }
        if (argumento.es_interruptor()) {
            if (pegado) return error("cli-uso-no-lleva-valor", argumento);
            return asignar(argumento, "true");
        }
        if (pegado) return asignar(argumento, *pegado);
        if (palabras_.empty()) return error("cli-uso-falta-valor", argumento);
        const auto palabra = tomar();
        // `--duracion -5` is answered with the form that works, `--duracion=-5`. A word with two
        // hyphens is taken for the next option, so the value counts as missing.
        if (parece_opcion(palabra) && !argumento.admite_guion) {
            if (palabra.starts_with("--")) return error("cli-uso-falta-valor", argumento);
            return fallo(t("cli-uso-valor-con-guion",
                           {{"forma", fmt::format("--{}={}", argumento.nombre, palabra)}}));
        }
        return asignar(argumento, palabra);
    }

    // Counts the argument as given once per word, whatever the number of pieces. With
    // parte_en_comas, "a,b" stores two values; the first bad piece stops the reading and leaves
    // the earlier ones in the field.
    Resultado<> asignar(const Argumento& argumento, std::string_view palabra) {
        dados_.insert(argumento.nombre);
        for (const auto valor :
             argumento.parte_en_comas ? base::partir(palabra, ',') : std::vector{palabra}) {
            const auto leido =
                std::visit([&](auto* campo) { return leer(valor, *campo); }, argumento.destino);
            if (leido) continue;
            return fallo(t(
                "cli-uso-valor-invalido",
                {{"valor", valor}, {"argumento", argumento.forma()}, {"esperado", leido.error()}}));
        }
        return {};
    }

    // Reports the first problem in the order of declaration. requerido is tested before
    // alternativa, so an alternative has effect only on an argument that is not required.
    Resultado<> comprobar() const {
        for (const auto& argumento : nivel_.argumentos) {
            if (dado(argumento.nombre)) {
                INTENTAR(comprobar_relaciones(argumento));
            } else if (argumento.requerido) {
                return error("cli-uso-falta", argumento);
            } else if (!argumento.alternativa.empty() && !dado(argumento.alternativa)) {
                return error("cli-uso-falta-uno", argumento, argumento.alternativa);
            }
        }
        return {};
    }

    // Runs for given arguments only. A clash declared on one side is therefore enough: with both
    // given, the side that declares it gets checked.
    Resultado<> comprobar_relaciones(const Argumento& argumento) const {
        for (const auto otro : argumento.incompatibles) {
            if (dado(otro)) return error("cli-uso-incompatibles", argumento, otro);
        }
        if (!argumento.necesario.empty() && !dado(argumento.necesario)) {
            return error("cli-uso-necesita", argumento, argumento.necesario);
        }
        return {};
    }

    bool dado(std::string_view nombre) const { return dados_.contains(nombre); }

    const Argumento* buscar(std::string_view nombre) const {
        return base::buscar(nivel_.argumentos, nombre, &Argumento::nombre);
    }

    Resultado<> error(std::string_view clave, const Argumento& argumento,
                      std::string_view nombre_del_otro = {}) const {
        const auto* otro = buscar(nombre_del_otro);
        return fallo(
            t(clave, {{"argumento", argumento.forma()}, {"otro", otro ? otro->forma() : ""}}));
    }

    Nivel nivel_;
    std::span<const std::string> palabras_;  ///< Those still to read.
    // Views of the names inside nivel_.argumentos, which must not be changed while these are still
    // to be read.
    std::set<std::string_view> dados_;
    bool solo_posicionales_ = false;
};

}  // namespace

std::optional<Parada> analizar(const Comando& programa, std::span<const std::string> palabras) {
    return Analizador(Nivel::raiz(programa), palabras).analizar();
}

}  // namespace tovel::cli
