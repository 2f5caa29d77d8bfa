#include "proyecto/transaccion.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/copias.hpp"
#include "proyecto/limites.hpp"

namespace tovel::proyecto {

namespace {

/// Refuses an edit that leaves `problemas`, but for those of a value that `antes`, the project
/// before the edit, held already.
Resultado<> rechazar(std::vector<std::string> problemas, const Proyecto* antes) {
    if (antes) {
        // A value that the file held already is the person's to mend, and holds no edit back.
        auto tenia = limites::fuera_de_rango(*antes);
        for (const Marcador& marcador : antes->marcadores) {
            if (const auto valido = marcador.validar(); !valido) {
                tenia.push_back(fmt::format("marcador «{}»: {}", marcador.id, valido.error()));
            }
        }
        std::erase_if(problemas, [&](const std::string& problema) {
            return std::ranges::find(tenia, problema) != tenia.end();
        });
    }
    if (!problemas.empty()) {
        return fallo(i18n::t("cli-invalido", {{"problemas", base::unir(problemas, "; ")}}));
    }
    return {};
}

}  // namespace

Resultado<Transaccion> Transaccion::empezar(const Ruta& ruta, std::chrono::milliseconds espera) {
    auto cerrojo = INTENTAR(Cerrojo::tomar(ruta, espera));
    bool falta = false;
    auto bytes = leer_bytes_proyecto(ruta, &falta);
    return Transaccion(std::move(cerrojo), ruta, std::move(bytes), falta);
}

Resultado<Proyecto> Transaccion::leer() const {
    return de_bytes(INTENTAR(bytes_), ruta_);
}

Resultado<std::string> Transaccion::guardar(const Proyecto& editado, std::string_view etiqueta) {
    // The file as it was is read again only to excuse a problem that it may have had already: for
    // a project of many clips, reading it takes longer than the edit.
    if (auto problemas = editado.validar(); !problemas.empty()) {
        const auto leido = bytes_ ? leer() : Resultado<Proyecto>(fallo(""));
        INTENTAR(rechazar(std::move(problemas), leido ? &*leido : nullptr));
    }
    if (!bytes_ && falta_) {
        bytes_ = INTENTAR(guardar_en_lugar(editado, ruta_));
        falta_ = false;
        return bytes_;
    }
    const std::string antes = INTENTAR(bytes_);
    auto escritos = INTENTAR(copias::guardar_con_copia(editado, ruta_, etiqueta, antes));
    bytes_ = escritos;
    return escritos;
}

Resultado<> admitir(const Proyecto& editado, const Proyecto* antes) {
    return rechazar(editado.validar(), antes);
}

Resultado<std::string> guardar_en_lugar(const Proyecto& proyecto, const Ruta& ruta) {
    std::string bytes = INTENTAR(a_bytes(proyecto));
    INTENTAR(copias::empezar_de_nuevo(ruta));
    INTENTAR(plataforma::escribir_atomico(ruta, bytes));
    return bytes;
}

}  // namespace tovel::proyecto
