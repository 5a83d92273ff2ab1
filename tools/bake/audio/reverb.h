// A small stereo room echo: parallel damped comb filters into series all-pass filters.
#pragma once

#include <array>
#include <utility>
#include <vector>

namespace bake::audio {

class Reverb {
public:
    // `roomSize` (0..1) sets how long the echo rings, `damping` (0..1) how fast its highs fade.
    Reverb(double roomSize, double damping);

    // Feeds one mono sample in and returns the wet echo, left and right.
    std::pair<float, float> Process(float in);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t position = 0;
        float lowPassed = 0;
        float Process(float in, float feedback, float damping);
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t position = 0;
        float Process(float in);
    };
    struct Channel {
        std::array<Comb, 8> combs;
        std::array<AllPass, 4> allPasses;
        float Process(float in, float feedback, float damping);
    };

    float _feedback;
    float _damping;
    Channel _left;
    Channel _right;
};

}  // namespace bake::audio
