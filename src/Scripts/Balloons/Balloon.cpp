/*
 * Takes a balloon from set-up through its rise and tap to its removal. SetLetterIndex and
 * SetColorIndex run Init before storing what is asked for and whom to tell, and Update then lifts
 * the balloon until END_Y. OnPointerDown lets IsRight judge the tap: a wrong one is reported and
 * the balloon rises on, a right one sets matched, which stops the rise and later taps. What must
 * outlive the balloon, its picture or its stars, is first moved to the balloon's parent.
 */
#include "Balloons/Balloon.h"

#include "Balloons/BalloonLetter.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_fields.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"

void Balloon::Init() {
    _anim = Object().GetComponent<platform::Animator>();
    _audio = Object().GetComponent<platform::AudioSource>();
    if (!isColorBallloon && _balloonLetterObj)
        balloonLetter = _balloonLetterObj->GetComponent<BalloonLetter>();
    // The flag is static, so setting up or starting any one balloon switches tapping back on for
    // all of them, even if it was just switched off.
    disabled = false;
}

void Balloon::Start() {
    // Repeats the look-ups for a balloon that no setter has prepared; after a setter it finds the
    // links again and leaves the item and callback alone.
    Init();
}

void Balloon::SetLetterIndex(int index, int selectedLetterIndex, const platform::Sprite* letterSprite,
                             platform::Vec2 selectedLetterPos, BalloonCallback* balloonCallback) {
    // Has to come first, because it fills in balloonLetter, which receives the picture below.
    Init();
    callback = balloonCallback;
    _letterIndex = index;
    _selectedletterIndex = selectedLetterIndex;
    // A blank balloon shows no picture, whatever its template's picture held.
    if (balloonLetter) balloonLetter->SetLetter(letterSprite, callback, selectedLetterPos);
}

void Balloon::SetColorIndex(GameColor selectedColor, BalloonCallback* balloonCallback) {
    Init();
    callback = balloonCallback;
    _selectedColor = selectedColor;
}

void Balloon::setShape() {
    _animateBalloon = false;
    if (balloonLetter) balloonLetter->scaleDownWhenMoving = true;
}

// Nothing is destroyed here: an unmatched balloon keeps rising while _moveUp is set, and Update
// removes it at END_Y.
void Balloon::Exit() {
    if (_anim) _anim->SetTrigger("exit");
    // A picture already flying carries the arrival report, so only one still riding goes with the balloon.
    if (!isColorBallloon && _balloonLetterObj && !(balloonLetter && balloonLetter->matched)) {
        _balloonLetterObj->SetActive(false);
    }
}

void Balloon::Update() {
    if (!_moveUp) return;
    if (!matched) {
        // Follows the balloon's own up direction, so a tilted one drifts sideways. At speed 0.6 a
        // frame of 1/60 s moves it 0.01 units.
        const platform::Vec2 step = Object().Up() * (speed * GetEngine().Time().DeltaTime());
        Object().SetPosition(Object().Position() + platform::Vec3{step.x, step.y, 0});
    }
    if (Object().Position().y >= END_Y) GetEngine().Destroy(&Object());
}

// A blank balloon carries nothing, so it is wrong whatever is asked for.
bool Balloon::IsRight() const {
    if (isColorBallloon) return _selectedColor == _colorIndex;
    // The blank test matters because both indices start at kBlank and would otherwise match as -1
    // == -1.
    return _letterIndex != kBlank && _letterIndex == _selectedletterIndex;
}

void Balloon::OnPointerDown(const platform::PointerEvent&) {
    if (disabled || matched) return;
    GetEngine().GetLog().Debug("CLICKED!!!");
    // A wrong tap leaves matched unset, so the same balloon can be tapped, and reported, again.
    if (!IsRight()) {
        Answer(_unMatchedAudio, kUnMatchedVolume);
        if (callback) callback->OnUnMatched();
        if (_anim) _anim->SetTrigger("die");
        return;
    }
    matched = true;
    Answer(_matchAudio, kMatchVolume);
    if (callback) callback->OnMatched();
    if (_animateBalloon && _anim) _anim->SetTrigger("pop");
    if (isColorBallloon && _popBurstObj) {
        // The stars leave the balloon, so its pop, its exit and its removal do not take them along.
        _popBurstObj->SetParent(Object().Parent());
        if (auto* burst = _popBurstObj->GetComponent<platform::ParticleEffect>()) burst->Play();
        // Once detached, the stars no longer go with the balloon, so they need a timed removal of
        // their own.
        GetEngine().Destroy(_popBurstObj.Get(), kDestroyAfterPop);
    }
    if (!isColorBallloon && balloonLetter) {
        // The picture leaves the balloon, so the balloon's pop and removal do not take it along.
        _balloonLetterObj->SetParent(Object().Parent());
        balloonLetter->Matched();
    }
    // Without _destroyOnPop the balloon stays where it was tapped, since matched has stopped its
    // rise.
    if (_destroyOnPop) GetEngine().Destroy(&Object(), kDestroyAfterPop);
}

// With no audio source the tap is silent but still counts.
void Balloon::Answer(const std::shared_ptr<const platform::AudioClip>& clip, float volume) {
    if (!_audio) return;
    _audio->clip = clip;
    _audio->SetVolume(volume);
    _audio->Play();
}

void Balloon::Inspect(platform::Inspector& inspector) const {
    Component::Inspect(inspector);
    inspector.Field("_letterIndex", _letterIndex);
    inspector.Field("_selectedletterIndex", _selectedletterIndex);
    inspector.Field("matched", matched);
    inspector.Field("disabled", disabled);
    inspector.Field("speed", speed);
    inspector.Field("_balloonLetterObj", _balloonLetterObj);
    inspector.Field("_popBurstObj", _popBurstObj);
    inspector.Field("_moveUp", _moveUp);
    inspector.Field("_destroyOnPop", _destroyOnPop);
    inspector.Field("isColorBallloon", isColorBallloon);
    inspector.Field("_selectedColor", _selectedColor);
    inspector.Field("_colorIndex", _colorIndex);
    inspector.Field("_animateBalloon", _animateBalloon);
}
