#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vantor {

/// Carries callbacks from any thread to the start of the next frame, in order.
class Mailbox {
public:
    void post(std::function<void()> callback) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(callback));
    }

private:
    friend class Engine;

    void deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex_);
            due.swap(waiting_);
        }
        for (const auto& callback : due) callback();
    }

    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace vantor
