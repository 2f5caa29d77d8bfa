#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/json/valor.hpp"
#include "base/resultado.hpp"

// The queue as an agent sees it. A note is the JSON object that opened it, whatever keys it has,
// with its `estado`, `detalle`, `historial`, `respuestas`, `adjuntos` and `enlaces` brought up to
// date. The editor's view, which keeps only what it shows, is in cola.hpp.
namespace tovel::cola {

/// In the order in which they were first opened.
std::vector<json::Valor> plegar_lineas(std::span<const json::Valor> registros);
/// Reads and folds.
Resultado<std::vector<json::Valor>> leer_notas(const Ruta& cola);

/// Adds `proyecto_cambiado` when the note has its project's hash and the file can be read.
void marcar_proyecto_cambiado(json::Valor& nota);

/// A note, or the record that opens one, as text in the current language.
std::string texto_de_nota(const json::Valor& nota);

}  // namespace tovel::cola
