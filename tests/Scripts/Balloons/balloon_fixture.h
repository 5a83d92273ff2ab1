// Balloons made from the real templates in a bare headless game, with a manager stand-in that counts
// what the balloons report.
#pragma once

#include <string>
#include <vector>

#include "Balloons/Balloon.h"
#include "Balloons/BalloonCallback.h"
#include "Balloons/BalloonLetter.h"
#include "content/art.h"
#include "content/balloon_templates.h"
#include "game_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"

namespace balloon_testing {

// Counts the reports.
class Reports : public platform::Component, public BalloonCallback {
public:
    int matched = 0, unMatched = 0, arrived = 0;
    void OnMatched() override { ++matched; }
    void OnUnMatched() override { ++unMatched; }
    void OnLetterArrived() override { ++arrived; }
};

class BalloonTest : public game_testing::GameTest {
protected:
    BalloonTest() {
        Balloon::disabled = false;
        reports = &engine().CreateObject("Reports").AddComponent<Reports>();
    }

    // A colour balloon of `own` asked for `asked`, settled after its entry.
    Balloon& ColourBalloon(GameColor own, GameColor asked, platform::Vec3 at = {}) {
        auto& balloon = Clone(content::ColorBalloonTemplate(engine(), own), at);
        balloon.SetColorIndex(asked, reports);
        Settle();
        return balloon;
    }
    // A letter (or, with `shape`, a shape) balloon carrying `index` (its picture unless blank).
    Balloon& PictureBalloon(int index, int asked, bool shape = false, platform::Vec3 at = {},
                            platform::Vec2 target = {-7.5f, 4}) {
        auto& balloon = Clone(
            shape ? content::ShapeBalloonTemplate(engine()) : content::LetterBalloonTemplate(engine()), at);
        const platform::Sprite* picture =
            index == Balloon::kBlank ? nullptr : content::Art(engine(), "Sprites/pictures/letters", "D");
        balloon.SetLetterIndex(index, asked, picture, target, reports);
        if (shape) balloon.setShape();
        Settle();
        return balloon;
    }
    // A soap bubble carrying `index` (its letter unless blank).
    Balloon& Bubble(int index, int asked, platform::Vec3 at = {}) {
        auto& bubble = Clone(content::BubbleTemplate(engine()), at);
        const platform::Sprite* picture =
            index == Balloon::kBlank ? nullptr : content::Art(engine(), "Sprites/pictures/letters", "D");
        bubble.SetLetterIndex(index, asked, picture, {-7.5f, 4}, reports);
        Settle();
        return bubble;
    }
    Balloon& Clone(const platform::Template& source, platform::Vec3 at) {
        return *engine().Instantiate(source, at).GetComponent<Balloon>();
    }
    // Past the pop-in, so the balloon has its full size and takes presses.
    void Settle() { StepSeconds(0.4); }
    void TapBalloon(const Balloon& balloon) { TapAt(balloon.Object().Position().XY()); }

    static const std::vector<std::string>& Triggers(const Balloon& balloon) {
        return balloon._anim->TriggerLog();
    }
    static const platform::AudioSource::PlayRecord& LastPlay(const Balloon& balloon) {
        return balloon._audio->PlayLog().back();
    }

    Reports* reports = nullptr;
};

}  // namespace balloon_testing
