#pragma once

#include <string_view>

namespace vantor {

/// Writes one line to the standard error stream. Any thread may call it.
void logError(std::string_view message);

}  // namespace vantor
