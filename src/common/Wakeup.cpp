/*
 * Pairs an eventfd counter with poll, so that a thread waiting on a socket also wakes when another
 * thread adds to the counter.
 */
#include "common/Wakeup.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace vantor {

Wakeup::Wakeup() : event_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (event_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

Wakeup::~Wakeup() {
    close(event_);
}

void Wakeup::signal() const {
    eventfd_write(event_, 1);
}

void Wakeup::wait(int socket, std::chrono::milliseconds limit) const {
    std::array<pollfd, 2> sources = {{{event_, POLLIN}, {socket, POLLIN}}};
    poll(sources.data(), sources.size(), static_cast<int>(limit.count()));
    eventfd_t signals = 0;
    // Reading sets the counter back to zero, so several signals before a wait end only that one
    // wait.
    if (sources[0].revents != 0) eventfd_read(event_, &signals);
}

}  // namespace vantor
