/*
 * Watches the piece while it touches the outline, tints the outline as the piece comes near and
 * reports the match to the level manager. A match is reported once, and Reset then makes the
 * outline ready for the next item.
 */
#include "Letters_1/LetterSlot.h"

#include "Letters_1/Letter_1_UIManager.h"
#include "Letters_1/VariantSprite.h"
#include "Util/Utils.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/trigger_area.h"

void LetterSlot::Start() {
    _renderer = Object().GetComponent<platform::SpriteRenderer>();
    // Kept as the resting tint that Reset and OnTriggerStay restore, so it must be read before
    // either changes the renderer.
    _color = _renderer->color;
    _audio = Object().GetComponent<platform::AudioSource>();
    _uiManager = _levelManagerObj->GetComponent<Letter_1_UIManager>();
    // The first item of the variant from the start: the scene's own picture belongs to no variant.
    UpdateSprite();
}

void LetterSlot::UpdateSprite() {
    _renderer->sprite = VariantSprite(_letterSprites, _numbersSprites, _shapesSprites, _currentIndex);
}

void LetterSlot::Reset(int index) {
    _matched = false;
    _renderer->color = _color;
    _currentIndex = index;
    UpdateSprite();
}

void LetterSlot::OnTriggerStay(platform::TriggerArea& other) {
    // Contact continues after the snap, so without the _matched test the sound and the report
    // would repeat.
    if (other.Object().Tag() != "letter" || _matched) return;
    const auto [dx, dy] = Utils::GetPositiveDistance(Object(), other.Object());
    // Each axis is tested alone, so the zone is a square: offsets (1.0, 1.0) match, while (1.5,
    // 0.5) only tints.
    if (dx <= MATCH_DISTANCE && dy <= MATCH_DISTANCE) {
        _matched = true;
        _audio->Play();
        _uiManager->Matched();
    }
    // A match is also near, so the outline takes the overlap tint and keeps it until Reset, as
    // later contacts return early.
    const bool near = dx <= COLOR_CHANGE_DISTANCE && dy <= COLOR_CHANGE_DISTANCE;
    _renderer->color = near ? _overlapColor : _color;
}

void LetterSlot::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_color", _color);
    inspector.Field("_matched", _matched);
    inspector.Field("_overlapColor", _overlapColor);
    inspector.Field("_levelManagerObj", _levelManagerObj);
    inspector.Field("_currentIndex", _currentIndex);
}
