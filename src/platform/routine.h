// Timed routines: C++20 coroutines that suspend on the engine's clocks.
//
//   Routine Blink(SceneObject& light) {
//       light.SetActive(false);
//       co_await WaitScaled{0.5};     // half a second of game time
//       light.SetActive(true);
//   }
//   component.StartRoutine(Blink(light));
//
// A Routine does nothing until a component starts it; it then runs at once up to its first wait.
// Waits resume in the frame's routine step (after frame handling), never in the frame they began:
//   WaitScaled{s}          the first frame at which s game seconds have passed since the wait began
//                          (s = 0: next frame)
//   WaitRealtime{s}        the same in real (unscaled) seconds, so it goes on while the time scale is 0
//   NextFrame{}            the next frame, whatever the time scale
//   WaitUntil{predicate}   the first frame whose routine step finds predicate() true; checked every
//                          frame, whatever the time scale (it is not a clock wait)
//   WaitForClip{animator}  until the animator plays no clip (animator.h)
//   co_await Sub()         runs the routine Sub to its end inside this one
// A routine belongs to the component that started it and ends, never to resume, when that component's
// object is deactivated or destroyed, the scene ends, or the component stops it by the RoutineId that
// StartRoutine returned (Component::IsRoutineRunning tells whether it is still going).
// Write routines as functions or member functions and pass what they need as parameters: a lambda's
// captures live in the lambda object, which is gone long before the routine's first wait is over.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Routine;

namespace detail {

enum class WaitKind { None, Scaled, Realtime, NextFrame, Until, Child };

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;  // the condition of a WaitUntil
    RoutineHandle child;          // the sub-routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Common shape of the three clock waits.
template <WaitKind kKind>
struct ClockWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const noexcept {
        h.promise().wait = kKind;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
    double seconds = 0;
};

}  // namespace detail

class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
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

    // True once the routine has run to its end (or holds nothing).
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it inside the caller, which resumes when it ends.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Routine sub;
            bool await_ready() const noexcept { return sub.Done(); }
            void await_suspend(detail::RoutineHandle parent) const noexcept {
                parent.promise().wait = detail::WaitKind::Child;
                parent.promise().child = sub.handle_;
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{std::move(*this)};
    }

private:
    friend struct detail::RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(detail::RoutineHandle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    detail::RoutineHandle handle_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineHandle::from_promise(*this));
}

// Waits `seconds` of game time; stands still while the time scale is 0.
using WaitScaled = detail::ClockWait<detail::WaitKind::Scaled>;
// Waits `seconds` of real time; goes on while the time scale is 0.
using WaitRealtime = detail::ClockWait<detail::WaitKind::Realtime>;
// Waits until the next frame.
struct NextFrame : detail::ClockWait<detail::WaitKind::NextFrame> {};

// Waits until `predicate` holds, checked in the routine step of every later frame, also while the time
// scale is 0. The predicate lives with the wait, so it may capture the routine's own locals by reference.
struct WaitUntil {
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineHandle h) {
        h.promise().wait = detail::WaitKind::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine so it can be stopped.
struct RoutineId {
    std::uint64_t value = 0;
    friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace platform
