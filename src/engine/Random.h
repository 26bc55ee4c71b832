#pragma once

#include <cstdint>

namespace vantor {

/// A small generator (SplitMix64) that gives the same numbers with every standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From 0 up to but not including `count`; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<unsigned>(count)) : 0; }

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f;
    }

private:
    std::uint64_t state_;
};

}  // namespace vantor
