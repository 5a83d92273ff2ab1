// Scene 1, "TitleScene": the main screen (arc title, slideshow, play, sound, exit), the eight
// categories and the three mini-games of a category.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "GameManager.h"
#include "UI/CurvedText.h"
#include "UI/ExitGate.h"
#include "UI/Showcase.h"
#include "UI/Speaker.h"
#include "UI/UIManager.h"
#include "content/art.h"
#include "content/menu_pictures.h"
#include "content/scenery.h"
#include "content/scenes.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

// The enumerator names the category cards pass, in Level order; what the child reads on each is its
// spoken title (vocabulary::CategoryTitle).
constexpr std::array<std::string_view, vocabulary::kCategoryCount> kCategories = {
    "LETTERS", "NUMBERS", "SHAPES", "COLORS", "SIMILLAR_OBJECTS", "ANIMALS", "PUZZLE", "WORDS"};
constexpr std::array<std::string_view, 3> kSubLevelColours = {"wide_PINK", "wide_BLUE", "wide_GREEN"};

// A mini-game's picture is baked at the size it is shown: one pixel per canvas unit.
constexpr Vec2 kGamePictureSize{160, 160};
// A sub-level button: the picture at its left end, the caption in the rest.
constexpr Vec2 kSubLevelButtonSize{860, 200};
constexpr float kSubLevelPictureX = 122;  // the picture's centre from the button's left edge
constexpr float kSubLevelCaptionLeft = kSubLevelPictureX + kGamePictureSize.x / 2 + 18,
                kSubLevelCaptionRight = 54;

const Sprite* Icon(Engine& engine, std::string_view name) {
    return Art(engine, "Sprites/ui/buttons", name);
}

// The menu's picture of a mini-game (content/menu_pictures.h), or null if it has none.
const Sprite* GamePicture(Engine& engine, const GameManager::MiniGame& game) {
    const std::string_view sprite = MenuPictureOf(game);
    return sprite.empty() ? nullptr : Art(engine, kMenuPicturesPath, sprite);
}

// The slideshow cross-fades: the slide that leaves stays drawn under the one that arrives, which slides
// in and fades in over it, so the frame never shows an empty card between slides. "exit" has no clip of
// its own: the leaving slide goes only once it is covered.
void SlideshowAnimations(SceneObject& slide) {
    auto& animator = slide.AddComponent<Animator>();
    animator.AddClip("enter",
                     clips::Together("enter", {clips::SlideIn({120, 0}, 0.5f), clips::FadeIn(0.5f)}));
}

// The kiosk session's way out on the exit control: twelve marks around it that light up, clockwise
// from the top, while a grown-up holds it (ExitGate).
void AddExitGate(Engine& engine, Button& exit) {
    constexpr int kMarks = 12;
    constexpr float kRadius = 90, kMarkSize = 26;  // close enough to stay on screen in a corner
    auto& gate = exit.Object().AddComponent<ExitGate>();
    gate.control = &exit;
    for (int i = 0; i < kMarks; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f - 2.0f * static_cast<float>(i) / kMarks);
        Image& mark =
            UiImage(exit.Object(), "Gate Mark " + std::to_string(i + 1),
                    RectDef::At(anchor::kCenter, {kRadius * std::cos(angle), kRadius * std::sin(angle)},
                                {kMarkSize, kMarkSize}),
                    Art(engine, "Sprites/effects", "star"), Color::FromBytes(255, 214, 64));
        mark.Object().SetActive(false);
        gate.marks.push_back(&mark);
    }
}

// Under the slide: shows the slide's picture while the slide is fully drawn, and keeps the previous
// picture while a new slide is still fading in over it.
class SlideUnderlay : public Component {
public:
    explicit SlideUnderlay(const Image& slide) : slide_(slide) {}

protected:
    void Update() override {
        if (slide_.Object().Alpha() < 1) return;
        Image* underlay = Object().GetComponent<Image>();
        if (underlay->sprite != slide_.sprite) underlay->sprite = slide_.sprite;
    }

private:
    const Image& slide_;
};

