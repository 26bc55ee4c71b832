#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/Log.h"
#include "engine/Math.h"

/// The game's log: errors are written, everything else is dropped.
namespace vantor::Debug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

inline void LogError(std::string_view message) {
    logError(message);
}
inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}
inline void LogWarningFormat(std::string_view) {}
inline void LogException(std::string_view) {}
inline void Break() {}
/// The engine has no debug view to draw these in.
inline void DrawLine(Vec2 /*start*/, Vec2 /*end*/, Color = {}, float /*duration*/ = 0,
                     bool /*depthTest*/ = true) {}
inline void DrawRay(Vec2 /*start*/, Vec2 /*dir*/, Color = {}, float /*duration*/ = 0,
                    bool /*depthTest*/ = true) {}

inline void Assert(bool condition) {
    if (!condition) throw std::logic_error("");
}

}  // namespace vantor::Debug
