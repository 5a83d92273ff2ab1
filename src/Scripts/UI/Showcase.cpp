/*
 * Runs an endless slide loop in game time: each pass triggers the exit animation, swaps the sprite
 * a second later and triggers the enter animation.
 */
#include "UI/Showcase.h"

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/scene_object.h"

void Showcase::Start() {
    anim = Object().GetComponent<platform::Animator>();
    StartRoutine(StartShowcase());
}

platform::Routine Showcase::StartShowcase() {
    if (images.empty()) co_return;  // no slides (their index is missing, logged): the frame stays as it is
    co_await platform::WaitScaled{4};
    for (;;) {
        anim->SetTrigger("exit");
        co_await platform::WaitScaled{1};
        const int slides = static_cast<int>(images.size());
        // With three slides the order is 1, 2, 0; with a single slide 1 % 1 gives 0, which keeps
        // the first index in range.
        image->sprite = images[static_cast<std::size_t>(count % slides)];
        count = (count + 1) % slides;
        anim->SetTrigger("enter");
        co_await platform::WaitScaled{4};
    }
}
