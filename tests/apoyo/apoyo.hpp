#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/json/json.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

// Every test runs in Spanish, in a fresh folder that holds its own HOME, TOVEL_DIR and TMPDIR, with
// no display, sound server or session bus. The environment is put back after it.
namespace tovel::apoyo {

/// The test's current folder, empty at first.
Ruta carpeta();
/// The test's data root; not created.
Ruta carpeta_datos();

/// The surroundings described above. Each test gets one; a benchmark makes its own.
class Entorno {
public:
    Entorno();
    Entorno(const Entorno&) = delete;
    ~Entorno();

private:
    std::vector<std::string> anterior_;
};

void poner_variable(const char* nombre, const std::string& valor);
void quitar_variable(const char* nombre);

/// One of our built programs, a file of the source tree, and one of the set-up's cache.
Ruta programa(std::string_view nombre);
Ruta en_fuentes(std::string_view relativa);
Ruta en_dependencias(std::string_view relativa);

/// Creates its folders too, and gives the absolute path. These two throw, which fails the test.
Ruta escribir(const Ruta& ruta, std::string_view contenido);
std::string leer(const Ruta& ruta);
/// The names in a folder, hidden ones included, in order.
std::vector<std::string> nombres_en(const Ruta& carpeta);

/// Whether the condition came true in time. The limit is generous: it only ends a failing test.
bool esperar(const std::function<bool()>& condicion,
             std::chrono::milliseconds plazo = std::chrono::seconds(60));

template <class E>
std::string texto_de_error(const E& error) {
    if constexpr (ErrorConTexto<E>) {
        return error.texto();
    } else {
        return error;
    }
}

/// The value of a result; an error fails the test with its text.
template <class T, class E>
T bien(Resultado<T, E> resultado) {
    if (!resultado) throw std::runtime_error(texto_de_error(resultado.error()));
    return detalle::extraer(resultado);
}

/// The text of a result's error, or a text that says that there was none.
template <class T, class E>
std::string error_de(const Resultado<T, E>& resultado) {
    return resultado ? "(no error)" : texto_de_error(resultado.error());
}

}  // namespace tovel::apoyo

namespace tovel::json {

inline void PrintTo(const Valor& valor, std::ostream* salida) {
    *salida << a_texto(valor);
}

}  // namespace tovel::json
