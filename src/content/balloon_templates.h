// The balloon templates: a colour balloon per GameColor, the letter and shape balloons that carry a
// picture, and the rising soap bubble that carries a letter. Every balloon pops in when it appears, bobs and sways gently on its string, shakes
// its head at a wrong tap, bursts at a right one and flies off when sent away. Each template carries its
// BalloonDef (Template::GetDefinition): its colour and the picture of its body.
#pragma once

#include <array>

#include "Balloons/BalloonDef.h"
#include "Util/GameColor.h"
#include "platform/template.h"

namespace platform {
class Engine;
}

namespace content {

// The balloon of `color`: it stays where it is placed, bobbing, until it is popped or sent away, so a
// round can always be finished.
platform::Template ColorBalloonTemplate(platform::Engine& engine, GameColor color);
// The seven colour balloons in GameColor order.
std::array<platform::Template, kGameColorCount> ColorBalloonTemplates(platform::Engine& engine);
// A balloon with a letter picture (child "Body/Picture") that flies off when it is tapped rightly. Like
// the colour balloons it stays where it is placed, so a turn with the target on it can always be won.
platform::Template LetterBalloonTemplate(platform::Engine& engine);
// The same with a shape picture, on the cream balloon.
platform::Template ShapeBalloonTemplate(platform::Engine& engine);
// A soap bubble: a letter balloon that rises until it is caught or leaves at the top, with its own
// lighter pop.
platform::Template BubbleTemplate(platform::Engine& engine);

}  // namespace content
