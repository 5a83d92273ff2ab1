// Number_2_UIManager: "Learn Counting" and "Learn Colors". Rounds of closed boxes come in one after
// another; each tap reveals one, and half a second later its number word or colour name is spoken.
// Counting deals One to Ten as 3 + 3 + 3 + 1 (Ten alone in the middle); colours deal six as 3 + 3.
// When a round is all revealed the boxes leave, praise shows and the next round comes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Number_2/NumberCallBack.h"
#include "UI/Level_UI_Controller.h"
#include "Util/GameColor.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "vocabulary/numbers.h"

namespace platform {
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace platform

class Number_2_UIManager : public Level_UI_Controller, public NumberCallBack {
public:
    static constexpr int kNumbers = static_cast<int>(vocabulary::kNumberWords.size());
    static constexpr int kColors = 6;

    std::array<const platform::Sprite*, kNumbers> _iconsSprite{};   // things to count, per number index
    std::array<const platform::Sprite*, kNumbers> _numberSprite{};  // numeral per number index
    float B_1_X = -5;                                               // the left slot
    float B_2_X = 0;                                                // the middle slot
    float B_3_X = 5;                                                // the right slot
    platform::Template numberPanelPrefab;                           // carries a NumberPanel
    platform::SceneObject* container = nullptr;                     // parent of the spawned panels
    platform::Image* guideImg = nullptr;
    platform::Text* guideTxt = nullptr;
    int totalPanels = kNumbers;
    platform::SpriteRenderer* bg = nullptr;  // the scene's background picture
    const platform::Sprite* colorBgImage = nullptr;
    const platform::Sprite* colorGuideSprite = nullptr;      // white: tinted red on the guide
    std::array<const platform::Sprite*, kColors> colors{};   // revealed picture per allColors position
    std::shared_ptr<const platform::AudioClip> numberAudio;  // the number words narration
    std::shared_ptr<const platform::AudioClip> colorAudio;   // the colour names narration
    platform::AudioSource* audioSource = nullptr;            // speaks the words (one at a time)
    std::array<GameColor, kColors> allColors{GameColor::RED,   GameColor::YELLOW, GameColor::BLUE,
                                             GameColor::GREEN, GameColor::PURPLE, GameColor::ORANGE};
    int matchedCount = 0;  // panels revealed in the whole level
    bool isColor = false;
    std::vector<platform::Ref<platform::SceneObject>> numbersList;  // this round's panels, in spawn order

    static constexpr float kSlotY = 2;
    static constexpr float kTabletSideSlot = 4.4f;  // |x| of the side slots on a tablet
    static constexpr int kPanelsPerRound = 3;
    static constexpr float kSpawnInterval = 0.5f;  // between panels, and from the last to tappable
    // From a round's last reveal to the next round's first panel.
    static constexpr float kNextRoundDelay = 2.5f;
    static constexpr float kWordDelay = 0.5f;  // from a reveal to its spoken word
    static constexpr float kExitDelay = 1.2f;  // from a round's last reveal to "exit"
    static constexpr float kGoneAfterExit = 1;
    static constexpr float kPraiseDelay = 1.3f;
    static constexpr int kLevelCompleteDelay = 1;

    void OnGuideFinished() override;
    void Pause() override;
    void Resume() override;
    void NextLevel() override;
    void Menu() override;
    void ResetLevel(bool nextLevel) override;
    void ReloadThisLevel() override;

    void OnMatched(int index) override;

    void DisableNumbers();
    void EnableNumbers();
    // One round: its panels 0.5 s apart, tappable 0.5 s after the last (Ten alone: at once).
    platform::Routine StartSpwaning();
    // 1.2 s on, sends the round's panels away and lets them go a second later.
    platform::Routine DestroyAfterExtit();
    // 0.5 s on, speaks the word of `count` (a number index, or a GameColor value in colours).
    platform::Routine PlayAudioSound(int count);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;

private:
    // A panel for position `i` of the level at slot `x`, not yet tappable, added to numbersList.
    void SpawnPanel(int i, float x);
    void SetTouch(bool enabled);
};
