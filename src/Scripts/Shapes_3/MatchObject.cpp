/*
 * Connects two twin shapes when the child's line ends on one of them. A press on the handle calls
 * Selected, trigger contacts record which line is over which shape, and Update settles the result
 * when the pointer goes up. The target shape drives a match: it marks itself and the line's start,
 * then tells the manager. Init must run before any of this, since it fetches the components and
 * stores the callback.
 */
#include "Shapes_3/MatchObject.h"

#include "Shapes_3/MatchCallback.h"
#include "Shapes_3/TouchDraw.h"
#include "Util/Utils.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"
#include "platform/trigger_area.h"

void MatchObject::Init(GameShape myShape, const platform::Sprite* shapeSprite, MatchCallback* callback) {
    // The kind is stored before TouchDraw::Init runs below, because that call reads it back to
    // colour the line.
    shape = myShape;
    matchCallback = callback;
    Object().GetComponent<platform::SpriteRenderer>()->sprite = shapeSprite;
    particle = Object().Parent() ? Object().Parent()->GetComponent<platform::ParticleEffect>() : nullptr;
    anim = Object().GetComponent<platform::Animator>();
    audio = Object().GetComponent<platform::AudioSource>();
    myTouchDraw->GetComponent<TouchDraw>()->Init();
}

void MatchObject::setTouchEnabled(bool enabled) {
    myTouchDraw->GetComponent<TouchDraw>()->SetTouchEnabled(enabled);
}

void MatchObject::Selected() {
    isStart = true;
    anim->SetTrigger("select");
    if (particle) particle->Play();
    matchCallback->OnSelected(shape);
}

void MatchObject::UnSelected() {
    audio->PlayOneShot(unMatchAudio);
    anim->SetTrigger("unselect");
    if (particle) particle->Stop();
    matchCallback->OnUnSelected();
}

void MatchObject::Matched() {
    audio->PlayOneShot(matchAudio);
    matched = true;
    anim->SetTrigger("match");
    myTouchDraw->GetComponent<TouchDraw>()->SetMatched();
    if (particle) particle->Stop();
}

void MatchObject::MatchedByEnd() {
    GetEngine().GetLog().Debug(" Shape matched by END");
    Matched();
}

MatchObject* MatchObject::LineStartOf(platform::TriggerArea& other) {
    auto* handle = other.Object().GetComponent<TouchDraw>();
    return handle && handle->parentObject ? handle->parentObject->GetComponent<MatchObject>() : nullptr;
}

void MatchObject::OnTriggerEnter(platform::TriggerArea& other) {
    if (matched || &other.Object() == myTouchDraw) return;
    MatchObject* start = LineStartOf(other);
    if (start && start->shape == shape && !isStart) {
        startObject = start;
        start->endObject = this;
        objectInside = true;
    }
}

void MatchObject::OnTriggerExit(platform::TriggerArea& other) {
    MatchObject* start = LineStartOf(other);
    if (start && start->shape == shape) {
        start->endObject = nullptr;
        start->objectInside = false;
    }
    endObject = nullptr;
    objectInside = false;
}

void MatchObject::Update() {
    if (matched || !GetEngine().GetInput().PointerWentUp()) return;
    // Shapes may update in either order. If the target runs first, it sets matched on the start,
    // whose own Update then returns at the top. If the start runs first, its endObject is set, so
    // neither branch applies and the target connects the pair afterwards.
    if (!isStart && objectInside) {
        GetEngine().GetLog().Debug(" Shape matched");
        Matched();
        if (MatchObject* start = startObject.Get()) {
            start->MatchedByEnd();
            // Reported by the target only, so the manager counts the pair once although Matched
            // runs on both shapes.
            matchCallback->OnMatched();
        }
    } else if (isStart && !endObject) {
        GetEngine().GetLog().Debug(" Shape NOT matched - remove line start object ");
        myTouchDraw->GetComponent<TouchDraw>()->UnMatchedReset();
        UnSelected();
    }
    // A leftover isStart would make OnTriggerEnter refuse later lines drawn to this shape.
    isStart = false;
    objectInside = false;
}

void MatchObject::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("isStart", isStart);
    inspector.Field("objectInside", objectInside);
    inspector.Field("matched", matched);
    inspector.Field("endObject", endObject);
    inspector.Field("startObject", startObject);
    inspector.Field("myTouchDraw", myTouchDraw);
    inspector.Field("shape", shape);
}
