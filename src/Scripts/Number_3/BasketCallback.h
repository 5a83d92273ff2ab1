// BasketCallback: how the basket with the right numeral reports its tap to the manager.
#pragma once

class BasketCallback {
public:
    virtual ~BasketCallback() = default;

    // The right basket was tapped: once per round, during the tap, after its sound and animation started.
    virtual void OnMatched() = 0;
};
