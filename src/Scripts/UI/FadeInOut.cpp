/*
 * Runs routines that change a text's alpha each frame by that frame's share of the fade time.
 */
#include "UI/FadeInOut.h"

#include "platform/engine.h"
#include "platform/text.h"

platform::Routine FadeInOut::FadeTextToFullAlpha(float t, platform::Text& i) {
    platform::Ref<platform::Text> text(&i);
    text->color.a = 0;
    // Tested again after each wait, as the text may be gone by then and the fade must end.
    while (text && text->color.a < 1) {
        // t must be above 0; with t = 2, a 0.02 s frame adds 0.01.
        text->color.a += GetEngine().Time().DeltaTime() / t;
        co_await platform::NextFrame{};
    }
}

platform::Routine FadeInOut::FadeTextToZeroAlpha(float t, platform::Text& i) {
    platform::Ref<platform::Text> text(&i);
    text->color.a = 1;
    while (text && text->color.a > 0) {
        text->color.a -= GetEngine().Time().DeltaTime() / t;
        co_await platform::NextFrame{};
    }
}

void FadeInOut::FadeIn(platform::Text& t) {
    StartRoutine(FadeTextToFullAlpha(1, t));
}

void FadeInOut::FadeOut(platform::Text& t) {
    StartRoutine(FadeTextToZeroAlpha(1, t));
}
