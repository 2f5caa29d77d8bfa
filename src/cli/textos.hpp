#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovel::proyecto {
struct Recorte;
}

// How results write their values, in the current language.
namespace tovel::cli {

std::string texto_tiempo(double segundos);      ///< "1:05,250"
std::string numero_con_menos(double segundos);  ///< "−0,5 s"
std::string texto_db(float db);                 ///< "+3,0 dB"
std::string texto_paneo(float paneo);
std::string texto_recorte(const proyecto::Recorte& recorte);  ///< "izq. 10,0 % · abajo 5,0 %"

/// " (con su grupo: c3, c2)" for the `alcanzados` other than `clip`; empty when there are none.
std::string con_su_grupo(std::string_view clip, const std::vector<std::string>& alcanzados);

/// `texto`, then a line "· …" for each warning.
std::string con_avisos(std::string texto, const std::vector<std::string>& avisos);

}  // namespace tovel::cli
