#include "AudioUtils.h"

#include <cassert>

#include "platform/audio_source.h"
#include "platform/engine.h"

namespace {

constexpr NarrationSegment kLetterTimings[26] = {
    {0, 0.74f},       {1.02f, 1.75f},   {1.95f, 3.01f},    {3.08f, 4.21f},   {4.23f, 5.27f},
    {5.42f, 6.62f},   {6.7f, 7.74f},    {7.81f, 9.06f},    {9.08f, 10.17f},  {10.26f, 11.45f},
    {11.51f, 12.6f},  {12.6f, 13.71f},  {13.76f, 14.89f},  {15.04f, 16.15f}, {16.22f, 17.33f},
    {17.35f, 18.49f}, {18.6f, 19.53f},  {19.53f, 20.716f}, {20.82f, 22.03f}, {22.15f, 23.31f},
    {23.24f, 24.39f}, {24.49f, 25.63f}, {25.91f, 27.13f},  {27.13f, 28.15f}, {28.15f, 29.33f},
    {29.4f, 30.35f},
};
constexpr NarrationSegment kNumberTimings[10] = {
    {0, 0.745f},   {1.31f, 1.79f}, {2.14f, 2.95f}, {3.36f, 4.15f}, {4.59f, 5.4f},
    {5.86f, 6.9f}, {7.29f, 8.17f}, {8.52f, 9.34f}, {9.68f, 10.5f}, {10.99f, 11.65f},
};
constexpr NarrationSegment kShapesTimings[8] = {
    {0, 0.79f},     {1.32f, 2.14f}, {2.64f, 3.36f}, {3.89f, 4.89f},
    {5.31f, 6.34f}, {6.87f, 7.61f}, {8.04f, 8.82f}, {9.35f, 10.18f},
};
constexpr NarrationSegment kColorTimings[7] = {
    {0.07f, 0.5f},  {1.05f, 1.62f}, {2.18f, 2.72f}, {3.28f, 3.92f},
    {4.43f, 5.03f}, {5.51f, 6.24f}, {6.78f, 7.52f},
};
constexpr NarrationSegment kPuzzleTimings[10] = {
    {0, 0.68f},     {1.07f, 1.73f}, {2.23f, 2.81f}, {3.25f, 4},      {4.51f, 5.39f},
    {5.75f, 6.87f}, {7.27f, 7.9f},  {8.28f, 9.09f}, {9.47f, 10.17f}, {10.68f, 11.23f},
};
// Rows 18, 24 and 29 belong to no word.
constexpr NarrationSegment kWordsTimings[32] = {
    {0, 0.81f},       {0.98f, 2.18f},   {2.29f, 3.42f},   {3.49f, 4.83f},   {4.83f, 5.9f},
    {6.12f, 7.25f},   {7.55f, 8.52f},   {8.56f, 9.84f},   {9.91f, 11.06f},  {11.13f, 12.26f},
    {12.33f, 13.33f}, {13.48f, 14.42f}, {14.55f, 15.69f}, {15.73f, 17.27f}, {17.31f, 18.28f},
    {18.41f, 19.41f}, {19.71f, 21.02f}, {21.13f, 22.07f}, {0, 0},           {22.2f, 23.24f},
    {23.27f, 24.59f}, {24.61f, 25.69f}, {25.73f, 27.08f}, {27.14f, 28.38f}, {28.32f, 29.71f},
    {29.88f, 31.1f},  {31.1f, 32.26f},  {32.43f, 33.58f}, {33.76f, 34.93f}, {0, 0},
    {35.3f, 36.35f},  {36.41f, 37.48f},
};

// Callers keep rows in range; a stray one is a programming error, caught in debug builds and silent
// (an empty segment) for the child.
template <std::size_t kRows>
NarrationSegment Row(const NarrationSegment (&table)[kRows], int row) {
    const bool inRange = row >= 0 && static_cast<std::size_t>(row) < kRows;
    assert(inRange && "narration row out of range");
    return inRange ? table[row] : NarrationSegment{0, 0};
}

}  // namespace

NarrationSegment AudioUtils::GetLetterSound(int letterCount) {
    return Row(kLetterTimings, letterCount);
}
NarrationSegment AudioUtils::GetNumberSound(int count) {
    return Row(kNumberTimings, count);
}
NarrationSegment AudioUtils::GetShapeSound(int count) {
    return Row(kShapesTimings, count);
}
NarrationSegment AudioUtils::GetColorSound(GameColor color) {
    return Row(kColorTimings, static_cast<int>(color));
}
NarrationSegment AudioUtils::GetPuzzleSound(int count) {
    return Row(kPuzzleTimings, count);
}
NarrationSegment AudioUtils::GetWordSound(int count) {
    return Row(kWordsTimings, count);
}

void AudioUtils::PlaySegment(platform::AudioSource& narration, NarrationSegment segment) {
    narration.SetTime(segment[0]);
    narration.Play();
    const double now = narration.GetEngine().Audio().AudioClock();
    narration.SetScheduledEndTime(now + (segment[1] - segment[0]));
}
