#pragma once

#include <string>

namespace tovel::linea {

/// The editor's time text: "00:05", "1:02:03", and with frames "00:05:12". A negative or undefined
/// time counts as 0, and a frame rate under 1 as 1.
std::string formatear_tiempo(double t, double fps, bool con_fotogramas);

/// How the ruler is divided.
struct PasoRegla {
    double paso = 1;  ///< Seconds between labelled ticks.
    unsigned divisiones = 1;
    bool en_fotogramas = false;
};

/// The finest step that is at least `minimo` points wide at `zoom` points a second.
PasoRegla paso_de_regla(float zoom, double fps, float minimo);

}  // namespace tovel::linea
