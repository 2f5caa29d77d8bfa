/*
 * Reads records, enumeration cases and variant tags for the tables of the header without knowing
 * their C++ types. A key or a place in an array is turned into a field index, and `Destino` calls
 * back to the typed code with it. Embedded records and tags need the same text twice, so the
 * reader keeps a mark and goes back to it. False means failure and is passed up at once.
 */
#include "base/json/esquema.hpp"

#include <algorithm>
#include <bitset>

namespace tovel::json::detalle {
namespace {

using Claves = std::span<const Clave>;

bool tiene_nombre(const Clave& clave) {
    return clave.papel != Papel::Incrustado && clave.papel != Papel::Resto;
}

// Gives `claves.size()` when nothing matches, so the result must be tested before it is used as an
// index.
size_t indice_de(Claves claves, auto condicion) {
    return static_cast<size_t>(std::ranges::find_if(claves, condicion) - claves.begin());
}

bool leer_incrustados(Lector& lector, Lector::Marca inicio, Claves claves, Destino destino) {
    for (size_t i = 0; i < claves.size(); ++i) {
        if (claves[i].papel != Papel::Incrustado) continue;
        // Each embedded record goes over the whole object again to pick out its own keys, and its
        // read leaves the reader past the object, as the caller expects.
        lector.volver(inicio);
        if (!destino.leer(destino.registro, i, {})) return false;
    }
    return true;
}

/// Field `i`, read as the reader wants: whole, or field by field.
bool leer_campo(Lector& lector, Claves claves, Destino destino, size_t i, std::string_view nombre) {
    const auto leer = [&] { return destino.leer(destino.registro, i, nombre); };
    // `restablecer` does nothing for these roles, so there is no default to go back to and the
    // value is read directly.
    if (!tiene_nombre(claves[i])) return leer();
    return lector.miembro(nombre, leer, [&] { destino.restablecer(destino.registro, i); });
}

bool leer_como_objeto(Lector& lector, Claves claves, Destino destino) {
    const Lector::Marca inicio = lector.marca();
    std::bitset<64> vistas;
    const auto miembro = [&](std::string_view nombre) {
        size_t i = indice_de(claves, [&](const Clave& clave) {
            return tiene_nombre(clave) &&
                   (clave.nombre == nombre || (!clave.alias.empty() && clave.alias == nombre));
        });
        if (i < claves.size()) {
            // In tolerant reading a repeated key puts the field back to its default, so neither
            // value wins.
            if (vistas[i] && lector.tolerante()) {
                return lector.ignorar(nombre, [&] { destino.restablecer(destino.registro, i); });
            }
            if (vistas[i]) return lector.clave_repetida(claves[i].nombre);
            // Set before the value is read: the check for missing fields asks only whether the key
            // was there, by name or by alias.
            vistas.set(i);
        } else {
            i = indice_de(claves, [](const Clave& clave) { return clave.papel == Papel::Resto; });
            if (i == claves.size()) return lector.saltar();
        }
        return leer_campo(lector, claves, destino, i, nombre);
    };
    if (!lector.objeto(miembro)) return false;
    for (size_t i = 0; i < claves.size(); ++i) {
        if (claves[i].papel == Papel::Obligatorio && !vistas[i]) {
            return lector.fallar(fmt::format("missing field `{}`", claves[i].nombre));
        }
    }
    return leer_incrustados(lector, inicio, claves, destino);
}

bool leer_como_lista(Lector& lector, std::string_view nombre, Claves claves, Destino destino) {
    bool etiqueta = lector.tomar_etiqueta();
    size_t leidos = 0;
    const auto elemento = [&] {
        // After `leer_etiqueta` the first element is the tag, so it is skipped and not counted as
        // field 0.
        if (std::exchange(etiqueta, false)) return lector.saltar();
        if (leidos == claves.size()) return lector.fallar("trailing characters");
        const size_t i = leidos++;
        return leer_campo(lector, claves, destino, i, claves[i].nombre);
    };
    if (!lector.lista(elemento)) return false;
    for (size_t i = leidos; i < claves.size(); ++i) {
        if (claves[i].papel == Papel::Obligatorio || claves[i].exigida_en_lista) {
            // `i` is the place of the missing field, not the count of elements: if only the third
            // of three fields is required, an array of one gives "invalid length 2".
            return lector.fallar(
                fmt::format("invalid length {}, expected struct {} with {} element{}", i, nombre,
                            claves.size(), claves.size() == 1 ? "" : "s"));
        }
    }
    return true;
}

bool buscar_nombre(Lector& lector, std::string_view nombre, Nombres nombres, size_t& indice) {
    indice = static_cast<size_t>(std::ranges::find(nombres, nombre) - nombres.begin());
    if (indice < nombres.size()) return true;
    // Three names give "one of `a`, `b`, `c`"; two give "`a` or `b`".
    const bool varios = nombres.size() > 2;
    return lector.fallar(fmt::format("unknown variant `{}`, expected {}`{}`", nombre,
                                     varios ? "one of " : "",
                                     fmt::join(nombres, varios ? "`, `" : "` or `")));
}

bool leer_nombre(Lector& lector, std::string_view esperado, Nombres nombres, size_t& indice) {
    std::string nombre;
    return lector.texto(nombre, esperado) && buscar_nombre(lector, nombre, nombres, indice);
}

/// What a case without data holds in its object form: null or an empty object.
bool leer_nada(Lector& lector) {
    if (lector.siguiente() == Clase::Nulo) return lector.saltar();
    return lector.objeto(
        [&](std::string_view) { return lector.fallar("invalid type: map, expected unit"); },
        "unit");
}

}  // namespace

bool leer_registro(Lector& lector, std::string_view nombre, Claves claves, Destino destino) {
    const Clase clase = lector.siguiente();
    if (clase == Clase::Objeto) return leer_como_objeto(lector, claves, destino);
    // An embedded record or a map of the remaining keys has no place in an array, so a record with
    // either is read only as an object.
    if (clase == Clase::Lista && std::ranges::all_of(claves, tiene_nombre)) {
        return leer_como_lista(lector, nombre, claves, destino);
    }
    return lector.tipo_invalido(fmt::format("struct {}", nombre));
}

// Takes "Rojo" or {"Rojo": null}, if `Rojo` is among the names; an empty object and a second key
// both fail.
bool leer_caso(Lector& lector, Nombres nombres, size_t& indice) {
    if (lector.siguiente() != Clase::Objeto) {
        return leer_nombre(lector, "string or map", nombres, indice);
    }
    const auto mal = [&] {
        return lector.fallar("invalid value: map, expected map with a single key");
    };
    size_t claves = 0;
    const auto miembro = [&](std::string_view nombre) {
        if (++claves > 1) return mal();
        return buscar_nombre(lector, nombre, nombres, indice) && leer_nada(lector);
    };
    return lector.objeto(miembro) && (claves == 1 || mal());
}

bool leer_etiqueta(Lector& lector, std::string_view nombre, std::string_view clave, Nombres nombres,
                   size_t& indice, Lector::Marca& fin) {
    const Clase clase = lector.siguiente();
    if (clase != Clase::Objeto && clase != Clase::Lista) {
        return lector.tipo_invalido(fmt::format("internally tagged enum {}", nombre));
    }
    const Lector::Marca inicio = lector.marca();
    bool hallada = false;
    const auto etiqueta = [&] {
        hallada = true;
        return leer_nombre(lector, "variant identifier", nombres, indice);
    };
    const auto elemento = [&] { return hallada ? lector.saltar() : etiqueta(); };
    const auto miembro = [&](std::string_view otra) {
        if (otra != clave) return lector.saltar();
        return hallada ? lector.clave_repetida(clave) : etiqueta();
    };
    // Goes on to the end even once the tag is found: this catches a repeated tag key and gives
    // `fin`, which `Etiquetado::leer` uses to place errors.
    if (!(clase == Clase::Lista ? lector.lista(elemento) : lector.objeto(miembro))) return false;
    if (!hallada) return lector.fallar(fmt::format("missing field `{}`", clave));

    fin = lector.marca();
    lector.volver(inicio);
    // Makes `leer_como_lista` step over the tag element. In an object the tag is just one more
    // key, looked up by name.
    if (clase == Clase::Lista) lector.anunciar_etiqueta();
    return true;
}

}  // namespace tovel::json::detalle
