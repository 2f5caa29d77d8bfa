#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ruta.hpp"

// Looking into the person's folders, where what is missing or unreadable is simply not there.
namespace tovel::catalogo {

/// In byte order of their names.
std::vector<Ruta> entradas_de(const Ruta& carpeta);

/// The sub-folders that hold a regular file called `archivo`.
std::vector<Ruta> carpetas_con(const Ruta& carpeta, std::string_view archivo);

/// The first of those names that is a regular file in `carpeta`.
std::optional<Ruta> primer_archivo(const Ruta& carpeta,
                                   std::initializer_list<std::string_view> nombres);

bool tiene_extension(const Ruta& ruta, std::initializer_list<std::string_view> extensiones);

bool es_oculta(const Ruta& ruta);

/// False for an entry whose name is not UTF-8 text, which no list can show or hand on: it is
/// passed over, and `problemas` gets a line that names it with replacement characters.
bool nombre_legible(const Ruta& ruta, std::vector<std::string>& problemas);

/// Adds an item to a list, in the place of the one with its id if there is one.
template <class T>
void poner_por_id(std::vector<T>& lista, T nuevo) {
    for (T& anterior : lista) {
        if (anterior.id != nuevo.id) continue;
        anterior = std::move(nuevo);
        return;
    }
    lista.push_back(std::move(nuevo));
}

}  // namespace tovel::catalogo
