// BalloonCallback: how a balloon reports a tap to the manager that keeps score.
#pragma once

class BalloonCallback {
public:
    virtual ~BalloonCallback() = default;

    // A balloon was tapped rightly: called once, during the tap, after its match sound started.
    virtual void OnMatched() = 0;
    // A balloon was tapped wrongly: called once per wrong tap, during the tap.
    virtual void OnUnMatched() = 0;
    // The picture of a rightly tapped letter balloon reached its target; once, just before the picture
    // goes away. Colour balloons never call it.
    virtual void OnLetterArrived() = 0;
};
