// Showcase: the menu's slideshow; every 5 s the picture slides out and the next one in.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class Image;
struct Sprite;
}  // namespace platform

class Showcase : public platform::Component {
public:
    std::vector<const platform::Sprite*> images;
    platform::Image* image = nullptr;
    platform::Animator* anim = nullptr;
    int count = 1;  // the next slide to show

    platform::Routine StartShowcase();

protected:
    void Start() override;
};
