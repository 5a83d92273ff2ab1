/*
 * Holds a compile-time table that ties each built mini-game scene index to its builder function,
 * and gives the rest of the program read-only access to it. Static assertions check the table's
 * order, uniqueness and range, so a bad row stops the build instead of surfacing at run time.
 * Lookups hand out views and pointers into the table itself, which lives as long as the program,
 * so callers own nothing.
 */
#include "content/game_scenes.h"

#include <algorithm>
#include <array>

namespace content {

// Scene builders, one per scene file (<key>_scene.cpp).
void BuildLetterMatchingScene(platform::Engine& engine);
void BuildLetterBalloonsScene(platform::Engine& engine);
void BuildBubblePopScene(platform::Engine& engine);
void BuildCountingPanelsScene(platform::Engine& engine);
void BuildFruitBasketScene(platform::Engine& engine);
void BuildBalloonPopScene(platform::Engine& engine);
void BuildJigsawScene(platform::Engine& engine);
void BuildFindAnimalsScene(platform::Engine& engine);
void BuildWordSpellingScene(platform::Engine& engine);
void BuildItemSortingScene(platform::Engine& engine);
void BuildConnectingShapesScene(platform::Engine& engine);
void BuildSimilarObjectsScene(platform::Engine& engine);

namespace {

using Scenes = GameManager::Scenes;

// The array's length is deduced from its rows, so a new scene needs a builder declaration above
// and a row at its place in enumeration order.
constexpr std::array kGameScenes{
    GameScene{Scenes::LETTER_1, "letter_matching", "Match Letter, Match Numbers, Match Shapes",
              BuildLetterMatchingScene},
    GameScene{Scenes::LETTER_2, "letter_balloons", "Letter Balloons, Find Shapes", BuildLetterBalloonsScene},
    GameScene{Scenes::LETTER_3, "bubble_pop", "Bubble Pop", BuildBubblePopScene},
    GameScene{Scenes::NUMBER_2, "counting_panels", "Learn Counting, Learn Colors", BuildCountingPanelsScene},
    GameScene{Scenes::NUMBER_3, "fruit_basket", "Fruit Basket", BuildFruitBasketScene},
    GameScene{Scenes::COLOR_2, "balloon_pop", "Balloon Pop", BuildBalloonPopScene},
    GameScene{Scenes::COLOR_3, "item_sorting", "Item Sorting", BuildItemSortingScene},
    GameScene{Scenes::SHAPE_3, "connecting_shapes", "Connecting Shapes", BuildConnectingShapesScene},
    GameScene{Scenes::PUZZLE, "jigsaw", "Puzzle", BuildJigsawScene},
    GameScene{Scenes::ANIMALS, "find_animals", "Animals", BuildFindAnimalsScene},
    GameScene{Scenes::WORDS, "word_spelling", "Words", BuildWordSpellingScene},
    GameScene{Scenes::SAME_OBJECTS, "similar_objects", "Pairs", BuildSimilarObjectsScene},
};

// Equal neighbours still count as sorted, so a scene listed twice passes here and is caught by the
// next check.
static_assert(std::ranges::is_sorted(kGameScenes, {}, &GameScene::scene), "rows in scene index order");
// Comparing neighbours is enough only because the rows are sorted, which puts duplicates side by
// side.
static_assert(std::ranges::adjacent_find(kGameScenes, {}, &GameScene::scene) == kGameScenes.end(),
              "one row per scene");
static_assert(std::ranges::all_of(kGameScenes,
                                  [](const GameScene& row) {
                                      return row.scene >= kFirstGameScene && row.scene <= kLastGameScene;
                                  }),
              "rows for mini-game scenes only");

}  // namespace

std::span<const GameScene> GameScenes() {
    return kGameScenes;
}

const GameScene* FindGameScene(int sceneIndex) {
    // Rows are compared as int, so an index outside the enumeration simply matches nothing and
    // gives null.
    const auto row = std::ranges::find(kGameScenes, sceneIndex,
                                       [](const GameScene& game) { return static_cast<int>(game.scene); });
    return row == kGameScenes.end() ? nullptr : &*row;
}

}  // namespace content
