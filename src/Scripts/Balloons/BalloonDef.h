// BalloonDef: what a balloon template is made of, readable from the template without building a balloon
// (platform::Template::GetDefinition), so a manager can show a balloon's picture elsewhere (the guide).
#pragma once

#include "Util/GameColor.h"

namespace platform {
struct Sprite;
}

struct BalloonDef {
    const platform::Sprite* picture = nullptr;  // the balloon's body
    bool isColorBallloon = false;
    GameColor color = GameColor::BLUE;  // a colour balloon's own colour
};
