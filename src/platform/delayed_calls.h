// Calls made after a delay of game time (Component::Invoke, Engine::Destroy with a delay).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "clock.h"

namespace platform {

class Component;

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    // Calls `call` once `seconds` of game time have passed; `owner` (may be null) cancels it by going away.
    void Add(const Component* owner, double seconds, std::function<void()> call);
    // Drops every pending call of `owner`.
    void CancelOwnedBy(const Component* owner);
    // Drops every pending call (scene end).
    void CancelAll() { pending_.clear(); }
    // Makes the due calls, earliest first, equals in the order added (the frame's delayed-call step).
    void RunDue();

    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        const Component* owner = nullptr;
        std::function<void()> call;
    };

    const Clock& clock_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
