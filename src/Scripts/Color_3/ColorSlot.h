// ColorSlot: a bin in one colour, labelled with the colour's name. On the frame the pointer is released
// it judges the object just let go of over it: its colour stays, the other colour glides back. It lights
// up while an object overlaps it.
#pragma once

#include <memory>
#include <vector>

#include "Util/GameColor.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace platform

class ColorObj;
class ColorObjCallBack;

class ColorSlot : public platform::Component {
public:
    GameColor myColor = GameColor::BLUE;
    platform::Text* colorTxt = nullptr;  // the colour's name, in its display colour
    int matchedCount = 0;                // not read by the game
    static constexpr int TOTAL_OBJECTS = 1;
    platform::AudioSource* _audio = nullptr;  // looked up by Init
    std::shared_ptr<const platform::AudioClip> _unMatchAudio;
    std::shared_ptr<const platform::AudioClip> _matchedAudio;
    platform::SpriteRenderer* _renderer = nullptr;  // looked up by Init
    bool objectInside = false;                      // some object overlaps the slot now
    platform::Ref<ColorObj> currentColorObject;     // the object of the last contact
    platform::Color _overlapColor{};
    platform::Color _color{};
    ColorObjCallBack* callback = nullptr;

    // Colours, labels and tints the slot, and sends its results to `receiver`.
    void Init(GameColor color, ColorObjCallBack* receiver);

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Update() override;
    void OnTriggerEnter(platform::TriggerArea& other) override;
    void OnTriggerExit(platform::TriggerArea& other) override;

private:
    void Judge(ColorObj& object);
    // Forgets objects gone; objectInside and the tint follow what is left.
    void Refresh();

    // Every object that overlaps the slot now: the slot judges among them, so one leaving never hides
    // another that is still inside.
    std::vector<platform::Ref<ColorObj>> inside_;
};
