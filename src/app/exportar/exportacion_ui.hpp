#pragma once

#include "app/exportar/exportacion.hpp"

namespace tovel::app {

/// Each asks where to write the open project, and starts the job unless the person cancels.
void dialogo_exportar_video(const Sesion& sesion, Exportacion& exportacion);
void dialogo_exportar_audio(const Sesion& sesion, Exportacion& exportacion);

// The running job and its cancel button: as the top bar shows it, from the right, and as the
// transport row does.
void ver_render_en_curso(Exportacion& exportacion);
void ver_linea_de_progreso(Exportacion& exportacion);

}  // namespace tovel::app
