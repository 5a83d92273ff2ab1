// Game time and real time. The time scale is process-wide: it belongs to the engine and survives scene loads.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    // Longest frame the game ever sees, so a stall does not teleport motion.
    static constexpr double kMaxDelta = 0.1;

    // Game seconds of this frame: real delta × time scale.
    float DeltaTime() const { return static_cast<float>(delta_); }
    // Real seconds of this frame (capped at kMaxDelta).
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // Game seconds since the engine started.
    double Time() const { return time_; }
    // Real seconds since the engine started (sum of capped deltas).
    double RealTime() const { return realTime_; }
    // Frames begun since the engine started; the first frame is 1.
    std::uint64_t FrameCount() const { return frame_; }

    float TimeScale() const { return timeScale_; }
    // Takes effect from the next frame's delta; negative values become 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Begins a frame that lasted `unscaledDelta` real seconds. Engine only.
    void BeginFrame(double unscaledDelta) {
        unscaledDelta_ = unscaledDelta < 0 ? 0 : (unscaledDelta > kMaxDelta ? kMaxDelta : unscaledDelta);
        delta_ = unscaledDelta_ * timeScale_;
        time_ += delta_;
        realTime_ += unscaledDelta_;
        ++frame_;
    }

private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
