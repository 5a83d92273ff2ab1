/*
 * Keeps a list of the colour objects overlapping the slot and judges a drop by polling. Trigger
 * contacts add to and remove from the list, and Refresh derives the tint from it. On the frame the
 * pointer goes up, Update picks the listed object released in that same frame and hands it to
 * Judge, which settles the object first and then tells the receiver.
 */
#include "Color_3/ColorSlot.h"

#include <algorithm>
#include <string>

#include "Color_3/ColorObj.h"
#include "Color_3/ColorObjCallBack.h"
#include "Util/Utils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/trigger_area.h"

void ColorSlot::Init(GameColor color, ColorObjCallBack* receiver) {
    myColor = color;
    callback = receiver;
    _renderer = Object().GetComponent<platform::SpriteRenderer>();
    _color = Utils::GetDisplayColor(myColor);
    _overlapColor = Utils::GetHighlightDisplayColor(myColor);
    _audio = Object().GetComponent<platform::AudioSource>();
    colorTxt->color = Utils::GetDisplayColor(myColor);
    // The colour texts are the enumerator names, which is what the label shows.
    colorTxt->text = Utils::GetColorText(myColor);
    _renderer->color = _color;
}

void ColorSlot::OnTriggerEnter(platform::TriggerArea& other) {
    auto* object = other.Object().GetComponent<ColorObj>();
    if (!object) return;
    currentColorObject = object;
    // An object is listed once even if its contact is reported again, so a single exit is enough
    // to remove it.
    if (std::ranges::find(inside_, object, &platform::Ref<ColorObj>::Get) == inside_.end()) {
        inside_.emplace_back(object);
    }
    Refresh();
}

void ColorSlot::OnTriggerExit(platform::TriggerArea& other) {
    auto* object = other.Object().GetComponent<ColorObj>();
    if (!object) return;
    currentColorObject = object;
    std::erase_if(inside_, [object](const platform::Ref<ColorObj>& held) { return held.Get() == object; });
    Refresh();
}

void ColorSlot::Refresh() {
    // Objects destroyed while inside may leave an empty reference behind; dropping these first
    // keeps the tint from staying lit for nothing.
    std::erase_if(inside_, [](const platform::Ref<ColorObj>& held) { return !held; });
    objectInside = !inside_.empty();
    if (_renderer) _renderer->color = objectInside ? _overlapColor : _color;
}

void ColorSlot::Update() {
    if (!GetEngine().GetInput().PointerWentUp()) return;
    Refresh();
    // Only the object let go of in this frame is judged: an object merely passing by (gliding back, or
    // another one's drop elsewhere) is not.
    const auto held = inside_;
    // The loop walks a copy, so a contact change caused by Judge cannot invalidate it. The object
    // must have recorded its release before this runs, because the frame numbers have to be equal.
    // The _matched test keeps a placed object from being counted twice.
    for (const auto& object : held) {
        if (object && !object->_matched && object->ReleasedThisFrame()) Judge(*object);
    }
}

void ColorSlot::Judge(ColorObj& object) {
    platform::Log& log = GetEngine().GetLog();
    // The colours are compared by enum value; the wrong-colour branch leaves _matched false, so
    // the object can be dragged and judged again.
    if (object.myColor == myColor) {
        log.Debug("Colour matched: " + Utils::GetColorText(myColor));
        _audio->PlayOneShot(_matchedAudio);
        object.Matched();
        callback->OnMatched();
    } else {
        log.Debug("Colour not matched: " + Utils::GetColorText(object.myColor) + " on " +
                  Utils::GetColorText(myColor));
        _audio->PlayOneShot(_unMatchAudio);
        object.UnMatched();
        callback->OnUnMatched();
    }
}

void ColorSlot::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("myColor", myColor);
    inspector.Field("objectInside", objectInside);
    inspector.Field("currentColorObject", currentColorObject);
    inspector.Field("inside", static_cast<int>(inside_.size()));
    inspector.Field("_color", _color);
    inspector.Field("_overlapColor", _overlapColor);
}
