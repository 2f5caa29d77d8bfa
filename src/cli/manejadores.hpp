/*
 * Declares the overloads of `manejar`, one for each command record, so that the `std::visit`
 * behind `ejecutar` can choose the handler from the type that the `Orden` holds. A new command
 * needs a record, a place in `orden::Variante` and an overload here; without the overload the
 * visit does not compile. Calling a handler directly skips what `ejecutar` adds: exceptions turned
 * into failures, control codes removed and the JSON checked for UTF-8.
 */
#pragma once

#include "cli/orden.hpp"

// One handler for each command, by the sub-folder that defines it. Callers use `ejecutar`.
namespace tovel::cli {

using Respuesta = Resultado<SalidaOrden>;

// informes/: reports, which write no project
Respuesta manejar(const orden::Info& orden);
// A time at which nothing is seen or heard is a normal answer with empty lists.
Respuesta manejar(const orden::En& orden);
// Problems in the project come inside a successful answer, so a caller has to read the list and
// not just whether the command failed.
Respuesta manejar(const orden::Validar& orden);
// Writes a file only when the record names a `salida`.
Respuesta manejar(const orden::Marcadores& orden);
// Takes just three states and needs the project file to exist, though it does not load it.
Respuesta manejar(const orden::Actividad& orden);

// edicion/: creating and changing a project
Respuesta manejar(const orden::Nuevo& orden);
Respuesta manejar(const orden::Importar& orden);
Respuesta manejar(const orden::Reunir& orden);
Respuesta manejar(const orden::Deshacer& orden);
Respuesta manejar(const orden::Lienzo& orden);
// The `orden::` prefix matters: `proyecto` has its own `Pista`, `Clip` and `Marcador`, which are
// parts of the model, while these are a command's arguments.
Respuesta manejar(const orden::Pista& orden);
Respuesta manejar(const orden::QuitarPista& orden);
Respuesta manejar(const orden::QuitarPistasVacias& orden);
Respuesta manejar(const orden::AjustesRender& orden);
Respuesta manejar(const orden::Medio& orden);
Respuesta manejar(const orden::Clip& orden);
Respuesta manejar(const orden::Texto& orden);
Respuesta manejar(const orden::Reemplazar& orden);
Respuesta manejar(const orden::Mover& orden);
Respuesta manejar(const orden::Agrupar& orden);
Respuesta manejar(const orden::Desagrupar& orden);
Respuesta manejar(const orden::Recortar& orden);
Respuesta manejar(const orden::Dividir& orden);
Respuesta manejar(const orden::Quitar& orden);
Respuesta manejar(const orden::QuitarTramo& orden);
Respuesta manejar(const orden::Volumen& orden);
Respuesta manejar(const orden::Fundido& orden);
Respuesta manejar(const orden::Ecualizar& orden);
Respuesta manejar(const orden::Paneo& orden);
Respuesta manejar(const orden::Silenciar& orden);
Respuesta manejar(const orden::Bucle& orden);
Respuesta manejar(const orden::Desenfocar& orden);
Respuesta manejar(const orden::RecortarBordes& orden);
Respuesta manejar(const orden::Marcador& orden);
Respuesta manejar(const orden::QuitarMarcador& orden);

// catalogo/: templates, transitions, styles and music
Respuesta manejar(const orden::Catalogo& orden);
Respuesta manejar(const orden::Plantilla& orden);
Respuesta manejar(const orden::Campos& orden);
Respuesta manejar(const orden::Transicion& orden);
Respuesta manejar(const orden::Estilos& orden);
Respuesta manejar(const orden::Estilo& orden);
Respuesta manejar(const orden::EstiloImportar& orden);
Respuesta manejar(const orden::Musica& orden);
Respuesta manejar(const orden::EtiquetarMusica& orden);

// render/
Respuesta manejar(const orden::Render& orden);

// voz/
Respuesta manejar(const orden::Voz& orden);
Respuesta manejar(const orden::Normalizar& orden);

// publicar/: accounts, uploads and the style store
Respuesta manejar(const orden::Cuentas& orden);
// `orden::Publicar` is another name for `ArgsPublicar`, so this overload takes that type itself.
Respuesta manejar(const orden::Publicar& orden);
Respuesta manejar(const orden::Subidas& orden);
Respuesta manejar(const orden::Tienda& orden);

// agentes/: notes and what the programs are doing
Respuesta manejar(const orden::Cola& orden);
Respuesta manejar(const orden::Proyectos& orden);
Respuesta manejar(const orden::Estado& orden);

}  // namespace tovel::cli
