/*
 * Starts a program with its standard input and output both on one end of a socket pair; the test
 * writes and reads lines at the other end. Whichever of `exitCode` and `endsWithin` first sees the
 * program end keeps the result in `exitCode_`. From then on nothing waits or signals again, since
 * the system may give the id to another process.
 */
#include "support/Process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/Paths.h"

namespace vantor::test {
namespace {

int exitCodeOf(int status) {
    // SIGKILL is 9, so a killed program gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Process::Process(std::string_view program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), programPath(program));
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both original ends out of the program, which is left with just the
    // copies made by dup2.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("socketpair failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&id_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, `readLine` would never see the end of the stream.
    close(ends[1]);
    socket_ = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

Process::~Process() {
    // The kill comes first because `exitCode` waits without a limit.
    signal(SIGKILL);
    exitCode();
    close(socket_);
}

void Process::writeLine(std::string_view line) const {
    const std::string bytes = std::string(line) + '\n';
    // Writing to a program that has ended gives an error here, where SIGPIPE would end the test.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Process::readLine() const {
    std::string line;
    for (char byte = 0; read(socket_, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

void Process::signal(int number) const {
    if (exitCode_ < 0) kill(id_, number);
}

int Process::exitCode() {
    if (exitCode_ < 0) {
        int status = 0;
        waitpid(id_, &status, 0);
        exitCode_ = exitCodeOf(status);
    }
    return exitCode_;
}

bool Process::endsWithin(std::chrono::milliseconds limit) {
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + limit; exitCode_ < 0;) {
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) == id_) {
            exitCode_ = exitCodeOf(status);
        } else if (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace vantor::test