void BuildMainScreen(Engine& engine, SceneObject& screen, UIManager& menu, AudioSource* clicks) {
    auto& title = UiElement(screen, "Title", RectDef::At(anchor::kTop, {0, -250}, {700, 220}))
                      .AddComponent<CurvedText>("Playroom", 170, Color::FromBytes(240, 90, 60));
    title.radius = 7;
    title.wrapAngle = 62;

    SceneObject& frame =
        UiImage(screen, "Slideshow Frame", RectDef::At(anchor::kCenter, {-330, -110}, {640, 380}),
                Art(engine, "Sprites/ui/cards", "tile"))
            .Object();
    const Sprite* first = Art(engine, "Sprites/menu/slides", "1");
    Image& underlay = UiImage(frame, "Previous Slide", RectDef::Fill(22), first);
    underlay.preserveAspect = true;
    Image& slide = UiImage(frame, "Slide", RectDef::Fill(22), first);
    slide.preserveAspect = true;
    underlay.Object().AddComponent<SlideUnderlay>(slide);
    SlideshowAnimations(slide.Object());
    auto& showcase = slide.Object().AddComponent<Showcase>();
    showcase.image = &slide;
    showcase.images = engine.GetResources().LoadAll("Sprites/menu/slides");

    Ref<UIManager> ui(&menu);
    UiButton(
        screen, "Play", RectDef::At(anchor::kCenter, {360, -110}, {300, 300}), Icon(engine, "play"),
        [ui] {
            if (ui) ui->ShowLevels(false);
        },
        clicks);
    // Bottom left, where no back control of the other two screens sits: taps on the back controls'
    // corner never reach it.
    Button& exit = UiButton(
        screen, "Exit", RectDef::At(anchor::kBottomLeft, {110, 105}, {150, 150}), Icon(engine, "exit"),
        [ui] {
            if (ui) ui->ExitApp();
        },
        clicks);
    AddExitGate(engine, exit);
}

void BuildCategories(Engine& engine, SceneObject& panel, UIManager& menu, AudioSource* clicks) {
    UiText(panel, "Title", RectDef::At(anchor::kTop, {0, -120}, {1000, 130}), "What shall we play?", 90,
           kInk);
    Ref<UIManager> ui(&menu);
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        const float x = (static_cast<float>(i % 4) - 1.5f) * 330;
        const float y = i < 4 ? 120.0f : -230.0f;
        const std::string level(kCategories[i]);
        Button& card = UiButton(
            panel, level, RectDef::At(anchor::kCenter, {x, y}, {290, 290}),
            Art(engine, "Sprites/menu/categories", level),
            [ui, level] {
                if (ui) ui->ShowSubLevels(level);
            },
            clicks);
        UiText(card.Object(), "Caption", RectDef::At(anchor::kBottom, {0, -30}, {320, 70}),
               vocabulary::CategoryTitle(static_cast<int>(i)).Text(), 54, kInk);
        // The card of a category with one mini-game opens it: it shows that game's picture.
        const auto parsed = GameManager::ParseLevel(level);
        if (!parsed || GameManager::HasSubLevels(*parsed)) continue;
        if (const Sprite* picture = GamePicture(engine, {*parsed, 0, {}})) {
            UiImage(card.Object(), "Picture", RectDef::At(anchor::kCenter, {0, 6}, kGamePictureSize), picture)
                .tintedBy = &card;
        }
    }
    UiButton(
        panel, "Back", RectDef::At(anchor::kTopLeft, {110, -105}, {150, 150}), Icon(engine, "back"),
        [ui] {
            if (ui) ui->ShowMainScreen();
        },
        clicks);
}

