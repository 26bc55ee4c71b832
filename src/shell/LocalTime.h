#pragma once

#include <chrono>
#include <cstdint>

namespace vantor {

class Engine;

/// A date and time as the device's calendar shows it, in steps of 100 ns.
using LocalTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

LocalTime localNow(const Engine& engine);

inline std::chrono::year_month_day dateOf(LocalTime time) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

}  // namespace vantor
