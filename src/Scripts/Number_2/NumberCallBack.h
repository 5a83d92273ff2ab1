// NumberCallBack: how a counting panel reports its reveal to the manager that keeps the rounds.
#pragma once

class NumberCallBack {
public:
    virtual ~NumberCallBack() = default;

    // A panel was revealed: once per panel, during the tap. `index` is the panel's number index 0..9
    // when counting, its GameColor value in the colour variant.
    virtual void OnMatched(int index) = 0;
};
