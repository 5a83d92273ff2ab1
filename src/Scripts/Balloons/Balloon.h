// Balloon: a tappable balloon that rises, decides whether a tap is right, answers with a sound and an
// animation, and reports to its manager. A colour balloon is right when its own colour is the one asked
// for; a letter balloon carries a picture (a letter or a shape) that flies to a target when it is right.
// One flag shared by every balloon switches tapping off and on.
#pragma once

#include <memory>

#include "Balloons/BalloonCallback.h"
#include "Util/GameColor.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class SceneObject;
struct Sprite;
}  // namespace platform

class BalloonLetter;

class Balloon : public platform::Component {
public:
    static constexpr int kBlank = -1;  // the item of a balloon that carries no picture

    int _letterIndex = kBlank;            // the item this balloon carries
    int _selectedletterIndex = kBlank;    // the item the child is asked to find
    bool matched = false;                 // tapped rightly: further taps are ignored and it stops rising
    inline static bool disabled = false;  // while true, taps on every balloon are ignored
    BalloonCallback* callback = nullptr;
    float speed = 0.6f;                                      // rising speed, world units per second
    platform::Animator* _anim = nullptr;                     // triggers "pop", "die", "exit"
    platform::Ref<platform::SceneObject> _balloonLetterObj;  // the picture (letter balloons)
    platform::Ref<platform::SceneObject> _popBurstObj;       // stars a colour balloon bursts into
    std::shared_ptr<const platform::AudioClip> _matchAudio;
    std::shared_ptr<const platform::AudioClip> _unMatchedAudio;
    platform::AudioSource* _audio = nullptr;
    platform::Ref<BalloonLetter> balloonLetter;
    static constexpr float END_Y = 7.6f;  // world height at which a rising balloon is removed
    bool _moveUp = true;
    bool _destroyOnPop = true;  // removed 3 s after a right tap
    bool isColorBallloon = false;
    GameColor _selectedColor = GameColor::BLUE;  // the colour asked for (colour balloons)
    GameColor _colorIndex = GameColor::BLUE;     // this balloon's own colour
    bool _animateBalloon = true;                 // a right tap fires "pop"

    static constexpr float kMatchVolume = 0.3f;
    static constexpr float kUnMatchedVolume = 0.5f;
    static constexpr float kDestroyAfterPop = 3;  // seconds of game time

    // Takes the animator, the audio source and (letter balloons) the picture; switches tapping on for
    // every balloon.
    void Init();
    // Sets up a letter balloon carrying `index` (kBlank: none) while `selectedLetterIndex` is asked for;
    // the picture shows `letterSprite` (nothing when null) and will fly to `selectedLetterPos`.
    void SetLetterIndex(int index, int selectedLetterIndex, const platform::Sprite* letterSprite,
                        platform::Vec2 selectedLetterPos, BalloonCallback* balloonCallback);
    // Sets up a colour balloon while `selectedColor` is asked for.
    void SetColorIndex(GameColor selectedColor, BalloonCallback* balloonCallback);
    // A shape picture: no pop animation, and the picture shrinks in flight.
    void setShape();
    // Sends the balloon away ("exit"); a picture still riding on it goes too.
    void Exit();
    // Whether a tap now would be right: its colour or item is the one asked for (a blank never is).
    bool IsRight() const;

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Start() override;
    // Rising, and removal at END_Y.
    void Update() override;
    // The tap.
    void OnPointerDown(const platform::PointerEvent& pointer) override;

private:
    // Plays a tap's sound on the balloon's own source.
    void Answer(const std::shared_ptr<const platform::AudioClip>& clip, float volume);
};
