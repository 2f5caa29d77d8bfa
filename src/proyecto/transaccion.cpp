#include "proyecto/transaccion.hpp"

#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/copias.hpp"

namespace tovel::proyecto {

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
    INTENTAR(admitir(editado));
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

Resultado<> admitir(const Proyecto& editado) {
    if (const auto valido = editado.exigir_valido(); !valido) {
        return fallo(i18n::t("cli-invalido", {{"problemas", valido.error()}}));
    }
    return {};
}

Resultado<std::string> guardar_en_lugar(const Proyecto& proyecto, const Ruta& ruta) {
    std::string bytes = INTENTAR(a_bytes(proyecto));
    INTENTAR(copias::empezar_de_nuevo(ruta));
    INTENTAR(plataforma::escribir_atomico(ruta, bytes));
    return bytes;
}

}  // namespace tovel::proyecto
