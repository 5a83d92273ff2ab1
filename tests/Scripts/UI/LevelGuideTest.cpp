// The guide's spoken line, through the real scenes and the audio play log: said once when the guide
// opens and again on a tap of its demonstration, never while the sound is off, never over the game's own
// narration, never while the level is paused.
#include <cmath>
#include <string>
#include <vector>

#include "UI/LevelGuide.h"
#include "UI/Level_UI_Controller.h"
#include "UI/Speaker.h"
#include "Util/AudioUtils.h"
#include "built_games.h"
#include "game_fixture.h"
#include "platform/audio_source.h"
#include "platform/text.h"
#include "vocabulary/spoken_lines.h"

namespace {

using game_testing::GameTest;
using game_testing::MiniGame;
using platform::AudioSource;

bool IsPart(const AudioSource::PlayRecord& play, const vocabulary::SpokenPart& part) {
    constexpr double kTolerance = 1e-3;
    return play.clip == part.clipName && std::abs(play.from - part.span.start) < kTolerance &&
           play.scheduledEnd &&
           std::abs(*play.scheduledEnd - play.start - (part.span.end - part.span.start)) < kTolerance;
}

// How often `plays` say `line` whole: its parts one after another, each its own span.
int TimesSaid(const std::vector<AudioSource::PlayRecord>& plays, const vocabulary::SpokenLine& line) {
    int times = 0;
    for (std::size_t i = 0; i + line.count <= plays.size();) {
        std::size_t part = 0;
        while (part < line.count && IsPart(plays[i + part], line.parts[part])) ++part;
        if (part == line.count) {
            ++times;
            i += line.count;
        } else {
            ++i;
        }
    }
    return times;
}

class SpokenGuide : public GameTest {
protected:
    // Opens the game and waits until its guide is up (0.2 s after the scene starts).
    void OpenGuide(const MiniGame& game) {
        game.Choose();
        Open(game.scene);
        StepSeconds(0.3);
    }
    LevelGuide& Guide() { return Get<LevelGuide>("Guide Panel"); }
    Speaker& GuideSpeaker() { return Get<Speaker>("Guide Panel"); }
    const std::vector<AudioSource::PlayRecord>& Voice() { return Get<AudioSource>("Guide Panel").PlayLog(); }
    void UntilSaid() {
        for (int frame = 0; frame < 600 && GuideSpeaker().IsSpeaking(); ++frame) Step();
    }
    // The game's own narration source (the scene's source of a category narration clip).
    AudioSource& GameNarration(std::string_view clip) {
        for (platform::SceneObject* root : engine().Roots()) {
            for (AudioSource* source : root->GetComponentsInChildren<AudioSource>(true)) {
                if (source->clip && source->clip->Name() == clip) return *source;
            }
        }
        throw std::runtime_error("no source plays " + std::string(clip));
    }
};

const MiniGame kJigsaw{GameManager::Level::PUZZLE, 0, static_cast<int>(GameManager::Scenes::PUZZLE)};

TEST_F(SpokenGuide, EveryGameSaysItsLineOnceWhenTheGuideOpensAndAgainOnATapOfItsPicture) {
    const std::vector<MiniGame> games = game_testing::BuiltMiniGames();
    ASSERT_EQ(games.size(), 16u);
    for (const MiniGame& game : games) {
        SCOPED_TRACE(game_testing::NameOf(game));
        OpenGuide(game);
        const vocabulary::SpokenLine& line = Guide().line;
        ASSERT_GT(line.count, 0u) << "no spoken line";
        EXPECT_EQ(Get<platform::Text>("Guide Panel/Guide Text").text, line.Text());
        EXPECT_EQ(GuideSpeaker().Saying(), line.Text());
        UntilSaid();
        EXPECT_EQ(TimesSaid(Voice(), line), 1);
        EXPECT_EQ(Voice().size(), line.count) << "said more than its line";

        Tap("Hand Group");
        UntilSaid();
        EXPECT_EQ(TimesSaid(Voice(), line), 2);
    }
}

TEST_F(SpokenGuide, SaysNothingWhileTheSoundIsOff) {
    GameManager::ToggleMute(engine().Audio());
    OpenGuide(kJigsaw);
    Tap("Hand Group");
    StepSeconds(3);
    EXPECT_TRUE(Voice().empty());

    GameManager::ToggleMute(engine().Audio());
    Tap("Hand Group");
    UntilSaid();
    EXPECT_EQ(TimesSaid(Voice(), Guide().line), 1);
}

TEST_F(SpokenGuide, WaitsForTheGamesNarrationToEnd) {
    kJigsaw.Choose();
    Open(kJigsaw.scene);
    AudioSource& narration = GameNarration("narration_puzzles");
    AudioUtils::PlaySegment(narration, AudioUtils::GetPuzzleSound(5));  // 1.12 s
    const double narrationEnds = *narration.PlayLog().back().scheduledEnd;
    StepSeconds(0.3);
    EXPECT_TRUE(GuideSpeaker().IsSpeaking());
    EXPECT_TRUE(Voice().empty());
    UntilSaid();
    ASSERT_EQ(TimesSaid(Voice(), Guide().line), 1);
    EXPECT_GE(Voice().front().start, narrationEnds);
}

TEST_F(SpokenGuide, StopsWhenTheGamesNarrationStartsOrTheGameBegins) {
    struct Case {
        const char* what;
        bool startTheGame;  // else the game's narration starts
    };
    for (const Case& c : {Case{"narration", false}, Case{"start", true}}) {
        SCOPED_TRACE(c.what);
        OpenGuide(kJigsaw);
        ASSERT_TRUE(Get<AudioSource>("Guide Panel").IsPlaying());
        if (c.startTheGame) {
            Tap("Guide Panel/Start");
        } else {
            AudioUtils::PlaySegment(GameNarration("narration_puzzles"), AudioUtils::GetPuzzleSound(0));
            Step();
        }
        EXPECT_FALSE(Get<AudioSource>("Guide Panel").IsPlaying());
        EXPECT_FALSE(GuideSpeaker().IsSpeaking());
        StepSeconds(3);
        EXPECT_EQ(Voice().size(), 1u) << "said again";
    }
}

// The guide's dimming keeps the pause control from a tap while the guide is up; the level is paused
// through its manager, as any other way of pausing it would.
Level_UI_Controller& Manager(platform::Engine& engine) {
    for (platform::SceneObject* object : engine.Objects()) {
        if (auto* manager = object->GetComponent<Level_UI_Controller>()) return *manager;
    }
    throw std::runtime_error("no level manager");
}

TEST_F(SpokenGuide, APauseStopsTheLineAndACutLineIsSaidAgainWhenThePauseEnds) {
    OpenGuide(kJigsaw);
    AudioSource& voice = Get<AudioSource>("Guide Panel");
    ASSERT_TRUE(voice.IsPlaying());
    Manager(engine()).Pause();
    Step();
    ASSERT_EQ(engine().Time().TimeScale(), 0.0f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(GuideSpeaker().IsSpeaking());
    StepSeconds(4);
    EXPECT_EQ(Voice().size(), 1u) << "spoke while paused";

    const double resumedAt = engine().Audio().AudioClock();
    Tap("Pause Panel/Resume");
    ASSERT_EQ(engine().Time().TimeScale(), 1.0f);
    Step();
    UntilSaid();
    const std::vector<AudioSource::PlayRecord> after(Voice().begin() + 1, Voice().end());
    EXPECT_EQ(TimesSaid(after, Guide().line), 1) << "the cut line, said again whole from its start";
    EXPECT_EQ(after.size(), Guide().line.count);
    EXPECT_GE(after.front().start, resumedAt);
}

TEST_F(SpokenGuide, AfterAPauseALineAlreadySaidOrALevelBeingLeftStaysQuiet) {
    struct Case {
        const char* what;
        bool saidBefore;    // the line ends before the pause
        const char* leave;  // the pause panel's control that ends the pause
    };
    for (const Case& c : {Case{"said, then resumed", true, "Pause Panel/Resume"},
                          Case{"cut, then the menu", false, "Pause Panel/Menu"}}) {
        SCOPED_TRACE(c.what);
        OpenGuide(kJigsaw);
        if (c.saidBefore) UntilSaid();
        const std::size_t plays = Voice().size();
        Manager(engine()).Pause();
        StepSeconds(0.5);
        Tap(c.leave);
        for (int frame = 0; frame < 120 && engine().Scenes().ActiveIndex() == kJigsaw.scene; ++frame) {
            EXPECT_EQ(Voice().size(), plays);
            Step();
        }
    }
}

}  // namespace
