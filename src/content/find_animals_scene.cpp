// Scene 11, "find the animals": fifteen picture cells on a savanna in three staggered rows, a card at the
// top right naming the kind to find and how many are left, and a guide that shows the kind between two
// of the others with the hand on it.
#include <array>
#include <cstddef>
#include <string>

#include "Find_Animals_1/AnimalObj.h"
#include "Find_Animals_1/Find_Animals_1_UIManager.h"
#include "Util/Utils.h"
#include "content/art.h"
#include "content/effects.h"
#include "content/level_furniture.h"
#include "content/ui_kit.h"
#include "platform/animation_clips.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/press_area.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace content {

using namespace platform;

namespace {

using Manager = Find_Animals_1_UIManager;

// The cells' local positions under the grid, in grid order (reading order, row by row). The grid is
// scaled down by half on the tablet and a little less on wide screens, where the rows spread wider; the
// cells a tablet moves (Manager::kTabletCells) sit here where they fill the wide rows.
constexpr std::array<Vec2, Manager::kCells> kCellAt{{
    {-5.5f, -0.9f},  // 0: middle row, on the tablet (−6.43, −0.69)
    {-10.6f, 5.0f},  // 1 … 4: top row
    {-5.4f, 5.1f},
    {0.0f, 5.0f},
    {5.4f, 5.1f},
    {5.5f, -0.2f},    // 5: middle row, on the tablet (6.64, −0.04)
    {-11.0f, -0.4f},  // 6 … 8: middle row
    {0.2f, -0.3f},
    {11.0f, -0.5f},
    {-6.0f, -6.2f},   // 9: bottom row, on the tablet (−6.28, −6.04)
    {-11.0f, -6.0f},  // 10 … 12: bottom row
    {4.9f, -6.0f},
    {10.4f, -5.9f},
    {10.6f, 5.0f},   // 13: top row, right
    {-0.2f, -5.7f},  // 14: bottom row, on the tablet (−0.75, −5.81)
}};
constexpr Vec3 kGridAt{0, -0.3f, 0};
constexpr float kGridScale = 0.5f;
constexpr float kWideGridStretch = 1.24f;  // on screens of 16:9 and wider, x only
constexpr float kCellSize = 1.0f;          // a cell's world scale: the card drawn 1.95 units across
constexpr Vec2 kPressBox{1.95f, 1.95f};    // the whole card, in the cell's own units

// The card at the top right, as far in as the pause control: the kind's picture on a tile, with the count
// and the name beside it. It stays clear of the progress bar on a tablet's narrower screen too.
constexpr Vec2 kCardAt{-200, -100};
constexpr Vec2 kCardSize{360, 165};
constexpr Vec2 kTileAt{-80, 0};
constexpr Vec2 kTileSize{132, 132};
constexpr Vec2 kWordsAt{100, 0};
constexpr Vec2 kWordsSize{190, 160};

// Marks a found cell for good with a green tick at its corner, as long as the scene lasts.
class FoundTick : public Component {
public:
    explicit FoundTick(SceneObject& tick) : tick_(tick) {}

protected:
    void Update() override {
        const bool found = Object().GetComponent<AnimalObj>()->matched;
        if (found != tick_.ActiveSelf()) tick_.SetActive(found);
    }

private:
    SceneObject& tick_;
};

AnimalObj& BuildCell(Engine& engine, SceneObject& grid, int index, Vec2 at, Vec2 gridScale) {
    SceneObject& cell = engine.CreateObject("Animal " + std::to_string(index + 1), &grid);
    cell.SetLocalPosition({at.x, at.y, 0});
    cell.SetLocalScale({kCellSize / gridScale.x, kCellSize / gridScale.y, 1});
    cell.AddComponent<SpriteRenderer>().sortingOrder = 2;
    cell.AddComponent<PressArea>(AreaShape::Box(kPressBox));
    auto& animator = cell.AddComponent<Animator>();
    animator.updateMode = UpdateMode::GameTime;
    animator.AddClip("matched", clips::Pulse(0.22f, 0.45f));
    animator.AddClip("unmatched", clips::Shake(0.18f, 0.4f));
    cell.AddComponent<AudioSource>();

    SceneObject& card = engine.CreateObject("Card", &cell);
    card.AddComponent<SpriteRenderer>(Art(engine, "Sprites/ui/cards", "cell")).sortingOrder = 1;
    SceneObject& tick = engine.CreateObject("Found", &cell);
    tick.SetLocalPosition({0.72f, 0.72f, 0});
    tick.SetLocalScale({0.32f, 0.32f, 1});
    tick.AddComponent<SpriteRenderer>(Art(engine, "Sprites/ui/buttons", "yes")).sortingOrder = 3;
    tick.SetActive(false);
    cell.AddComponent<FoundTick>(tick);
    AddStarBurst(engine.CreateObject("Burst", &cell),
                 {.emitRadius = 0.4f, .fadeTo = Color::FromBytes(120, 220, 120, 0)});

    auto& animal = cell.AddComponent<AnimalObj>();
    animal.matchAudio = Sound(engine, "match");
    animal.unmatchAudio = Sound(engine, "wrong");
    return animal;
}

// The guide: the kind to find between two of the others, each on a tile, the hand on the middle one.
struct GuidePictures {
    Image *left = nullptr, *middle = nullptr, *right = nullptr;
};

GuidePictures BuildGuideDemo(Engine& engine, SceneObject& group) {
    GuidePictures pictures;
    Image** slots[] = {&pictures.left, &pictures.middle, &pictures.right};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{static_cast<float>(i - 1) * 230, 0};
        SceneObject& tile = UiImage(group, "Guide Tile " + std::to_string(i + 1),
                                    RectDef::At(anchor::kCenter, at, {200, 200}),
                                    Art(engine, "Sprites/ui/cards", i == 1 ? "tile" : "cell"))
                                .Object();
        *slots[i] = &UiImage(tile, "Picture", RectDef::Fill(22), nullptr);
        (*slots[i])->preserveAspect = true;
    }
    UiGuideHand(engine, group, {30, -40});
    return pictures;
}

}  // namespace

