#pragma once

#include <cmath>

namespace tovel::audio {

/// A second-order filter section from the Audio EQ Cookbook, with a Q of 0.7. `centro` is lowered
/// to 0.45 of the sample rate when it lies above.
struct Biquad {
    /// What one channel remembers of the sound before.
    struct Memoria {
        double z1 = 0, z2 = 0;

        /// Call between blocks: in digital silence it would decay into subnormals, which are slow.
        void apagar_restos() {
            if (std::abs(z1) + std::abs(z2) < 1e-60) *this = {};
        }
    };

    double b0, b1, b2, a1, a2;

    static Biquad estante_grave(double db, double centro, double frecuencia);
    static Biquad estante_agudo(double db, double centro, double frecuencia);
    static Biquad campana(double db, double centro, double frecuencia);
    /// Lets through what lies above `centro` and takes away what lies below it.
    static Biquad paso_alto(double centro, double frecuencia);

    double filtrar(double x, Memoria& memoria) const {
        const double y = b0 * x + memoria.z1;
        memoria.z1 = b1 * x - a1 * y + memoria.z2;
        memoria.z2 = b2 * x - a2 * y;
        return y;
    }
};

}  // namespace tovel::audio
