#include "UI/Showcase.h"

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/scene_object.h"

void Showcase::Start() {
    anim = Object().GetComponent<platform::Animator>();
    StartRoutine(StartShowcase());
}

platform::Routine Showcase::StartShowcase() {
    co_await platform::WaitScaled{4};
    for (;;) {
        anim->SetTrigger("exit");
        co_await platform::WaitScaled{1};
        image->sprite = images[static_cast<std::size_t>(count)];
        count += 1;
        if (count == static_cast<int>(images.size())) count = 0;
        anim->SetTrigger("enter");
        co_await platform::WaitScaled{4};
    }
}
