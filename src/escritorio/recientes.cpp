/*
 * Keeps the record of known project folders in memory and in a JSON file. Changes in `Recientes`
 * edit `registro_` and go through `guardar`, which rewrites the file with everything from memory
 * except the candidates, which it takes from the file. Removed candidates therefore wait as keys
 * in `candidatas_olvidadas_` until a save succeeds. Folders are compared by `clave_de_ruta`, not
 * by their spelling.
 */
#include "escritorio/recientes.hpp"

#include <algorithm>

#include "base/json/esquema.hpp"
#include "base/sellos.hpp"
#include "catalogo/carpetas.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::escritorio {

// clang-format off
JSON_DEFINIR(Reciente, json::registro("Reciente",
    json::campo("video", &Reciente::video),
    json::obligatorio("posicion", &Reciente::posicion),
    json::obligatorio("abierto", &Reciente::abierto)))

JSON_DEFINIR(Registro, json::registro("Registro",
    json::campo("extra", &Registro::extra),
    json::campo("recientes", &Registro::recientes),
    json::campo("ultimo", &Registro::ultimo),
    json::campo("candidatas", &Registro::candidatas)))
// clang-format on

namespace {

using plataforma::clave_de_ruta;

auto es_la_misma_que(const Ruta& carpeta) {
    return
        [clave = clave_de_ruta(carpeta)](const Ruta& otra) { return clave_de_ruta(otra) == clave; };
}

bool ha_desaparecido(const Ruta& carpeta) {
    // A folder counts as gone only if its parent is still there as a real folder. With
    // "/media/usb/peli" and the disk unmounted so that "/media/usb" is missing, the answer is
    // false and the entry is kept.
    const auto madre = plataforma::metadatos_sin_seguir(carpeta.parent_path());
    return madre && madre->tipo == plataforma::TipoDeEntrada::Carpeta &&
           !plataforma::metadatos(carpeta);
}

}  // namespace

Ruta Registro::ruta() {
    return catalogo::carpeta_datos() / "proyectos.json";
}

Registro Registro::cargar() {
    // An absent or unreadable file gives an empty record and no notice; the overload below reports
    // damage.
    return plataforma::leer_archivo_json<Registro>(ruta()).value_or(Registro{});
}

Registro Registro::cargar(std::optional<std::string>& aviso) {
    auto leido = plataforma::leer_o_apartar<Registro>(ruta(), plataforma::Lectura::CampoACampo);
    if (leido.danado()) {
        // `aviso` is left as it was when the file is sound.
        aviso = i18n::archivo_danado(ruta(), leido.ignoradas, leido.copia, leido.sin_copia);
    }
    return std::move(leido.valor);
}

Resultado<> Recientes::anotar_abierto(const Ruta& carpeta) {
    // Creates the entry if the folder is new; otherwise only the date changes, and `video` and
    // `posicion` stay.
    registro_.recientes[clave_de_ruta(carpeta)].abierto = base::fecha_hora_iso();
    registro_.ultimo = carpeta;
    return guardar();
}

Resultado<> Recientes::anadir_extra(const Ruta& carpeta, const Ruta& carpeta_proyectos) {
    const auto es_ella = es_la_misma_que(carpeta);
    // A folder that is the projects folder, lies inside it or is already listed needs no entry,
    // and the file is not written.
    if (es_ella(carpeta_proyectos) || plataforma::esta_dentro(carpeta, carpeta_proyectos) ||
        std::ranges::any_of(registro_.extra, es_ella)) {
        return {};
    }
    registro_.extra.push_back(carpeta);
    return guardar();
}

Resultado<> Recientes::quitar_extra(const Ruta& carpeta) {
    std::erase_if(registro_.extra, es_la_misma_que(carpeta));
    return guardar();
}

Resultado<> Recientes::olvidar(const Ruta& carpeta) {
    // Its candidates may have been written since the file was last read.
    candidatas_olvidadas_.insert(clave_de_ruta(carpeta));
    // With the key already in the set, `olvidar_si` cannot return early, so the file is rewritten
    // even if nothing in memory matched.
    return olvidar_si(es_la_misma_que(carpeta));
}

Resultado<> Recientes::podar() {
    return olvidar_si(ha_desaparecido);
}

Resultado<> Recientes::olvidar_si(const std::function<bool(const Ruta&)>& sobra) {
    const Registro antes = registro_;
    std::erase_if(registro_.extra, sobra);
    std::erase_if(registro_.recientes, [&](const auto& par) { return sobra(par.first); });
    if (registro_.ultimo && sobra(*registro_.ultimo)) registro_.ultimo.reset();
    for (const auto& [clave, archivos] : registro_.candidatas) {
        // Only marked here: erasing from `registro_.candidatas` would be undone by `guardar`,
        // which replaces that map.
        if (sobra(clave)) candidatas_olvidadas_.insert(clave);
    }
    // Keys left over from a failed save also count as work to do.
    if (registro_ == antes && candidatas_olvidadas_.empty()) return {};
    return guardar();
}

Resultado<> Recientes::guardar() {
    const auto combinar = [&](Registro& guardado) {
        // Runs between the reading and the writing of the file. Fresh candidates are taken over
        // first and the forgotten ones erased from them; then the whole record goes back, so other
        // fields in the file give way to those in memory.
        registro_.candidatas = std::move(guardado.candidatas);
        for (const std::string& clave : candidatas_olvidadas_) registro_.candidatas.erase(clave);
        guardado = registro_;
    };
    INTENTAR(plataforma::crear_carpeta_privada(catalogo::carpeta_datos()));
    INTENTAR(plataforma::actualizar_archivo_json<Registro>(Registro::ruta(), combinar, 0600, ""));
    // Reached only after a successful write. On failure the keys remain, and the next save tries
    // them again.
    candidatas_olvidadas_.clear();
    return {};
}

std::vector<Ruta> candidatas_de(const Ruta& carpeta) {
    Registro registro = Registro::cargar();
    std::vector<Ruta> archivos;
    // For an unknown folder, `[]` adds an empty list to this local record, which is not saved.
    // Files that no longer exist are left out of the result.
    for (const Ruta archivo : registro.candidatas[clave_de_ruta(carpeta)]) {
        if (plataforma::es_archivo(archivo)) archivos.push_back(archivo);
    }
    return archivos;
}

}  // namespace tovel::escritorio
