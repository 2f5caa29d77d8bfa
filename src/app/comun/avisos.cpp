/*
 * Hands a notice to the desktop layer, then shows the short message it returns and requests
 * attention when told to.
 */
#include "app/comun/avisos.hpp"

#include "ui/sistema.hpp"

namespace tovel::app {

void avisar(const escritorio::AvisoEscritorio& aviso, const escritorio::Avisos& ajustes,
            Mensajes& mensajes) {
    const auto en_ventana = escritorio::notificar(aviso, ajustes);
    mensajes.de_paso(en_ventana.mensaje_breve);
    if (en_ventana.pedir_atencion) ui::pedir_atencion();
}

}  // namespace tovel::app
