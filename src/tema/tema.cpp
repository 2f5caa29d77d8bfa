/*
 * Builds a `Tema` from TOML text. The person's table is laid over that of the built-in theme it
 * names, so that the reader can demand every field from the merged result. The reader goes on
 * after a wrong value but keeps only the first problem, and the colours and text size are checked
 * once the reading has succeeded. Built-in themes take the same path.
 */
#include "tema/tema.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "tema/campos.hpp"
#include "tema/color.hpp"
#include "tema/recursos_incluidos.hpp"

namespace tovel::tema {
namespace {

// In the order of `Densidad`, since `variante` turns a position here into the enumerator.
constexpr std::array<std::string_view, 3> nombres_densidad{"compacta", "normal", "amplia"};

/// Lays `encima` over `base`, key by key through every level of tables.
void mezclar(toml::table& base, toml::table&& encima) {
    for (auto&& [clave, valor] : encima) {
        toml::table* tabla = base.get_as<toml::table>(clave);
        // Only a table over a table is merged; anything else replaces the old value whole. A list
        // of shortcuts thus takes the place of the built-in list instead of adding to it, and a
        // value of the wrong type survives for `Lector` to report.
        if (tabla && valor.is_table()) {
            mezclar(*tabla, std::move(*valor.as_table()));
        } else {
            base.insert_or_assign(clave, std::move(valor));
        }
    }
}

/// Reads values by their dotted path, and remembers the first one of the wrong shape.
class Lector {
public:
    explicit Lector(const toml::table& raiz) : raiz_(raiz) {}

    const toml::table* seccion(std::string_view ruta, std::string_view forma) {
        const toml::table* tabla = raiz_.at_path(ruta).as_table();
        // Callers that only want the check ignore the returned pointer, which is null when the
        // path is missing or is no table.
        if (!tabla) esperaba(ruta, forma);
        return tabla;
    }

    std::string texto(std::string_view ruta) {
        // `value_exact` makes no conversions, so a number where a text belongs is a problem.
        const auto valor = raiz_.at_path(ruta).value_exact<std::string>();
        if (!valor) esperaba(ruta, "a string");
        return valor.value_or("");
    }

    float numero(std::string_view ruta) {
        const auto nodo = raiz_.at_path(ruta);
        // TOML tells 14 from 14.0, and a person may write either.
        if (const auto* entero = nodo.as_integer()) return static_cast<float>(entero->get());
        if (const auto* real = nodo.as_floating_point()) return static_cast<float>(real->get());
        esperaba(ruta, "a number");
        // A filler that lets the reading go on; the noted problem keeps it from reaching the
        // caller of `leer_tema`.
        return 0;
    }

    template <class Enumerado>
    Enumerado variante(std::string_view ruta, std::span<const std::string_view> nombres) {
        const std::string nombre = texto(ruta);
        const auto hallado = std::ranges::find(nombres, nombre);
        // The position found is the enumerator's value, so `nombres` must follow the enum from
        // zero: "amplia" is at 2, which is `Densidad::amplia`.
        if (hallado != nombres.end()) return static_cast<Enumerado>(hallado - nombres.begin());
        // If the value was no string, `texto` has already noted that, and this later problem is
        // dropped.
        anotar(ruta, fmt::format("unknown variant `{}`, expected one of `{}`", nombre,
                                 base::unir(nombres, "`, `")));
        return {};
    }

    Teclas teclas(std::string_view accion, const toml::node& nodo) {
        Teclas textos;
        const auto anadir = [&](const toml::node& uno) {
            if (const auto* texto = uno.as_string()) return textos.push_back(texto->get());
            anotar(fmt::format("atajos.{}", accion),
                   "data did not match any variant of untagged enum Teclas");
        };
        // An action takes one text or a list of them, and both end as a list. An empty list leaves
        // the action with no texts.
        if (const auto* lista = nodo.as_array()) {
            for (const toml::node& uno : *lista) anadir(uno);
        } else {
            anadir(nodo);
        }
        return textos;
    }

    const Resultado<>& estado() const { return estado_; }

private:
    void esperaba(std::string_view ruta, std::string_view forma) {
        anotar(ruta, fmt::format("invalid type, expected {}", forma));
    }

