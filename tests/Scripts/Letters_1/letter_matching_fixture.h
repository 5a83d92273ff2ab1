// Scene 2 headless, in a chosen variant, with the stored progress a test needs, and the piece put where a
// test wants it.
#pragma once

#include <string>

#include "GameManager.h"
#include "Letters_1/Letter.h"
#include "Letters_1/LetterSlot.h"
#include "Letters_1/Letter_1_UIManager.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/sprite_renderer.h"

namespace letter_matching {

using Level = GameManager::Level;

class LetterMatching : public game_testing::GameTest {
protected:
    static constexpr int kScene = SceneIndex(GameManager::Scenes::LETTER_1);

    // Opens scene 2 in `level`'s variant (sub-level 1). With `guideSeen` the guide flag is stored first,
    // so play begins at once; `storedItem` is written under the variant's progress key.
    void OpenVariant(Level level, bool guideSeen = true, int storedItem = 0) {
        GameManager::_level = level;
        GameManager::_subLevel = 1;
        if (guideSeen) engine().Store().SetInt(GuideKey(level), 1);
        if (storedItem != 0) engine().Store().SetInt(ProgressKey(level), storedItem);
        Open(kScene);
    }

    static std::string GuideKey(Level level) {
        return level == Level::NUMBERS  ? "number.1.guide.shown"
               : level == Level::SHAPES ? "dhape.1.guide.shown"
                                        : "letter.1.guide.shown";
    }
    static std::string ProgressKey(Level level) {
        return level == Level::NUMBERS  ? "number.1.progress"
               : level == Level::SHAPES ? "shape.1.progress"
                                        : "letter.1.progress";
    }

    Letter_1_UIManager& manager() { return Get<Letter_1_UIManager>("Letter Manager"); }
    platform::SceneObject& pieceObject() { return At("Play Field/Letter"); }
    platform::SceneObject& slotObject() { return At("Play Field/Letter Slot"); }
    Letter& piece() { return Get<Letter>("Play Field/Letter"); }
    LetterSlot& slot() { return Get<LetterSlot>("Play Field/Letter Slot"); }

    // Lets a freshly laid-out piece finish popping in: its areas grow with it.
    void SettlePiece() {
        const auto& animator = Get<platform::Animator>("Play Field/Letter");
        for (int frame = 0; frame < 60 && animator.IsPlaying(); ++frame) Step();
    }
    // Puts the settled piece at `fromOutline` from the outline's centre and runs the two frames in which
    // the contact begins and then continues (the match test runs on continuing contacts).
    void PutPieceNearOutline(platform::Vec2 fromOutline) {
        SettlePiece();
        const platform::Vec3 outline = slotObject().Position();
        pieceObject().SetPosition({outline.x + fromOutline.x, outline.y + fromOutline.y, 0});
        Step(2);
    }
    // Lays the piece exactly onto the outline: a match.
    void Match() { PutPieceNearOutline({0, 0}); }

    // "resource path/name" of what an object's renderer shows.
    static std::string SpriteOf(const platform::SceneObject& object) {
        const platform::Sprite* sprite = object.GetComponent<platform::SpriteRenderer>()->sprite;
        return sprite ? sprite->resourcePath + "/" + sprite->name : "";
    }
};

}  // namespace letter_matching
