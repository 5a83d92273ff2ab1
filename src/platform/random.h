// Random numbers for game code: seeded, the same sequence on every platform, and scriptable by tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One expected draw of a script: the value to return and the call it answers.
struct ScriptedDraw {
    enum class Kind { Int, Float };

    Kind kind = Kind::Int;
    double value = 0;  // exact for every int and float
    double min = 0, max = 0;

    // Answers Range(min, max) on ints with `value`.
    static ScriptedDraw Int(int value, int min, int max) {
        return {Kind::Int, static_cast<double>(value), static_cast<double>(min), static_cast<double>(max)};
    }
    // Answers Range(min, max) on floats with `value`.
    static ScriptedDraw Float(float value, float min, float max) { return {Kind::Float, value, min, max}; }
};

class Random {
public:
    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    // Restarts the generator's sequence; the same seed gives the same draws everywhere.
    void Seed(std::uint64_t seed);

    // A draw from [min, max), max excluded; min without drawing when the range is empty (max <= min).
    int Range(int min, int max);
    // A draw from [min, max], both ends included (2^24 evenly spaced steps).
    float Range(float min, float max);

    // From now on each draw pops the next scripted one and checks the call matches it; a mismatch, a value
    // outside the asked range or a draw past the end is recorded and answered by the generator instead.
    void Script(std::vector<ScriptedDraw> draws);
    // True once every scripted draw was taken (or when nothing is scripted).
    bool ScriptFinished() const { return next_ == script_.size(); }
    // One readable line per scripted draw that went wrong, in order.
    const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }

    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

private:
    // Next 32 bits of the PCG32 (XSH RR) sequence.
    std::uint32_t Next();
    // The scripted answer to a call, or false (with the problem recorded) if the generator must answer.
    bool TakeScripted(ScriptedDraw asked, double& value);

    std::uint64_t state_ = 0;
    std::vector<ScriptedDraw> script_;
    std::size_t next_ = 0;        // next scripted draw
    std::size_t drawsAsked_ = 0;  // draws since Script, for the error lines
    bool scripted_ = false;
    std::vector<std::string> scriptErrors_;
};

}  // namespace platform
