// ParticleEffect: short-lived dots or sprites thrown out from its object (a burst when a piece snaps in,
// sparkles while a shape is held). Its look is a ParticleSettings that content fills in.
//
// Frame contract (game time; the effect moves in the frame's effects step, engine.h step 9):
//   - Play starts emission at the next effects step: `burstCount` particles at once, then `emissionRate`
//     per second, for `duration` seconds; a looping effect then starts over, with a new burst. Playing
//     again starts the emission over; live particles stay.
//   - Each step ages every particle by the game delta and removes those whose age reached their lifetime;
//     the rest move by their velocity, which gravity bends toward −y. New particles show where they are
//     born in the step they are born.
//   - Stop ends emission; live particles finish their lives. Clear removes the live particles.
//   - With playOnAwake the effect plays each time it becomes active and enabled (an effect turned on by
//     activating its object). Deactivating or disabling it stops it and removes its particles.
//   - At time scale 0 nothing moves, ages or is emitted.
//   - Sizes, speeds, radius and gravity are world units whatever the object's scale; the direction turns
//     with the object. In local space particles ride along with the object's position and rotation (and
//     gravity pulls toward the object's own −y); in world space they stay where they were thrown.
//   - Random draws come from the effect's own generator, never the engine's Random, so an effect does
//     not shift the game's scripted draws. Its seed is `seed`, or when that is 0 one made from the
//     effect's creation order: the same scene and the same plays give the same particles.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "component.h"
#include "drawable.h"
#include "frame_hooks.h"
#include "math.h"
#include "sprite.h"

namespace platform {

struct ParticleSettings {
    struct Range {
        float min = 0, max = 0;
    };
    enum class Space { World, Local };

    int burstCount = 12;               // particles at the start of each play (and of each loop)
    float emissionRate = 0;            // particles per second while emitting
    float duration = 1;                // seconds of emission per play
    bool looping = false;              // start over after `duration` until stopped
    bool playOnAwake = false;          // play when the effect becomes active and enabled
    Range lifetime{0.5f, 1.0f};        // seconds each particle lives
    Range speed{1.5f, 3.5f};           // world units per second at birth
    float direction = 90;              // degrees in the object's frame (90: its up)
    float spread = 360;                // width of the cone of directions around `direction`, degrees
    float emitRadius = 0;              // particles are born anywhere within this distance of the object
    float gravity = 0;                 // world units per second², toward −y
    float startSize = 0.3f;            // world units across at birth …
    float endSize = 0.05f;             // … and at death
    Color startColor = kWhite;         // at birth …
    Color endColor = kWhite.Faded(0);  // … and at death; the object's world alpha multiplies both
    const Sprite* sprite =
        nullptr;            // null draws a soft round dot; a sprite keeps its aspect, size is its height
    int sortingOrder = 10;  // world layer order (drawable.h)
    Space space = Space::World;
    int maxParticles = 500;  // emission pauses while this many live
    std::uint64_t seed = 0;  // 0: made from the effect's creation order
};

class ParticleEffect : public Component, public FrameAdvancing, public Drawable {
public:
    struct Particle {
        Vec2 position;  // world units, in the simulation space
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSettings settings;

    ParticleEffect() = default;
    explicit ParticleEffect(ParticleSettings look) : settings(std::move(look)) {}

    // Starts emission over.
    void Play();
    // Ends emission; live particles finish.
    void Stop();
    // Removes the live particles.
    void Clear();
    // Emitting (between Play and Stop or the end of a non-looping duration).
    bool IsPlaying() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // The live particles, oldest first.
    const std::vector<Particle>& Particles() const { return particles_; }
    // Where a particle is in the world.
    Vec2 WorldPosition(const Particle& particle) const;

    void AdvanceFrame() override;
    Layer DrawLayer() const override { return Layer::World; }
    int SortingOrder() const override { return settings.sortingOrder; }
    // One quad per live particle, sized and coloured by its age.
    void AppendTo(DrawList& list) const override;
    // playing, alive, particles (the live count).
    void Inspect(Inspector& inspector) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    // The next draw from 0..1, and from a range (the seed is read at the first draw).
    float Random01();
    float RandomIn(ParticleSettings::Range range);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0;     // seconds into the current emission cycle
    float emissionDebt_ = 0;  // particles owed by the rate, fractional
    std::uint64_t random_ = 0;
    bool seeded_ = false;
};

}  // namespace platform
