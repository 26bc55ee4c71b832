#pragma once

#include <cstdint>

namespace vantor {

/// How often this thread has called `operator new`.
std::uint64_t allocationCount();

}  // namespace vantor
