/*
 * Keeps the person's sources in a JSON file under the data root and their tokens in the credential
 * store. The two are joined only by the source's id, from which the token's key is built. Saving
 * the list does not touch the tokens, so callers must store or delete them separately.
 */
#include "fuentes/fuentes.hpp"

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "fuentes/archivo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::fuentes {
namespace {

constexpr std::string_view archivo_de_fuentes = "fuentes.json";

// Source "f1" has its token under "fuente:f1". Saving, reading and deleting all use this key;
// changing its form would leave saved tokens out of reach.
std::string clave_de_token(std::string_view id) {
    return fmt::format("fuente:{}", id);
}

Intento<> del_almacen(const Resultado<>& resultado) {
    if (!resultado) return fallar(ErrorFuentes::Almacen, resultado.error());
    return {};
}

}  // namespace

JSON_DEFINIR(Fuente, json::registro("Fuente", json::obligatorio("id", &Fuente::id),
                                    json::obligatorio("nombre", &Fuente::nombre),
                                    json::obligatorio("lista", &Fuente::lista)))

JSON_DEFINIR(Fuentes, json::registro("Fuentes", json::campo("fuentes", &Fuentes::fuentes)))

std::vector<Fuente> Fuentes::cargar(const Ruta& carpeta) {
    return plataforma::leer_archivo_json<Fuentes>(carpeta / archivo_de_fuentes)
        .value_or(Fuentes{})
        .fuentes;
}

std::vector<Fuente> Fuentes::cargar(const Ruta& carpeta, std::optional<std::string>& aviso) {
    const Ruta ruta = carpeta / archivo_de_fuentes;
    auto leido = plataforma::leer_o_apartar<Fuentes>(ruta);
    // `aviso` is left as it was when the file is not damaged.
    if (leido.danado()) aviso = i18n::archivo_danado(ruta, {}, leido.copia, leido.sin_copia);
    return std::move(leido.valor.fuentes);
}

Intento<> Fuentes::guardar(const Ruta& carpeta, const std::vector<Fuente>& fuentes) {
    return reemplazar_archivo(carpeta / archivo_de_fuentes, Fuentes{fuentes});
}

// Fills gaps: with "f1" and "f3" taken it gives "f2". An id freed by removing a source can thus
// return, so the old token must be deleted by then or the new source would inherit it.
std::string Fuentes::id_libre(const std::vector<Fuente>& fuentes) {
    for (size_t n = 1;; ++n) {
        if (auto id = fmt::format("f{}", n); !base::buscar(fuentes, id, &Fuente::id)) return id;
    }
}

Intento<> guardar_token(plataforma::AlmacenCredenciales& almacen, std::string_view id,
                        std::string_view token) {
    // Trimmed because a pasted token easily brings spaces or a line break along.
    return del_almacen(almacen.guardar(clave_de_token(id), base::recortar(token)));
}

Intento<std::optional<std::string>> leer_token(plataforma::AlmacenCredenciales& almacen,
                                               std::string_view id) {
    // Two outcomes are kept apart: a store that fails is an `Almacen` error, while a store without
    // this token succeeds with an empty optional.
    auto token = almacen.leer(clave_de_token(id));
    if (!token) return fallar(ErrorFuentes::Almacen, token.error());
    return std::move(*token);
}

Intento<std::string> exigir_token(plataforma::AlmacenCredenciales& almacen, std::string_view id) {
    auto token = INTENTAR(leer_token(almacen, id));
    if (!token) return fallar(ErrorFuentes::SinToken);
    return std::move(*token);
}

Intento<> borrar_token(plataforma::AlmacenCredenciales& almacen, std::string_view id) {
    return del_almacen(almacen.borrar(clave_de_token(id)));
}

}  // namespace tovel::fuentes
