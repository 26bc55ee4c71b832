#pragma once

#include <cmath>

namespace vantor {

enum class Ease { Linear, In, Out, InOut, CircularIn, CircularOut, Overshoot };

/// The progress at the elapsed fraction `t`; both run from 0 to 1.
inline float eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::CircularIn: return 1 - std::sqrt(1 - t * t);
    case Ease::CircularOut: return std::sqrt(1 - rest * rest);
    case Ease::Overshoot: return 1 - rest * rest * (2.7f * rest - 1.7f);
    }
    return t;
}

}  // namespace vantor
