// TriggerArea: a 2D area that reports contacts with other trigger areas. In the frame's contact step,
// among the enabled trigger areas of active objects (pairs on one object excepted):
//   frame they first overlap       -> OnTriggerEnter(other) on every enabled component of both objects
//   every later frame they overlap -> OnTriggerStay(other)
//   first frame they no longer do  -> OnTriggerExit(other)
// Disabling or deactivating an area ends its contacts in the next contact step; the exit then goes only
// to objects that are still active. Destroying an area ends its contacts without exit calls, since the
// area is gone by then. Pairs are reported in creation order of the areas.
#pragma once

#include "area.h"

namespace platform {

class TriggerArea : public Area {
public:
    using Area::Area;
};

}  // namespace platform
