/*
 * Prints by explicit length, since a `std::string_view` need not be null-terminated.
 */
#include "engine/Log.h"

#include <cstdio>

namespace vantor {

void logError(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.empty() ? "" : message.data());
}

}  // namespace vantor
