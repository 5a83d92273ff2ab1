// Start-up and the menu, played through the real scenes: logo to menu, categories, mini-games, sound.
#include <algorithm>
#include <cctype>
#include <string>

#include "UI/SoundManager.h"
#include "UI/Speaker.h"
#include "UI/UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/draw_list.h"
#include "platform/image.h"
#include "platform/renderer.h"
#include "platform/text.h"
#include "platform/video_player.h"

namespace {

using game_testing::GameTest;
using Level = GameManager::Level;
using Scenes = GameManager::Scenes;

// Drives the start-up and menu scenes by tapping controls at their addresses, from the logo to a
// loaded mini-game. The usual path is Play, a category card, then a game button, and each screen
// change must be waited out before the next tap. A choice is written to GameManager's shared
// state, its title is spoken, and then its scene loads; the tests check these stages in that
// order. The later tests cover the sound button, the music fader, the slideshow and the ways out
// of the game. Since GameManager's state outlives a scene, tests set it first where an unchanged
// value is what they check.
class Menu : public GameTest {
protected:
    // Opens the menu and waits until its buttons take taps.
    void OpenMenu() {
        Open(kMenuScene);
        StepSeconds(0.1);
    }
    // Taps and waits out the 0.8 s the menu disables its buttons after a change.
    void TapAndSettle(const std::string& address) {
        // A further tap within the 0.8 s would meet disabled buttons and do nothing, so 0.9 s
        // leaves a small margin. Use plain Tap where the moment right after the tap is to be
        // checked.
        Tap(address);
        StepSeconds(0.9);
    }
};

TEST_F(Menu, LogoShowsForFiveSecondsThenTheMenuOpens) {
    Open(kStartupScene);
    EXPECT_TRUE(Get<platform::VideoPlayer>("Logo Video").IsAudioTrackMuted(0));
    // The checks at 4.8 s and 5.1 s enclose the five seconds of the logo.
    StepSeconds(4.8);
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kStartupScene);
    StepSeconds(0.3);
    EXPECT_EQ(engine().Scenes().ActiveName(), "TitleScene");
    EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
}

TEST_F(Menu, EveryMiniGameWritesTheStateAndOpensItsScene) {
    struct Case {
        const char* level;
        int subLevel;
        GameManager::Scenes scene;
        const char* caption;
    };
    const Case cases[] = {
        {"LETTERS", 1, Scenes::LETTER_1, "Match Letter"},
        {"LETTERS", 2, Scenes::LETTER_2, "Letter Balloons"},
        {"LETTERS", 3, Scenes::LETTER_3, "Bubble Pop"},
        {"NUMBERS", 1, Scenes::NUMBER_1, "Match Numbers"},
        {"NUMBERS", 2, Scenes::NUMBER_2, "Learn Counting"},
        {"NUMBERS", 3, Scenes::NUMBER_3, "Fruit Basket"},
        {"SHAPES", 1, Scenes::SHAPE_1, "Match Shapes"},
        {"SHAPES", 2, Scenes::SHAPE_2, "Find Shapes"},
        {"SHAPES", 3, Scenes::SHAPE_3, "Connecting Shapes"},
        {"COLORS", 1, Scenes::COLOR_1, "Learn Colors"},
        {"COLORS", 2, Scenes::COLOR_2, "Balloon Pop"},
        {"COLORS", 3, Scenes::COLOR_3, "Item Sorting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.subLevel));
        // Each case starts from a freshly opened menu, because the previous one ended inside a
        // game's scene.
        OpenMenu();
        TapAndSettle("Main Screen/Play");
        TapAndSettle(std::string("Level Panel/") + c.level);
        EXPECT_EQ(Get<platform::Text>("Sub Level Panel/Title").text, c.level);
        const std::string game = "Sub Level Panel/Game " + std::to_string(c.subLevel);
        EXPECT_EQ(Get<platform::Text>(game + "/Label").text, c.caption);
        Tap(game);
        EXPECT_EQ(GameManager::_level, GameManager::ParseLevel(c.level));
        EXPECT_EQ(GameManager::_subLevel, c.subLevel);
        // The button says its title, and the game loads once it is said.
        EXPECT_EQ(Get<Speaker>("Menu").Saying(), c.caption);
        EXPECT_EQ(Get<platform::AudioSource>("Menu").PlayLog().back().clip, "narration_titles");
        // Still the menu: the state is written at the tap, but the load waits for the spoken
        // title.
        EXPECT_EQ(engine().Scenes().ActiveIndex(), kMenuScene);
        // Titles differ in length, so the test waits for the upper limit and not for the end of
        // this one.
        StepSeconds(UIManager::kLongestTitleWait);
        EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(c.scene));
    }
}