void BuildFindAnimalsScene(Engine& engine) {
    GuidePictures guide;
    FurnitureDef def;
    def.background = "scene_11";
    def.guideDemo = [&](SceneObject& group) { guide = BuildGuideDemo(engine, group); };
    LevelFurniture furniture = BuildLevelFurniture(engine, def);

    const bool tablet = Utils::IsIPad(engine.GetDevice());
    const Vec2 gridScale{kGridScale * (tablet ? 1 : kWideGridStretch), kGridScale};
    SceneObject& grid = engine.CreateObject("Animals", furniture.playField);
    grid.SetLocalPosition(kGridAt);
    grid.SetLocalScale({gridScale.x, gridScale.y, 1});

    SceneObject& card =
        UiImage(*furniture.hud, "Find Card", RectDef::At(anchor::kTopRight, kCardAt, kCardSize),
                Art(engine, "Sprites/ui/panels", "find"))
            .Object();
    SceneObject& tile = UiImage(card, "Find Tile", RectDef::At(anchor::kRight, kTileAt, kTileSize),
                                Art(engine, "Sprites/ui/cards", "tile"))
                            .Object();
    Image& picture = UiImage(tile, "Picture", RectDef::Fill(16), nullptr);
    picture.preserveAspect = true;
    SceneObject& words = UiElement(card, "Find Words", RectDef::At(anchor::kLeft, kWordsAt, kWordsSize));
    Text& countText = UiText(words, "Count", RectDef::At(anchor::kTop, {0, -42}, {190, 84}), "", 80,
                             Color::FromBytes(240, 110, 40));
    Text& nameText = UiText(words, "Name", RectDef::At(anchor::kBottom, {0, 34}, {190, 56}), "", 44);

    auto& manager = engine.CreateObject("Find Animals").AddComponent<Manager>();
    WireController(furniture, manager);
    for (int i = 0; i < Manager::kCells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        manager.animals[at] = &BuildCell(engine, grid, i, kCellAt[at], gridScale).Object();
    }
    manager.selectedImg = &picture;
    manager.selectedText = &nameText;
    manager.countTxt = &countText;
    manager.guideImg = guide.middle;
    manager.g1 = guide.left;
    manager.g2 = guide.right;
    manager.guideTxt = furniture.guideText;
}

}  // namespace content
