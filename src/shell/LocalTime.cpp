/*
 * Shifts the engine's wall time by the device's offset from UTC.
 */
#include "shell/LocalTime.h"

#include <ctime>

#include "engine/Engine.h"

namespace vantor {

LocalTime localNow(const Engine& engine) {
    const auto now = engine.wallTime();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // With an offset of 3600 seconds, 12:00 UTC becomes 13:00 local time.
    return LocalTime(std::chrono::floor<LocalTime::duration>(now.time_since_epoch()) +
                     std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace vantor