TEST_F(Menu, AChosenGameLoadsAtOnceWhileTheSoundIsOff) {
    // This is a toggle, so it turns the sound off only because the test starts with it on. With
    // nothing to say there is no title to wait for, and the scene is checked without stepping
    // further.
    GameManager::ToggleMute(engine().Audio());
    OpenMenu();
    TapAndSettle("Main Screen/Play");
    TapAndSettle("Level Panel/NUMBERS");
    Tap("Sub Level Panel/Game 3");
    EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(Scenes::NUMBER_3));
}

TEST_F(Menu, OneGameCategoriesSayTheirTitleThenOpenTheirSceneAndKeepTheSubLevel) {
    const std::pair<const char*, GameManager::Scenes> cases[] = {{"SIMILLAR_OBJECTS", Scenes::SAME_OBJECTS},
                                                                 {"ANIMALS", Scenes::ANIMALS},
                                                                 {"PUZZLE", Scenes::PUZZLE},
                                                                 {"WORDS", Scenes::WORDS}};
    for (const auto& [level, scene] : cases) {
        // These categories have no sub-level to choose. Setting 2 beforehand makes any write to
        // the field show, such as a reset to 0.
        GameManager::_subLevel = 2;
        OpenMenu();
        TapAndSettle("Main Screen/Play");
        const std::string card = std::string("Level Panel/") + level;
        const std::string caption = Get<platform::Text>(card + "/Caption").text;
        Tap(card);
        EXPECT_EQ(Get<Speaker>("Menu").Saying(), caption);
        StepSeconds(UIManager::kLongestTitleWait);
        EXPECT_EQ(engine().Scenes().ActiveIndex(), SceneIndex(scene)) << level;
        EXPECT_EQ(GameManager::_subLevel, 2);
    }
}

TEST_F(Menu, ANameThatDoesNotParseChangesNothingButDisablesTheButtons) {
    OpenMenu();
    // A value other than LETTERS, so that accepting the mixed-case name would be noticed.
    GameManager::_level = Level::SHAPES;
    auto& menu = Get<UIManager>("Menu");
    menu.ShowSubLevels("Letters");
    EXPECT_EQ(GameManager::_level, Level::SHAPES);
    // The buttons are disabled even though the name is refused, and they come back after the usual
    // 0.8 s. The empty trigger log below shows that no panel was opened.
    EXPECT_FALSE(Get<platform::Button>("Main Screen/Play").interactable);
    StepSeconds(0.85);
    EXPECT_TRUE(Get<platform::Button>("Main Screen/Play").interactable);
    EXPECT_EQ(Get<platform::Animator>("Sub Level Panel").TriggerLog().size(), 0u);
}

TEST_F(Menu, ButtonsStayDisabledForTheirWaitEvenWhilePaused) {
    OpenMenu();
    // With game time stopped, a wait counted in game time would never end and the card would stay
    // disabled.
    engine().Time().SetTimeScale(0);
    TapAndSettle("Main Screen/Play");  // 0.8 s of real time covers it
    EXPECT_TRUE(Get<platform::Button>("Level Panel/LETTERS").interactable);
    engine().Time().SetTimeScale(1);
}

TEST_F(Menu, SoundButtonMutesAndItsPictureFollowsIntoTheLevels) {
    OpenMenu();
    auto& picture = Get<platform::Image>("Sound");
    EXPECT_EQ(picture.sprite->name, "sound_on");
    TapAndSettle("Sound");
    EXPECT_TRUE(GameManager::isMuted);
    EXPECT_EQ(engine().Audio().ListenerVolume(), 0.0f);
    EXPECT_EQ(picture.sprite->name, "sound_off");

    // The mute state lives in GameManager and not in the scene, so the level's own button has to
    // take its picture from it when the scene opens.
    Open(content::kSampleLevelScene);
    EXPECT_EQ(Get<platform::Image>("Pause Panel/Sound").sprite->name, "sound_off");
    TapAndSettle("Sound");  // nothing there: the level's sound button is on the pause panel
    EXPECT_TRUE(GameManager::isMuted);
}

TEST_F(Menu, MusicFadesInFrameStepsWhateverTheTimeScale) {
    OpenMenu();
    auto& fader = Get<SoundManager>("Music");
    auto& music = Get<platform::AudioSource>("Music");
    EXPECT_FLOAT_EQ(fader.baseVolume, 0.6f);
    EXPECT_TRUE(music.IsPlaying());
    engine().Time().SetTimeScale(0);
    // The fader moves 0.05 per frame. Five frames take 0.6 down to 0.35, and twenty more are ample
    // to reach zero, where the volume must stop exactly.
    fader.EndSound();
    Step(5);
    EXPECT_NEAR(music.Volume(), 0.6f - 5 * 0.05f, 1e-4);
    Step(20);
    EXPECT_EQ(music.Volume(), 0.0f);
    fader.StartSound();
    // Eleven steps up from zero give 0.55, one step short of the base.
    Step(11);
    EXPECT_NEAR(music.Volume(), 0.55f, 1e-4);
    // Adding 0.05 repeatedly in floating point may land a hair above or below 0.6 at the twelfth
    // step. The fade therefore ends either there or one step later near 0.65, and the bounds
    // accept both.
    Step(3);
    const float end = music.Volume();
    EXPECT_GT(end, 0.6f) << "a fade-in stops at the first step above the base";
    EXPECT_LE(end, 0.65f + 1e-4);
    // Three further frames must change nothing, which shows the fade has ended and is not still
    // climbing.
    Step(3);
    EXPECT_EQ(music.Volume(), end);
    engine().Time().SetTimeScale(1);
}

