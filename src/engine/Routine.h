#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/Clock.h"

namespace vantor {

/// What a routine waits for: `co_await gameTime(0.5s)`.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::RealTime;
    Seconds time{};

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Promise& outermost = *waiting.promise().outermost;
        outermost.wait = *this;
        outermost.innermost = waiting;
    }
    void await_resume() const {}
};

/// No timed wait ends in the frame in which it began, so a wait of 0 s ends on the next one.
inline Wait gameTime(Seconds time) {
    return {Wait::Kind::GameTime, time};
}
inline Wait realTime(Seconds time) {
    return {Wait::Kind::RealTime, time};
}
inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that does nothing until a component starts it, or another routine awaits it. It outlives the
/// call that made it, so it takes its arguments by value, and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type* outermost = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::coroutine_handle<> innermost;
        Wait wait;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const {
        handle_.promise().outermost = caller.promise().outermost;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {
        handle.promise().innermost = handle;
    }

    std::coroutine_handle<promise_type> handle_;
};

/// Names a started routine; stopping one that has ended is harmless.
enum class RoutineId : std::uint64_t { None };

}  // namespace vantor
