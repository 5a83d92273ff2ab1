// The clip library over scene changes: a clip lives while a scene asks for it or something plays it.
#include "platform/audio_library.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "headless_fixture.h"
#include "platform/audio_mixer.h"
#include "platform/engine.h"
#include "wav_bytes.h"

namespace platform {
namespace {

using testing::MakeWav;
using testing::WavLayout;
using testing::WriteFile;

class AudioLibraryTest : public testing::HeadlessTest {
protected:
    // Each test runs in its own process, side by side with the others: the folder is the process's own.
    AudioLibraryTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("playroom-audio-library-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        for (const char* name : {"music", "narration", "effect"}) {
            WriteFile(File(name), MakeWav(WavLayout{}, std::vector<float>(4800, 0.25f)));
        }
    }
    ~AudioLibraryTest() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path File(const std::string& name) const { return dir_ / (name + ".wav"); }
    std::shared_ptr<const AudioClip> Load(const std::string& name) {
        return engine().Audio().Clips().Load(name, File(name), engine().GetLog());
    }
    // Registers scene `index`, which asks for `names` when it is built.
    void SceneAsking(int index, std::vector<std::string> names) {
        engine().Scenes().Register(index, "scene " + std::to_string(index), [this, names](Engine&) {
            for (const std::string& name : names) Load(name);
        });
    }

    std::filesystem::path dir_;
};

TEST_F(AudioLibraryTest, ASceneChangeReleasesWhatTheNewSceneDoesNotUseOnceNothingPlaysIt) {
    SceneAsking(0, {"music", "narration", "effect"});
    SceneAsking(1, {"music"});
    engine().Scenes().LoadScene(0);
    Step();
    const std::weak_ptr<const AudioClip> music = Load("music"), narration = Load("narration");
    // Something kept across the change (a voice still sounding, an object the scene did not own).
    std::shared_ptr<const AudioClip> held = Load("effect");
    EXPECT_EQ(engine().Audio().Clips().Size(), 3u);

    engine().Scenes().LoadScene(1);
    Step(2);
    EXPECT_EQ(engine().Audio().Clips().Size(), 2u);  // music, asked for again; effect, held
    EXPECT_FALSE(music.expired());
    EXPECT_TRUE(narration.expired());
    EXPECT_EQ(Load("music"), music.lock());  // the same decoded clip, not a second one

    const std::weak_ptr<const AudioClip> effect = held;
    held.reset();
    Step();
    EXPECT_TRUE(effect.expired());
    EXPECT_EQ(engine().Audio().Clips().Size(), 1u);
}

TEST_F(AudioLibraryTest, WithinASceneAClipIsDecodedOnceEvenWhenNothingHoldsIt) {
    SceneAsking(0, {});
    engine().Scenes().LoadScene(0);
    Step();
    const std::weak_ptr<const AudioClip> first = Load("narration");
    Step(3);
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(Load("narration"), first.lock());
}

}  // namespace
}  // namespace platform