TEST_F(Menu, SlideshowShowsTheSlidesInTurn) {
    OpenMenu();
    auto& slide = Get<platform::Image>("Slide");
    std::string order;
    for (int change = 0; change < 5; ++change) {
        // The extra 0.05 s in the first wait places every later sample just after a change instead
        // of on it.
        StepSeconds(change == 0 ? 5.05 : 5.0);
        order += slide.sprite->name;
    }
    EXPECT_EQ(order, "23412") << "with four slides: images[1], [2], [3], [0], [1]";
}

TEST_F(Menu, TheSlideshowFrameShowsAWholeSlideInEveryFrameOfAChange) {
    OpenMenu();
    // A slide is drawn whole when a picture of the slides' set is drawn fully opaque.
    auto wholeSlideDrawn = [&] {
        for (const platform::DrawCommand& command : engine().GetRenderer().BuildList().commands) {
            const platform::Sprite* sprite = command.texture.sprite;
            // Other opaque pictures on the menu must not count, so only sprites from the slides'
            // folder are considered.
            if (!sprite || sprite->resourcePath != "Sprites/menu/slides") continue;
            // Every corner has to be opaque; 0.99 instead of 1 allows for rounding. Two half-faded
            // slides on top of each other do not pass.
            if (std::all_of(command.vertices.begin(), command.vertices.end(),
                            [](const platform::DrawVertex& v) { return v.color.a >= 0.99f; })) {
                return true;
            }
        }
        return false;
    };
    const std::string before = Get<platform::Image>("Slide").sprite->name;
    int frames = 0, empty = 0;
    // Changes come every five seconds, at 5 s and 10 s, and the last second leaves time for the
    // second one to finish.
    while (engine().Time().Time() < 11) {  // the first two changes
        Step();
        ++frames;
        if (!wholeSlideDrawn()) ++empty;
    }
    EXPECT_EQ(empty, 0) << "of " << frames << " frames";
    // Makes sure a change took place, as a slide that never moved would also be whole in every
    // frame. With four slides, two changes cannot lead back to the first.
    EXPECT_NE(Get<platform::Image>("Slide").sprite->name, before);
}

TEST_F(Menu, ThreeTapsOnTheBackControlsCornerLeaveTheGameRunning) {
    OpenMenu();
    TapAndSettle("Main Screen/Play");
    TapAndSettle("Level Panel/LETTERS");
    // The position is taken once, while the sub-level panel is open, so all three taps hit the
    // same spot whichever screen is there by then.
    const platform::Vec2 corner = Centre(At("Sub Level Panel/Back"));
    for (int tap = 0; tap < 3; ++tap) {
        TapAt(corner);
        // One second outlasts the 0.8 s of disabled buttons, so each tap can take effect. Two
        // screens were opened, so two steps back reach the main screen and the third tap falls on
        // it.
        StepSeconds(1);
    }
    EXPECT_FALSE(engine().QuitRequested());
    EXPECT_EQ(Get<platform::Animator>("Main Screen").TriggerLog().back(), "show");
    Tap("Main Screen/Exit");
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(Menu, CategoryCardsSpellTheirNameAsTheSubLevelTitleDoes) {
    for (const char* level : {"LETTERS", "NUMBERS", "SHAPES", "COLORS"}) {
        OpenMenu();
        TapAndSettle("Main Screen/Play");
        // Copied, because it is turned to capitals below, after being compared with the spoken
        // title in its original spelling.
        std::string caption = Get<platform::Text>(std::string("Level Panel/") + level + "/Caption").text;
        Tap(std::string("Level Panel/") + level);
        EXPECT_EQ(Get<Speaker>("Menu").Saying(), caption) << "the card says its title";
        StepSeconds(0.9);
        std::transform(caption.begin(), caption.end(), caption.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(caption, Get<platform::Text>("Sub Level Panel/Title").text);
    }
    // Relies on COLORS being last in the list, since its sub-level panel is the one still open
    // after the loop.
    EXPECT_NE(Get<platform::Text>("Sub Level Panel/Game 1/Label").text.find("Colors"), std::string::npos);
}

TEST_F(Menu, BackKeyQuits) {
    OpenMenu();
    BackKey();
    EXPECT_TRUE(engine().QuitRequested());
}

}  // namespace
