// Letter_1_UIManager: scene 2, "Match Letter", "Match Numbers" and "Match Shapes". One piece and its
// outline at two random places; a match snaps, sounds, bursts, speaks the item's name and moves on to the
// next item after the praise overlay; the level-complete panel follows the last. The item on screen and
// whether the guide was seen are stored per variant, so a child who leaves resumes at the same item.
#pragma once

#include <memory>
#include <string>

#include "UI/Level_UI_Controller.h"
#include "platform/routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class SceneObject;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace platform

class Letter_1_UIManager : public Level_UI_Controller {
public:
    int _letterIndex = 0;                          // the item on screen, 0 … lettersCount − 1
    platform::SceneObject* _letter = nullptr;      // the piece (carries Letter)
    platform::SceneObject* _letterSlot = nullptr;  // the outline (carries LetterSlot)
    const platform::Sprite* _numberBgSprite = nullptr;
    const platform::Sprite* _shapeBgSprite = nullptr;
    platform::SpriteRenderer* _gameBgImage = nullptr;  // the scene's background picture
    platform::Text* _shapeTxt = nullptr;               // the shape's name; only the shapes variant shows it
    int _guideShown = 0;                               // the stored guide flag, read at start
    int _progressd = 0;                                // the stored item, read at start
    platform::AudioSource* audio = nullptr;            // the narration, on this object
    std::shared_ptr<const platform::AudioClip> numberSounds;
    std::shared_ptr<const platform::AudioClip> shapeSounds;
    std::string guidePrefKey = "letter.1.guide.shown";
    std::string progressPrefKey = "letter.1.progress";
    int lettersCount = 26;

    static constexpr float kPraiseDelay = 2.0f;
    static constexpr int kLevelCompleteDelay = 2;
    static constexpr float kNarrationDelay = 0.8f;
    static constexpr float kMinApart = 4.0f;  // piece and outline centres, world units

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    // true: the next item; false: lays out the current one again. Either way it is stored.
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    // The outline reports a match: snap, narration, then the praise overlay or, after the last item,
    // the level-complete panel.
    void Matched();
    // Piece and outline at random places at least kMinApart apart, in the variant's ranges.
    void SetRandomPosition();
    // Plays [start, end] seconds of the narration clip.
    void PlaySound(float start, float end);
    // 0.8 s of game time, then the narration of the item on screen.
    platform::Routine PlayLetterSound();
    using Level_UI_Controller::SetProgress;
    // The bar heads to _letterIndex / lettersCount.
    void SetProgress();
    // The replay control of the level-complete panel: from the first item again.
    void ReloadFromLevelComplete();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
};
