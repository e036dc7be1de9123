#pragma once
// A staged routine: a C++20 coroutine that waits seconds, one frame or the end of the frame.
//   Routine EnableCall() { co_await WaitSeconds(0.2f); ... }
// Started with Component::StartCoroutine; the RoutineScheduler resumes it at its point of the
// frame (seconds and next frame after the delayed calls, end of frame after rendering).
#include <exception>
#if __has_include(<coroutine>)
#include <coroutine>
namespace routine_std = std;
#else
// The WebAssembly toolchain's library still carries coroutines under their draft name.
#include <experimental/coroutine>
namespace routine_std = std::experimental;
#endif
#include <utility>

class RoutineScheduler;

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;  // set when started
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0.0;
        long long requestedInFrame = 0;

        Routine get_return_object() noexcept {
            return Routine(routine_std::coroutine_handle<promise_type>::from_promise(*this));
        }
        routine_std::suspend_always initial_suspend() noexcept { return {}; }
        routine_std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = routine_std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, {}); }
    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }

private:
    void Reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each records what the routine waits for; the scheduler does the rest.
struct WaitSeconds {
    // Spelled out so WaitSeconds(0.2f) builds on compilers without parenthesised aggregate init.
    constexpr explicit WaitSeconds(float s) noexcept : seconds(s) {}
    float seconds;  // [Limit: >= 0] game seconds
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
