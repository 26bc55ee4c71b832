/*
 * Builds the argument array and the descriptor setup for a child process, and spawns it.
 */
#include "platform/Subprocess.h"

#include <fmt/core.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

#include "engine/Log.h"

namespace vantor {

std::optional<pid_t> startProgram(std::vector<std::string> arguments, std::optional<int> output) {
    std::vector<char*> pointers;
    // The pointers lead into `arguments`, which must not change until the spawn is done.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in order, so the descriptor is copied before the next one closes the original.
    if (output) posix_spawn_file_actions_adddup2(&actions, *output, STDOUT_FILENO);
    // The program may outlive the game, and must not keep the embedded server's sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    // The error is the return value, not `errno`.
    const int error = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (!error) return child;
    logError(fmt::format("Cannot start {}: {}", arguments.front(), std::strerror(error)));
    return std::nullopt;
}

}  // namespace vantor
