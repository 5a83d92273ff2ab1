/*
 * Builds two scene objects, a backdrop scaled from its sprite's own size and a looping music
 * source, and returns each so the caller can adjust it further.
 */
#include "content/scenery.h"

#include <algorithm>

#include "UI/SoundManager.h"
#include "content/art.h"
#include "platform/audio_library.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace content {

using namespace platform;

SceneObject& Background(Engine& engine, std::string_view name) {
    SceneObject& background = engine.CreateObject("Background");
    const Sprite* sprite = Art(engine, kBackgroundPictures, name);
    auto& renderer = background.AddComponent<SpriteRenderer>(sprite);
    // Far below the small orders other sprites use, such as 2 and 3 on cards, so they draw over
    // it.
    renderer.sortingOrder = -1000;
    // Without a sprite there is no size to divide by, so the object keeps its default scale.
    if (sprite) {
        // Cover the widest screen the game opens (16:9) and anything narrower.
        const Vec2 size = sprite->SizeInUnits();
        // The larger ratio wins, so neither side falls short: a square picture takes the width
        // ratio, 16/9 of the height one, and overflows vertically.
        const float cover =
            std::max(2 * Camera::kHalfHeight * 16 / 9 / size.x, 2 * Camera::kHalfHeight / size.y);
        background.SetLocalScale({cover, cover, 1});
    }
    background.SetLocalPosition({0, 0, 5});
    return background;
}

SceneObject& Music(Engine& engine, std::string_view clip, float volume) {
    SceneObject& music = engine.CreateObject("Music");
    auto& source = music.AddComponent<AudioSource>();
    source.clip = LoadStreamedClip(engine, clip);
    source.SetLoop(true);
    source.SetVolume(volume);
    source.playOnAwake = true;
    music.AddComponent<SoundManager>();
    return music;
}

}  // namespace content
