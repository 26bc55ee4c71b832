#pragma once

#include <chrono>

namespace vantor {

/// The options of usage statistics: `engine.get<Analytics>()`. Nothing is collected, and nothing is sent.
struct Analytics {
    enum class Status { Available, Unavailable };

    Status status = Status::Available;
    bool isCollecting = false;
    std::chrono::seconds minimumSession{};
    std::chrono::seconds sessionTimeout{};
};

}  // namespace vantor