    void anotar(std::string_view ruta, std::string_view problema) {
        // The first problem stays, so the order of the reads in `leer_tema` decides which one the
        // person sees.
        if (estado_) estado_ = fallo("{}: {}", ruta, problema);
    }

    // Only a reference, so the table must outlive the reader.
    const toml::table& raiz_;
    Resultado<> estado_;
};

Resultado<Tema> leer_tema(const toml::table& raiz) {
    Lector lector(raiz);
    Tema tema;
    if (const auto* atajos = lector.seccion("atajos", "a map")) {
        for (const auto& [accion, nodo] : *atajos) {
            tema.atajos.emplace(accion.str(), lector.teclas(accion.str(), nodo));
        }
    }
    tema.base = lector.variante<Base>("base", nombres_base);

    // Each section is checked before its fields. With `colores = 3` the message then names
    // "colores" and not the first colour inside it.
    lector.seccion("colores", "struct Colores");
    lector.seccion("colores.pistas", "struct ColoresPistas");
    por_cada_color(tema.colores, [&](std::string_view clave, std::string& color) {
        color = lector.texto(fmt::format("colores.{}", clave));
    });

    lector.seccion("espaciado", "struct Espaciado");
    tema.espaciado = {lector.variante<Densidad>("espaciado.densidad", nombres_densidad),
                      lector.numero("espaciado.redondeo")};
    tema.nombre = lector.texto("nombre");

    lector.seccion("tipografia", "struct Tipografia");
    tema.tipografia = {lector.texto("tipografia.fuente"), lector.numero("tipografia.tamano"),
                       lector.texto("tipografia.monoespaciada")};
    // The problems of all the reads above come out here; until then `tema` may hold fillers.
    INTENTAR(lector.estado());
    return tema;
}

Resultado<> validar(const Tema& tema) {
    Resultado<> estado;
    por_cada_color(tema.colores, [&](std::string_view clave, const std::string& color) {
        if (estado && !leer_color(color)) {
            estado = fallo("colores.{} = «{}»: usa #rrggbb o #rrggbbaa", clave, color);
        }
    });
    const float tamano = tema.tipografia.tamano;
    // Written as a negation so that `nan`, which TOML allows and which fails every comparison, is
    // refused too. Both 6 and 48 are accepted.
    if (estado && !(tamano >= 6 && tamano <= 48)) {
        return fallo("tipografia.tamano = {}: entre 6 y 48", base::texto_corto(tamano));
    }
    return estado;
}

Resultado<Base> base_nombrada(const toml::table& propio) {
    const auto nombre = propio["base"].value_exact<std::string>();
    // A base that is missing or is no string gives the dark theme. In the second case the wrong
    // value stays in the merged table, where `leer_tema` reports it.
    if (!nombre) return Base::oscuro;
    const auto hallado = std::ranges::find(nombres_base, *nombre);
    if (hallado == nombres_base.end()) {
        return fallo("base «{}»: usa «oscuro», «negro» o «claro»", *nombre);
    }
    return static_cast<Base>(hallado - nombres_base.begin());
}

}  // namespace

std::string_view texto_incluido(Base base) {
    return base::recurso(recursos_incluidos(),
                         fmt::format("{}.toml", nombres_base[std::to_underlying(base)]));
}

Resultado<Tema> Tema::desde_toml(std::string_view texto) {
    toml::table propio = INTENTAR(base::leer_toml(texto));
    // Read from the person's table before merging, because it decides what that table is laid
    // over.
    const Base de_partida = INTENTAR(base_nombrada(propio));
    toml::table completo = INTENTAR(base::leer_toml(texto_incluido(de_partida)));
    mezclar(completo, std::move(propio));
    Tema tema = INTENTAR(leer_tema(completo));
    INTENTAR(validar(tema));
    return tema;
}

Tema Tema::incluido(Base base) {
    auto tema = desde_toml(texto_incluido(base));
    if (!tema) {
        // A built-in text that does not load is a fault of the program and not of the person's
        // file, so it throws instead of returning an error.
        throw std::logic_error(fmt::format("el tema {} incluido es válido: {}",
                                           nombres_base[std::to_underlying(base)], tema.error()));
    }
    return std::move(*tema);
}

}  // namespace tovel::tema
