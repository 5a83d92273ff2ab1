// Runs the timed routines of the current scene. Engine-owned; components start routines through
// Component::StartRoutine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "clock.h"
#include "log.h"
#include "routine.h"

namespace platform {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
    ~RoutineScheduler();

    // Runs `routine` at once up to its first wait and keeps it until it ends or `owner` stops it.
    RoutineId Start(const Component* owner, Routine routine);
    // Ends one routine; it never resumes. Unknown or finished ids are ignored.
    void Stop(RoutineId id);
    // Ends every routine started by `owner`.
    void StopOwnedBy(const Component* owner);
    // Ends every routine (scene end).
    void StopAll();
    // Resumes, in start order, every routine whose wait is over (the frame's routine step).
    void ResumeDue();

    // Routines still waiting.
    std::size_t RunningCount() const;
    // True while the routine has neither ended nor been stopped.
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine root;
        std::vector<detail::RoutineHandle> stack;  // root … the innermost awaited sub-routine
        double waitStartTime = 0, waitStartRealTime = 0;
        std::uint64_t waitStartFrame = 0;
        bool stopped = false;
        bool running = false;
    };

    void Advance(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Compact();

    const Clock& clock_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace platform
