// AnimationClip: the clip format. A clip is a named span of time with tracks; each track moves one
// property of its object away from the object's rest pose through keyframes with easing.
//
//   AnimationClip{.name = "show", .duration = 0.35f,
//                 .tracks = {ScaleTrack{{0, 0}, {0.35f, 1, Ease::BackOut}}}}
//
// What a key's value means, by property:
//   OffsetX, OffsetY  local units added to the rest position
//   Scale             factor on the rest scale's x and y (ScaleX, ScaleY: one axis); z is never animated
//   Rotation          degrees added to the rest rotation, counter-clockwise
//   Alpha             the object's alpha itself (SceneObject::SetAlpha), not a factor
//
// A key's easing shapes the segment that arrives at it from the key before. Before its first key a track
// holds the first value, after its last key the last one. When a clip that does not loop ends, each track
// holds its last value (AtEnd::Hold) or gives its property back to rest (AtEnd::Rest). Keys are in time
// order; a track without keys animates nothing; one track per property in a clip (a later one wins).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

enum class Ease {
    Linear,
    In,       // slow start (cubic)
    Out,      // slow end (cubic)
    InOut,    // slow start and end (cubic)
    BackOut,  // overshoots by about 10 % and settles: a springy pop
    Step,     // keeps the earlier value until the key's time, then jumps
};

// The eased fraction of a segment at fraction `t` (clamped to 0..1); 0 at 0 and 1 at 1 for every ease.
float Eased(Ease ease, float t);

// Which clock a clip plays on. Game time stands still at time scale 0; unscaled time goes on (a panel
// that must animate while the game is paused).
enum class UpdateMode { GameTime, UnscaledTime };

struct Key {
    float time = 0;            // seconds from the clip's start
    float value = 0;           // see the property table above
    Ease ease = Ease::Linear;  // of the segment arriving at this key
};

enum class Property { OffsetX, OffsetY, Scale, ScaleX, ScaleY, Rotation, Alpha };

enum class AtEnd { Hold, Rest };

struct Track {
    Property property = Property::Scale;
    std::vector<Key> keys{};
    AtEnd atEnd = AtEnd::Hold;

    // The value `time` seconds into the clip (0 without keys).
    float Sample(float time) const;
    // The same with the first key's value replaced by `from`: a clip taking over from the value another
    // clip left, so the switch does not jump.
    float SampleFrom(float from, float time) const;
    // Time of the last key (0 without keys).
    float EndTime() const;
};

// A track of one property, written as a list of keys: ScaleTrack{{0, 0}, {0.35f, 1, Ease::BackOut}}.
template <Property P>
struct TrackOf : Track {
    TrackOf(std::initializer_list<Key> trackKeys, AtEnd end = AtEnd::Hold) : Track{P, trackKeys, end} {}
};
using OffsetXTrack = TrackOf<Property::OffsetX>;
using OffsetYTrack = TrackOf<Property::OffsetY>;
using ScaleTrack = TrackOf<Property::Scale>;
using ScaleXTrack = TrackOf<Property::ScaleX>;
using ScaleYTrack = TrackOf<Property::ScaleY>;
using RotationTrack = TrackOf<Property::Rotation>;
using AlphaTrack = TrackOf<Property::Alpha>;

struct AnimationClip {
    std::string name{};
    float duration = 0;  // seconds; 0 takes the latest key's time
    std::vector<Track> tracks{};
    bool loop = false;  // starts over at the end, with the same keys

    // Seconds the clip lasts: `duration`, or the latest key's time when that is 0.
    float Length() const;
};

}  // namespace platform
