// Scene 0: the logo. Its letters drop into place one after another over turning rays, then bob; after
// 5 s the menu opens.
//
// The game's first frame is this scene's, so it holds only what that frame shows: the background and the
// rays. The letters start above the screen and are switched on from the second frame, so their eight
// pictures load as the logo plays, well before the first comes down at 0.3 s; the video's music (muted)
// is streamed, not decoded whole.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Level/UI/LogoManager.h"
#include "content/art.h"
#include "content/scenery.h"
#include "content/scenes.h"
#include "platform/audio_library.h"
#include "platform/engine.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/sprite_renderer.h"
#include "platform/video_player.h"

namespace content {

using namespace platform;

namespace {

constexpr int kLetters = 8;
constexpr std::string_view kLogoPictures = "Sprites/logo";
constexpr std::string_view kBackgroundPicture = "logo";  // under the backgrounds'
constexpr std::string_view kRaysPicture = "rays";
constexpr float kDropHeight = 7;  // world units above its place a letter starts from

// 0 → 1 with a springy overshoot.
float BackOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f) - 1;
    return 1 + t * t * (2.7f * t + 1.7f);
}

}  // namespace

std::vector<std::filesystem::path> StartupScenePictures(Resources& resources) {
    std::vector<std::filesystem::path> files;
    for (const Sprite* sprite : {resources.Load(kBackgroundPictures, kBackgroundPicture),
                                 resources.Load(kLogoPictures, kRaysPicture)}) {
        if (sprite) files.push_back(sprite->file);
    }
    return files;
}

void BuildStartupScene(Engine& engine) {
    Background(engine, kBackgroundPicture);
    SceneObject& logo = engine.CreateObject("Logo");
    logo.SetLocalPosition({0, 0.3f, 0});

    SceneObject& rays = engine.CreateObject("Rays", &logo);
    rays.AddComponent<SpriteRenderer>(Art(engine, kLogoPictures, kRaysPicture), Color{1, 1, 1, 0.55f})
        .sortingOrder = -1;
    rays.SetLocalScale({1.6f, 1.6f, 1});

    std::vector<Ref<SceneObject>> letters;
    for (int i = 0; i < kLetters; ++i) {
        SceneObject& letter = engine.CreateObject("Letter " + std::to_string(i + 1), &logo);
        // Each letter's picture is the whole word's frame with the letter in its place.
        letter.AddComponent<SpriteRenderer>(Art(engine, kLogoPictures, "letter_" + std::to_string(i + 1)));
        letter.SetLocalPosition({0, kDropHeight, 0});
        letter.SetActive(false);
        letters.emplace_back(&letter);
    }

    auto& video = engine.CreateObject("Logo Video").AddComponent<VideoPlayer>();
    video.length = 5;
    video.AddAudioTrack(LoadStreamedClip(engine, "music_menu"));
    Ref<SceneObject> raysRef(&rays);
    video.onFrame = [letters, raysRef](float time) {
        if (raysRef) raysRef->SetLocalRotation(-time * 18);
        for (int i = 0; i < kLetters; ++i) {
            if (!letters[static_cast<std::size_t>(i)]) continue;
            SceneObject& letter = *letters[static_cast<std::size_t>(i)];
            if (time > 0 && !letter.ActiveSelf()) letter.SetActive(true);
            const float appear = 0.3f + 0.22f * static_cast<float>(i);
            const float drop = kDropHeight * (1 - BackOut((time - appear) / 0.5f));
            // Once all are in, the letters bob gently, each a little after the one before.
            const float bob =
                time > 2.6f ? 0.1f * std::sin((time - 2.6f) * 4 - static_cast<float>(i) * 0.6f) : 0;
            letter.SetLocalPosition({0, drop + bob, 0});
        }
    };
    engine.CreateObject("Logo Manager").AddComponent<LogoManager>().videoPlayer = &video;
}

}  // namespace content
