// SimillarCallback: how a card of the similar-objects game asks the manager to be selected.
#pragma once

class SameObj;

class SimillarCallback {
public:
    virtual ~SimillarCallback() = default;

    // A free card was tapped (not matched, taking taps, not the selected one).
    virtual void OnSelected(SameObj& obj) = 0;
};
