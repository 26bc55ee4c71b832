#pragma once

#include <chrono>

namespace vantor {

/// Lets a thread sleep on a socket, and other threads cut that sleep short.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    /// Ends the present wait, or else the next one.
    void signal() const;
    /// Returns once the socket has something to read, on a signal, or after the limit.
    void wait(int socket, std::chrono::milliseconds limit) const;

private:
    int event_;
};

}  // namespace vantor
