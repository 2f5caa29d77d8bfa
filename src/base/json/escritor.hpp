#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/valor.hpp"

namespace tovel::json {

/// Receives one value, piece by piece. Each member of an object is `clave` and then its value.
class Escritor {
public:
    virtual ~Escritor() = default;

    virtual void nulo() = 0;
    virtual void booleano(bool valor) = 0;
    virtual void natural(uint64_t valor) = 0;
    virtual void entero(int64_t valor) = 0;
    virtual void real(double valor) = 0;
    virtual void real(float valor) = 0;
    virtual void texto(std::string_view valor) = 0;
    virtual void clave(std::string_view nombre) = 0;

    template <class Funcion>
    void lista(Funcion&& elementos) {
        abrir('[');
        elementos();
        cerrar(']');
    }

    template <class Funcion>
    void objeto(Funcion&& miembros) {
        const bool propio = !std::exchange(incrustar_, false);
        if (propio) abrir('{');
        miembros();
        if (propio) cerrar('}');
    }

    /// The next value, an object, adds its members to the object that is open.
    void incrustar() { incrustar_ = true; }

private:
    virtual void abrir(char signo) = 0;
    virtual void cerrar(char signo) = 0;

    bool incrustar_ = false;
};

enum class Formato { Compacto, Legible };

/// Writes text, keys in the order given. The output is always valid JSON: a number that is not
/// finite becomes null and an invalid byte U+FFFD, and `perdida` says so.
class EscritorDeTexto final : public Escritor {
public:
    explicit EscritorDeTexto(Formato formato) : legible_(formato == Formato::Legible) {}

    void nulo() override { crudo("null"); }
    void booleano(bool valor) override { crudo(valor ? "true" : "false"); }
    void natural(uint64_t valor) override;
    void entero(int64_t valor) override;
    void real(double valor) override;
    void real(float valor) override;
    void texto(std::string_view valor) override;
    void clave(std::string_view nombre) override;
    /// A value that is JSON already.
    void crudo(std::string_view json);

    std::string tomar() { return std::move(salida_); }
    const std::optional<std::string>& perdida() const { return perdida_; }

private:
    void abrir(char signo) override;
    void cerrar(char signo) override;
    void separar();
    void sangrar();
    void no_finito();

    std::string salida_;
    std::optional<std::string> perdida_;
    size_t nivel_ = 0;
    bool legible_;
    bool vacio_ = true;
    bool tras_clave_ = false;
};

/// Builds a `Valor`: keys end up sorted and 32-bit floats widened.
class EscritorDeValor final : public Escritor {
public:
    void nulo() override { anadir(nullptr); }
    void booleano(bool valor) override { anadir(valor); }
    void natural(uint64_t valor) override { anadir(valor); }
    void entero(int64_t valor) override { anadir(valor); }
    void real(double valor) override { anadir(valor); }
    void real(float valor) override { anadir(static_cast<double>(valor)); }
    void texto(std::string_view valor) override { anadir(valor); }
    void clave(std::string_view nombre) override { abiertos_.back().clave = nombre; }

    Valor tomar() { return std::move(resultado_); }

private:
    struct Abierto {
        Valor contenedor;
        std::string clave;
    };

    void abrir(char signo) override;
    void cerrar(char signo) override;
    void anadir(Valor valor);

    std::vector<Abierto> abiertos_;
    Valor resultado_;
};

/// A text as a JSON string, quotes included.
std::string entrecomillar(std::string_view texto);

}  // namespace tovel::json
