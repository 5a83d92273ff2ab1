/*
 * Holds calls in an unsorted list and searches it afresh for each one RunDue makes, so a call may
 * freely add or cancel others.
 */
#include "delayed_calls.h"

#include <algorithm>

namespace platform {

void DelayedCalls::Add(const Component* owner, double seconds, std::function<void()> call) {
    pending_.push_back({clock_.Time() + (seconds > 0 ? seconds : 0), nextOrder_++, owner, std::move(call)});
}

void DelayedCalls::CancelOwnedBy(const Component* owner) {
    std::erase_if(pending_, [owner](const Pending& p) { return p.owner == owner; });
}

void DelayedCalls::RunDue() {
    // Absorbs rounding in the summed clock: a call due at 2.0000005 runs when the time reads 2.0.
    constexpr double kTimeSlack = 1e-6;
    const std::uint64_t addedBefore = nextOrder_;  // calls added by a due call wait for the next frame
    for (;;) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->order < addedBefore && it->due <= clock_.Time() + kTimeSlack &&
                (next == pending_.end() || it->due < next->due ||
                 (it->due == next->due && it->order < next->order))) {
                next = it;
            }
        }
        if (next == pending_.end()) return;
        // Taken out and erased before it runs, because the call may change the list and invalidate
        // `next`.
        auto call = std::move(next->call);
        pending_.erase(next);
        call();  // may add or cancel calls
    }
}

}  // namespace platform
