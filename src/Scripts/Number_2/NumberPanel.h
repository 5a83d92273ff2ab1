// NumberPanel: a closed box the child reveals with a tap. Counting shows a numeral, that many things to
// count and the number word; the colour variant shows a splash of paint and the colour's name in its
// colour. There is no wrong tap: the first tap on an enabled panel reveals it and reports it, every later
// one is ignored.
#pragma once

#include <memory>
#include <string>

#include "Number_2/NumberCallBack.h"
#include "Util/GameColor.h"
#include "platform/component.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
class SceneObject;
class Text;
struct Sprite;
}  // namespace platform

class NumberPanel : public platform::Component {
public:
    platform::Animator* anim = nullptr;  // triggers "reveal" and "exit"
    platform::AudioSource* audioSource = nullptr;
    std::shared_ptr<const platform::AudioClip> entryAudio;    // played when the panel is set up
    std::shared_ptr<const platform::AudioClip> matchedAudio;  // played once on the reveal
    platform::ParticleEffect* particale = nullptr;            // its object is switched on by the reveal
    platform::SceneObject* numberObj = nullptr;     // the numeral (counting) or the paint splash (colour)
    platform::SceneObject* iconObj = nullptr;       // the things to count, or the tinted colour drop
    platform::SceneObject* infoBgObj = nullptr;     // behind the caption
    platform::Text* numberText = nullptr;           // the number word or the colour name
    const platform::Sprite* colorIcon = nullptr;    // the drop of the colour variant (tinted)
    const platform::Sprite* colorInfoBg = nullptr;  // the caption background of the colour variant
    bool matched = false;
    bool touchEnabled = true;
    bool isColor = false;
    GameColor myColor = GameColor::BLUE;
    int myIndex = 0;
    NumberCallBack* callBack = nullptr;

    static constexpr float kEntryVolume = 0.3f;
    static constexpr float kMatchedVolume = 0.2f;

    // A counting panel for number index `index` (0 = one).
    void Init(int index, const platform::Sprite* number, const platform::Sprite* icon,
              const std::string& numberTxt, NumberCallBack* numberCallBack);
    // A colour panel of `color`, showing `bottomImage` once revealed.
    void InitColor(GameColor color, const platform::Sprite* bottomImage, NumberCallBack* numberCallBack);
    // Sends the panel away ("exit").
    void Exit();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    // The reveal.
    void OnPointerDown(const platform::PointerEvent& pointer) override;

private:
    // Takes the panel's own animator and audio source and plays the entry sound.
    void SetUp(NumberCallBack* numberCallBack);
};
