// ColorObjCallBack: how a colour slot reports a drop to the manager that counts the sorted objects.
#pragma once

class ColorObjCallBack {
public:
    virtual ~ColorObjCallBack() = default;

    // An object was dropped on the slot of its colour (once per object).
    virtual void OnMatched() = 0;
    // An object was dropped on the other slot; it glides back.
    virtual void OnUnMatched() = 0;
};
