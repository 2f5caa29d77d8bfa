#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovel::json {

enum class Clase { Ninguna, Nulo, Booleano, Numero, Texto, Lista, Objeto };

using Numero = std::variant<uint64_t, int64_t, double>;

/// As errors name a number that was found: "integer `5`", "floating point `1.5`".
std::string describir(const Numero& numero);

/// Reads a JSON text value by value, straight into the caller's types. Every operation returns
/// false on failure and leaves the first error in the reader. The text must outlive it.
///
/// `esperado` completes the error "invalid type: …, expected <esperado>".
class Lector {
public:
    static constexpr int profundidad_maxima = 127;

    explicit Lector(std::string_view texto) : texto_(texto) {}

    /// The kind of the value ahead; `Ninguna` when no value starts there.
    Clase siguiente();

    bool booleano(bool& valor);
    bool numero(Numero& valor, std::string_view esperado);
    bool texto(std::string& valor, std::string_view esperado = "a string");
    /// Passes over one value, which must be well formed.
    bool saltar();
    /// Passes over one value and gives its text as written.
    bool crudo(std::string_view& texto);
    /// Only white space may be left.
    bool terminar();

    /// Calls `elemento()` to read each element.
    template <class Funcion>
    bool lista(Funcion&& elemento, std::string_view esperado = "a sequence") {
        if (!abrir(Clase::Lista, esperado)) return false;
        for (bool primero = true; sigue(']', primero); primero = false) {
            if (!elemento()) return false;
        }
        return !error_;
    }

    /// A list read into a container grows one element at a time up to this many; after that, the
    /// elements left are counted once and room is made for all of them.
    static constexpr size_t lista_larga = 64;
    /// With the cursor on an element of an open list: how many elements there are from it to the
    /// list's end, counted without reading them, and at most as many as the text left could hold
    /// were each as long as `menor` characters. 0 when the list does not end. Moves nothing.
    size_t elementos_por_leer(size_t menor) const;

    /// Calls `miembro(clave)` to read each member's value, in the order written.
    template <class Funcion>
    bool objeto(Funcion&& miembro, std::string_view esperado = "a map") {
        if (!abrir(Clase::Objeto, esperado)) return false;
        std::string bufer;
        for (bool primero = true; sigue('}', primero); primero = false) {
            std::string_view nombre;
            if (!clave(nombre, bufer) || !miembro(nombre)) return false;
        }
        return !error_;
    }

    /// Field by field: from now on, a record's member whose value is well formed but cannot be
    /// read takes its default alone, and its key (dotted below the top level) is added to
    /// `ignoradas`, which must outlive the reading. A key given twice is ignored the same way.
    void tolerar(std::vector<std::string>& ignoradas) { ignoradas_ = &ignoradas; }
    bool tolerante() const { return ignoradas_ != nullptr; }
    /// Reads member `clave` with `leer`; in a tolerant reading, a failure over a well formed value
    /// is noted and `restablecer` gives the member its default back.
    template <class Leer, class Restablecer>
    bool miembro(std::string_view clave, Leer&& leer, Restablecer&& restablecer) {
        if (!ignoradas_) return leer();
        const Marca inicio = marca();
        const size_t largo = ruta_.size();
        ruta_.append(clave).push_back('.');
        const bool leido = leer();
        ruta_.resize(largo);
        if (leido) return true;
        volver(inicio);
        return ignorar(clave, restablecer);
    }
    /// Passes over the value of member `clave`, noting it as ignored.
    template <class Restablecer>
    bool ignorar(std::string_view clave, Restablecer&& restablecer) {
        if (!saltar()) return false;
        ignoradas_->push_back(ruta_ + std::string(clave));
        restablecer();
        return true;
    }

    /// Maps refuse a key given twice, as records always do.
    void exigir_claves_unicas() { claves_unicas_ = true; }
    bool claves_unicas() const { return claves_unicas_; }

    /// Runs `leer`; when it fails, forgets the error and goes back to where it began.
    template <class Funcion>
    bool probar(Funcion&& leer) {
        const Marca inicio = marca();
        if (leer()) return true;
        volver(inicio);
        return false;
    }

    // These record an error and return false.
    bool fallar(std::string mensaje);
    bool tipo_invalido(std::string_view esperado);  ///< About the value ahead.
    bool tipo_invalido(const Numero& leido, std::string_view esperado);
    bool valor_invalido(const Numero& leido, std::string_view esperado);
    bool clave_repetida(std::string_view clave);  ///< About the key just read.

    /// The error alone, and followed by " at line L column C".
    std::string mensaje() const { return error_ ? error_->mensaje : std::string(); }
    std::string mensaje_con_lugar() const;

    // Below, what the tables of esquema.hpp need to read one value more than once.

    struct Marca {
        size_t cursor;
        int profundidad;
    };
    Marca marca() const { return {cursor_, profundidad_}; }
    void volver(Marca marca);
    /// Reports the current error at the end of a value that was looked over before it was read.
    bool situar_error(Marca fin);

    /// The next list starts with a tag that its reader must pass over.
    void anunciar_etiqueta() { etiqueta_delante_ = true; }
    bool tomar_etiqueta();

private:
    struct Error {
        std::string mensaje;
        size_t donde;
    };

    int mirar();
    bool fallar_delante(std::string mensaje);
    bool abrir(Clase clase, std::string_view esperado);
    bool sigue(char cierre, bool primero);
    bool clave(std::string_view& nombre, std::string& bufer);
    bool palabra(std::string_view entera);
    bool digitos();
    bool cadena(std::string_view& valor, std::string& bufer);
    bool escape(std::string& salida);
    bool unidad_utf16(char32_t& unidad);

    std::string_view texto_;
    size_t cursor_ = 0;
    size_t fin_de_clave_ = 0;
    int profundidad_ = 0;
    bool etiqueta_delante_ = false;
    bool claves_unicas_ = false;
    std::optional<Error> error_;
    std::vector<std::string>* ignoradas_ = nullptr;
    std::string ruta_;  ///< The dotted keys of the records being read, in a tolerant reading.
};

}  // namespace tovel::json
