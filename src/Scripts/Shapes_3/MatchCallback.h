// MatchCallback: how the shapes of "Connecting Shapes" report lines to the manager.
#pragma once

#include "Util/GameShape.h"

class MatchCallback {
public:
    virtual ~MatchCallback() = default;

    // One pair was connected (once per pair).
    virtual void OnMatched() = 0;
    // The child pressed the handle of a shape of this kind.
    virtual void OnSelected(GameShape shape) = 0;
    // A line was released without a connection.
    virtual void OnUnSelected() = 0;
};
