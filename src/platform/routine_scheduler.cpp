/*
 * Runs started routines from wait to wait. Each entry holds a stack of coroutine handles, the
 * outermost routine at the bottom and the innermost awaited one on top; only the top is resumed or
 * asked whether its wait is over. Start runs a routine to its first wait, and ResumeDue later
 * resumes those that are due, both through Advance. Stopping merely marks an entry; Compact
 * destroys marked entries once `resumeDepth_` is back to 0, so no coroutine frame disappears while
 * routine code is still on the call stack.
 */
#include "routine_scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Game time is a sum of float-sized frame deltas; without a little slack a 0.2 s wait at 60 fps could
// take 13 frames instead of 12.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

// An empty or finished routine gets the default id, value 0. A routine that ends before its first
// wait still gets an id of its own, but IsRunning is already false for it.
RoutineId RoutineScheduler::Start(const Component* owner, Routine routine) {
    if (routine.Done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    // The handle is copied before the move empties `routine`. The stack owns nothing: `root` owns
    // the outermost frame, and each awaited sub-routine is owned by the awaiter inside its
    // parent's frame.
    entry->stack.push_back(routine.handle_);
    entry->root = std::move(routine);
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    ++resumeDepth_;
    Advance(ref);
    --resumeDepth_;
    // Copied before Compact, which may free the entry.
    const RoutineId id{ref.id};
    if (resumeDepth_ == 0) Compact();
    return id;
}

void RoutineScheduler::Advance(Entry& entry) {
    entry.running = true;
    while (!entry.stopped) {
        detail::RoutineHandle leaf = entry.stack.back();
        // Clears the finished wait, so that a stale kind is not mistaken for a new one after the
        // resume.
        leaf.promise().wait = detail::WaitKind::None;
        leaf.promise().until = nullptr;
        leaf.resume();
        if (entry.stopped) break;
        // Tested before done(), because a routine that threw also counts as done and its parent
        // would carry on as if it had succeeded. The error ends the whole stack, so an awaiting
        // routine cannot catch it.
        if (leaf.promise().error) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(leaf.promise().error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            log_.Error("routine ended by an exception: " + what);
            entry.stopped = true;
            break;
        }
        if (leaf.done()) {
            entry.stack.pop_back();
            if (entry.stack.empty()) {
                entry.stopped = true;  // finished
                break;
            }
            entry.stack.back().promise().child = {};
            continue;  // the awaiting routine goes on at once
        }
        if (leaf.promise().wait == detail::WaitKind::Child) {
            entry.stack.push_back(leaf.promise().child);
            continue;  // the sub-routine runs at once to its first wait
        }
        // Reached only when the innermost routine has begun a wait of its own; IsDue measures from
        // these values.
        entry.waitStartTime = clock_.Time();
        entry.waitStartRealTime = clock_.RealTime();
        entry.waitStartFrame = clock_.FrameCount();
        break;
    }
    entry.running = false;
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    // Keeps a wait from ending in the frame it began, so even WaitScaled{0} takes one frame.
    if (clock_.FrameCount() <= entry.waitStartFrame) return false;
    const auto& promise = entry.stack.back().promise();
    switch (promise.wait) {
        case detail::WaitKind::Scaled:
            return clock_.Time() - entry.waitStartTime + kTimeSlack >= promise.seconds;
        case detail::WaitKind::Realtime:
            return clock_.RealTime() - entry.waitStartRealTime + kTimeSlack >= promise.seconds;
        case detail::WaitKind::Until:
            return !promise.until || promise.until();
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::None:
            return true;
        // Advance replaces a Child wait by pushing the child, so the top of a stack does not rest
        // in this state.
        case detail::WaitKind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    ++resumeDepth_;
    // Routines started during this step began waiting this frame, so they are not due yet.
    const std::size_t count = entries_.size();
    // Goes by index because a resumed routine may start others and make `entries_` reallocate. The
    // entries themselves stay put on the heap, and nothing is removed while `resumeDepth_` is
    // above 0.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.stopped && IsDue(entry)) Advance(entry);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id == id.value) entry->stopped = true;
    }
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner) entry->stopped = true;
    }
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& entry : entries_) entry->stopped = true;
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    // Frames are destroyed here, never while one of them is executing. Destroying a frame may run
    // destructors that stop further routines, so take the dead entries out first.
    std::vector<std::unique_ptr<Entry>> dead;
    auto alive = std::stable_partition(entries_.begin(), entries_.end(),
                                       [](const auto& entry) { return !entry->stopped || entry->running; });
    std::move(alive, entries_.end(), std::back_inserter(dead));
    entries_.erase(alive, entries_.end());
    // By now `entries_` is consistent again, so a destructor that calls Stop can run a nested
    // Compact.
    dead.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& entry) { return entry->id == id.value && !entry->stopped; });
}

}  // namespace platform
