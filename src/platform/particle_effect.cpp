/*
 * Simulates short-lived particles and turns them into textured quads. Play and Stop just set flags
 * and counters; AdvanceFrame does the work, ageing, removing and moving the live particles before
 * Emit adds new ones. AppendTo reads the resulting list without changing it and derives size and
 * colour from age. Random draws come from one generator whose state outlives Play, Stop and Clear,
 * so the number and order of draws decide what later particles look like.
 */
#include "particle_effect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "component_fields.h"
#include "draw_list.h"
#include "engine.h"
#include "scene_object.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
// Frame deltas summed in float miss a lifetime by a few millionths of a second; this much counts as reached.
constexpr float kAgeSlack = 1e-4f;

// FNV-1a over the pixels: the id of an image is a function of its content (draw_list.h).
std::uint64_t ContentId(const PixelImage& image) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    auto mix = [&hash](std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    };
    // The size goes in first, so a 2x8 and a 4x4 image with the same pixels feed the hash
    // different words.
    mix(static_cast<std::uint32_t>(image.width));
    mix(static_cast<std::uint32_t>(image.height));
    for (const std::uint32_t pixel : image.rgba) mix(pixel);
    return hash;
}

// A white disc whose alpha falls smoothly from the centre to the rim.
std::shared_ptr<const PixelImage> MakeSoftDot() {
    constexpr int kSize = 32;
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = kSize;
    image->rgba.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smoothstep: halfway out, edge 0.5 gives 0.25 * 2 = 0.5, stored as 128. Corners lie
            // beyond the rim, where the clamp has already made edge 0.
            const float alpha = edge * edge * (3 - 2 * edge);
            const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
            image->rgba[static_cast<std::size_t>(y * kSize + x)] = (a << 24) | 0x00ffffffu;
        }
    }
    image->id = ContentId(*image);
    return image;
}

// The same image for every effect: made once, never changed.
const std::shared_ptr<const PixelImage>& SoftDot() {
    static const std::shared_ptr<const PixelImage> dot = MakeSoftDot();
    return dot;
}

}  // namespace

// ---- control

void ParticleEffect::Play() {
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
}

void ParticleEffect::Stop() {
    emitting_ = false;
    // Without this, a Play followed by Stop before the next step would leave a burst marked as
    // due.
    burstDue_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
}

void ParticleEffect::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}

// ---- simulation

float ParticleEffect::Random01() {
    // Seeding waits for the first draw, so settings.seed can still be filled in after
    // construction; later changes to it have no effect, and a second Play continues the sequence.
    if (!seeded_) {
        seeded_ = true;
        random_ = settings.seed != 0 ? settings.seed : CreationIndex() * 0x9e3779b97f4a7c15ULL;
    }
    // splitmix64: small, fast and well mixed even from neighbouring seeds.
    std::uint64_t z = (random_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

float ParticleEffect::RandomIn(ParticleSettings::Range range) {
    return range.min + (range.max - range.min) * Random01();
}

void ParticleEffect::Emit(int count) {
    const SceneObject& object = Object();
    const bool world = settings.space == ParticleSettings::Space::World;
    const float turn = object.Rotation();
    const Vec2 origin = object.Position().XY();
    // Particles over the limit are dropped, not postponed: AdvanceFrame has already taken them off
    // the debt. They use no random draws.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        const float angle = (settings.direction + (Random01() - 0.5f) * settings.spread) * kPi / 180;
        const float speed = RandomIn(settings.speed);
        const float radius = settings.emitRadius * std::sqrt(Random01());  // even over the disc
        const float around = Random01() * 2 * kPi;
        const Vec2 offset{radius * std::cos(around), radius * std::sin(around)};
        const Vec2 velocity{speed * std::cos(angle), speed * std::sin(angle)};
        Particle& p = particles_.emplace_back();
        p.lifetime = RandomIn(settings.lifetime);
        // World particles take the object's rotation and position once, at birth; local ones stay
        // in its frame, and WorldPosition applies both when asked.
        p.position = world ? origin + RotateZ(offset, turn) : offset;
        p.velocity = world ? RotateZ(velocity, turn) : velocity;
    }
}

void ParticleEffect::AdvanceFrame() {
    const float delta = GetEngine().Time().DeltaTime();
    for (Particle& p : particles_) p.age += delta;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kAgeSlack; });
    for (Particle& p : particles_) {
        p.velocity.y -= settings.gravity * delta;
        p.position = p.position + p.velocity * delta;
    }
    if (!emitting_) return;

    if (std::exchange(burstDue_, false)) Emit(settings.burstCount);
    cycleTime_ += delta;
    emissionDebt_ += settings.emissionRate * delta;
    // The fraction carries over: at 10 per second and steps of 0.016 s the debt is 1.12 on the
    // seventh step, so one particle is born and 0.12 stays.
    const float whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;
    Emit(static_cast<int>(whole));
    if (cycleTime_ >= settings.duration - kAgeSlack) {
        // A looping effect with duration 0 does not restart: after its one burst it goes on
        // emitting at its rate, instead of bursting at every step.
        if (!settings.looping) {
            emitting_ = false;
        } else if (settings.duration > 0) {
            // Overshoot carries into the next cycle: 1.01 s of a 1 s duration leaves 0.01. The
            // slack also lets 0.99995 through, and max keeps that from going negative.
            cycleTime_ = std::max(0.0f, cycleTime_ - settings.duration);
            burstDue_ = true;
        }
    }
}

Vec2 ParticleEffect::WorldPosition(const Particle& particle) const {
    if (settings.space == ParticleSettings::Space::World) return particle.position;
    const SceneObject& object = Object();
    return object.Position().XY() + RotateZ(particle.position, object.Rotation());
}

// ---- drawing

void ParticleEffect::AppendTo(DrawList& list) const {
    const float alpha = Object().WorldAlpha();
    if (particles_.empty() || alpha <= 0) return;
    DrawCommand& command = list.NewCommand(settings.sprite ? TextureRef{settings.sprite, nullptr}
                                                           : TextureRef{nullptr, SoftDot()});
    // The size setting is the height, so a 64x32 sprite at size 0.3 is drawn 0.6 wide; a sprite
    // without height counts as square.
    const float aspect =
        settings.sprite && settings.sprite->height > 0
            ? static_cast<float>(settings.sprite->width) / static_cast<float>(settings.sprite->height)
            : 1.0f;
    command.vertices.reserve(particles_.size() * 4);
    command.indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // A lifetime of 0 would divide by zero; such a particle is drawn with its end look.
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        const float half = (settings.startSize + (settings.endSize - settings.startSize) * t) / 2;
        const Color color = Lerp(settings.startColor, settings.endColor, t).Faded(alpha);
        const Vec2 at = WorldPosition(p);
        const float w = half * aspect;
        // Indices count from this particle's first vertex, 8 for the third one; its two triangles
        // share the diagonal from base to base + 2.
        const int base = static_cast<int>(command.vertices.size());
        command.vertices.push_back({{at.x - w, at.y - half}, color, {0, 1}});
        command.vertices.push_back({{at.x + w, at.y - half}, color, {1, 1}});
        command.vertices.push_back({{at.x + w, at.y + half}, color, {1, 0}});
        command.vertices.push_back({{at.x - w, at.y + half}, color, {0, 0}});
        command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void ParticleEffect::Inspect(Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("playing", emitting_);
    inspector.Field("alive", IsAlive());
    inspector.Field("particles", static_cast<int>(particles_.size()));
}

}  // namespace platform