void BuildSubLevels(Engine& engine, SceneObject& panel, UIManager& menu, AudioSource* clicks) {
    Ref<UIManager> ui(&menu);
    menu._sublevelTitle =
        &UiText(panel, "Title", RectDef::At(anchor::kTop, {0, -140}, {1000, 130}), "", 96, kInk);
    Text* captions[3];
    Image* pictures[3];
    for (int i = 0; i < 3; ++i) {
        Button& choice = UiButton(
            panel, "Game " + std::to_string(i + 1),
            RectDef::At(anchor::kCenter, {0, 170 - 214 * static_cast<float>(i)}, kSubLevelButtonSize),
            Icon(engine, kSubLevelColours[static_cast<std::size_t>(i)]),
            [ui, i] {
                if (ui) ui->LoadLevel(i + 1);
            },
            clicks, " ", 62);
        captions[i] = choice.Object().FindChild("Label")->GetComponent<Text>();
        captions[i]->Object().GetComponent<RectTransform>()->Set(
            {{0, 0},
             {1, 1},
             {0.5f, 0.5f},
             {(kSubLevelCaptionLeft - kSubLevelCaptionRight) / 2, 0},
             {-(kSubLevelCaptionLeft + kSubLevelCaptionRight), -24}});
        pictures[i] = &UiImage(choice.Object(), "Picture",
                               RectDef::At(anchor::kLeft, {kSubLevelPictureX, 0}, kGamePictureSize), nullptr);
        pictures[i]->tintedBy = &choice;         // greyed with its button while the menu's buttons wait
        pictures[i]->Object().SetActive(false);  // until a category names its games
    }
    menu.subText1 = captions[0];
    menu.subText2 = captions[1];
    menu.subText3 = captions[2];
    menu.subPicture1 = pictures[0];
    menu.subPicture2 = pictures[1];
    menu.subPicture3 = pictures[2];
    for (std::size_t level = 0; level < menu.subLevelPictures.size(); ++level) {
        for (std::size_t i = 0; i < 3; ++i) {
            menu.subLevelPictures[level][i] =
                GamePicture(engine, {static_cast<GameManager::Level>(level), static_cast<int>(i) + 1, {}});
        }
    }
    UiButton(
        panel, "Back", RectDef::At(anchor::kTopLeft, {110, -105}, {150, 150}), Icon(engine, "back"),
        [ui] {
            if (ui) ui->ShowLevels(true);
        },
        clicks);
}

}  // namespace

std::string_view MenuCategoryCaption(std::string_view level) {
    const auto category = std::ranges::find(kCategories, level);
    if (category == kCategories.end()) return {};
    return vocabulary::CategoryTitle(static_cast<int>(category - kCategories.begin())).parts[0].written;
}

void BuildMenuScene(Engine& engine) {
    Background(engine, "menu");
    SceneObject& music = Music(engine, "music_menu", 0.6f);
    AudioSource& clicks = UiSounds(engine);
    SceneObject& canvas = UiCanvas(engine);
    SceneObject& menuObject = engine.CreateObject("Menu");
    menuObject.AddComponent<AudioSource>();
    menuObject.AddComponent<Speaker>();
    auto& menu = menuObject.AddComponent<UIManager>();
    menu._soundManagerObj = &music;
    menu._mainCanvas = canvas.GetComponent<Canvas>();

    SceneObject& mainScreen = UiElement(canvas, "Main Screen", RectDef::Fill());
    PopPanel(mainScreen, false);
    BuildMainScreen(engine, mainScreen, menu, &clicks);
    menu._mainScreen = &mainScreen;

    SceneObject& levels = UiElement(canvas, "Level Panel", RectDef::Fill());
    PopPanel(levels);
    BuildCategories(engine, levels, menu, &clicks);
    menu._levelPanel = &levels;

    SceneObject& subLevels = UiElement(canvas, "Sub Level Panel", RectDef::Fill());
    PopPanel(subLevels);
    BuildSubLevels(engine, subLevels, menu, &clicks);
    menu._subLevelPanel = &subLevels;

    Ref<UIManager> ui(&menu);
    Button& sound = UiButton(
        canvas, "Sound", RectDef::At(anchor::kTopRight, {-110, -105}, {150, 150}), Icon(engine, "sound_on"),
        [ui] {
            if (ui) ui->OnToggleSound();
        },
        &clicks);
    menu.soundBtn = &sound.Object();
    menu.muteImg = Icon(engine, "sound_off");
    menu.unMutedImg = Icon(engine, "sound_on");

    menu._loadingPanel = &UiLoadingPanel(engine, canvas);
}

}  // namespace content
