// Timed routines: C++20 coroutines owned by a behaviour and resumed by the runtime once per frame.
//
//   engine::Routine Blink(engine::Behaviour& self) {
//       co_await engine::WaitForSeconds{0.5f};
//       ...
//   }
//   StartRoutine(Blink(*this));
//
// A routine runs at once up to its first wait. Awaiting another Routine runs it as a nested step.
// Routines take their arguments by value: a coroutine outlives the call that started it, so a
// reference parameter (or a capturing lambda coroutine) would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine from another routine runs it to completion as part of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
