/*
 * Carries out what the source dialog asks for: testing an address, saving a source with its token,
 * and removing one. The list of sources is changed at once through FuentesRemotas, while the
 * credential store is used from jobs whose callbacks bring the result back. Saving and removing
 * share con_el_almacen_ and give up while it is active. Once its checks pass, guardar() ends in
 * al_guardar(), directly when there is no token to store and from the job's callback otherwise.
 */
#include "app/proyectos/remotas/editor.hpp"

#include "base/texto.hpp"
#include "fuentes/cliente.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app::remotas {
namespace {

std::string recortado(std::string_view texto) {
    return std::string(base::recortar(texto));
}

bool es_https(std::string_view url) {
    return url.starts_with("https://");
}

Resultado<size_t> probar_fuente(const std::string& url, std::string token,
                                const std::optional<std::string>& id,
                                plataforma::AlmacenCredenciales& almacen, std::stop_token parar) {
    // A typed token wins. With an empty one the stored token is looked up by id, and a failed
    // lookup turns into an empty string, so it ends as SinToken just below.
    if (token.empty() && id) token = fuentes::exigir_token(almacen, *id).value_or("");
    if (token.empty()) return fallo(fuentes::texto_error({fuentes::ErrorFuentes::SinToken}));
    const auto piezas = fuentes::pedir_lista(url, token, parar);
    if (!piezas) return fallo(fuentes::texto_error(piezas.error()));
    return piezas->size();
}

}  // namespace

void EditorFuente::probar() {
    const std::string url = recortado(formulario->url);
    if (!es_https(url)) return fallar(i18n::t("fuentes-falta-nombre-url"));
    formulario->resultado.reset();
    formulario->prueba = trabajos_.lanzar(
        "tovel-probar",
        [url, token = recortado(formulario->token), id = formulario->id, almacen = almacen_](
            Encargo& encargo) { return probar_fuente(url, token, id, *almacen, encargo.parar()); },
        [this](const Resultado<size_t>& piezas) {
            if (!piezas) return fallar(piezas.error());
            formulario->resultado = Mensaje{i18n::t("fuentes-prueba-bien", {{"n", *piezas}})};
        });
}

void EditorFuente::guardar() {
    if (ocupado()) return;
    const fuentes::Fuente fuente{formulario->id.value_or(remotas_.id_libre()),
                                 recortado(formulario->nombre), recortado(formulario->url)};
    const std::string token = recortado(formulario->token);
    if (fuente.nombre.empty() || !es_https(fuente.lista))
        return fallar(i18n::t("fuentes-falta-nombre-url"));
    if (!formulario->id && token.empty()) return fallar(i18n::t("fuentes-falta-token"));

    formulario->id = fuente.id;  // Saving again after a failure must not add it twice.
    formulario->guardando = true;
    // A list that could not be written does not stop the save: the source stays changed in memory
    // and the token is still stored, so both errors can be shown together.
    std::vector<std::string> errores;
    if (const auto puesta = remotas_.poner(fuente); !puesta)
        errores.push_back(fuentes::texto_error(puesta.error()));
    if (token.empty()) return al_guardar(fuente.id, errores);

    con_el_almacen_ = trabajos_.lanzar(
        "tovel-token",
        [id = fuente.id, token, almacen = almacen_](Encargo&) -> Resultado<> {
            const auto guardado = fuentes::guardar_token(*almacen, id, token);
            if (!guardado) return fallo(fuentes::texto_error(guardado.error()));
            return {};
        },
        [this, id = fuente.id, errores](const Resultado<>& guardado) mutable {
            if (!guardado) errores.insert(errores.begin(), guardado.error());
            al_guardar(id, errores);
        });
}

void EditorFuente::al_guardar(const std::string& id, const std::vector<std::string>& errores) {
    // The dialog may have been closed, or opened again, while the token was being stored. A new
    // form has `guardando` false, so the outcome leaves it alone and an error goes to the page's
    // message.
    const bool sigue_abierto = formulario && std::exchange(formulario->guardando, false);
    if (!errores.empty()) {
        if (sigue_abierto) return fallar(base::unir(errores, " · "));
        remotas_.mensaje = base::unir(errores, " · ");
        return;
    }
    // Without its state the source has no `pedida`, so mantener_al_dia() asks for the list again
    // with the new address and token.
    remotas_.olvidar_piezas(id);
    if (!sigue_abierto) return;
    remotas_.elegir(id);
    formulario.reset();
}

void EditorFuente::quitar() {
    if (ocupado()) return;
    // Copied before the reset, which destroys the form that holds it.
    const auto id = formulario->id;
    formulario.reset();
    if (!id) return;
    remotas_.quitar(*id);
    con_el_almacen_ = trabajos_.lanzar(
        "tovel-token",
        [id, almacen = almacen_](Encargo&) { (void)fuentes::borrar_token(*almacen, *id); },
        [](const Resultado<>&) {});
}

}  // namespace tovel::app::remotas
