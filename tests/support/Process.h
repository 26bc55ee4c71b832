#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::test {

/// One of our programs, running with its standard input and output connected to the test. It is killed with
/// this object.
class Process {
public:
    Process(std::string_view program, std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void writeLine(std::string_view line) const;
    /// Waits for a line; empty once the program has ended.
    std::string readLine() const;

    void signal(int number) const;
    /// Waits for the end. A program ended by a signal gives 128 plus its number.
    int exitCode();
    /// Whether the program ends within this time.
    bool endsWithin(std::chrono::milliseconds limit);

    /// For a look at it in /proc.
    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    int socket_ = -1;
    int exitCode_ = -1;
};

}  // namespace vantor::test
