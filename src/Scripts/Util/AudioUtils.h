// AudioUtils: where each spoken item lies in its category's narration clip, and how a row is played.
#pragma once

#include <array>

#include "GameColor.h"

namespace platform {
class AudioSource;
}

// {start, end} in seconds from the beginning of a narration clip.
using NarrationSegment = std::array<float, 2>;

class AudioUtils {
public:
    static NarrationSegment GetLetterSound(int letterCount);  // row = letter index, A = 0
    static NarrationSegment GetNumberSound(int count);        // row = number index, one = 0
    static NarrationSegment GetShapeSound(int count);         // row = GameShape value
    static NarrationSegment GetColorSound(GameColor color);
    static NarrationSegment GetPuzzleSound(int count);  // row = puzzle index
    static NarrationSegment GetWordSound(int count);    // row = word index

    // Plays one row of the narration clip on `narration`: play position = start, play, and the stop
    // scheduled on the audio clock at now + (end − start).
    static void PlaySegment(platform::AudioSource& narration, NarrationSegment segment);
};
