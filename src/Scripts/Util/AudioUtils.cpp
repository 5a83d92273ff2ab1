/*
 * Finds where an item is spoken in its narration clip and plays just that stretch. The getters
 * differ only in their timing table and share Row for the range check. PlaySegment does not choose
 * a clip, so the caller must set the right one on the source first, as Speaker does.
 */
#include "AudioUtils.h"

#include <cassert>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "vocabulary/narration.h"

namespace {

// Callers keep rows in range; a stray one is a programming error, caught in debug builds and silent
// (an empty segment) for the child.
template <std::size_t kRows>
NarrationSegment Row(const std::array<vocabulary::NarrationRow, kRows>& table, int row) {
    const bool inRange = row >= 0 && static_cast<std::size_t>(row) < kRows;
    assert(inRange && "narration row out of range");
    if (!inRange) return NarrationSegment{0, 0};
    const vocabulary::NarrationRow& timing = table[static_cast<std::size_t>(row)];
    return {static_cast<float>(timing.start), static_cast<float>(timing.end)};
}

}  // namespace

NarrationSegment AudioUtils::GetLetterSound(int letterCount) {
    return Row(vocabulary::kLetterTimings, letterCount);
}
NarrationSegment AudioUtils::GetNumberSound(int count) {
    return Row(vocabulary::kNumberTimings, count);
}
NarrationSegment AudioUtils::GetShapeSound(int count) {
    return Row(vocabulary::kShapeTimings, count);
}
NarrationSegment AudioUtils::GetColorSound(GameColor color) {
    // The enumerator's value is the row, so the order of GameColor and of the timing table must
    // change together.
    return Row(vocabulary::kColorTimings, static_cast<int>(color));
}
NarrationSegment AudioUtils::GetPuzzleSound(int count) {
    return Row(vocabulary::kPuzzleTimings, count);
}
NarrationSegment AudioUtils::GetWordSound(int count) {
    return Row(vocabulary::kWordTimings, count);
}

void AudioUtils::PlaySegment(platform::AudioSource& narration, NarrationSegment segment) {
    narration.SetTime(segment[0]);
    narration.Play();
    const double now = narration.GetEngine().Audio().AudioClock();
    // A segment {2.0, 3.5} started at clock 10 is set to stop at 11.5. The empty segment {0, 0}
    // gets its stop at the current clock time.
    narration.SetScheduledEndTime(now + (segment[1] - segment[0]));
}
