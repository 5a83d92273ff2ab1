// MatchObject: one shape of "Connecting Shapes". Its handle (a TouchDraw) draws a line out of it; the
// shape under the line's tip, if it is the twin, is remembered, and on the frame the pointer is released
// the pair connects, or the line springs back.
//
// Contacts (the shape's trigger area with a handle's):
//   begin  — a handle of the same kind, not its own, while this shape is no line's start and not
//            connected: this.startObject = that shape, that shape's endObject = this, objectInside
//   end    — of a same-kind handle: that shape's endObject and objectInside cleared; then, whoever
//            left, this shape's endObject and objectInside cleared
// Release (every unconnected shape, on the frame the pointer goes up):
//   1. not a start and a line inside: connected, with the line's start, and OnMatched once
//   2. else a start whose line ends over no twin: the line springs back and the shape is unselected
//   3. isStart and objectInside cleared
#pragma once

#include <memory>

#include "Util/GameShape.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleEffect;
class SceneObject;
struct Sprite;
}  // namespace platform

class MatchCallback;

class MatchObject : public platform::Component {
public:
    bool isStart = false;                          // the current line starts here (pressed)
    bool objectInside = false;                     // a same-kind line's tip is over this shape now
    bool matched = false;                          // connected: contacts and releases are ignored
    platform::Ref<MatchObject> endObject;          // on the start: the twin its line is over now
    platform::Ref<MatchObject> startObject;        // on a target: the shape whose line last entered it
    platform::SceneObject* myTouchDraw = nullptr;  // carries this shape's TouchDraw (set in the template)
    GameShape shape = GameShape::CIRCLE;
    platform::ParticleEffect* particle = nullptr;  // on the parent object; plays while pressed
    platform::Animator* anim = nullptr;            // "select", "unselect", "match"
    MatchCallback* matchCallback = nullptr;
    platform::AudioSource* audio = nullptr;
    std::shared_ptr<const platform::AudioClip> matchAudio;    // when connected
    std::shared_ptr<const platform::AudioClip> unMatchAudio;  // when a line from here fails

    void Init(GameShape myShape, const platform::Sprite* shapeSprite, MatchCallback* callback);
    void setTouchEnabled(bool enabled);
    void Selected();
    void UnSelected();
    void Matched();
    // Called on the start shape by its connected twin.
    void MatchedByEnd();

    void Inspect(platform::Inspector& inspector) const override;

protected:
    void Update() override;
    void OnTriggerEnter(platform::TriggerArea& other) override;
    void OnTriggerExit(platform::TriggerArea& other) override;

private:
    // The shape whose handle `other` is, or null (no handle, or a handle without a shape).
    static MatchObject* LineStartOf(platform::TriggerArea& other);
};
