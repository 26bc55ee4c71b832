#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// Starts a program from the search path, without a shell; the first argument names it. With `output`, that
/// descriptor is its standard output. A failure is logged and gives none. The caller has to reap the child.
std::optional<pid_t> startProgram(std::vector<std::string> arguments, std::optional<int> output = {});

}  // namespace vantor
