// PressArea: makes its object pressable. The frame's pointer step sends the press, the drag of every
// later frame while the pointer stays down, and the release to every enabled component of the object
// (Component::OnPointerDown / OnPointerDrag / OnPointerUp, each with the pointer's PointerEvent).
//
// Which object gets a press, decided once when the pointer goes down:
//   1. a UI element that takes presses (buttons, sliders, blocking images) under the pointer wins;
//   2. else the object drawn on top among those whose enabled press area contains the pointer's
//      play-field point: the higher sorting order of its SpriteRenderer (0 without one), then the
//      smaller world z, then the later-created object;
//   3. an object whose world alpha is 0 or whose scale is 0 on an axis takes no press.
// Drags go to that object every frame while the pointer stays down (also if it leaves the area), the
// release goes to it wherever the pointer is; nothing goes to it once it is inactive or destroyed.
#pragma once

#include "area.h"

namespace platform {

class PressArea : public Area {
public:
    using Area::Area;
};

}  // namespace platform
