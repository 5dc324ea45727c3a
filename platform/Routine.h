#pragma once
// Step routines: C++20 coroutines that wait for the next frame or for game seconds.
//
//   Routine Blink() { for (;;) { co_await WaitSeconds{0.5}; toggle(); } }
//   startRoutine(Blink());
//
// A routine has exactly one owner: the component that started it. It stops when that
// component's object is switched off, when the component is destroyed and when the scene
// unloads; a stopped routine never resumes.

#include <exception>
#include <utility>

#include "platform/StdCompat.h"

namespace mt::platform {

// Await this to resume in the next frame.
struct NextFrame {};
// Await this to resume once this many game seconds have passed.
struct WaitSeconds {
    double seconds = 0.0;
};

class Routine {
public:
    struct promise_type {
        // What the routine waits for: a frame (waitFrames) or a game-time deadline.
        bool waitsForTime = false;
        double waitSeconds = 0.0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        coro::suspend_always await_transform(NextFrame) {
            waitsForTime = false;
            return {};
        }
        coro::suspend_always await_transform(WaitSeconds w) {
            waitsForTime = true;
            waitSeconds = w.seconds;
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace mt::platform
